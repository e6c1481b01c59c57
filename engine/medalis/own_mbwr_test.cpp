// The own MBWR equations that we fitted to the reference equations of R32,
// R124, n-pentane and isopentane (engine/refmix/own_equation.cpp), as the
// refrigerant library computes the pure fluid with them (model kind 2),
// against the reference equations themselves, evaluated here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/medalis/equations/equations.h"
#include "engine/medalis/helmholtz.h"
#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/fluid_tables.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/setmix.h"
#include "engine/refmix/state.h"

namespace medalis {
namespace {

namespace rm = vorcalc::refmix;

// The largest deviations (%) over the table.
struct Worst {
  double p = 0, liquid = 0, vapour = 0, hvap = 0, cp = 0, h = 0, s = 0;
};

double percent(double value, double reference) { return 100 * std::abs(value / reference - 1); }

// Saturation from 0.55 to 0.95 Tc in steps of 0.05 Tc: the pressure, both
// densities, the enthalpy of vaporisation and the saturated vapour's cp;
// and the vapour superheated by 0.05 Tc at the saturation pressure, its h
// and s (kJ/kg, kJ/(kg K); the library and the reference equation both
// count them from 200 kJ/kg and 1 kJ/(kg K) for the saturated liquid at
// 0 C, so the deviations are those of the whole path from there).
Worst deviations(std::int32_t fluid, const helmholtz::Equation& equation) {
  std::int32_t ierr = 1;
  rm::set_up_mixture(rm::kModelCorrespondingStates, rm::kReference273, {}, {}, rm::Composition{1}, 1,
                     rm::FluidList{fluid}, ierr);
  EXPECT_EQ(ierr, rm::kSetupDone);
  const helmholtz::EquationOfState eos(equation);
  const double M = rm::kBasicTable[static_cast<std::size_t>(fluid)].M;
  const rm::Composition x{1};
  Worst w;
  for (int k = 0; k <= 8; ++k) {
    const double T = (0.55 + 0.05 * k) * eos.Tc();
    SCOPED_TRACE(T);
    rm::Composition xl{1}, y{};
    double P = 0, VL = 0, VV = 0;
    std::int32_t found = 1;
    rm::BUBLT(T, xl, y, P, VL, VV, true, found);
    EXPECT_EQ(found, 0);
    double hl = 0, hv = 0, cv = 0, cp = 0, speed = 0;
    rm::HCVCPW(3, T, VL, x, hl, cv, cp, speed);
    rm::HCVCPW(3, T, VV, x, hv, cv, cp, speed);
    helmholtz::Saturation sat;
    EXPECT_TRUE(eos.saturation_t(T, sat));
    w.p = std::max(w.p, percent(P, sat.liquid.p));
    w.liquid = std::max(w.liquid, percent(1 / VL, sat.liquid.rho));
    w.vapour = std::max(w.vapour, percent(1 / VV, sat.vapour.rho));
    w.hvap = std::max(w.hvap, percent(hv - hl, sat.vapour.h - sat.liquid.h));
    w.cp = std::max(w.cp, percent(cp, sat.vapour.cp));

    const double Th = T + 0.05 * eos.Tc();
    double a = 0, b = 0, V = rm::RGAS * Th / P;
    bool fail = false;
    rm::CSDMIX(0, Th, x, a, b);
    rm::VOLTP(Th, P, a, b, V, false, fail);
    EXPECT_FALSE(fail);
    double h = 0;
    rm::HCVCPW(3, Th, V, x, h, cv, cp, speed);
    const helmholtz::Point ref = eos.point(Th, eos.vapour_density(Th, sat.liquid.p));
    w.h = std::max(w.h, percent(h / M, ref.h / equation.M));
    w.s = std::max(w.s, percent(rm::SVTMIX(Th, V, x) / M, ref.s / equation.M));
  }
  return w;
}

// Every fluid within 0.2 % in the saturation pressure, both saturated
// densities and the superheated h and s, and within 1 % in the enthalpy of
// vaporisation and the saturated vapour's cp. The README states the worst
// deviations measured; the closest to its tolerance is R32's cp'' (0.95 %,
// at 0.65 Tc).
TEST(OwnMbwrEquations, MeetTheirReferenceEquationsFromSaturationToSuperheat) {
  struct Case {
    std::int32_t fluid;
    const helmholtz::Equation* equation;
  };
  const Case cases[] = {{9, &helmholtz::kR32}, {15, &helmholtz::kR124}, {33, &helmholtz::kNC5}, {34, &helmholtz::kIC5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation->fluid);
    const Worst w = deviations(c.fluid, *c.equation);
    EXPECT_LE(w.p, 0.2);
    EXPECT_LE(w.liquid, 0.2);
    EXPECT_LE(w.vapour, 0.2);
    EXPECT_LE(w.hvap, 1.0);
    EXPECT_LE(w.cp, 1.0);
    EXPECT_LE(w.h, 0.2);
    EXPECT_LE(w.s, 0.2);
  }
}

}  // namespace
}  // namespace medalis
