// The members and phase routines on the methanol-salt pair (code -6) and
// the absorption pairs (codes between -9 and -8): each reaches its package
// with the function numbers of its row and the pair of its code. Each
// expected value is the package called directly with the row's chain,
// outputs of one call feeding the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/medium/phases.h"
#include "engine/medium/properties.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/workpairs/absmix.h"
#include "engine/workpairs/melizn.h"
#include "engine/workpairs/melizn_equations.h"

namespace vorcalc::working_pair_families_test {
namespace {

const Composition kNoComposition{};
constexpr double kD = 273.15;
constexpr double kS = corvane::runtime::f32(273.15);

// The packages' arguments; pair 0 is the methanol-salt pair.
struct State {
  double T = 0, p = 0, h = 0, w = 0, wL = 0, wG = 0, x = 0, y = 0;
};

// The package called with each function in turn on one state; `out`
// picks the member's result.
double chain(int pair, State st, double State::*out, std::initializer_list<int> functions) {
  for (int f : functions) {
    corvane::runtime::Text<30> name;
    double s = 0.0;
    if (pair == 0) MELIZN(st.T, st.p, st.h, s, st.w, st.wL, st.wG, st.x, st.y, name, f);
    else ABSMIX(st.T, st.p, st.h, st.w, st.wL, st.wG, st.x, st.y, name, f, pair);
  }
  return st.*out;
}

class WorkingPairFamilies : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove(file_);
    corvane::runtime::units().open(13, file_, corvane::runtime::OpenStatus::Unknown);
    RSTCNT();
  }
  void TearDown() override { corvane::runtime::units().close(13); }
  std::string file_ = std::string("PAIRFAM.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

// One row per member: the methanol-salt pair as a solution of W = 0.35 at
// 1 bar (two-phase 30 K above its bubble point, liquid at 40 degC), or as
// pure methanol.
TEST_F(WorkingPairFamilies, MethanolSaltMembersReachThePackageByTheirRows) {
  const double M = -6.0;
  double w = 0.35, pure = 1.0;
  std::int32_t ip = 4;
  const double p = 1.0, T = TBSOL(w, 1e5) - kD + 30.0, Tl = 40.0, x = 0.1;
  const double h = chain(0, {T + kS, p, 0, w}, &State::h, {4});
  struct Case {
    const char* member;
    double value, expected;
  };
  const Case cases[] = {
      {"CPPTMED 18 (D)", CPPTMED(p, Tl, w, M, ip, kNoComposition), chain(0, {Tl + kD, p, 0, w}, &State::y, {18})},
      {"DVPTMED 17 (D)", DVPTMED(p, Tl, w, M, ip, kNoComposition), chain(0, {Tl + kD, p, 0, w}, &State::y, {17})},
      {"TCPTMED 19 (D)", TCPTMED(p, Tl, w, M, ip, kNoComposition), chain(0, {Tl + kD, p, 0, w}, &State::y, {19})},
      {"HPTMED 4 (S)", HPTMED(p, T, w, M, ip, kNoComposition), chain(0, {T + kS, p, 0, w}, &State::h, {4})},
      {"RHOPTMED 16 (S)", RHOPTMED(p, T, w, M, ip), chain(0, {T + kS, p, 0, w}, &State::y, {16})},
      {"VPTMED 15 (S)", VPTMED(p, T, w, M, ip, kNoComposition), chain(0, {T + kS, p, 0, w}, &State::y, {15})},
      {"PTXMED 1 (S)", PTXMED(T, x, pure, M, ip), chain(0, {T + kS, 0, 0, pure}, &State::p, {1})},
      {"TPXMED 2 (S)", TPXMED(p, x, pure, M, ip), chain(0, {0, p, 0, pure}, &State::T, {2}) - kS},
      {"HPXMED 5", HPXMED(p, x, w, M, ip), chain(0, {0, p, 0, w, 0, 0, x}, &State::h, {5})},
      {"VPXMED 5, 3, 15", VPXMED(p, x, w, M, ip), chain(0, {0, p, 0, w, 0, 0, x}, &State::y, {5, 3, 15})},
      {"TPHMED 3 (S)", TPHMED(p, h, w, M, ip, kNoComposition), chain(0, {0, p, h, w}, &State::T, {3}) - kS},
      {"XPHMED 7", XPHMED(p, h, w, M, ip), chain(0, {0, p, h, w}, &State::x, {7})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    EXPECT_EQ(c.value, c.expected);
    EXPECT_TRUE(ISDEF(c.value));
  }
  // The heat capacity by the single-precision constant would differ.
  EXPECT_NE(CPPTMED(p, Tl, w, M, ip, kNoComposition), chain(0, {Tl + kS, p, 0, w}, &State::y, {18}));
  EXPECT_GT(XPHMED(p, h, w, M, ip), 0.0);
  EXPECT_EQ(w, 0.35);
  EXPECT_EQ(ip, 4);
  EXPECT_EQ(NERRS(), 0);
  // Members without a function of the package: message 4.75.
  EXPECT_EQ(SPTMED(p, T, w, M, ip, kNoComposition), kNotGiven);
  EXPECT_EQ(NERRS(), 1);
}

// Codes -8.1 to -8.9 give pairs 1 to 9, a code from -8.95 down pair 10;
// each member asks the pair of its code. One row per member, for a
// mixture of W = 0.5 of pair 3 at 5 bar.
TEST_F(WorkingPairFamilies, AbsorptionPairMembersReachThePackageByTheirRows) {
  struct Code {
    double code;
    int pair;
  };
  const Code codes[] = {{-8.1, 1}, {-8.3, 3}, {corvane::runtime::f32(-8.3), 3}, {-8.9, 9}, {-8.96, 10}};
  for (const Code& k : codes) {
    SCOPED_TRACE(k.code);
    const double M = k.code;
    const int n = k.pair;
    double w = 0.5, pure = 1.0;
    std::int32_t ip = 2;
    const double p = 5.0, T = 60.0, x = 0.2, h = 400.0;
    struct Case {
      const char* member;
      double value, expected;
    };
    const Case cases[] = {
        {"DVPTMED 17 (D)", DVPTMED(p, T, w, M, ip, kNoComposition), chain(n, {T + kD, p, 0, w}, &State::y, {17})},
        {"HPTMED 4 (S)", HPTMED(p, T, w, M, ip, kNoComposition), chain(n, {T + kS, p, 0, w}, &State::h, {4})},
        {"PTXMED 1 (S)", PTXMED(T, x, pure, M, ip), chain(n, {T + kS, 0, 0, pure}, &State::p, {1})},
        {"TPXMED 2 (S)", TPXMED(p, x, pure, M, ip), chain(n, {0, p, 0, pure}, &State::T, {2}) - kS},
        {"HPXMED 5", HPXMED(p, x, w, M, ip), chain(n, {0, p, 0, w, 0, 0, x}, &State::h, {5})},
        {"TPHMED 3 (S)", TPHMED(p, h, w, M, ip, kNoComposition), chain(n, {0, p, h, w}, &State::T, {3}) - kS},
        {"XPHMED 7", XPHMED(p, h, w, M, ip), chain(n, {0, p, h, w}, &State::x, {7})},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.member);
      EXPECT_EQ(c.value, c.expected);
    }
    EXPECT_EQ(NERRS(), 0);
    // The pair matters: its neighbour's enthalpy differs.
    EXPECT_NE(HPTMED(p, T, w, M, ip, kNoComposition), chain(n + 1, {T + kS, p, 0, w}, &State::h, {4}));
    // The functions the package does not have (15, 16, 18, 19) are refused
    // with its message and a counted error; members without a function of
    // the package (VPTMED among them) give message 4.75.
    EXPECT_EQ(CPPTMED(p, T, w, M, ip, kNoComposition), kNotGiven);
    EXPECT_EQ(TCPTMED(p, T, w, M, ip, kNoComposition), kNotGiven);
    EXPECT_EQ(RHOPTMED(p, T, w, M, ip), kNotGiven);
    EXPECT_EQ(VPXMED(p, x, w, M, ip), kNotGiven);
    EXPECT_EQ(VPTMED(p, T, w, M, ip, kNoComposition), kNotGiven);
    EXPECT_EQ(NERRS(), 5);
    RSTCNT();
  }
}

TEST_F(WorkingPairFamilies, PhaseRoutinesReachThePackageByTheirRows) {
  struct Case {
    const char* routine;
    void (*call)(double&, double&);
    int pair;
    State given;
    int function;
    double State::*out1;
    double State::*out2;
    bool kelvin_out;
  };
  const Case cases[] = {
      {"PWGTWF -6: 26", [](double& a, double& b) { PWGTWF(a, b, 60.0, 0.35, -6.0); }, 0, {60.0 + kS, 0, 0, 0, 0.35},
       26, &State::p, &State::wG, false},
      {"TWGPWF -6: 27", [](double& a, double& b) { TWGPWF(a, b, 1.0, 0.35, -6.0); }, 0, {0, 1.0, 0, 0, 0.35}, 27,
       &State::T, &State::wG, true},
      {"WFGPHW -6: 29", [](double& a, double& b) { WFGPHW(a, b, 1.0, 200.0, 0.35, -6.0); }, 0, {0, 1.0, 200.0, 0.35},
       29, &State::wL, &State::wG, false},
      {"WFWGPT -6: 25", [](double& a, double& b) { WFWGPT(a, b, 60.0, 1.0, -6.0); }, 0, {60.0 + kS, 1.0}, 25,
       &State::wL, &State::wG, false},
      {"PWGTWF -8.2: 26", [](double& a, double& b) { PWGTWF(a, b, 60.0, 0.5, -8.2); }, 2, {60.0 + kS, 0, 0, 0, 0.5},
       26, &State::p, &State::wG, false},
      {"TWGPWF -8.2: 27", [](double& a, double& b) { TWGPWF(a, b, 2.0, 0.5, -8.2); }, 2, {0, 2.0, 0, 0, 0.5}, 27,
       &State::T, &State::wG, true},
      {"WFWGPT -8.2: 25", [](double& a, double& b) { WFWGPT(a, b, 60.0, 2.0, -8.2); }, 2, {60.0 + kS, 2.0}, 25,
       &State::wL, &State::wG, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    double out1 = 9, out2 = 9;
    c.call(out1, out2);
    EXPECT_EQ(out1, chain(c.pair, c.given, c.out1, {c.function}) - (c.kelvin_out ? kS : 0.0));
    EXPECT_EQ(out2, chain(c.pair, c.given, c.out2, {c.function}));
  }
  EXPECT_EQ(NERRS(), 0);
  // Neither package has function 28: its own message, a counted error,
  // and the marker in both outputs.
  for (double code : {-6.0, -8.4}) {
    SCOPED_TRACE(code);
    double T = 9, WF = 9;
    TWFPWG(T, WF, 2.0, 0.9, code);
    EXPECT_EQ(T, kNotGiven);
    EXPECT_EQ(WF, kNotGiven);
  }
  EXPECT_EQ(NERRS(), 2);
}

}  // namespace
}  // namespace vorcalc::working_pair_families_test
