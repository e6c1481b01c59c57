// The lithium bromide-water package against its published check values,
// its range bounds and refusals, and round trips of its state routines.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/medium/libr.h"
#include "engine/water_if97/region1.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

constexpr double kNone = -8888.8;
constexpr double R = 8.31447;

// LIBRPR's outputs.
struct Out {
  double P = 0, T = 0, v = 0, h = 0, s = 0, cp = 0, q = 0, wl = -1, wv = -1;
  std::int32_t error = 7;
};

Out librpr(std::string_view pair, double v1, double v2, double w, double q = 0.0) {
  Out o;
  o.q = q;
  LIBRPR(pair, v1, v2, w, o.P, o.T, o.v, o.h, o.s, o.cp, o.q, o.wl, o.wv, o.error);
  return o;
}

// What a state routine of the package writes.
struct PackageState {
  double T, P, v, h, s, u, q, xl, xv;
  LBText status;
};

// The inverse state routines: the property each is given besides P (or T).
struct Inverse {
  const char* name;
  LBState routine;
  bool t_given;
  double PackageState::*given;
};
const Inverse kInverses[] = {
    {"LBSTPH", LBSTPH, false, &PackageState::h}, {"LBSTPS", LBSTPS, false, &PackageState::s},
    {"LBSTPV", LBSTPV, false, &PackageState::v}, {"LBSTPU", LBSTPU, false, &PackageState::u},
    {"LBSTTH", LBSTTH, true, &PackageState::h},  {"LBSTTS", LBSTTS, true, &PackageState::s},
};

// The (P, T) state of x.
PackageState state_at(double x, double P, double T) {
  PackageState st{};
  st.T = T, st.P = P;
  LBSTPT(x, st.T, st.P, st.v, st.h, st.s, st.u, st.q, st.xl, st.xv, st.status);
  return st;
}

// One published value: the output, its value and the unit of its last
// printed digit.
struct Check {
  double Out::*field;
  double value, unit;
};

