// The members and phase routines on ammonia-water (medium code -5): each
// reaches the package with the function numbers of its row, on copies of
// its arguments. Each expected value is the package called directly with
// the row's chain, outputs of one call feeding the next.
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
#include "engine/workpairs/nh3h2o.h"

namespace vorcalc {
namespace {

const Composition kNoComposition{};
constexpr double kD = 273.15;
constexpr double kS = corvane::runtime::f32(273.15);
constexpr double M = -5.0;  // ammonia-water

// The package's arguments.
struct State {
  double T = 0, p = 0, h = 0, s = 0, w = 0, wL = 0, wG = 0, x = 0, result = 0;
};

// The package called with each function in turn on one state.
double chain(State st, std::initializer_list<int> functions) {
  for (int f : functions) NH3H2O(st.T, st.p, st.h, st.s, st.w, st.wL, st.wG, st.x, st.result, f);
  return st.result;
}

class AmmoniaWaterFamily : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove(file_);
    corvane::runtime::units().open(13, file_, corvane::runtime::OpenStatus::Unknown);
    RSTCNT();
  }
  void TearDown() override { corvane::runtime::units().close(13); }
  std::string file_ = std::string("NH3FAM.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(AmmoniaWaterFamily, MembersReachThePackageByTheirRows) {
  double w = 0.5;
  const std::int32_t pipe = 3;
  // A mixture of w = 0.5 at 10 bar: 110 degC is two-phase, 40 degC
  // subcooled (for the transport properties), h = 800 kJ/kg and
  // s = 3 kJ/(kg K) two-phase.
  const double p = 10.0, T = 110.0, Tl = 40.0, h = 800.0, s = 3.0, x = 0.3;
  struct Case {
    const char* member;
    double value;
    double expected;
  };
  std::int32_t ip = pipe;
  const Case cases[] = {
      {"CPPTMED 18 (D)", CPPTMED(p, T, w, M, ip, kNoComposition), chain({T + kD, p, 0, 0, w}, {18})},
      {"DVPTMED 17 (D)", DVPTMED(p, Tl, w, M, ip, kNoComposition), chain({Tl + kD, p, 0, 0, w}, {17})},
      {"TCPTMED 19 (D)", TCPTMED(p, Tl, w, M, ip, kNoComposition), chain({Tl + kD, p, 0, 0, w}, {19})},
      {"DVTXMED 24, 17 (D)", DVTXMED(Tl, 0.0, w, M, ip), chain({Tl + kD, 0, 0, 0, w, 0, 0, 0.0}, {24, 17})},
      {"HPTMED 4 (S)", HPTMED(p, T, w, M, ip, kNoComposition), chain({T + kS, p, 0, 0, w}, {4})},
      {"SPTMED 11 (S)", SPTMED(p, T, w, M, ip, kNoComposition), chain({T + kS, p, 0, 0, w}, {11})},
      {"VPTMED 15 (S)", VPTMED(p, T, w, M, ip, kNoComposition), chain({T + kS, p, 0, 0, w}, {15})},
      {"RHOPTMED 16 (S)", RHOPTMED(p, T, w, M, ip), chain({T + kS, p, 0, 0, w}, {16})},
      {"HTXMED 24, 4 (S)", HTXMED(T, x, w, M, ip), chain({T + kS, 0, 0, 0, w, 0, 0, x}, {24, 4})},
      {"VTXMED 24, 15 (S)", VTXMED(T, x, w, M, ip), chain({T + kS, 0, 0, 0, w, 0, 0, x}, {24, 15})},
      {"PTXMED 24 (S)", PTXMED(T, x, w, M, ip), chain({T + kS, 0, 0, 0, w, 0, 0, x}, {24})},
      {"HPSMED 12, 4", HPSMED(p, s, w, M, ip, kNoComposition), chain({0, p, 0, s, w}, {12, 4})},
      {"HPXMED 5", HPXMED(p, x, w, M, ip), chain({0, p, 0, 0, w, 0, 0, x}, {5})},
      {"VPXMED 5, 3, 15", VPXMED(p, x, w, M, ip), chain({0, p, 0, 0, w, 0, 0, x}, {5, 3, 15})},
      {"TPXMED 23 (S)", TPXMED(p, x, w, M, ip), chain({0, p, 0, 0, w, 0, 0, x}, {23}) - kS},
      {"TPHMED 3 (S)", TPHMED(p, h, w, M, ip, kNoComposition), chain({0, p, h, 0, w}, {3}) - kS},
      {"SPHMED 3, 11", SPHMED(p, h, w, M, ip, kNoComposition), chain({0, p, h, 0, w}, {3, 11})},
      {"VPHMED 3, 15", VPHMED(p, h, w, M, ip, kNoComposition), chain({0, p, h, 0, w}, {3, 15})},
      {"XPHMED 7", XPHMED(p, h, w, M, ip), chain({0, p, h, 0, w}, {7})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    EXPECT_EQ(c.value, c.expected);
    EXPECT_TRUE(ISDEF(c.value));
  }
  // The kelvin constant matters: the heat capacity by the single-precision
  // one would differ.
  EXPECT_NE(CPPTMED(p, T, w, M, ip, kNoComposition), chain({T + kS, p, 0, 0, w}, {18}));
  EXPECT_EQ(ip, pipe);
  EXPECT_EQ(w, 0.5);
  EXPECT_EQ(NERRS(), 0);
  // The conductivity at (T, x) has no ammonia-water branch.
  EXPECT_EQ(TCTXMED(T, x, w, M, ip), kNotGiven);
  EXPECT_EQ(NERRS(), 1);
}

TEST_F(AmmoniaWaterFamily, PhaseRoutinesReachThePackageByTheirRows) {
  struct Case {
    const char* routine;
    void (*call)(double&, double&);
    State given;
    int function;
    double State::*out1;
    double State::*out2;
    bool kelvin_out;
  };
  const Case cases[] = {
      {"PWFTWG 31", [](double& a, double& b) { PWFTWG(a, b, 110.0, 0.9, M); }, {110.0 + kS, 0, 0, 0, 0, 0, 0.9},
       31, &State::p, &State::wL, false},
      {"PWGTWF 26", [](double& a, double& b) { PWGTWF(a, b, 110.0, 0.3, M); }, {110.0 + kS, 0, 0, 0, 0, 0.3},
       26, &State::p, &State::wG, false},
      {"TWFPWG 28", [](double& a, double& b) { TWFPWG(a, b, 10.0, 0.9, M); }, {0, 10.0, 0, 0, 0, 0, 0.9}, 28,
       &State::T, &State::wL, true},
      {"TWGPWF 27", [](double& a, double& b) { TWGPWF(a, b, 10.0, 0.3, M); }, {0, 10.0, 0, 0, 0, 0.3}, 27,
       &State::T, &State::wG, true},
      {"WFGPHW 29", [](double& a, double& b) { WFGPHW(a, b, 10.0, 800.0, 0.5, M); }, {0, 10.0, 800.0, 0, 0.5},
       29, &State::wL, &State::wG, false},
      {"WFWGPT 25", [](double& a, double& b) { WFWGPT(a, b, 110.0, 10.0, M); }, {110.0 + kS, 10.0}, 25,
       &State::wL, &State::wG, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    double out1 = 9, out2 = 9;
    c.call(out1, out2);
    State st = c.given;
    int f = c.function;
    NH3H2O(st.T, st.p, st.h, st.s, st.w, st.wL, st.wG, st.x, st.result, f);
    EXPECT_EQ(out1, st.*c.out1 - (c.kelvin_out ? kS : 0.0));
    EXPECT_EQ(out2, st.*c.out2);
    EXPECT_GT(out2, 0.0);
    EXPECT_LT(out2, 1.0);
  }
  EXPECT_EQ(NERRS(), 0);
}

// A fraction within 0.000001 of 1 is pure ammonia in the package's copy;
// the caller's variable keeps its value.
TEST_F(AmmoniaWaterFamily, NearlyPureAmmoniaOnlyInThePackagesCopy) {
  double w = 0.9999995;
  std::int32_t ip = 1;
  const double h = HPTMED(10.0, 0.0, w, M, ip, kNoComposition);
  EXPECT_EQ(w, 0.9999995);
  EXPECT_EQ(h, chain({kS, 10.0, 0, 0, 1.0}, {4}));
  EXPECT_NE(h, chain({kS, 10.0, 0, 0, 0.99999}, {4}));
}

// A chain whose first link cannot be answered ends with the marker: a
// mixture's h(p, s) at 60 bar, T(p, h) there, p(T, x) outside its window.
TEST_F(AmmoniaWaterFamily, UnansweredLinksEndTheChain) {
  std::int32_t ip = 1;
  EXPECT_EQ(HPSMED(60.0, 3.0, 0.5, M, ip, kNoComposition), kNotGiven);
  EXPECT_EQ(TPHMED(60.0, 800.0, 0.5, M, ip, kNoComposition), kNotGiven);
  EXPECT_EQ(HTXMED(400.0, 0.5, 0.5, M, ip), kNotGiven);
  EXPECT_EQ(NERRS(), 3);
}

}  // namespace
}  // namespace vorcalc
