// The secondary liquids through the medium routines: engine units in and
// out, and message 4.75 for the members and codes no fit serves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/medium/properties.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc::liquids_family_test {
namespace {

constexpr double kGlycol = -7.05;
const Composition kNone{};

class LiquidsFamily : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::string("LIQFAM.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove(file_);
    corvane::runtime::units().open(kUnitMessages, file_, corvane::runtime::OpenStatus::Unknown);
    RSTCNT();
  }
  void TearDown() override {
    corvane::runtime::units().close(kUnitMessages);
    RSTCNT();
  }

 private:
  std::string file_;
};

TEST_F(LiquidsFamily, MembersAnswerInEngineUnits) {
  std::int32_t pipe = 4;
  // Ethylene glycol 30 % at 2 bar, 280 K (6.85 degrees): the package's
  // published state; conductivity 0.4529183 W/(m K) in kW/(m K).
  const double h = 25.33867, s = 0.0912734;
  struct Case {
    const char* member;
    double value, expected, tolerance;
  };
  const Case cases[] = {
      {"HPTMED", HPTMED(2.0, 6.85, 0.3, kGlycol, pipe, kNone), h, 5e-5},
      {"SPTMED", SPTMED(2.0, 6.85, 0.3, kGlycol, pipe, kNone), s, 5e-7},
      {"VPTMED", VPTMED(2.0, 6.85, 0.3, kGlycol, pipe, kNone), 9.582806e-4, 5e-11},
      {"RHOPTMED", RHOPTMED(2.0, 6.85, 0.3, kGlycol, pipe), 1043.536, 5e-4},
      {"CPPTMED", CPPTMED(2.0, 6.85, 0.3, kGlycol, pipe, kNone), 3.696624, 5e-7},
      {"TCPTMED", TCPTMED(2.0, 6.85, 0.3, kGlycol, pipe, kNone), 0.4529183e-3, 5e-11},
      {"DVPTMED", DVPTMED(2.0, 6.85, 0.3, kGlycol, pipe, kNone), 3.325707e-3, 5e-10},
      {"TPHMED", TPHMED(2.0, h, 0.3, kGlycol, pipe, kNone), 6.85, 2e-3},
      {"SPHMED", SPHMED(2.0, h, 0.3, kGlycol, pipe, kNone), s, 1e-5},
      {"VPHMED", VPHMED(2.0, h, 0.3, kGlycol, pipe, kNone), 9.582806e-4, 1e-9},
      {"HPSMED", HPSMED(2.0, s, 0.3, kGlycol, pipe, kNone), h, 3e-3},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.member;
  EXPECT_EQ(ERRCOUNT, 0);
}

TEST_F(LiquidsFamily, UnservedMembersAndFluidsReport475) {
  std::int32_t pipe = 4;
  struct Case {
    const char* what;
    double value;
  };
  const Case cases[] = {
      {"HPXMED", HPXMED(2.0, 0.5, 0.3, kGlycol, pipe)},
      {"TPXMED", TPXMED(2.0, 0.5, 0.3, kGlycol, pipe)},
      {"VTXMED", VTXMED(6.85, 0.5, 0.3, kGlycol, pipe)},
      {"XPHMED", XPHMED(2.0, 25.0, 0.3, kGlycol, pipe)},
      // -7.16 names no fluid.
      {"HPTMED of fluid 16", HPTMED(2.0, 6.85, 0.3, -7.16, pipe, kNone)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, kNotGiven) << c.what;
  EXPECT_EQ(ERRCOUNT, static_cast<std::int32_t>(std::size(cases)));
}

}  // namespace
}  // namespace vorcalc::liquids_family_test
