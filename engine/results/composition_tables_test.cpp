#include "engine/results/composition_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gasmix/gasdata.h"
#include "engine/results/testdata_file.h"
#include "engine/base/wsform.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::composition_tables_test {
namespace {

using testing_support::expected;

using corvane::runtime::Text;

// Pipes 11 to 15 over the components N2, O2, H2O and CH4 (species 1 to 4):
//   11 humid air at 1 bar and 26.85 C (300 K), 2 % water
//   12 water and steam (not listed)
//   13 a fuel of 90 % methane, dry, 20 to 18 bar and 400 to 300 C
//   14 pure steam as a gas at 1400 to 1000 C, above the critical point
//   15 nitrogen under medium code 3
struct Compositions : testing_support::SolverFiles {
  static constexpr std::int32_t nlin = 5, ncomp = 4, rows = nlin + 7;
  std::vector<std::int32_t> pipnum = {11, 12, 13, 14, 15}, cmpidx = {1, 2, 3, 4};
  std::vector<double> medcod = {1, -1, 2, 1, 3};
  std::vector<Text<8>> names = {Text<8>("N2"), Text<8>("O2"), Text<8>("H2O"), Text<8>("CH4")};
  std::vector<double> cmp = std::vector<double>(rows * ncomp, 0.0);
  std::vector<double> mm = std::vector<double>(rows, 0.0), lhv = std::vector<double>(rows, 0.0),
                      hhv = std::vector<double>(nlin, 0.0);
  std::vector<double> p = std::vector<double>(3 * nlin, 1.0), T = std::vector<double>(2 * nlin, 20.0);