TEST(LithiumBromidePackage, EntryMeetsItsCheckValues) {
  struct Case {
    const char* pair;
    double v1, v2, w, q;
    std::vector<Check> checks;
  };
  const Case cases[] = {
      // Pure water, saturated and compressed liquid: above its vapour
      // pressure the liquid gains (v - T dv/dT) dp of enthalpy and loses
      // dv/dT dp of entropy (LiquidAboveItsVapourPressureFollowsItsVolume).
      {"Tq", 50.0, 0.0, 0.0, 0.0, {{&Out::h, 209.365, 1e-3}, {&Out::s, 0.703892, 1e-6}}},
      {"PT", 1.0, 50.0, 0.0, 0.0,
       {{&Out::h, 209.441, 1e-3}, {&Out::s, 0.703853, 1e-6}, {&Out::cp, 4.17893, 1e-5}, {&Out::v, 0.00101236, 1e-8},
        {&Out::wl, 0.0, 0.0}, {&Out::wv, -1.0, 0.0}}},
      // Liquid solution.
      {"PT", 0.1, 50.0, 0.5, 0.0,
       {{&Out::h, 105.743, 1e-3}, {&Out::s, 0.355104, 1e-6}, {&Out::cp, 2.18322, 1e-5},
        {&Out::v, 0.000660728, 1e-9}, {&Out::q, 0.0, 0.0}, {&Out::wl, 0.5, 1e-12}}},
      // Two-phase below the bubble pressure; its caloric values are those
      // of its phases (TwoPhaseStateIsTheMixOfItsPhases).
      {"PT", 0.01, 50.0, 0.5, 0.0, {{&Out::q, 0.304659, 1e-6}, {&Out::wl, 0.612691, 1e-6}, {&Out::wv, 0.0, 0.0}}},
      {"Tq", 50.0, 0.0, 0.5, 0.0, {{&Out::P, 0.0346536, 1e-7}, {&Out::wl, 0.5, 1e-12}, {&Out::wv, -1.0, 0.0}}},
      {"Pq", 0.02, 0.0, 0.5, 0.0, {{&Out::T, 39.9535, 1e-4}, {&Out::h, 83.9127, 1e-4}, {&Out::v, 0.000658154, 1e-9}}},
      // Water vapour at the saturation temperature of pure water.
      {"Pq", 0.02, 1.0, 0.5, 1.0, {{&Out::T, 17.5077, 1e-4}, {&Out::wl, -1.0, 0.0}, {&Out::wv, 0.0, 0.0}}},
      {"Ph", 0.02, 1600.0, 0.5, 0.0, {{&Out::T, 79.8062, 1e-4}, {&Out::q, 1.0, 0.0}, {&Out::wl, -1.0, 0.0}}},
      // "Tq" at q = 1 reports the mixture's fraction as the vapour's.
      {"Tq", 50.0, 1.0, 0.5, 1.0, {{&Out::wv, 0.5, 1e-12}, {&Out::wl, -1.0, 0.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pair) + " " + std::to_string(c.v1) + " " + std::to_string(c.v2));
    const Out o = librpr(c.pair, c.v1, c.v2, c.w, c.q);
    EXPECT_TRUE(LBMSG == kLBNoErrors) << LBMSG.str();
    EXPECT_EQ(o.error, 0);
    for (const Check& k : c.checks) EXPECT_NEAR(o.*k.field, k.value, k.unit);
  }
}

TEST(LithiumBromidePackage, CorrelationsMeetTheirCheckValues) {
  const double T = 323.15, P = 7.0;
  struct Case {
    const char* name;
    double value, expected, unit;
  };
  const Case cases[] = {
      {"LBVLIQ x 0", LBVLIQ(P, T, 0.0), 0.0182376, 1e-7},
      // The saturated liquid's enthalpy: 7 kPa lies below water's vapour
      // pressure at 50 C, where the compressed liquid's would not.
      {"LBHLIQ x 0", LBHLIQ(LBPSAT(T, 0.0), T, 0.0), 3771.71, 1e-2},
      {"LBSLIQ x 0", LBSLIQ(P, T, 0.0), 12.6806, 1e-4},
      {"LBCPLQ x 0", LBCPLQ(P, T, 0.0), 75.2835, 1e-4},
      {"LBPSAT x 0.17", LBPSAT(T, 0.17), 3.5588, 1e-4},
      {"LBVLIQ x 0.17", LBVLIQ(P, T, 0.17), 0.019701, 1e-6},
      {"LBHVAP", LBHVAP(P, T), 46721.05, 1e-2},
      {"LBSVAP", LBSVAP(P, T), 150.2843, 1e-4},
      {"LBCPVP", LBCPVP(P, T), 33.611, 1e-3},
      {"LBPSAT 100 C, x 0", LBPSAT(373.15, 0.0), 101.28, 1e-2},
      {"LBTSW 101.325 kPa", LBTSW(101.325), 373.16164, 1e-4},
      {"XLBRW 0.5", XLBRW(0.5), 0.1718005, 1e-7},
      // Independent: 0.5 kg LiBr and 0.5 kg water, 18.015/(86.845 + 18.015).
      {"XLBRW 0.5 by hand", XLBRW(0.5), 18.015 / (86.845 + 18.015), 1e-15},
      // Independent: water's vapour pressure at 100 C is 101.325 kPa and its
      // liquid density at 50 C 988.0 kg/m3 (steam tables), within the fits.
      {"LBPW 100 C, steam tables", LBPW(373.15), 101.325, 0.1},
      {"LBVLIQ 50 C, steam tables", LBVLIQ(P, T, 0.0) / 18.015, 1.0 / 988.0, 2e-6},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, c.unit) << c.name;
  for (double t : {273.15, 323.15, 373.15, 473.15}) EXPECT_NEAR(LBPSAT(t, 0.0), LBPW(t), 1e-12 * LBPW(t)) << t;
}

// The equilibrium searches invert the vapour pressure: within 1e-9 and
// 1e-7 K at the published point, within their 1e-8 on m elsewhere.
TEST(LithiumBromidePackage, EquilibriumRoundTrips) {
  EXPECT_NEAR(LBXSAT(LBPSAT(323.15, 0.17), 323.15), 0.17, 1e-9);
  EXPECT_NEAR(LBTSAT(LBPSAT(323.15, 0.17), 0.17), 323.15, 1e-7);
  for (double x : {0.05, 0.1, 0.17, 0.25}) {
    for (double T : {293.15, 323.15, 363.15}) {
      SCOPED_TRACE(std::to_string(x) + " " + std::to_string(T));
      const double P = LBPSAT(T, x);
      EXPECT_NEAR(LBXSAT(P, T), x, 1e-7);
      EXPECT_NEAR(LBTSAT(P, x), T, 1e-7);
      std::int32_t code = 0;
      EXPECT_NEAR(LBMSAT(P, T, code), MLLBRX(x), 1e-8);
      EXPECT_NEAR(LBTSM(P, MLLBRX(x), code), T, 1e-7);
      EXPECT_EQ(code, 0);
    }
  }
  // Below the vapour pressure of the richest solution searched (m = 0.04)
  // there is no bracket.
  double P = 0.0;
  LBPSM(323.15, 0.04, P);
  EXPECT_NEAR(LBXSAT(0.5 * P, 323.15), 1.0000062, 1e-7);
  std::int32_t code = 0;
  EXPECT_EQ(LBMSAT(0.5 * P, 323.15, code), kNone);
  EXPECT_EQ(code, 5);
}

TEST(LithiumBromidePackage, CompositionConversionsRoundTrip) {
  for (double w : {0.0, 1e-9, 0.2, 0.5, 0.65}) {
    EXPECT_NEAR(WLBRX(XLBRW(w)), w < 1e-8 ? 0.0 : w, 1e-14) << w;
    EXPECT_NEAR(WLBRML(MLLBRW(w)), w < 1e-8 ? 0.0 : w, 1e-14) << w;
    const double x = XLBRW(w);
    EXPECT_NEAR(XLBRML(MLLBRX(x)), x < 1e-8 ? 0.0 : x, 1e-14) << w;
  }
  EXPECT_DOUBLE_EQ(MMLBRX(1.0), 86.845);
  EXPECT_DOUBLE_EQ(MMLBRX(0.0), 18.015);
}

// The ideal-mixing entropy enters above 1 mol LiBr per kg of water: a jump
// of 2 R x there.
TEST(LithiumBromidePackage, LiquidEntropyJumpsAtOneMolal) {
  const double x_at = XLBRML(0.001);
  const double above = std::nextafter(x_at, 1.0), below = std::nextafter(x_at, 0.0);
  ASSERT_GT(MLLBRX(above), 0.001);
  ASSERT_LE(MLLBRX(below), 0.001);
  EXPECT_NEAR(LBSLIQ(5.0, 323.15, above) - LBSLIQ(5.0, 323.15, below), 2.0 * R * x_at, 1e-9);
  EXPECT_NEAR(x_at, 0.0177, 1e-4);
}

// Above its vapour pressure the liquid follows its own volume, as every
// Gibbs-energy model must: dh/dP = v - T dv/dT and ds/dP = -dv/dT at fixed
// T and x, the excess volume included. A pump's isentropic rise is then
// v dP. Pure water's rise meets IAPWS-IF97's within the volume fits.
TEST(LithiumBromidePackage, LiquidAboveItsVapourPressureFollowsItsVolume) {
  for (const double x : {0.0, 0.17, 0.25}) {
    for (const double T : {300.0, 350.0}) {
      SCOPED_TRACE(::testing::Message() << "x " << x << " T " << T);
      const double P1 = LBPSAT(T, x), P2 = P1 + 500.0, dT = 1e-3;
      const double v = LBVLIQ(P2, T, x), dvdT = (LBVLIQ(P2, T + dT, x) - LBVLIQ(P2, T - dT, x)) / (2 * dT);
      EXPECT_NEAR((LBHLIQ(P2, T, x) - LBHLIQ(P1, T, x)) / 500.0, v - T * dvdT, 1e-6 * v);
      EXPECT_NEAR((LBSLIQ(P2, T, x) - LBSLIQ(P1, T, x)) / 500.0, -dvdT, 1e-6 * v / T);
      EXPECT_GT(LBHLIQ(P2, T, x), LBHLIQ(P1, T, x));
    }
  }
  const double T = 323.15, P1 = LBPSAT(T, 0.0), P2 = 5000.0;
  const double if97 = H1PT(P2 / 1000.0, T) - H1PT(P1 / 1000.0, T);
  EXPECT_NEAR((LBHLIQ(P2, T, 0.0) - LBHLIQ(P1, T, 0.0)) / 18.015, if97, 0.01 * if97);
}

// The pressure-term iteration of the vapour pressure settles near the plain
// one, and the excess functions are the liquid's excess terms.
TEST(LithiumBromidePackage, UncalledCorrelationsAgreeWithTheCalledOnes) {
  const double T = 330.0, m = 0.008, x = XLBRML(m), P = 5.0;
  double plain = 0, with_pressure = 0, t = 0, mm = 0;
  LBPSM(T, m, plain);
  LBPSMP(T, m, with_pressure);
  EXPECT_NEAR(plain, LBPSAT(T, x), 1e-12);
  EXPECT_NEAR(with_pressure, plain, 1e-3 * plain);
  LBTSMS(plain, m, t);
  EXPECT_NEAR(t, T, 1e-7);
  LBMSMS(plain, T, mm);
  EXPECT_NEAR(mm, m, 1e-8);
  // The liquid's cp holds the excess of x mol LiBr at m: its change from P
  // to 2P at fixed T and x is the excess term's change. (The enthalpy's
  // change holds the volumes' terms too; see
  // LiquidAboveItsVapourPressureFollowsItsVolume.)
  double h1 = 0, c1 = 0, c2 = 0, g = 0;
  LBHEX(T, P, x, m, h1);
  LBCPEX(T, P, x, m, c1);
  LBCPEX(T, 2 * P, x, m, c2);
  EXPECT_NEAR(LBCPLQ(2 * P, T, x) - LBCPLQ(P, T, x), c2 - c1, 1e-9);
  // G = H - T S of the excess: dG/dT = -S, so H = G - T dG/dT.
  const double dT = 1e-3;
  double ga = 0, gb = 0;
  LBGEX(T - dT, P, x, m, ga);
  LBGEX(T + dT, P, x, m, gb);
  LBGEX(T, P, x, m, g);
  EXPECT_NEAR(g - T * (gb - ga) / (2 * dT), h1, 1e-6 * std::fabs(h1) + 1e-6);
}

// A state's vapour phase takes v, h and s from one evaluation of their
// shared terms: each is its own correlation's value to the last bit, over
// the package's range of pressure and temperature.
TEST(LithiumBromidePackage, VapourStateIsItsThreeCorrelations) {
  const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
  for (double P : {0.0074, 0.87, 7.4, 101.325, 1000.0}) {
    for (double T : {273.15, 278.0, 318.15, 373.15, 483.15}) {
      const VapourState g = vapour_state(P, T);
      EXPECT_EQ(bits(g.v), bits(LBVVAP(P, T))) << P << " " << T;
      EXPECT_EQ(bits(g.h), bits(LBHVAP(P, T))) << P << " " << T;
      EXPECT_EQ(bits(g.s), bits(LBSVAP(P, T))) << P << " " << T;
    }
  }
}

TEST(LithiumBromidePackage, RangesAreInclusiveAndRefusalsLeaveNoState) {
  const double x = XLBRW(0.5);
  struct Case {
    LBState routine;
    double T, P, q;
    const char* status;
  };
  const Case cases[] = {
      // 7.4 Pa passes the pressure check; the liquid would be too rich.
      {LBSTPT, 323.15, 0.0074, 0.0,
       "P out of range for this T: mole fraction LiBr in solution > 0.327 (> 70 mass%)"},
      {LBSTPT, 323.15, 0.00739, 0.0, "P out of range: 7.4 Pa < P < 1 MPa"},
      {LBSTPT, 323.15, 1000.0, 0.0, "No errors"},
      {LBSTPT, 323.15, 1000.1, 0.0, "P out of range: 7.4 Pa < P < 1 MPa"},
      {LBSTPT, 483.15, 1000.0, 0.0, "No errors"},
      {LBSTPT, 483.16, 1000.0, 0.0, "T out of range: 0 < T < 210 deg. C"},
      {LBSTPT, 273.14, 10.0, 0.0, "T out of range: 0 < T < 210 deg. C"},
      {LBSTTQ, 483.15, 0.0, 1.0, "No errors"},
      {LBSTTQ, 323.15, 0.0, 1.0001, "q < 0 or q > 1, out of range..."},
      {LBSTPQ, 0.0, 5.0, -0.1, "q < 0 or q > 1, out of range..."},
      {LBSTPQ, 0.0, 0.0074, 1.0, "No errors"},
      // So dry that the equilibrium liquid would be richer than 70 %.
      {LBSTPT, 423.15, 0.01, 0.0, "P out of range for this T: mole fraction LiBr in solution > 0.327 (> 70 mass%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.T) + " " + std::to_string(c.P));
    double T = c.T, P = c.P, v = 5, h = 5, s = 5, u = 5, q = c.q, xl = 5, xv = 5;
    LBText status("stale");
    c.routine(x, T, P, v, h, s, u, q, xl, xv, status);
    EXPECT_EQ(status.trim(), c.status);
    if (!(status == kLBNoErrors)) {
      EXPECT_EQ(h, 5.0);
    }
  }
  // Through the entry 0.000074 bar times 100 falls just below 7.4 Pa.
  const Out o = librpr("PT", 0.000074, 50.0, 0.5);
  EXPECT_EQ(LBMSG.trim(), "P out of range: 7.4 Pa < P < 1 MPa");
  EXPECT_EQ(o.h, kNotGiven);
  EXPECT_EQ(o.T, kNotGiven);
  EXPECT_EQ(o.wl, -1.0);
  EXPECT_EQ(o.error, 0);
  // "Pq" at q = 1.5: its given q stays, nothing else is left over.
  const Out q15 = librpr("Pq", 0.02, 1.5, 0.5, 1.5);
  EXPECT_EQ(LBMSG.trim(), "q < 0 or q > 1, out of range...");
  EXPECT_EQ(q15.q, 1.5);
  EXPECT_EQ(q15.v, kNotGiven);
}

// A question asked again is answered as it was first, bit for bit: the
// outputs it wrote then and no others, and its message, whatever was
// asked in between (the answers are kept, their messages by their place
// among the package's texts; a text quoting an unknown pair is none).
TEST(LithiumBromidePackage, AQuestionAskedAgainGetsItsFirstAnswer) {
  struct Question {
    const char* pair;
    double v1, v2, w, q;
    const char* message;
  };
  const Question questions[] = {
      {"Ph", 0.02, 100.0, 0.55, 0.0, "No errors"},  // two phases
      {"PT", 0.01, 50.0, 0.5, 0.0, "No errors"},    // two phases: both compositions
      {"Tq", 50.0, 0.0, 0.5, 0.0, "No errors"},     // bubble point: the liquid's only
      {"PT", 20.0, 50.0, 0.5, 0.0, "P out of range: 7.4 Pa < P < 1 MPa"},
      {"PT", 0.02, 250.0, 0.5, 0.0, "T out of range: 0 < T < 210 deg. C"},
      {"Pq", 0.02, 1.5, 0.5, 1.5, "q < 0 or q > 1, out of range..."},
      {"Xy", 1.0, 1.0, 0.5, 0.0, "LiBr-H2O error: calculation as function of Xy not available."},
      // The same values under other texts: each its own question.
      {"Xyz", 1.0, 1.0, 0.5, 0.0, "LiBr-H2O error: calculation as function of Xyz not available."},
      {"X", 1.0, 1.0, 0.5, 0.0, "LiBr-H2O error: calculation as function of X not available."},
      {"Xy-longer", 1.0, 1.0, 0.5, 0.0, "LiBr-H2O error: calculation as function of Xy-longer not available."},
      {"PT", 1.0, 1.0, 0.5, 0.0, "No errors"},
  };
  const auto bits = [](const Out& o) {
    std::vector<std::uint64_t> b;
    for (double d : {o.P, o.T, o.v, o.h, o.s, o.cp, o.q, o.wl, o.wv}) b.push_back(std::bit_cast<std::uint64_t>(d));
    b.push_back(static_cast<std::uint64_t>(o.error));
    return b;
  };
  std::vector<std::vector<std::uint64_t>> first;
  for (const Question& q : questions) {
    first.push_back(bits(librpr(q.pair, q.v1, q.v2, q.w, q.q)));
    EXPECT_EQ(LBMSG.trim(), q.message) << q.pair << " " << q.v1;
  }
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = std::size(questions); i-- > 0;) {
      const Question& q = questions[i];
      EXPECT_EQ(bits(librpr(q.pair, q.v1, q.v2, q.w, q.q)), first[i]) << q.pair << " " << q.v1;
      EXPECT_EQ(LBMSG.trim(), q.message) << q.pair << " " << q.v1;
    }
  }
}

