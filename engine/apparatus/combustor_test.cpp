#include "apparatus/combustor.h"

#include <gtest/gtest.h>

#include <vector>

#include "apparatus/test_fixture.h"
#include "gasmix/species.h"

namespace vorcalc {
namespace {

using testing::TestPlant;

// The apparatus tests with the shipped species database loaded.
struct CombustorTest : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    ASSERT_EQ(corvane::runtime::units().open(4, EXAMPLES_DIR "/VANEGAS", corvane::runtime::OpenStatus::Old), 0);
    GASRD();
  }
};

// Two pipes, fuel (1) and oxidant (2), over the given components.
struct Feed {
  std::vector<corvane::runtime::Text<8>> names;
  std::vector<double> x;
  std::vector<double> mm = std::vector<double>(9, 0.0);
  explicit Feed(std::vector<corvane::runtime::Text<8>> n) : names(std::move(n)), x(names.size() * 9, 0.0) {}
  void set(std::int32_t pipe, std::vector<double> f) {
    for (std::size_t j = 0; j < f.size(); ++j) x[j * 9 + static_cast<std::size_t>(pipe - 1)] = f[j];
  }
};

TEST_F(CombustorTest, StoichiometricRatioFollowsTheOxygenBalance) {
  struct Case {
    std::vector<double> fuel, oxidant;
    double fuel_mm, oxidant_mm, ratio;
  };
  // Components CH4, H2, CO, O2, N2, AR, H2O. Methane in air: 2 O2 per
  // mole against 0.21 supplied; the molar ratio when the fuel has no
  // molar mass; hydrogen and carbon monoxide need half a mole of O2 each.
  const Case cases[] = {
      {{1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.21, 0.79, 0, 0}, 0.016043, 0.028851, 2.0 / 0.21 * 0.028851 / 0.016043},
      {{1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.21, 0.79, 0, 0}, 0.0, 0.028851, 2.0 / 0.21},
      {{0, 0.5, 0.5, 0, 0, 0, 0}, {0, 0, 0, 1.0, 0, 0, 0}, 0.0, 0.032, 0.5},
      // Inert nitrogen, argon and water in the fuel change nothing.
      {{0.5, 0, 0, 0, 0.3, 0.1, 0.1}, {0, 0, 0, 0.21, 0.78, 0.01, 0}, 0.0, 0.0, 1.0 / 0.21},
  };
  Feed f({"CH4", "H2", "CO", "O2", "N2", "AR", "H2O"});
  for (const Case& c : cases) {
    f.set(1, c.fuel);
    f.set(2, c.oxidant);
    f.mm[0] = c.fuel_mm;
    f.mm[1] = c.oxidant_mm;
    double ratio = 0.0;
    STOICH(2, 7, f.names, f.x, 1, 2, f.mm, ratio);
    EXPECT_NEAR(ratio, c.ratio, 1e-12 * c.ratio);
  }
  // Methane in air by mass: about 17.13.
  f.set(1, cases[0].fuel);
  f.set(2, cases[0].oxidant);
  f.mm[0] = 0.016043;
  f.mm[1] = 0.028851;
  double ratio = 0.0;
  STOICH(2, 7, f.names, f.x, 1, 2, f.mm, ratio);
  EXPECT_NEAR(ratio, 17.13, 0.005);
}

}  // namespace
}  // namespace vorcalc
