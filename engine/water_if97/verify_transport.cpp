/*
 * Prints the check tables of viscosity, thermal conductivity, surface tension, dielectric constant
 * and refractive index on an output unit. The viscosity, conductivity and refractive tables share
 * three states from celsius_states: liquid from the region 1 equation, steam from the region 2
 * equation, and a 100 MPa state solved by ST97PT. The dielectric table uses its own three states,
 * and the surface tension table needs temperature only. PRTTRA prints all five in a fixed order,
 * with the refractive index last.
 */
#include <cstdint>
#include <string_view>

#include "engine/water_if97/auxiliary.h"
#include "engine/water_if97/printer.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/solvers.h"
#include "engine/water_if97/transport.h"
#include "engine/water_if97/verify.h"

namespace vorcalc {
namespace {

using corvane::runtime::write_fmt;
using corvane::runtime::write_list;
using if97::framed;
using if97::row3;

// The states of the viscosity, conductivity and refractive-index tables:
// liquid at 0.1 MPa and 0 degrees Celsius, steam at 0.1 MPa and 500 degrees
// Celsius and region 3 at 100 MPa and 500 degrees Celsius.
struct States {
  double p[3] = {0.1, 0.1, 100};
  double T[3] = {273.15, 773.15, 773.15};
  // v and rho are left unset by a default States and are filled only by celsius_states.
  double v[3];
  double rho[3];
};

States celsius_states() {
  States s;
  s.v[0] = V1PT(s.p[0], s.T[0]);
  s.v[1] = V2PT(s.p[1], s.T[1]);
  double b = 0.0;
  std::int32_t region = 0;
  // ST97PT solves with tolerance 1e-10. Only its first output is kept as the volume, and `b` and
  // `region` are discarded.
  ST97PT(s.p[2], s.T[2], 1e-10, s.v[2], b, region);
  // Densities are the reciprocals of the solved volumes, so the printed density row agrees with
  // the volumes the property functions receive.
  for (int i = 0; i < 3; ++i) s.rho[i] = 1.0 / s.v[i];
  return s;
}

void celsius_headings(int unit) {
  // "\xB0" and "C" are separate literals because C is a hex digit, and "\xB0C" would be read as a
  // single escape.
  write_list(unit, "Property          T = 0 \xB0" "C", "          T = 500 \xB0" "C        T = 500 \xB0" "C");
  write_list(unit, "                  p = 0.1 MPa", "       p = 0.1 MPa       p = 100 MPa");
}

}  // namespace

void PRTDYV(int unit) {
  const States s = celsius_states();
  framed(unit, "DYNAMIC VISCOSITY", "Table 4.3", "page 40", [&] {
    celsius_headings(unit);
    row3(unit, " Density [kg/m3]", s.rho);
    row3(unit, " eta     [Pa s] ", {DYVWAT(s.v[0], s.T[0]), DYVWAT(s.v[1], s.T[1]), DYVWAT(s.v[2], s.T[2])});
  });
}

void PRTWGK(int unit) {
  const States s = celsius_states();
  framed(unit, "THERMAL CONDUCTIVITY", "Table 4.6", "page 42", [&] {
    celsius_headings(unit);
    row3(unit, " Density [kg/m3]", s.rho);
    // The region codes 1, 2 and 3 match the equations that produced each volume. Regions without a
    // conductivity branch would print 0.
    row3(unit, " lambda  [W/m.K]",
         {WGKWAT(s.v[0], s.p[0], s.T[0], 1), WGKWAT(s.v[1], s.p[1], s.T[1], 2), WGKWAT(s.v[2], s.p[2], s.T[2], 3)});
  });
}

void PRTSIG(int unit) {
  framed(unit, "SURFACE TENSION", "Table 4.7", "page 43", [&] {
    write_list(unit, "T [K]             sigma  [mN/m]");
    for (double T : {300.0, 500.0, 600.0}) write_fmt(unit, "(F5.0,A,D18.9)", T, "           ", SIGWAT(T));
  });
}

void PRTDIE(int unit) {
  const double T[3] = {300, 870, 870};
  // Volumes come from region 1 at 300 K and from region 2 at 870 K, with pressures of 10, 10 and
  // 100 MPa. DIEWAT then takes only v and T.
  const double v[3] = {V1PT(10, 300), V2PT(10, 870), V2PT(100, 870)};
  framed(unit, "STATIC DIELECTRIC CONSTANT", "Table 4.10", "page 45", [&] {
    write_list(unit, "Property          T = 300 K", "         T = 870 K         T = 870 K");
    write_list(unit, "                  p = 10 MPa", "        p = 10 MPa        p = 100 MPa");
    row3(unit, " Density [kg/m3]", {1.0 / v[0], 1.0 / v[1], 1.0 / v[2]});
    row3(unit, " epsilon        ", {DIEWAT(v[0], T[0]), DIEWAT(v[1], T[1]), DIEWAT(v[2], T[2])});
  });
}

void PRTREF(int unit) {
  const States s = celsius_states();
  framed(unit, "REFRACTIVE INDEX", "Table 4.12", "page 46", [&] {
    celsius_headings(unit);
    row3(unit, " density [kg/m3]", s.rho);
    // `lambda` is the wavelength in micrometres. Each call prints a heading and one row of the
    // index at the same three states.
    const auto indices = [&](std::string_view heading, double lambda) {
      write_list(unit, heading);
      row3(unit, " n              ",
           {REFWAT(s.v[0], s.T[0], lambda), REFWAT(s.v[1], s.T[1], lambda), REFWAT(s.v[2], s.T[2], lambda)});
    };
    if97::empty_record(unit);
    indices("                      Golflengte = 0.2265 micrometer", 0.2265);
    if97::empty_record(unit);
    indices("                      Golflengte = 0.589 micrometer", 0.589);
  });
}

void PRTTRA(int unit) {
  // The refractive table is printed last, so PRTREF's output alone is the tail of PRTTRA's output.
  PRTDYV(unit);
  PRTWGK(unit);
  PRTSIG(unit);
  PRTDIE(unit);
  PRTREF(unit);
}

}  // namespace vorcalc