TEST(LithiumBromidePackage, PairTextsItDoesNotKnow) {
  for (const char* pair : {"pT", "TP", "Pv"}) {
    const Out o = librpr(pair, 1.0, 50.0, 0.5);
    EXPECT_EQ(LBMSG.trim(), std::string("LiBr-H2O error: calculation as function of ") + pair + " not available.");
    EXPECT_EQ(o.error, 0);
    EXPECT_EQ(o.h, kNotGiven);
  }
  // The entry compares the first two characters; the message quotes all.
  librpr("PTx", 1.0, 50.0, 0.0);
  EXPECT_TRUE(LBMSG == kLBNoErrors);
}

// The package keeps the results of its searches for the questions it was
// asked lately: boiling temperatures by (P, x), equilibrium compositions by
// (P, T), a mixture's saturated ends by (P, x). Questions that share a
// pressure, a composition or a temperature, more of them than are kept,
// asked forwards and then backwards: every answer is its own question's
// (the vapour pressure at the answer is the question's pressure), the same
// bits both times. A two-phase (P, h) state is the (P, T) state of the
// temperature it finds, to the last bit, but for the h it was given.
TEST(LithiumBromidePackage, KeptSearchResultsAnswerTheirOwnQuestions) {
  struct Answers {
    double boiling, equilibrium, T, v, s, u, q, xl;
  };
  struct Question {
    double P, x, T;
  };
  std::vector<Question> questions;
  for (double P : {0.9, 1.2, 3.0, 7.4})
    for (double x : {0.1, 0.15, 0.17, 0.2, 0.23})
      for (double T : {330.15, 345.15}) questions.push_back({P, x, T});
  const auto ask = [](const Question& k) {
    Answers a{};
    a.boiling = LBTSAT(k.P, k.x);
    EXPECT_NEAR(LBPSAT(a.boiling, k.x), k.P, 1e-7 * k.P);
    a.equilibrium = LBXSAT(k.P, k.T);
    if (a.equilibrium < k.x) {
      // Below its own boiling point the mixture has no vapour at T.
      EXPECT_GT(a.boiling, k.T);
    } else {
      EXPECT_NEAR(LBPSAT(k.T, a.equilibrium), k.P, 1e-6 * k.P);
    }
    // Its bubble point's enthalpy: the bubble temperature, to the bit, as
    // the two-phase search starts at it.
    double Tb = 0, hb = 0, v = 0, s = 0, u = 0, q = 0, xl = 0, xv = 0, P = k.P;
    LBText status;
    LBSTPQ(k.x, Tb, P, v, hb, s, u, q, xl, xv, status);
    LBSTPH(k.x, a.T, P, v, hb, s, u, q, xl, xv, status);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.T), std::bit_cast<std::uint64_t>(Tb));
    // Halfway in enthalpy to the state at the richest solution's boiling
    // point: two phases.
    double Tr = LBTSAT(k.P, 0.3), hr = 0;
    LBSTPT(k.x, Tr, P, v, hr, s, u, q, xl, xv, status);
    double h = 0.5 * (hb + hr);
    LBSTPH(k.x, a.T, P, a.v, h, a.s, a.u, a.q, a.xl, xv, status);
    EXPECT_TRUE(status == kLBNoErrors) << status.str();
    EXPECT_GT(a.q, 0.0);
    double T = a.T, hT = 0, v2 = 0, s2 = 0, u2 = 0, q2 = 0, xl2 = 0;
    LBSTPT(k.x, T, P, v2, hT, s2, u2, q2, xl2, xv, status);
    EXPECT_NEAR(hT, h, 1e-9 * std::fabs(h));
    for (auto [found, direct] : {std::pair{a.v, v2}, {a.s, s2}, {a.u, u2}, {a.q, q2}, {a.xl, xl2}})
      EXPECT_EQ(std::bit_cast<std::uint64_t>(found), std::bit_cast<std::uint64_t>(direct));
    return a;
  };
  std::vector<Answers> first;
  for (const Question& k : questions) {
    SCOPED_TRACE("P " + std::to_string(k.P) + " x " + std::to_string(k.x) + " T " + std::to_string(k.T));
    first.push_back(ask(k));
  }
  for (std::size_t i = questions.size(); i-- > 0;) {
    const Answers again = ask(questions[i]);
    EXPECT_EQ(std::memcmp(&again, &first[i], sizeof again), 0) << i;
  }
}

