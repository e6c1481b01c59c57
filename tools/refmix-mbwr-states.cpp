// Writes the states of a fluid's reference equation of state that the MBWR
// fit of tools/refmix-fit takes (tools/refmix-data/<fluid>-mbwr.txt): the
// constants of the fluid's own-equation row of the refrigerant library, the
// one-phase pressure over the equation's range of temperature and density,
// and the saturation states. Units of the MBWR equation: K, mol/L, bar.
//
//   refmix-mbwr-states R32 > tools/refmix-data/R32-mbwr.txt
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/medalis/equations/equations.h"
#include "engine/medalis/helmholtz.h"
#include "engine/refmix/fluid_tables.h"
#include "tools/reference_fluid.h"

namespace {

namespace hz = medalis::helmholtz;
namespace rm = vorcalc::refmix;

constexpr int kTemperatures = 60;
constexpr int kDensities = 50;
constexpr int kVapourDensities = 12;  // below the saturated vapour, spaced geometrically
constexpr int kSaturations = 60;
constexpr double kSaturationTop = 0.99;  // T/Tc of the last saturation state
// Above this the equations reach states (liquids compressed to many times
// the critical pressure) that no plant has and that would only pull the
// fit away from the states it is used at.
constexpr double kHighestPressure = 100000.0;  // kPa

// (dp/drho)_T in bar L/mol and (dp/dT)_rho in bar/K.
double slope(const hz::EquationOfState& eos, double T, double rho) {
  const double h = 1e-6;
  return (eos.point(T, rho * (1 + h)).p - eos.point(T, rho * (1 - h)).p) / (2 * h * rho) / 100;
}
double rise(const hz::EquationOfState& eos, double T, double rho) {
  const double h = 1e-6;
  return (eos.point(T * (1 + h), rho).p - eos.point(T * (1 - h), rho).p) / (2 * h * T) / 100;
}

void write_state(const hz::EquationOfState& eos, double T, double rho, double pmax) {
  const hz::Point pt = eos.point(T, rho);
  if (!(pt.p > 0) || pt.p > pmax) return;
  const double dp = slope(eos, T, rho);
  if (!(dp > 0)) return;  // inside the spinodals
  // cv in bar L/(mol K): the whole and the ideal gas's.
  const double cv0 = eos.point(T, 1e-9).cv / 100;
  std::printf("pvt %.6f %.8g %.10g %.8g %.8g %.8g\n", T, rho, pt.p / 100, dp, pt.cv / 100 - cv0, cv0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: refmix-mbwr-states FLUID (R32, R124, N-C5, I-C5, ...)\n");
    return 2;
  }
  const auto [found, fluid] = refmix_tools::reference_fluid(argv[1]);
  if (found == nullptr || fluid == 0 || rm::own_equation_row(fluid) < 2) {
    std::fprintf(stderr, "%s: no reference equation or no own-equation row\n", argv[1]);
    return 1;
  }
  const hz::EquationOfState eos(*found);
  const rm::OwnEquationRow& row = rm::own_equation(rm::own_equation_row(fluid));
  const hz::Equation& e = *found;
  const double Tlow = std::max(e.Tmin, row.Tt), Thigh = e.Tmax;
  const double pmax = std::min(e.pmax, kHighestPressure);
  hz::Saturation low;
  if (!eos.saturation_t(Tlow, low)) return 1;
  const double rho_max = low.liquid.rho;

  std::printf("# %s (fluid %d): one-phase and saturation states of the reference equation of state\n"
              "# of %s (engine/medalis/equations), for the MBWR fit of tools/refmix-fit;\n"
              "# written by tools/refmix-mbwr-states.cpp. Units: K, mol/L, bar.\n",
              argv[1], fluid, std::string(e.source).c_str());
  std::printf("fluid %d %s\n", fluid, argv[1]);
  std::printf("# the own-equation row: Pc (bar), rhoc (mol/L), Tc (K), pt (bar), rhot (mol/L), Tt (K)\n");
  std::printf("row %.10g %.10g %.10g %.10g %.10g %.10g\n", row.Pc, row.rhoc, row.Tc, row.pt, row.rhot, row.Tt);
  std::printf("# the equation's own critical point: %.6f K, %.8g bar\n", eos.Tc(), eos.pc() / 100);
  std::printf("# one phase: T, rho, p, dp/drho (bar L/mol), residual and ideal-gas cv (bar L/(mol K))\n");
  for (int i = 0; i < kTemperatures; ++i) {
    const double T = Tlow + (Thigh - Tlow) * i / (kTemperatures - 1);
    hz::Saturation sat;
    const bool two = T < eos.Tc() && eos.saturation_t(T, sat);
    for (int j = 1; j <= kDensities; ++j) {
      const double rho = rho_max * j / kDensities;
      if (two && rho > sat.vapour.rho && rho < sat.liquid.rho) continue;
      write_state(eos, T, rho, pmax);
    }
    // The dilute vapour, where the second and third virial coefficients
    // decide, has few points of the linear spacing.
    const double top = two ? sat.vapour.rho : 0.5 * row.rhoc;
    for (int j = 1; j <= kVapourDensities; ++j)
      write_state(eos, T, top * std::pow(0.5, kVapourDensities - j), pmax);
  }
  // The saturated vapour's cp, which the plant's superheat and the
  // compressor's work take, rests on its slopes and its cv.
  std::printf("# saturation: T, p (bar), liquid and vapour density, the liquid's dp/drho (bar L/mol);\n"
              "# the vapour's dp/drho, dp/dT (bar/K), residual and ideal-gas cv (bar L/(mol K))\n");
  for (int i = 0; i < kSaturations; ++i) {
    const double T = Tlow + (kSaturationTop * eos.Tc() - Tlow) * i / (kSaturations - 1);
    hz::Saturation sat;
    if (!eos.saturation_t(T, sat)) continue;
    const double cv0 = eos.point(T, 1e-9).cv / 100;
    std::printf("sat %.6f %.10g %.10g %.10g %.8g %.8g %.8g %.8g %.8g\n", T, sat.liquid.p / 100, sat.liquid.rho,
                sat.vapour.rho, slope(eos, T, sat.liquid.rho), slope(eos, T, sat.vapour.rho),
                rise(eos, T, sat.vapour.rho), sat.vapour.cv / 100 - cv0, cv0);
  }
  return 0;
}
