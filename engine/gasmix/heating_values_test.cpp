#include "engine/gasmix/heating_values.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/gasmix/mixture_test_support.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/sublimation.h"
#include "engine/gasmix/water_content.h"
#include "engine/base/marker.h"
#include "engine/water_if97/latent.h"

namespace vorcalc {
namespace {

// One pipe per row of `fractions` over the components below, with their
// database positions and molar masses, as the media leave them.
struct Pipes : testing::ShippedMixtureTest {
  static constexpr std::int32_t kComponents = 5;
  const std::array<SpeciesName, kComponents> names = {"H2", "H2O", "N2", "C(S)", "SIO2(S)"};
  std::int32_t nlin = 0;
  std::vector<double> cmp, mm, lhv, hhv, medcod;
  std::array<std::int32_t, kComponents> index{};

  void SetUp() override {
    ShippedMixtureTest::SetUp();
    SETF97();
    for (std::int32_t k = 1; k <= kComponents; ++k) SPINDX(k, names, index);
  }
  void pipes(const std::vector<std::array<double, kComponents>>& fractions, std::vector<double> codes) {
    nlin = static_cast<std::int32_t>(fractions.size());
    const std::size_t rows = fractions.size() + 7;
    cmp.assign(rows * kComponents, 0.0);
    for (std::size_t w = 0; w < fractions.size(); ++w)
      for (std::size_t i = 0; i < kComponents; ++i) cmp[i * rows + w] = fractions[w][i];
    mm.assign(rows, 0.0);
    for (std::int32_t w = 1; w <= nlin; ++w) MIXMM(w, cmp, index, nlin, kComponents, mm);
    lhv.assign(rows, kNotGiven);
    hhv.assign(rows, kNotGiven);
    medcod = std::move(codes);
  }
  void heatvl(double penv = kNotGiven, double tenv = kNotGiven, std::int32_t heaval = 0) {
    HEATVL(nlin, kComponents, names, cmp, mm, index, lhv, hhv, medcod, penv, tenv, heaval);
  }
  double latent_per_kg_h2(double T) const { return HVAPW(T) * SPMM("H2O") / SPMM("H2"); }
};

// Hydrogen burns into water: the higher value exceeds the lower by the
// latent heat of that water, per kg of hydrogen; the lower value is the
// published 119.96 MJ/kg within the polynomials' accuracy.
TEST_F(Pipes, HydrogenAtTheReferenceStates) {
  pipes({{1, 0, 0, 0, 0}}, {1.0});
  heatvl();
  EXPECT_NEAR(lhv[0], 119960.0, 0.005 * 119960.0);
  EXPECT_NEAR(hhv[0] - lhv[0], latent_per_kg_h2(25.0), 1e-6 * hhv[0]);
  const double lower = lhv[0];

  // The environment is the reference only for the switch 1 or 2.
  for (const std::int32_t heaval : {1, 2, 3}) {
    heatvl(1.0, 15.0, heaval);
    const double T = heaval == 3 ? 25.0 : 15.0;
    EXPECT_NEAR(hhv[0] - lhv[0], latent_per_kg_h2(T), 1e-6 * hhv[0]) << heaval;
    if (heaval == 3) {
      EXPECT_EQ(lhv[0], lower);
    }
  }
}

// Below water's triple point the products' water of the higher value is
// supercooled liquid: at an environment of -30 C the higher value exceeds
// the lower by its latent heat there, 2575.48 kJ/kg by Murphy and Koop's
// equation (see the mixture's water), and the lower value stays within
// 0.5 % of the published 119.96 MJ/kg (the reaction enthalpy moves by some
// 0.2 % over 55 K). The steam formulation gives no latent heat there; its
// not-given marker once made the lower value the larger.
TEST_F(Pipes, HydrogenBelowTheTriplePoint) {
  pipes({{1, 0, 0, 0, 0}}, {1.0});
  heatvl(1.01325, -30.0, 1);
  EXPECT_NEAR(lhv[0], 119960.0, 0.005 * 119960.0);
  EXPECT_NEAR(hhv[0] - lhv[0], 2575.48 * SPMM("H2O") / SPMM("H2"), 0.005 * 2575.48 * SPMM("H2O") / SPMM("H2"));
}

// Water and ash come out before the burning and dilute the result per kg
// of the whole mixture; water within 1e-5 of pure, and what is all water
// and ash, give nothing; only gas and fuel pipes have values. The pipes'
// compositions and molar masses are as before.
TEST_F(Pipes, WaterAndAshDilute) {
  pipes({{1, 0, 0, 0, 0},
         {0.7, 0.3, 0, 0, 0},
         {0.5, 0, 0, 0, 0.5},
         {0, 0.999995, 0.000005, 0, 0},
         {0, 0.4, 0, 0, 0.6},
         {1, 0, 0, 0, 0}},
        {1.0, 1.0, 1.0, 1.0, 1.0, -1.0});
  const std::vector<double> before = cmp, masses = mm;
  heatvl();
  const double per_mole_h2 = lhv[0] * mm[0], higher_per_mole_h2 = hhv[0] * mm[0];
  for (const std::size_t w : {std::size_t{1}, std::size_t{2}}) {
    const double share = w == 1 ? 0.7 : 0.5;
    EXPECT_NEAR(lhv[w] * mm[w], share * per_mole_h2, 1e-9 * per_mole_h2) << w;
    EXPECT_NEAR(hhv[w] * mm[w], share * higher_per_mole_h2, 1e-9 * higher_per_mole_h2) << w;
  }
  for (const std::size_t w : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) {
    EXPECT_EQ(lhv[w], 0.0) << w;
    EXPECT_EQ(hhv[w], 0.0) << w;
  }
  EXPECT_EQ(cmp, before);
  EXPECT_EQ(mm, masses);
}

// A fuel keeps its lower value; its higher one adds the latent heat of all
// product water, its moisture included: for C(S) 0.5, H2 0.3, H2O 0.2 by
// mole that is 0.5 mol of water per mole of fuel.
TEST_F(Pipes, FuelKeepsItsLowerValue) {
  pipes({{0.3, 0.2, 0, 0.5, 0}}, {2.0});
  lhv[0] = 25000.0;
  heatvl();
  EXPECT_EQ(lhv[0], 25000.0);
  EXPECT_NEAR(hhv[0], 25000.0 + 0.5 * HVAPW(25.0) * SPMM("H2O") / mm[0], 1e-9 * hhv[0]);
}

// Water leaves a gas until its partial pressure is the saturation
// pressure; the rest goes to row NLIN + 5.
TEST_F(Pipes, WaterCondensesDownToSaturation) {
  pipes({{0, 0.1, 0.9, 0, 0}, {0, 1, 0, 0, 0}}, {1.0, 1.0});
  const std::size_t rows = 9;
  std::int32_t row = 0;
  double condensed = 0.0, ps = 0.0;
  H2OCND(1.01325, 25.0, 1, names, cmp, mm, index, kComponents, nlin, row, condensed, ps);
  EXPECT_NEAR(ps, water_saturation_pressure(25.0), 0.0);
  EXPECT_NEAR(ps, 0.0316974685, 1e-10);  // IAPWS-IF97 at 298.15 K
  const double v = 0.9 / (1.0 - ps / 1.01325);
  EXPECT_EQ(row, nlin + 5);
  EXPECT_NEAR(condensed, 1.0 - v, 1e-15);
  EXPECT_NEAR(cmp[1 * rows + 6], ps / 1.01325, 1e-15);
  EXPECT_NEAR(cmp[2 * rows + 6], 0.9 / v, 1e-15);
  EXPECT_NEAR(mm[6], ps / 1.01325 * SPMM("H2O") + 0.9 / v * SPMM("N2"), 1e-12);

  // Pure water condenses whole in its own row.
  H2OCND(1.01325, 25.0, 2, names, cmp, mm, index, kComponents, nlin, row, condensed, ps);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(condensed, 1.0);

  // Nothing condenses at exactly the saturation partial pressure (the
  // gas is copied to row NLIN + 5 unchanged), at a total pressure equal to
  // it, or above the critical temperature.
  struct Case {
    double p, T, y;
    std::int32_t row;
  };
  const double p100 = water_saturation_pressure(100.0);
  for (const Case c : {Case{1.0, 25.0, water_saturation_pressure(25.0), 6}, Case{p100, 100.0, 1.0, 1},
                       Case{300.0, 400.0, 0.9, 1}}) {
    pipes({{0, c.y, 1.0 - c.y, 0, 0}}, {1.0});
    H2OCND(c.p, c.T, 1, names, cmp, mm, index, kComponents, nlin, row, condensed, ps);
    EXPECT_EQ(row, c.row) << c.T;
    EXPECT_EQ(condensed, 0.0) << c.T;
  }
  EXPECT_FALSE(ISDEF(ps));
}

}  // namespace
}  // namespace vorcalc