// The two-phase searches keep their steps at the ends of their brackets,
// which every inversion of one mixture at one pressure (or temperature)
// shares: a state found with those steps kept is the state found with them
// worked out, to the last bit of every output. Each routine's state is
// found once after other mixtures have pushed its ends out, then again
// after the same mixture's neighbouring targets of every property, which
// share its bracket's ends, have been found.
TEST(LithiumBromidePackage, KeptBracketEndsGiveTheStateWorkedOut) {
  // A two-phase (P, T) state of the mixture, whose properties the
  // inversions are given.
  const auto two_phase = [](double x, double P, double T) {
    const PackageState st = state_at(x, P, T);
    EXPECT_GT(st.q, 0.0);
    return st;
  };
  // The inversion of `from`'s given property, moved by `shift` of itself.
  const auto invert = [](const Inverse& inv, double x, const PackageState& from, double shift) {
    PackageState st{};
    st.*inv.given = from.*inv.given * (1.0 + shift);
    (inv.t_given ? st.T : st.P) = inv.t_given ? from.T : from.P;
    inv.routine(x, st.T, st.P, st.v, st.h, st.s, st.u, st.q, st.xl, st.xv, st.status);
    EXPECT_TRUE(st.status == kLBNoErrors) << st.status.str();
    return st;
  };
  const double x = XLBRW(0.57);
  const PackageState from = two_phase(x, 4.1, 352.15);
  for (const Inverse& inv : kInverses) {
    SCOPED_TRACE(inv.name);
    // More bracket ends of other mixtures than are kept.
    for (double w : {0.5, 0.51, 0.52, 0.53, 0.54, 0.55, 0.56, 0.58, 0.59, 0.6})
      invert(inv, XLBRW(w), two_phase(XLBRW(w), 4.1, 352.15), 0.0);
    const PackageState worked_out = invert(inv, x, from, 0.0);
    for (const Inverse& neighbour : kInverses)
      if (neighbour.t_given == inv.t_given) invert(neighbour, x, from, 1e-3);
    const PackageState kept = invert(inv, x, from, 0.0);
    for (double PackageState::*out : {&PackageState::T, &PackageState::P, &PackageState::v, &PackageState::h,
                                      &PackageState::s, &PackageState::u, &PackageState::q, &PackageState::xl,
                                      &PackageState::xv})
      EXPECT_EQ(std::bit_cast<std::uint64_t>(kept.*out), std::bit_cast<std::uint64_t>(worked_out.*out));
    EXPECT_TRUE(kept.status == worked_out.status);
    EXPECT_NEAR(inv.t_given ? kept.P : kept.T, inv.t_given ? from.P : from.T, 1e-6);
  }
}