  void SetUp() override {
    SolverFiles::SetUp();
    SETF97();
    GASDATA = {};
    GASDATA.NSPEC = 4;
    for (int i = 0; double m : {0.0280134, 0.0319988, 0.0180152, 0.0160426}) GASDATA.SPDAT[0][i++] = m;
    frac(1, 1) = 0.78, frac(1, 2) = 0.20, frac(1, 3) = 0.02;
    frac(3, 1) = 0.1, frac(3, 4) = 0.9;
    frac(4, 3) = 1.0;
    frac(5, 1) = 1.0;
    for (int k = 1; double m : {0.02878, 0.0, 0.0172, 0.0180152, 0.0280134}) mm[k++ - 1] = m;
    lhv[0] = 1000, hhv[0] = 1100, lhv[2] = 45000, hhv[2] = 50000;
    state(1, 1.0, 1.0, 26.85, 26.85);
    state(3, 20.0, 18.0, 400.0, 300.0);
    state(4, 5.0, 5.0, 1400.0, 1000.0);
  }
  void TearDown() override {
    SETF67();
    GASDATA = {};
    SolverFiles::TearDown();
  }
  double& frac(std::int32_t k, std::int32_t c) { return cmp[static_cast<std::size_t>((c - 1) * rows + k - 1)]; }
  void state(std::int32_t k, double p1, double p2, double T1, double T2) {
    const auto i = static_cast<std::size_t>(k - 1);
    p[i] = p1, p[nlin + i] = p2, T[i] = T1, T[nlin + i] = T2;
  }
  void table(bool input) {
    CMPTAB(input, nlin, pipnum, medcod, names, cmp, mm, ncomp, lhv, hhv, p, T, cmpidx);
  }
  void heating_values(std::int32_t heaval, double press, double temp) {
    HVTAB(nlin, pipnum, medcod, lhv, hhv, press, temp, names, cmp, mm, ncomp, heaval);
  }
};

// Zero fractions show "0.", no water shows "0." too; the steam pipe's
// humidity has no basis above the critical point and reads "n/a", its load
// (no dry gas) overflows its field.
TEST_F(Compositions, CalculatedFormOfASmallPlant) {
  table(false);
  EXPECT_EQ(listing(), expected("composition_calculated.txt"));
}

TEST_F(Compositions, InputFormLeavesZeroFractionsBlankAndHasNoValueLines) {
  table(true);
  EXPECT_EQ(listing(), expected("composition_input.txt"));
}

TEST_F(Compositions, NinePipesMakeTwoBlocks) {
  const std::int32_t n = 9;
  std::vector<std::int32_t> numbers(n);
  for (std::int32_t k = 0; k < n; ++k) numbers[static_cast<std::size_t>(k)] = k + 1;
  const std::vector<double> codes(n, 1.0), fractions(n + 7, 1.0), none(n + 7, 0.0);
  CMPTAB(true, n, numbers, codes, std::span(names).first(1), fractions, none, 1, none, none);
  EXPECT_EQ(listing(), expected("composition_two_blocks.txt"));
}

TEST_F(Compositions, WithoutGasPipesOnlyTheTitles) {
  medcod = {-1, -1, -1, -1, -1};
  table(false);
  heating_values(0, 0.0, 0.0);
  const std::string text = listing();
  const std::string input = expected("composition_input.txt");
  const std::string title = input.substr(0, input.find("\r\n\r\n") + 4);
  EXPECT_EQ(text.substr(0, title.size()), title);
  const std::string hv = expected("heating_values.txt");
  EXPECT_EQ(text.substr(title.size()), hv.substr(0, hv.find("  11 ")));
}

TEST_F(Compositions, HumidityAndWaterLoad) {
  struct Case {
    std::int32_t pipe;
    double rh, x;
  };
  // Pipe 11: 1 bar x 0.02 over ps(300 K) = 0.0353658941 bar (IAPWS-IF97),
  // and 0.02 / 0.98 mol of water per mol of dry gas, whose molar mass is
  // (0.78 M_N2 + 0.20 M_O2) / 0.98.
  const double dry = 0.78 * 0.0280134 + 0.20 * 0.0319988;
  for (const Case& c : {Case{1, 0.02 / 0.0353658941, 0.02 * 0.0180152 / dry}, Case{2, 0.0, 0.0},
                        Case{3, 0.0, 0.0}, Case{4, 1e7, 1e7}, Case{5, 0.0, 0.0}}) {
    double rh = -1.0, x = -1.0;
    GASHUM(c.pipe, medcod, cmp, p, T, names, cmpidx, nlin, ncomp, rh, x);
    EXPECT_NEAR(rh, c.rh, 1e-6 * c.rh) << c.pipe;
    EXPECT_NEAR(x, c.x, 1e-9 * c.x) << c.pipe;
  }
  // Below the triple point liquid water has no saturation pressure: the
  // extrapolated line would make the humidity of pipe 1 astronomical.
  for (std::size_t j = 0; j < 2; ++j) T[j * static_cast<std::size_t>(nlin)] = -200.0;
  double rh = -1.0, x = -1.0;
  GASHUM(1, medcod, cmp, p, T, names, cmpidx, nlin, ncomp, rh, x);
  EXPECT_EQ(rh, 1e7);
  EXPECT_NEAR(x, 0.02 * 0.0180152 / dry, 1e-9 * x);
}

// Water that the gas cannot hold at its (p, T) is liquid: the gas is
// saturated, so its humidity is 1 however much water the stream carries,
// while the load still counts all of it. At 300 K the saturation pressure
// is 0.0353658941 bar, so 2 % water saturates the air from 1.768 bar on.
TEST_F(Compositions, HumidityOfAGasHoldingLiquidWaterIsOne) {
  struct Case {
    std::int32_t pipe;
    double p, T, rh;
  };
  const double dry = 0.78 * 0.0280134 + 0.20 * 0.0319988;
  const Case cases[] = {
      {1, 1.7, 26.85, 1.7 * 0.02 / 0.0353658941},  // just below saturation
      {1, 1.8, 26.85, 1.0},                        // just above
      {1, 20.0, 26.85, 1.0},                       // far above: 11.3 times the saturation pressure
      {4, 5.0, 26.85, 1.0},                        // all water, compressed liquid
      {4, 200.0, 26.85, 1.0},                      // all water, 5655 times the saturation pressure
  };
  for (const Case& c : cases) {
    state(c.pipe, c.p, c.p, c.T, c.T);
    double rh = -1.0, x = -1.0;
    GASHUM(c.pipe, medcod, cmp, p, T, names, cmpidx, nlin, ncomp, rh, x);
    EXPECT_NEAR(rh, c.rh, 1e-6 * c.rh) << c.pipe << " at " << c.p << " bar";
    const double load = c.pipe == 1 ? 0.02 * 0.0180152 / dry : 1e7;
    EXPECT_NEAR(x, load, 1e-9 * load) << c.pipe << " at " << c.p << " bar";
  }
  // The table prints the saturated value, never a humidity above 1.
  table(false);
  const std::string text = listing();
  const std::size_t rh = text.find(" RH ");
  ASSERT_NE(rh, std::string::npos);
  const std::string line = text.substr(rh, text.find('\n', rh) - rh);
  EXPECT_NE(line.find("1.0000"), std::string::npos) << line;
  EXPECT_EQ(line.find("E+"), std::string::npos) << line;
}

// A load its F7.2 field cannot hold is written in E form in its place on
// the line: pipe 14 as steam with 0.1 % nitrogen carries
// 999 x 18.0152 / 28.0134 kg of water per kg of dry gas, 642 456 g/kg.
TEST_F(Compositions, ALoadTooLargeForItsFieldIsWrittenInExponentForm) {
  frac(4, 3) = 0.999, frac(4, 1) = 0.001;
  table(false);
  const std::string text = listing();
  const std::size_t x = text.find(" x ");
  ASSERT_NE(x, std::string::npos);
  EXPECT_EQ(text.substr(x, text.find('\r', x) - x), " x           12.75      0. 6.4E+05      0.     (g/kg dry)");
}

// Steam (within 1e-5 of pure water) and medium code 3 have no line; the
// reference state is the environment's only with HEAVAL 1 or 2.
TEST_F(Compositions, HeatingValuesPerKilogramWithAndWithoutWater) {
  heating_values(0, 0.98, 15.0);
  heating_values(2, 0.98, 15.0);
  EXPECT_EQ(listing(), expected("heating_values.txt"));
}

TEST_F(Compositions, HeatingValuesContinueOnNewPages) {
  const std::int32_t n = 60;
  std::vector<std::int32_t> numbers(n);
  std::vector<double> codes(n, 2.0), fractions(n + 7, 1.0), mass(n + 7, 0.016), low(n + 7), high(n);
  for (std::int32_t k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    numbers[i] = k + 1, low[i] = 1000.0 * (k + 1), high[i] = 2000.0 * (k + 1);
  }
  HVTAB(n, numbers, codes, low, high, 0.0, 0.0, std::span(names).last(1), fractions, mass, 1, 0);
  EXPECT_EQ(listing(), expected("heating_values_pages.txt"));
}

}  // namespace
}  // namespace vorcalc::composition_tables_test
