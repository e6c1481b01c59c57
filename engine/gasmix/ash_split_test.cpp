#include "engine/gasmix/ash_split.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/gasmix/mixture_test_support.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/numeric.h"

namespace vorcalc {
namespace {

using corvane::runtime::f32;

// Pipe 1 a fuel with 2 % SIO2, pipe 2 air, pipe 3 the product gas; the
// reference inlet is the fuel, the air comes at 17 kg per kg of fuel.
struct AshSplit : testing::ShippedMixtureTest {
  static constexpr std::int32_t kNlin = 3, kMaxcom = 8, kComponents = 8;
  static constexpr std::size_t kRows = kNlin + 7;
  const std::array<SpeciesName, kComponents> names = {"CH4", "SIO2", "N2", "O2", "H2", "CO", "H2O", "CO2"};
  std::array<std::int32_t, kComponents> positions{};
  std::vector<double> cmp = std::vector<double>(kRows * kMaxcom, 0.0), mm = std::vector<double>(kRows, 0.0);
  std::vector<double> bypass = std::vector<double>(kNlin * (kMaxcom + 1), 0.0), ash = bypass;
  std::array<std::int32_t, 2> inlets = {1, 2};
  std::array<double, 2> ratios = {1.0, 17.0};
  std::array<double, kMaxcom> reacting{};
  double A = -1, B = -1, R = -1, S = -1;

  enum Component : std::size_t { kCH4, kSIO2, kN2, kO2, kH2, kCO, kH2O, kCO2 };