// The osmotic series takes m^1 as m, not as pow(m, 1): the same bits for
// every double, as pow is accurate to well within one unit in the last
// place. Held here for molalities across the package's range and beyond.
TEST(LithiumBromidePackage, PowerOneOfAMolalityIsTheMolality) {
  volatile double one = 1.0;  // the library's pow, not the compiler's folding
  for (double m = 1e-12; m < 1e3; m *= 1.0001) EXPECT_EQ(std::pow(m, one), m);
}

// Saturated liquid exactly at the bubble pressure; the vapour fraction of
// a two-phase (P, T) state by the mole balance.
TEST(LithiumBromidePackage, BubblePointAndTwoPhaseLever) {
  const double x = XLBRW(0.55);
  double T = 333.15, P = LBPSAT(T, x), v = 0, h = 0, s = 0, u = 0, q = 9, xl = 0, xv = 9;
  LBText status;
  LBSTPT(x, T, P, v, h, s, u, q, xl, xv, status);
  EXPECT_TRUE(status == kLBNoErrors);
  EXPECT_EQ(q, 0.0);
  EXPECT_EQ(xv, 0.0);
  EXPECT_EQ(h, LBHLIQ(P, T, x));
  P = 0.6 * LBPSAT(T, x);
  double Tt = T;
  LBSTPT(x, Tt, P, v, h, s, u, q, xl, xv, status);
  EXPECT_GT(xl, x);
  EXPECT_NEAR(q, 1.0 - x / xl, 1e-15);
  EXPECT_NEAR(v, (1 - q) * LBVLIQ(P, T, xl) + q * LBVVAP(P, T), 1e-12 * v);
}

