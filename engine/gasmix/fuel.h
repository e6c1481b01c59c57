// The fuel property package: solid and liquid fuels described, like a gas
// mixture, by a composition of species (moisture as "H2O", ash as solid
// oxides) and a lower heating value. The sensible part comes from the
// gas-mixture package; a reference term ties the enthalpy to the heating
// value, and the moisture and ash get terms of their own.
//
// Units: bar, degrees Celsius, kJ/kg, kJ/(kg K), m3/kg; molar masses in
// kg/mol. The composition group is that of GASPRP (mixture.h); `pipe` is
// the row, from 1. FUELAR holds the heating value per pipe in kJ/kg and
// counts as not given when it is -8888 or less. A component whose species
// number names no species of the database adds nothing.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "engine/gasmix/gasdata.h"

namespace vorcalc {

// Selectors 1 h(p, T = y), 2 s(p, T = y), 3 T(p, h = y) as for GASPRP;
// 4 the specific volume (p and y unused); any other selector gives 0.
double FUELPR(std::int32_t PRPSEL, double p, double y, std::int32_t pipe, std::span<const SpeciesName> CMPNAM,
              std::span<const double> CMPFRC, std::span<const double> PIPMM, std::span<const std::int32_t> CMPIDX,
              std::int32_t NCOMP, std::int32_t NLIN, std::span<const double> FUELAR);

// Specific enthalpy. With a heating value every species that burns counts
// in the reference sum by its complete-combustion products (CO2, water
// vapour, SO2), whether the fuel model's table lists it or its atoms give
// them, so the fuel meets a gas mixture of its species on one scale.
// Fractions outside 0 < x <= 1 (other than 0) are left out of the
// reference sum with warning 5.34. The composition is read only; more
// than 100 components is a counted error and gives the not-given marker.
double FUELH(double p, double T, std::int32_t pipe, std::span<const SpeciesName> CMPNAM,
             std::span<const double> CMPFRC, std::span<const double> PIPMM, std::span<const std::int32_t> CMPIDX,
             std::int32_t NCOMP, std::int32_t NLIN, std::span<const double> FUELAR);

// Specific volume from the composition alone (p and T unused). Fractions
// outside 0 < x <= 1 (other than 0) are left out with warning 5.35,
// uncounted.
double FUELV(double p, double T, std::int32_t pipe, std::span<const SpeciesName> CMPNAM,
             std::span<const double> CMPFRC, std::span<const double> PIPMM, std::span<const std::int32_t> CMPIDX,
             std::int32_t NCOMP, std::int32_t NLIN);

// The offset that puts the moisture on the entropy scale of the species
// polynomials is fixed on the first entropy request that meets water in
// range, with the formulation then in force, and kept for the run; a new
// run (or a test that changes the formulation or the species data) starts
// afresh here.
void reset_fuel_water_reference();

// Warning 5.01, counted: the temperature search ran out of steps.
void fuel_search_exhausted();

// Entropy s(p, T): the algorithm of selector 2, which does not depend on p.
double FUELS(double p, double T, std::int32_t pipe, std::span<const SpeciesName> CMPNAM,
             std::span<const double> CMPFRC, std::span<const double> PIPMM, std::span<const std::int32_t> CMPIDX,
             std::int32_t NCOMP, std::int32_t NLIN);

// The x between t1 and t2 at which f(x) = target, by secant steps, each
// followed by a bisection of the part of the bracket the secant point
// leaves: f within |target| x relative of the target, or a bracket
// narrower than |t1| x relative, ends it. t1 and t2 follow the bracket;
// at most 40 steps, then warning 5.01 and 0.
template <class Function>
double fuel_search(const Function& f, double target, double& t1, double& t2, double relative) {
  constexpr int kMaxSteps = 40;
  const auto sign = [](double v) { return v < 0.0 ? -1 : 1; };
  const double tol = std::fabs(target) * relative;
  double f1 = f(t1) - target;
  double f2 = f(t2) - target;
  if (std::fabs(f1) < tol) return t1;
  if (std::fabs(f2) < tol) return t2;
  if (std::fabs(t1) * relative > std::fabs(t1 - t2)) return (t1 + t2) / 2;
  for (int n = 1;;) {
    if (std::fabs(f1 - f2) < tol) return (t1 + t2) / 2;
    const double tn = t1 - (t1 - t2) * f1 / (f1 - f2);
    const double fn = f(tn) - target;
    if (std::fabs(fn) < tol) return tn;
    if (sign(fn) != sign(f1)) {
      const double tm = (t1 + tn) / 2;
      const double fm = f(tm) - target;
      if (sign(fm) == sign(f1)) {
        t1 = tm, f1 = fm;
        t2 = tn, f2 = fn;
      } else {
        t2 = tm, f2 = fm;
      }
    } else {
      const double tm = (tn + t2) / 2;
      const double fm = f(tm) - target;
      if (sign(fm) != sign(f2)) {
        t1 = tm, f1 = fm;
      } else {
        t1 = tn, f1 = fn;
        t2 = tm, f2 = fm;
      }
    }
    if (++n > kMaxSteps) {
      fuel_search_exhausted();
      return 0.0;
    }
    if (std::fabs(t1) * relative > std::fabs(t1 - t2)) return (t1 + t2) / 2;
  }
}

// The temperature in degrees Celsius at which enthalpy(T) = h, searched
// between 1 and 1300 with the relative tolerance 1e-6. `enthalpy` maps a
// temperature to an enthalpy.
template <class Enthalpy>
double fuel_temperature(const Enthalpy& enthalpy, double h) {
  double t1 = 1.0, t2 = 1300.0;
  return fuel_search(enthalpy, h, t1, t2, 1e-6);
}

// A function with the argument list of FUELH.
using FuelFunction = double (*)(double, double, std::int32_t, std::span<const SpeciesName>, std::span<const double>,
                                std::span<const double>, std::span<const std::int32_t>, std::int32_t, std::int32_t,
                                std::span<const double>);

// fuel_search on f(a1, x, a3, a8, ..., a14) = target between x1 and x2.
double FUELRF(FuelFunction f, double a1, double target, std::int32_t a3, double& x1, double& x2, double relative,
              std::span<const SpeciesName> a8, std::span<const double> a9, std::span<const double> a10,
              std::span<const std::int32_t> a11, std::int32_t a12, std::int32_t a13, std::span<const double> a14);

}  // namespace vorcalc
