#include "engine/results/reference_enthalpy.h"

#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/gasmix/mixture_water.h"
#include "engine/gasmix/water_content.h"
#include "engine/medium/medium_code.h"
#include "engine/medium/properties.h"
#include "engine/results/postpr.h"
#include "engine/base/cyccom.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/views.h"
#include "platform/runtime/format.h"

namespace vorcalc {

namespace {

constexpr double kDefaultTemperature = 25.0, kDefaultPressure = 1.01325;
constexpr double kWaterMolarMassExact = 0.0180152;  // kg/mol
// Water's triple point: 0.01 deg C and 0.00611657 bar (IAPWS).
constexpr double kTripleTemperature = 0.01, kTriplePressure = 0.00611657;

}  // namespace

void HWATCD(double T0, double p0, Pipes pipes, std::span<double> H0, bool ENVFLAG) {
  const double T = ENVFLAG ? T0 : kDefaultTemperature, p = ENVFLAG ? p0 : kDefaultPressure;
  const Composition comp = pipes.composition();
  const CompositionTables& d = pipes.compositions();
  const std::int32_t n = pipes.count();
  for (std::int32_t l = 1; l <= n; ++l) {
    const double code = pipes.medium(l), c = pipes.mass_fraction(l);
    std::int32_t pipe = l;
    if (code == -1.0) {
      const double h = HPTMED(p, T, c, code, pipe, comp);
      at(H0, n, l, 1) = h;
      at(H0, n, l, 2) = h + mixture_water_latent_heat(T);
      continue;
    }
    if (code != 1.0) {
      at(H0, n, l, 1) = at(H0, n, l, 2) = reference_state(pipes, l, p, T).h;
      continue;
    }
    std::int32_t water = 0;
    for (std::int32_t i = 1; i <= pipes.components(); ++i)
      if (pipes.component(i) == "H2O") water = i;
    const double x = water > 0 ? pipes.mole_fraction(l, water) : 0.0;
    // The mixture's enthalpy at the reference state already holds the share
    // of its water that condenses there as liquid and the rest as vapour;
    // that share is the one the condensation routine finds.
    double condensed = 0.0;
    if (x > 0.0) {
      std::int32_t row = 0;
      double amount = 0.0, ps = 0.0;
      H2OCND(p, T, l, d.COMPNM, d.PIPCMP, d.PIPMM, d.CMPIDX, pipes.components(), n, row, amount, ps);
      condensed = amount / x;
    }
    const double h = HPTMED(p, T, c, code, pipe, comp), M = pipes.molar_mass(l);
    if (water > 0 && M > 0.0) {
      // The latent heat of all the pipe's water, per kg of its mixture:
      // column 1 condenses the vapour share too, on the basis of the higher
      // heating value; column 2 evaporates the condensed share, on that of
      // the lower one.
      const double latent = kWaterMolarMassExact * mixture_water_latent_heat(T) * x / M;
      at(H0, n, l, 1) = h - (1.0 - condensed) * latent;
      at(H0, n, l, 2) = h + condensed * latent;
    } else {
      at(H0, n, l, 1) = at(H0, n, l, 2) = h;
    }
  }
}

ReferenceState reference_state(Pipes pipes, std::int32_t k, double p0, double T0) {
  const Composition comp = pipes.composition();
  const double code = pipes.medium(k), x = pipes.mass_fraction(k);
  const Family family = classify(code);
  const bool solution = family == Family::LithiumBromide || family == Family::AmmoniaWater;
  const double fraction = solution ? 0.0 : x, share = solution ? 1.0 - x : 1.0;
  std::int32_t pipe = k;
  const double h = HPTMED(p0, T0, fraction, code, pipe, comp);
  pipe = k;
  const double s = SPTMED(p0, T0, fraction, code, pipe, comp);
  return {share * h, share * s};
}

bool check_water_reference(Pipes pipes, double p0, double T0) {
  std::int32_t water = 0;
  for (std::int32_t k = pipes.count(); k >= 1; --k)
    if (classify(pipes.medium(k)) == Family::Water) water = k;
  if (water == 0) return true;
  const ReferenceState r = reference_state(pipes, water, p0, T0);
  if (ISDEF(r.h) && ISDEF(r.s)) return true;
  const char* reason = T0 < kTripleTemperature  ? "BELOW THE TRIPLE POINT OF WATER (0.01 C), WHERE IT WOULD BE ICE"
                       : p0 < kTriplePressure ? "BELOW THE TRIPLE-POINT PRESSURE OF WATER (0.00612 BAR)"
                                              : "OUTSIDE THE RANGE OF THE WATER AND STEAM EQUATIONS";
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 1.175 ERROR ---> NAMELIST &ENVIRN'/"
                              "18X,'THE WATER AND STEAM EQUATIONS GIVE NO STATE OF WATER AT THE ENVIRONMENT,',"
                              "E12.5,' BAR AND',F8.2,' C:'/18X,A/"
                              "18X,'PIPE',I5,' CARRIES WATER OR STEAM, WHOSE EXERGY WOULD REST ON THAT STATE'/)",
                              p0, T0, reason, pipes.number(water));
  CNTERR();
  return false;
}

void HWATCD(WorkArea& w, const CycleControl& c) {
  HWATCD(c.TENV, c.PENV, work_area_pass_data(c, w), w.reals(cH0), c.EXGON);
}

}  // namespace vorcalc