// A two-phase state is its equilibrium solution and its water vapour at
// the same P and T, each with its own share of the mass (the vapour holds
// no LiBr): a state whose entropy were not that mix would let a separator
// destroy entropy. Checked per kilogram through the entry, the phases from
// their own correlations; (P, h), (P, s), (P, q) and (T, q) then find the
// same state.
TEST(LithiumBromidePackage, TwoPhaseStateIsTheMixOfItsPhases) {
  struct Case {
    double w, p, t;  // bar, C
  };
  const Case cases[] = {
      {0.5, 0.01, 50.0},     // evaporator-side pressure, warm
      {0.56, 0.074, 90.0},   // generator outlet of a single-effect chiller
      {0.56, 0.0087, 49.5},  // absorber inlet
      {0.6, 0.05, 97.0},     // rich, near the richest solution
      {0.3, 0.02, 30.0},     // dilute
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("w " + std::to_string(c.w) + " p " + std::to_string(c.p) + " t " + std::to_string(c.t));
    const Out o = librpr("PT", c.p, c.t, c.w);
    ASSERT_TRUE(LBMSG == kLBNoErrors) << LBMSG.str();
    ASSERT_GT(o.q, 0.0);
    ASSERT_LT(o.q, 1.0);
    const double P = 100.0 * c.p, T = c.t + 273.15, xl = LBXSAT(P, T);
    EXPECT_NEAR(o.wl, WLBRX(xl), 1e-12);
    const double liquid_mass = c.w / o.wl, ML = MMLBRX(xl), MV = MMLBRX(0.0);
    const auto mix = [&](double liquid, double vapour) {
      return liquid_mass * liquid / ML + (1.0 - liquid_mass) * vapour / MV;
    };
    const double h = mix(LBHLIQ(P, T, xl), LBHVAP(P, T)), s = mix(LBSLIQ(P, T, xl), LBSVAP(P, T));
    EXPECT_NEAR(o.h, h, 1e-6 * std::fabs(h));
    EXPECT_NEAR(o.s, s, 1e-6 * std::fabs(s));
    EXPECT_NEAR(o.v, mix(LBVLIQ(P, T, xl), LBVVAP(P, T)), 1e-6 * o.v);
    for (const char* pair : {"Ph", "Ps"}) {
      const Out back = librpr(pair, c.p, pair[1] == 'h' ? o.h : o.s, c.w);
      ASSERT_TRUE(LBMSG == kLBNoErrors) << pair << " " << LBMSG.str();
      EXPECT_NEAR(back.T, c.t, 1e-6) << pair;
      EXPECT_NEAR(back.h, h, 1e-6 * std::fabs(h)) << pair;
      EXPECT_NEAR(back.s, s, 1e-6 * std::fabs(s)) << pair;
    }
    const Out pq = librpr("Pq", c.p, o.q, c.w, o.q), tq = librpr("Tq", c.t, o.q, c.w, o.q);
    // To the equilibrium searches' own tolerances.
    for (const Out& back : {pq, tq}) {
      EXPECT_NEAR(back.T, c.t, 1e-4);
      EXPECT_NEAR(back.P, c.p, 1e-6 * c.p);
      EXPECT_NEAR(back.wl, o.wl, 1e-8);
      EXPECT_NEAR(back.h, h, 1e-6 * std::fabs(h));
      EXPECT_NEAR(back.s, s, 1e-6 * std::fabs(s));
    }
  }
}