  void SetUp() override {
    ShippedMixtureTest::SetUp();
    for (std::int32_t k = 1; k <= kComponents; ++k) SPINDX(k, names, positions);
    x(1, kCH4) = 0.98;
    x(1, kSIO2) = 0.02;
    x(2, kN2) = 0.79;
    x(2, kO2) = 0.21;
    x(3, kN2) = 0.7;
    x(3, kH2O) = 0.2;
    x(3, kCO2) = 0.1;
    for (std::int32_t pipe = 1; pipe <= kNlin; ++pipe) MIXMM(pipe, cmp, positions, kNlin, kComponents, mm);
  }
  double& x(std::size_t row, std::size_t k) { return cmp[k * kRows + row - 1]; }
  double& fraction(std::vector<double>& f, std::size_t pipe, std::size_t k) { return f[k * kNlin + pipe - 1]; }
  void split(bool ash_outlet, std::int32_t mainit = 0) {
    ASHNRC(kNlin, 2, inlets, 3, bypass, ash, names, cmp, kMaxcom, ratios, mm, kComponents, ash_outlet, A, B, R, S,
           reacting, 4, mainit, positions);
  }
  double per_mole(std::size_t pipe) const { return ratios[pipe - 1] / mm[pipe - 1]; }
};

// Ash goes to the ash outlet, or without one to the bypass, with no word
// when no &NONCEC data ask for anything.
TEST_F(AshSplit, AshWithAndWithoutOutlet) {
  for (const bool outlet : {true, false}) {
    SCOPED_TRACE(outlet);
    split(outlet);
    const double silica = 0.02 * per_mole(1);
    EXPECT_DOUBLE_EQ(outlet ? A : B, silica);
    EXPECT_EQ(outlet ? B : A, 0.0);
    const std::size_t row = outlet ? kNlin + 3 : kNlin + 2;
    EXPECT_EQ(x(row, kSIO2), 1.0);
    EXPECT_DOUBLE_EQ(mm[row - 1], SPMM("SIO2"));
    EXPECT_DOUBLE_EQ(R, 0.98 * per_mole(1) + per_mole(2));
    EXPECT_DOUBLE_EQ(reacting[kCH4], 0.98 * per_mole(1) / R);
    EXPECT_DOUBLE_EQ(reacting[kN2], 0.79 * per_mole(2) / R);
    EXPECT_EQ(reacting[kSIO2], 0.0);
  }
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(NWRNS(), 0);
}

// Half of the air's mixture as N2 bypasses; asking 0.9 of it, more than the
// air's 0.79, sends all of it with warning 3.15.
TEST_F(AshSplit, NitrogenBypass) {
  fraction(bypass, 2, kN2) = 0.5;
  split(true);
  EXPECT_DOUBLE_EQ(B, 0.5 * per_mole(2));
  EXPECT_DOUBLE_EQ(reacting[kN2] * R, 0.29 * per_mole(2));
  EXPECT_EQ(x(kNlin + 2, kN2), 1.0);
  EXPECT_EQ(messages(), "");

  fraction(bypass, 2, kN2) = 0.9;
  split(true);
  EXPECT_DOUBLE_EQ(B, 0.79 * per_mole(2));
  EXPECT_EQ(reacting[kN2], 0.0);
  char line[256];
  std::snprintf(line, sizeof line,
                "\r\n 3.21 WARNING ---> AMOUNT OF NON-REACTING COMPONENT (N2):%8.3f MOLES/KG FUEL,\r\n"
                "                   IS LARGER THAN AVAILABLE AMOUNT. MAX SENT TO BYPASS:%8.3f MOLES/KG FUEL\r\n"
                "                   (APPARATUS NUMBER   4).\r\n\r\n",
                0.9 * per_mole(2), 0.79 * per_mole(2));
  EXPECT_EQ(messages(), line);
  EXPECT_EQ(NWRNS(), 1);
}

// An ash fraction with no ash outlet is ignored with warning 3.18 per
// component; the amount reacts.
TEST_F(AshSplit, AshFractionWithoutOutlet) {
  fraction(ash, 2, kO2) = 0.1;
  fraction(ash, 2, kN2) = 0.1;
  split(false);
  EXPECT_DOUBLE_EQ(reacting[kO2] * R, 0.21 * per_mole(2));
  const std::string warning =
      "\r\n 3.18 WARNING ---> NO ASHLINK AT GASIFIER OR COMBUSTOR, (APPARATUS NUMBER   4),\r\n"
      "                   BUT COMPONENTS ARE GIVEN IN NAMELIST &NONCEC.\r\n"
      "                   INPUT OF NAMELIST &NONCEC IS IGNORED !\r\n\r\n";
  EXPECT_EQ(messages(), warning + warning);
  EXPECT_EQ(NWRNS(), 2);
}

// Requests beyond what the inlet brings: the ash of a reacting component
// (3.16, after its bypass) and an ash component (3.17).
TEST_F(AshSplit, AshRequestsCut) {
  fraction(bypass, 2, kO2) = 0.2;
  fraction(ash, 2, kO2) = 0.05;
  fraction(ash, 1, kSIO2) = 0.03;
  split(true);
  EXPECT_DOUBLE_EQ(A, 0.02 * per_mole(1) + 0.01 * per_mole(2));
  EXPECT_EQ(reacting[kO2], 0.0);
  char text[512];
  std::snprintf(text, sizeof text,
                "\r\n 3.17 WARNING ---> MAXIMUM POSSIBLE ASHCOMPONENT (SIO2) IS SEND TO THE\r\n"
                "                   ASH LINK OF THE GASIFIER OR COMBUSTOR:%8.3f MOLES/KG FUEL (APPARATUS NUMBER   4).\r\n"
                "\r\n"
                "\r\n 3.22 WARNING ---> AMOUNT OF ASH COMPONENT (O2):%8.3f MOLES/KG FUEL,\r\n"
                "                   IS LARGER THAN AVAILABLE AMOUNT. MAX SENT TO ASH PIPE:%8.3f MOLES/KG FUEL\r\n"
                "                   (APPARATUS NUMBER   4).\r\n\r\n",
                0.02 * per_mole(1), 0.05 * per_mole(2), (0.21 - 0.2) * per_mole(2));
  EXPECT_EQ(messages(), text);
}

// A row marked as mass fractions is read as such; the caller's row stays.
TEST_F(AshSplit, MassFractionRows) {
  fraction(bypass, 2, kN2) = 0.5;
  fraction(bypass, 2, kMaxcom) = 1.0;
  const std::vector<double> given = bypass;
  split(true);
  EXPECT_DOUBLE_EQ(B, 0.5 * mm[1] / SPMM("N2") * per_mole(2));
  EXPECT_EQ(bypass, given);
}

// The estimate of the reacting products: fixed in the first main iteration,
// later the product gas less its bypassed part.
TEST_F(AshSplit, ProductEstimate) {
  split(true);
  const double expected[] = {0, 0, f32(0.3), 0, f32(0.3), f32(0.3), f32(0.05), f32(0.05)};
  for (std::size_t k = 0; k < kComponents; ++k) EXPECT_EQ(x(kNlin + 1, k), expected[k]) << k;
  EXPECT_GT(mm[kNlin], 0.0);

  fraction(bypass, 2, kN2) = 0.5;
  split(true, 3);
  const double f = B * mm[2] / (18.0 - A * mm[kNlin + 2]);
  EXPECT_DOUBLE_EQ(x(kNlin + 1, kN2), 0.7 - f);
  EXPECT_EQ(x(kNlin + 1, kH2O), 0.2);
  EXPECT_EQ(x(kNlin + 1, kCH4), 0.0);
}

}  // namespace
}  // namespace vorcalc
