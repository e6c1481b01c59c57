// The water of a gas mixture against the steam tables asked directly and
// the shipped polynomials of "H2O" and "H2O(L)" worked by hand:
//   H2O    at 1073.15 K: H/R = -25589.665183297224, S/R = 28.333312587400933, cp/R = 5.087644976101147
//          at 1173.15 K: H/R = -25072.977200600508, cp/R = 5.244488330392964
//          at  263.15 K: H/R = -29225.889523711023, S/R = 22.194334493164853
// (S/R at the engine's reference pressure of 1.01325 bar, as the file holds it)
//   H2O(L) at  263.15 K: H/R = -34699.401709291094; at 273.16 K: -34605.85319020697
// R_w = 8.3143 / (1000 * 0.01801528) kJ/(kg K).
#include "engine/gasmix/mixture_water.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/gasmix/mixture.h"
#include "engine/gasmix/mixture_test_support.h"
#include "engine/gasmix/species.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/water_if97/front.h"
#include "engine/water_if97/latent.h"
#include "engine/water_ifc67/state.h"

namespace vorcalc {
namespace {

constexpr double kMw = 0.01801528;
constexpr double kRw = 8.3143 / (1000.0 * kMw);
constexpr double kH1073 = -25589.665183297224;
constexpr double kS1073 = 28.333312587400933;

struct Formulation {
  void (*set)();
  double p_min;
};
const Formulation kFormulations[] = {{SETF97, 0.00611657}, {SETF67, 0.006112444}};

// The formulation in force asked directly.
double steam(char c1, double v1, char c2, double v2, std::string_view code) {
  double r = kNotGiven;
  if (USEF67()) VAPOPROP(c2 == 'T' ? VAPORPT : (c1 == 'P' ? VAPORPX : VAPORTX), v1, v2, code, std::span<double>(&r, 1));
  else IF97BC({&c1, 1}, v1, {&c2, 1}, v2, code, std::span<double>(&r, 1));
  return r;
}

double h_off() { return kH1073 - steam('P', 1.01325, 'T', 800.0, "H.") / kRw; }
double s_off() { return kS1073 - steam('P', 1.01325, 'T', 800.0, "S.") / kRw; }

class WaterInMixture : public testing::ShippedMixtureTest {
 protected:
  static void use(const Formulation& f) {
    f.set();
    reset_water_offsets();
  }
};

TEST_F(WaterInMixture, OffsetsPutVapourAt800OnThePolynomialsAndExtendAbove) {
  for (const Formulation& f : kFormulations) {
    use(f);
    // The definition of the offsets: pure vapour at 1.01325 bar, 800 C.
    EXPECT_NEAR(GMHW(1.0, 1.01325, 800.0), kH1073, 1e-10) << f.p_min;
    EXPECT_NEAR(GMSW(1.0, 1.01325, 800.0), kS1073, 1e-13) << f.p_min;
    // At 900 C the steam value at 800 C plus the polynomials' rise.
    EXPECT_NEAR(GMHW(1.0, 1.01325, 900.0), -25072.977200600508, 1e-10);
    const double h5 = steam('P', 5.0, 'T', 800.0, "H.") / kRw + h_off() + (-25072.977200600508 - kH1073);
    EXPECT_NEAR(GMHW(1.0, 5.0, 900.0), h5, 1e-10);
    const double cp5 = steam('P', 5.0, 'T', 800.0, "CP.") / kRw + (5.244488330392964 - 5.087644976101147);
    EXPECT_NEAR(GMCPW(1.0, 5.0, 900.0), cp5, 1e-12);
    EXPECT_NEAR(GMVW(1.0, 5.0, 900.0), steam('P', 5.0, 'T', 800.0, "V.") * kMw * 1173.15 / 1073.15, 1e-15);
    // Above the critical temperature nothing condenses and the vapour is
    // taken at (p_w, T), not as saturated vapour.
    EXPECT_NEAR(GMHW(1.0, 100.0, 400.0), steam('P', 100.0, 'T', 400.0, "H.") / kRw + h_off(), 1e-10);
  }
  EXPECT_EQ(NWRNS(), 0);
}

TEST_F(WaterInMixture, PureWaterIsLiquidAboveItsSaturationPressure) {
  for (const Formulation& f : kFormulations) {
    use(f);
    EXPECT_NEAR(GMHW(1.0, 1.0, 50.0), steam('P', 1.0, 'T', 50.0, "H.") / kRw + h_off(), 1e-10);
    EXPECT_NEAR(GMSW(1.0, 1.0, 50.0), steam('P', 1.0, 'T', 50.0, "S.") / kRw + s_off(), 1e-12);
    EXPECT_NEAR(GMHW(1.0, 0.1, 50.0), steam('P', 0.1, 'T', 50.0, "H.") / kRw + h_off(), 1e-10);
    EXPECT_NEAR(GMVW(1.0, 0.1, 50.0), steam('P', 0.1, 'T', 50.0, "V.") * kMw, 1e-14);
    EXPECT_NEAR(GMCPW(1.0, 0.1, 50.0), steam('P', 0.1, 'T', 50.0, "CP.") / kRw, 1e-12);
    // Only gas is water that condenses: n_g falls back to 1.
    const std::vector<SpeciesName> water = {"H2O"};
    EXPECT_EQ(GMNGAS(1.0, 50.0, 1, water, std::vector<double>{1.0}), 1.0);
  }
}

TEST_F(WaterInMixture, HumidGasCondensesAboveSaturation) {
  const std::vector<SpeciesName> names = {"H2O", "N2"};
  for (const Formulation& f : kFormulations) {
    use(f);
    const double p_sat = steam('T', 30.0, 'X', 0.0, "P.");
    // 2 % water at 1 bar stays vapour at its partial pressure.
    const std::vector<double> dry = {0.02, 0.98};
    EXPECT_EQ(GMNGAS(1.0, 30.0, 2, names, dry), 1.0);
    EXPECT_NEAR(GMHW(0.02, 1.0, 30.0), steam('P', 0.02, 'T', 30.0, "H.") / kRw + h_off(), 1e-10);
    EXPECT_NEAR(GMVW(0.02, 1.0, 30.0), steam('P', 0.02, 'T', 30.0, "V.") * kMw * 0.02, 1e-15);
    // 10 % water: the gas keeps p_sat of vapour, the rest is liquid.
    const std::vector<double> wet = {0.1, 0.9};
    const double ng = 0.9 / (1.0 - p_sat);
    EXPECT_NEAR(GMNGAS(1.0, 30.0, 2, names, wet), ng, 1e-15);
    const double y = 0.1 / ng;
    const double phi = (y - p_sat) / y;
    const double h = phi * (steam('P', 1.0, 'T', 30.0, "H.") / kRw + h_off()) +
                     (1 - phi) * (steam('P', p_sat, 'X', 1.0, "H.") / kRw + h_off());
    EXPECT_NEAR(GMHW(y, 1.0, 30.0), h, 1e-10);
    const double v = (1 - phi) * steam('P', p_sat, 'X', 1.0, "V.") * kMw * p_sat + phi * steam('P', 1.0, 'T', 30.0, "V.") * kMw;
    EXPECT_NEAR(GMVW(y, 1.0, 30.0), v, 1e-15);
    // The mixture takes the water's share with y = x_w / n_g.
    const double M = 0.1 * kMw + 0.9 * 0.0280134;
    const double n2 = GMHPT(1.0, 30.0, std::vector<SpeciesName>{"N2"}, std::vector<double>{1.0}, 1) * 1000 *
                      0.0280134 / 8.3143;
    EXPECT_NEAR(GMHPT(1.0, 30.0, names, wet, 2), (0.1 * h + 0.9 * n2) * 8.3143 / (1000 * M), 1e-9);
    // Temperature back from the entropy, with the condensed share changing
    // at every trial temperature.
    const testing::CompositionMatrix m(names, wet, 2);
    EXPECT_NEAR(m(kSelectTS, 1.0, GMSPT(1.0, 30.0, names, wet, 2), 2), 30.0, 1e-8);
  }
}

// One temperature asked under each formulation in turn, twice: each answer
// is its own formulation's.
TEST_F(WaterInMixture, TheGasAmountFollowsTheFormulationAtOneTemperature) {
  const std::vector<SpeciesName> names = {"H2O", "N2"};
  const std::vector<double> wet = {0.1, 0.9};
  for (int round = 0; round < 2; ++round) {
    for (const Formulation& f : kFormulations) {
      f.set();
      EXPECT_NEAR(GMNGAS(1.0, 30.0, 2, names, wet), 0.9 / (1.0 - steam('T', 30.0, 'X', 0.0, "P.")), 1e-15);
    }
  }
}

TEST_F(WaterInMixture, BelowTheTriplePointIceAndPolynomialsTakeOver) {
  SETF97();
  reset_water_offsets();
  // The sublimation pressure at -10 C, 10^E / 100 bar.
  EXPECT_NEAR(GMWATR('T', -10.0, 'X', 0.0, "P."), 0.002596641287715201, 1e-17);
  EXPECT_NEAR(GMWATR('T', -10.0, 'X', 0.0, "H."), 0.002596641287715201, 1e-17);  // whatever the code
  // Pure water at 1 bar: the liquid at 0.01 C extended by "H2O(L)".
  const double liquid = steam('P', 1.0, 'T', 0.01, "H.") / kRw + h_off() + (-34699.401709291094 + 34605.85319020697);
  EXPECT_NEAR(GMHW(1.0, 1.0, -10.0), liquid, 1e-9);
  EXPECT_NEAR(GMVW(1.0, 1.0, -10.0), steam('P', 1.0, 'T', 0.01, "V.") * kMw * 263.15 / 273.16, 1e-18);
  // A trace of vapour is the ideal gas of the polynomials at the total pressure.
  EXPECT_NEAR(GMHW(0.001, 1.0, -10.0), -29225.889523711023, 1e-10);
  EXPECT_NEAR(GMSW(0.001, 1.0, -10.0), 22.194334493164853 - std::log(1.0 / 1.01325), 1e-13);
  EXPECT_NEAR(GMVW(0.001, 1.0, -10.0), 8.3143 * 263.15 / 1e5 * 0.001, 1e-18);
  // Under IFC-67 the saturation pressure is whatever (T, x) gives there.
  SETF67();
  double p = kNotGiven;
  VAPOPROP(VAPORTX, -10.0, 0.0, "P.", std::span<double>(&p, 1));
  EXPECT_EQ(GMWATR('T', -10.0, 'X', 0.0, "P."), p);
}

// The latent heat of the mixture's water below the triple point, which the
// heating values and the reference enthalpies at a cold environment take,
// against the enthalpy of vaporisation of supercooled water of Murphy and
// Koop (Q. J. R. Meteorol. Soc. 131 (2005) 1539, eq. 9, 236 to 273.16 K),
// L = 56579 - 42.212 T + exp(0.1149 (281.6 - T)) J/mol over 18.01528 g/mol:
// 2524.48 kJ/kg at -10 C and 2575.48 at -30 C; from the triple point up the
// formulation's own (HVAPW, 2500.91 at 0.011 C), both formulations. Before,
// the formulation's not-given marker stood for it below 0.01 C, and a
// hydrogen's lower heating value at -50 C read 174 MJ/kg against a higher
// one of 112.
TEST_F(WaterInMixture, TheLatentHeatGoesOnBelowTheTriplePoint) {
  struct Case {
    double T, latent;
  };
  const Case published[] = {{-10.0, 2524.48}, {-30.0, 2575.48}};
  for (const Formulation& f : kFormulations) {
    use(f);
    EXPECT_EQ(mixture_water_latent_heat(25.0), HVAPW(25.0));
    // 0.01 + 273.15 falls below 273.16: the triple point is still taken.
    EXPECT_NEAR(mixture_water_latent_heat(0.01), HVAPW(0.011), 0.01);
    for (const Case& c : published) {
      SCOPED_TRACE(c.T);
      EXPECT_NEAR(mixture_water_latent_heat(c.T), c.latent, 0.005 * c.latent);
    }
  }
}

TEST_F(WaterInMixture, PressuresAreRaisedToTheTriplePointAndLimited) {
  for (const Formulation& f : kFormulations) {
    use(f);
    const double v_min = steam('P', f.p_min, 'T', 20.0, "V.");
    EXPECT_EQ(GMWATR('P', 0.001, 'T', 20.0, "V."), v_min);
    // Half water at 0.002 bar: p_w = 0.001 bar is asked at p_min, the
    // share uses p_w / p as given.
    EXPECT_NEAR(GMVW(0.5, 0.002, 20.0), v_min * kMw * 0.5, 1e-12);
  }
  struct Case {
    void (*set)();
    char code1;
    double value;
    bool refused;
  };
  const Case cases[] = {
      {SETF67, 'P', 221.0, false}, {SETF67, 'P', 221.2, true},  {SETF97, 'P', 220.6, false},
      {SETF97, 'P', 220.7, true},  {SETF67, 'T', 374.0, false}, {SETF67, 'T', 374.2, true},
      {SETF97, 'T', 373.9, false}, {SETF97, 'T', 374.0, true},
  };
  for (const Case& c : cases) {
    c.set();
    const double got = GMWATR(c.code1, c.value, 'X', 0.0, c.code1 == 'P' ? "T." : "P.");
    if (c.refused) EXPECT_EQ(got, kNotGiven) << c.code1 << c.value;
    else EXPECT_EQ(got, steam(c.code1, c.value, 'X', 0.0, c.code1 == 'P' ? "T." : "P.")) << c.code1 << c.value;
  }
}

// The steam tables asked beyond their range report it, and the run cannot
// go on to a normal end with the value they gave.
TEST_F(WaterInMixture, AnIfc67ReportIsACountedError) {
  SETF67();
  const std::int32_t before = NERRS();
  GMWATR('P', 100.0, 'T', 900.0, "H.");
  EXPECT_EQ(NERRS(), before + 1);
}

// The water's row of the species table is kept between calls: a table
// written in place must be read afresh, its molar mass and its polynomials
// (taken above 800 C) alike.
TEST_F(WaterInMixture, TheWatersRowIsTakenAgainWhenTheTableChanges) {
  use(kFormulations[0]);
  const double v = steam('P', 1.0, 'T', 50.0, "V.");
  // The vapour's partial pressure of 0.001 bar is asked at the triple point's.
  const double cp = steam('P', kFormulations[0].p_min, 'T', 800.0, "CP.");
  const double cp_rise = 5.244488330392964 - 5.087644976101147;  // 1173.15 K against 1073.15 K
  EXPECT_NEAR(GMVW(1.0, 1.0, 50.0), v * kMw, 1e-15);
  EXPECT_NEAR(GMCPW(0.001, 1.0, 900.0), cp / kRw + cp_rise, 1e-12);
  const auto row = static_cast<std::size_t>(species_position("H2O") - 1);
  GASDATA.SPDAT[0][row] = 2.0 * kMw;
  GASDATA.changed();
  EXPECT_NEAR(GMVW(1.0, 1.0, 50.0), v * 2.0 * kMw, 1e-15);
  EXPECT_NEAR(GMCPW(0.001, 1.0, 900.0), 2.0 * cp / kRw + cp_rise, 1e-12);
  // With no row named "H2O" left the water has neither molar mass nor
  // polynomials.
  GASDATA.SPNAME[row] = SpeciesName("H2OX");
  GASDATA.changed();
  EXPECT_EQ(GMVW(1.0, 1.0, 50.0), 0.0);
  EXPECT_EQ(GMCPW(0.001, 1.0, 900.0), 0.0);
}

}  // namespace
}  // namespace vorcalc