// Every inverse routine gives back the state its given pair came from:
// liquid, two-phase and vapour states of (P, T).
TEST(LithiumBromidePackage, InverseStateRoutinesRoundTrip) {
  struct Case {
    double w, P, T;
  };
  const Case cases[] = {
      {0.55, 50.0, 323.15},   // subcooled solution
      {0.55, 7.4, 358.15},    // two-phase, generator-like
      {0.6, 5.0, 370.15},     // two-phase
      {0.0, 2.0, 330.15},     // superheated water vapour
      {0.3, 100.0, 300.15},   // dilute, subcooled
  };
  for (const Case& c : cases) {
    const double x = XLBRW(c.w);
    const PackageState ref = state_at(x, c.P, c.T);
    ASSERT_TRUE(ref.status == kLBNoErrors);
    for (const Inverse& inv : kInverses) {
      SCOPED_TRACE(std::string(inv.name) + " w " + std::to_string(c.w) + " P " + std::to_string(c.P));
      PackageState o{};
      o.*inv.given = ref.*inv.given;
      o.T = inv.t_given ? c.T : 0.0, o.P = inv.t_given ? 0.0 : c.P;
      inv.routine(x, o.T, o.P, o.v, o.h, o.s, o.u, o.q, o.xl, o.xv, o.status);
      ASSERT_TRUE(o.status == kLBNoErrors) << o.status.str();
      // A compressed liquid's enthalpy lies above its bubble point's, where
      // the two-phase states at T have theirs too: (T, h) of a liquid is
      // met by a wet state as well, which the routine takes.
      if (inv.routine == LBSTTH && ref.q == 0.0) continue;
      // A liquid's entropy and enthalpy hardly move with pressure: (T, h)
      // and (T, s) of a liquid fix no pressure worth comparing.
      if (inv.t_given) {
        if (ref.q > 0.0) {
          EXPECT_NEAR(o.P, c.P, 1e-6 * c.P);
        }
      } else {
        EXPECT_NEAR(o.T, c.T, 1e-6);
      }
      EXPECT_NEAR(o.h, ref.h, 1e-5 * std::fabs(ref.h) + 1e-6);
      EXPECT_NEAR(o.s, ref.s, 1e-5 * std::fabs(ref.s) + 1e-6);
      EXPECT_NEAR(o.q, ref.q, 1e-6);
    }
  }
}

// The liquid volume does not depend on pressure: (T, v) of a liquid has no
// pressure to find, which the routine reports instead of using -8888.8.
TEST(LithiumBromidePackage, FailedSearchesEndInAStatus) {
  const double x = XLBRW(0.5);
  double T = 323.15, P = 0, v = LBVLIQ(10.0, 323.15, x) * 0.999, h = 7, s = 7, u = 7, q = 0, xl = 0, xv = 0;
  LBText status;
  LBSTTV(x, T, P, v, h, s, u, q, xl, xv, status);
  EXPECT_EQ(status.trim(), "LBROOT: root not bracketed...");
  EXPECT_EQ(h, 7.0);
  EXPECT_EQ(P, 0.0);
}

// Pair functions: their check values and edge cases.
TEST(LithiumBromidePackage, PairFunctions) {
  const double x = 0.1718005;
  std::int32_t code = 0;
  EXPECT_NEAR(LBQPR("Ph", 0.02, 100.0, x, code), 0.0111266, 1e-7);
  EXPECT_NEAR(LBPPR("Tq", 50.0, 123.0, x, code), 3.46536, 1e-5);
  EXPECT_NEAR(LBTPR("Pq", 0.02, 123.0, x, code), 313.1035, 1e-4);
  // 0.0019 K below the liquid's temperature at its own vapour pressure:
  // at 10 kPa it holds 0.004 kJ/kg more.
  EXPECT_NEAR(LBTPR("Ph", 0.1, 105.0, x, code), 322.8096, 1e-4);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(LBQPR("qP", 0.25, 9.0, x, code), 0.25);
  EXPECT_EQ(LBQPR("Pq", 9.0, 0.75, x, code), 0.75);
  EXPECT_EQ(LBPPR("TP", 50.0, 0.3, x, code), 30.0);
  EXPECT_EQ(LBTPR("PT", 0.3, 50.0, x, code), 323.15);
  EXPECT_EQ(LBQPR("PT", 0.3, 50.0, x, code), 0.0);
  // The lever rule between the saturated liquid and the vapour.
  const double M = MMLBRX(x);
  double T = 0, P = 2.0, v = 0, h0 = 0, h1 = 0, s = 0, u = 0, q = 0, xl = 0, xv = 0;
  LBText status;
  LBSTPQ(x, T, P, v, h0, s, u, q, xl, xv, status);
  q = 1.0;
  LBSTPQ(x, T, P, v, h1, s, u, q, xl, xv, status);
  EXPECT_NEAR(LBQPR("Ph", 0.02, 700.0, x, code), (700.0 * M - h0) / (h1 - h0), 1e-12);
  EXPECT_EQ(LBQPR("Ph", 0.02, 0.9 * h0 / M, x, code), 0.0);
  EXPECT_EQ(LBQPR("Ph", 0.02, 1.1 * h1 / M, x, code), 1.0);
  EXPECT_EQ(code, 0);
  // The liquid's volume and (nearly) its enthalpy do not move with P.
  for (const char* pair : {"Tv", "Th"}) {
    code = 0;
    const double second = pair[1] == 'v' ? 0.00066 : 105.0;
    EXPECT_EQ(LBPPR(pair, 50.0, second, x, code), kNone) << pair;
    EXPECT_EQ(code, 5) << pair;
  }
  // The liquid's (h, s) pair: the pressure and temperature of a state.
  const double Tl = 320.0, Pl = 80.0, hl = LBHLIQ(Pl, Tl, x) / M, sl = LBSLIQ(Pl, Tl, x) / M;
  code = 0;
  EXPECT_NEAR(LBTPR("Ps", 0.8, sl, x, code), Tl, 1e-6);
  EXPECT_NEAR(LBTPR("Ph", 0.8, hl, x, code), Tl, 1e-6);
  EXPECT_EQ(code, 0);
  // Unknown pairs: code 2 and the status text.
  for (auto f : {LBQPR, LBPPR, LBTPR}) {
    code = 0;
    const double r = f("xy", 1.0, 2.0, x, code);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(LBMSG.trim(), "LiBr-H2O error: calculation as function of xy not available.");
    EXPECT_TRUE(r == 0.0 || r == kNotGiven);
  }
}

// The objectives without a caller: a pressure objective finds the
// temperature of the liquid state whose fixed property it is given, so at
// the molar v or s of a state (P, T) it gives that state's properties;
// the forms with a correlation argument agree with the named ones.
TEST(LithiumBromidePackage, PairObjectives) {
  const double x = 0.1718005, T = 320.0, P = 80.0;
  const double v = LBVLIQ(P, T, x), s = LBSLIQ(P, T, x);
  EXPECT_NEAR(LBOSPV(P, v, x), s, 1e-6);
  EXPECT_NEAR(LBOHPV(P, v, x), LBHLIQ(P, T, x), 1e-4);
  EXPECT_NEAR(LBOVPS(P, s, x), v, 1e-12);
  EXPECT_NEAR(LBOFPV(LBCPLQ, P, v, x), LBCPLQ(P, T, x), 1e-6);
  EXPECT_NEAR(LBOFPS(LBCPLQ, P, s, x), LBCPLQ(P, T, x), 1e-6);
  struct Case {
    double (*named)(const double&, const double&, const double&);
    double (*general)(LBCorrelation, const double&, const double&, const double&);
    LBCorrelation own;
    double fixed;
  };
  const Case cases[] = {{LBOHPV, LBOFPV, LBHLIQ, v}, {LBOUPV, LBOFPV, LBULIQ, v}, {LBOHPS, LBOFPS, LBHLIQ, s},
                        {LBOUPS, LBOFPS, LBULIQ, s}, {LBOHTV, LBOFTV, LBHLIQ, v}, {LBOSTV, LBOFTV, LBSLIQ, v},
                        {LBOUTV, LBOFTV, LBULIQ, v}, {LBOHTS, LBOFTS, LBHLIQ, s}, {LBOUTS, LBOFTS, LBULIQ, s},
                        {LBOVTS, LBOFTS, LBVLIQ, s}};
  for (const Case& c : cases) {
    const double sought = c.general == LBOFPV || c.general == LBOFPS ? P : T;
    EXPECT_EQ(c.named(sought, c.fixed, x), c.general(c.own, sought, c.fixed, x));
  }
  // The liquid's volume does not move with P: at T it has one value, and
  // for any other the temperature objective's search ends at the
  // not-given marker (the given form shows the pressure it found).
  const LBCorrelation pressure = [](const double& p, const double&, const double&) { return p; };
  EXPECT_EQ(LBOFTV(pressure, T, 1.01 * v, x), kNone);
  EXPECT_EQ(LBOFTV(pressure, T, v, x), 50.0);
  LBEMPT();
}

}  // namespace
}  // namespace vorcalc

namespace vorcalc {
namespace {

// Pure water between its saturated ends: its (P, T) states are liquid or
// vapour at the one boiling point, so the vapour fraction follows the lever
// rule. Steam tables at 2 kPa: 17.50 C, h' = 73.43 and h'' = 2532.9 kJ/kg.
TEST(LithiumBromidePackage, PureWaterBetweenItsSaturatedEnds) {
  const double hl = 73.43, hv = 2532.9;
  for (double h : {100.0, 1000.0, 2500.0}) {
    const Out o = librpr("Ph", 0.02, h, 0.0);
    ASSERT_TRUE(LBMSG == kLBNoErrors) << LBMSG.str();
    EXPECT_NEAR(o.T, 17.50, 0.01) << h;
    EXPECT_NEAR(o.q, (h - hl) / (hv - hl), 0.002) << h;
    EXPECT_EQ(o.wl, 0.0);
    EXPECT_EQ(o.wv, 0.0);
  }
  // The saturated vapour itself, as a drum hands it on.
  const Out vapour = librpr("Pq", 0.074, 1.0, 0.0, 1.0);
  const Out back = librpr("Ph", 0.074, vapour.h, 0.0);
  EXPECT_TRUE(LBMSG == kLBNoErrors) << LBMSG.str();
  EXPECT_NEAR(back.T, vapour.T, 1e-3);
  EXPECT_NEAR(back.q, 1.0, 1e-12);
  // T given: the pressure is water's vapour pressure.
  const double x = 0.0;
  double T = 290.65, P = 0, v = 0, hh = 1000.0 * 18.015, s = 0, u = 0, q = 0, xl = 0, xv = 0;
  LBText status;
  LBSTTH(x, T, P, v, hh, s, u, q, xl, xv, status);
  EXPECT_TRUE(status == kLBNoErrors);
  EXPECT_NEAR(P, LBPW(290.65), 1e-8);
  EXPECT_NEAR(q, 0.3767, 0.002);
}

}  // namespace
}  // namespace vorcalc
