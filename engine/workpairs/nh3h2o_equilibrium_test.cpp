#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/workpairs/nh3h2o_equilibrium.h"
#include "engine/workpairs/nh3h2o_mixture.h"
#include "engine/workpairs/nh3h2o_saturation.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc {
namespace {

using NH3H2OEquilibrium = NH3H2OMessages;

constexpr double kKelvin = 273.15;

// Bubble and dew points against the correlation of Pátek and Klomfar,
// "Simple functions for fast calculations of selected thermodynamic
// properties of the ammonia-water system", Int. J. Refrig. 18 (1995)
// 228-234: temperatures within 2 K, the vapour's mass fraction within
// 0.005. Each point is then found again through the other routines: the
// bubble (dew) pressure at the temperature found is the given pressure,
// and both compositions at that (T, p) are the given one and its partner.
TEST_F(NH3H2OEquilibrium, BubbleAndDewPointsAgainstPublishedCorrelation) {
  struct Case {
    bool bubble;  // a liquid w given, else a vapour w
    double p, w, t_published, partner_published;  // degC; partner < 0: not published
  };
  const Case cases[] = {
      {true, 1.0, 0.3, 27.8, -1},      {true, 5.0, 0.3, 75.3, 0.946}, {true, 15.0, 0.3, 118.6, -1},
      {true, 5.0, 0.5, 39.0, -1},      {true, 15.0, 0.5, 79.3, -1},   {false, 5.0, 0.9, 86.9, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.bubble ? "bubble of " : "dew of ") << c.w << " at " << c.p << " bar");
    double T = 0, partner = 0, p = 0, again = 0, wL = 0, wG = 0;
    int n = 0;
    if (c.bubble) {
      TWGPWL(c.p, c.w, T, partner, n);
      PWGTWL(T, c.w, p, again, n);
    } else {
      TWLPWG(c.p, c.w, T, partner, n);
      PWLTWG(T, c.w, p, again, n);
    }
    EXPECT_NEAR(T - kKelvin, c.t_published, 2.0);
    if (c.partner_published >= 0) {
      EXPECT_NEAR(partner, c.partner_published, 0.005);
    }
    EXPECT_NEAR(p, c.p, 1e-4 * c.p);
    EXPECT_NEAR(again, partner, 1e-5);
    WLWGPT(T, c.p, wL, wG, n);
    EXPECT_NEAR(c.bubble ? wL : wG, c.w, 1e-5);
    EXPECT_NEAR(c.bubble ? wG : wL, partner, 1e-5);
    EXPECT_GT(c.bubble ? partner : c.w, c.bubble ? c.w : partner);
  }
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(NWRNS(), 0);
}

// The limits of the mixture: pure components at either end, states where
// even pure water boils or even pure ammonia is liquid.
TEST_F(NH3H2OEquilibrium, EdgeCases) {
  int n = 0;
  double p = 0, T = 0, w = -1, wL = -1, wG = -1;

  // A pure liquid boils at its saturation pressure into its own vapour.
  double psat = 0;
  PSATI(373.15, 1, psat, n);
  PWGTWL(373.15, 0.0, p, w, n);
  EXPECT_EQ(p, psat);
  EXPECT_EQ(w, 0.0);
  PSATI(300.0, 2, psat, n);
  PWGTWL(300.0, 1.0, p, w, n);
  EXPECT_EQ(p, psat);
  EXPECT_EQ(w, 1.0);
  PWLTWG(300.0, 1.0, p, w, n);
  EXPECT_EQ(p, psat);
  EXPECT_EQ(w, 1.0);

  // w = 0.9999995 (mole fraction 0.99999953): a liquid of it is pure
  // ammonia, a vapour of it is still iterated as a mixture.
  double Tsat = 0;
  TSATI(5.0, 2, Tsat, n);
  TWGPWL(5.0, 0.9999995, T, w, n);
  EXPECT_EQ(T, Tsat);
  EXPECT_EQ(w, 1.0);
  TWLPWG(5.0, 0.9999995, T, w, n);
  EXPECT_NE(T, Tsat);
  EXPECT_NEAR(T, Tsat, 0.1);
  EXPECT_LT(w, 0.9999995);
  EXPECT_GT(w, 0.99);
  TWLPWG(5.0, 1.0, T, w, n);
  EXPECT_EQ(T, Tsat);
  EXPECT_EQ(w, 1.0);

  // At 1 bar and 400 K even water is vapour: mole fractions 1e-6 and
  // 1e-6 + 1e-7 (single), mass fractions just above 0.
  WLWGPT(400.0, 1.0, wL, wG, n);
  EXPECT_NEAR(XMOLE(wL), 0.000001, 1e-18);
  EXPECT_NEAR(XMOLE(wG), 0.000001 + 1.0000000116860974e-7, 1e-18);
  EXPECT_GT(wG, wL);
  EXPECT_LT(wG, 2e-6);
  // At 10 bar and 250 K even ammonia is liquid: both near 1.
  WLWGPT(250.0, 10.0, wL, wG, n);
  EXPECT_NEAR(XMOLE(wL), 0.999999, 1e-15);
  EXPECT_NEAR(XMOLE(wG), 0.999999 + 1.0000000116860974e-7, 1e-15);
  EXPECT_GT(wG, wL);

  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(NWRNS(), 0);
}

// Every routine returns a vapour richer in ammonia than its liquid, over
// the whole range of the formulation.
TEST_F(NH3H2OEquilibrium, VapourIsRicherInAmmonia) {
  int n = 0;
  for (const double p : {0.1, 0.5, 2.0, 10.0, 30.0, 50.0}) {
    for (int k = 1; k < 20; ++k) {
      const double w = k / 20.0;
      SCOPED_TRACE(::testing::Message() << p << " bar, w " << w);
      double T = 0, partner = 0, q = 0, wL = 0, wG = 0;
      TWGPWL(p, w, T, partner, n);
      EXPECT_GT(partner, w);
      PWGTWL(T, w, q, partner, n);
      EXPECT_GT(partner, w);
      WLWGPT(T + 1.0, p, wL, wG, n);
      EXPECT_GT(wG, wL);
      TWLPWG(p, w, T, partner, n);
      EXPECT_LT(partner, w);
      PWLTWG(T, w, q, partner, n);
      EXPECT_LT(partner, w);
    }
  }
  EXPECT_EQ(NWRNS(), 0);
}

// The routines given a pressure report one outside 0.1 to 50 bar, then
// compute all the same; no count is raised.
TEST_F(NH3H2OEquilibrium, PressureRangeMessages) {
  int n = 0;
  double T = 0, w = 0, wL = 0, wG = 0;
  TWGPWL(60.0, 0.5, T, w, n);
  EXPECT_GT(w, 0.5);
  TWLPWG(0.05, 0.9, T, w, n);
  EXPECT_LT(w, 0.9);
  WLWGPT(300.0, 0.09, wL, wG, n);
  TWGPWL(50.0, 0.5, T, w, n);
  TWLPWG(0.1, 0.5, T, w, n);
  WLWGPT(400.0, 50.0, wL, wG, n);
  const std::vector<std::string> expected = {
      " TWGPWL: P =   60.000 bar, OUTSIDE VALIDITY RANGE",
      " TWLPWG: P =    0.050 bar, OUTSIDE VALIDITY RANGE",
      " WLWGPT: P =    0.090 bar, OUTSIDE VALIDITY RANGE",
  };
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(NERRS(), 0);
}

// An iteration that ends at its limit with the composition still moving
// writes its record (step count 51) and counts one warning. These states
// lie far outside the formulation's range, where Newton's method does not
// settle.
TEST_F(NH3H2OEquilibrium, StepLimitIsReportedAndCounted) {
  using ::testing::MatchesRegex;
  struct Case {
    const char* pattern;
    void (*call)(double& a, double& b, int& n);
  };
  const Case cases[] = {
      {" WARNING ---> PWGTWL: DXG = .{8} DPR = .{8} AFTER 51 ITERATIONS",
       [](double& a, double& b, int& n) { PWGTWL(150.0, 0.01, a, b, n); }},
      {" WARNING ---> TWGPWL: DXG = .{8} DTR = .{8} AFTER 51 ITERATIONS",
       [](double& a, double& b, int& n) { TWGPWL(220.0, 0.89, a, b, n); }},
      {" WARNING ---> PWLTWG: DXL = .{8} DPR = .{8} AFTER 51 ITERATIONS",
       [](double& a, double& b, int& n) { PWLTWG(150.0, 0.02, a, b, n); }},
      {" WARNING ---> TWLPWG: DXL = .{8} DTR = .{8} AFTER 51 ITERATIONS",
       [](double& a, double& b, int& n) { TWLPWG(300.0, 0.55, a, b, n); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    RSTCNT();
    const auto before = lines().size();
    double a = 0, b = 0;
    int n = 0;
    c.call(a, b, n);
    EXPECT_EQ(n, 51);
    const auto records = lines();
    ASSERT_FALSE(records.empty());
    EXPECT_THAT(records.back(), MatchesRegex(c.pattern));
    EXPECT_LE(records.size() - before, 2u);  // with the pressure-range record where p is given
    EXPECT_EQ(NWRNS(), 1);
  }
}

// The routines keep no state between calls: the same question gives the
// same answer whatever was asked before.
TEST_F(NH3H2OEquilibrium, AnswersDoNotDependOnEarlierCalls) {
  int n = 0;
  double T1 = 0, w1 = 0, T2 = 0, w2 = 0, scratch = 0, other = 0;
  TWGPWL(5.0, 0.3, T1, w1, n);
  TWLPWG(20.0, 0.7, scratch, other, n);
  WLWGPT(450.0, 40.0, scratch, other, n);
  PWGTWL(300.0, 0.9, scratch, other, n);
  TWGPWL(5.0, 0.3, T2, w2, n);
  EXPECT_EQ(T1, T2);
  EXPECT_EQ(w1, w2);
}

// Answers are kept for the pairs asked lately. A pair asked again after
// its neighbours (the same pressure, a composition or temperature one bit
// apart) and after enough other questions to push it out of the store
// still gets the bits its first asking had, step count included.
TEST_F(NH3H2OEquilibrium, KeptAnswersBelongToTheirOwnQuestion) {
  struct Answer {
    double a = 0, b = 0;
    int n = 0;
    bool operator==(const Answer&) const = default;
  };
  struct Case {
    const char* name;
    Answer (*ask)(double x, double y);
    double x, y;
  };
  const Case cases[] = {
      {"TWGPWL", [](double p, double w) { Answer r; TWGPWL(p, w, r.a, r.b, r.n); return r; }, 5.0, 0.3},
      {"TWLPWG", [](double p, double w) { Answer r; TWLPWG(p, w, r.a, r.b, r.n); return r; }, 5.0, 0.9},
      {"WLWGPT", [](double T, double p) { Answer r; WLWGPT(T, p, r.a, r.b, r.n); return r; }, 360.0, 5.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double beside = std::nextafter(c.y, 2.0 * c.y);
    const Answer first = c.ask(c.x, c.y);
    const Answer neighbour = c.ask(c.x, beside);
    EXPECT_EQ(c.ask(c.x, c.y), first);
    for (int k = 0; k < 80; ++k) c.ask(c.x * (1.0 + 0.001 * k), c.y);  // more pairs than the store holds
    EXPECT_EQ(c.ask(c.x, beside), neighbour);
    EXPECT_EQ(c.ask(c.x, c.y), first);
    EXPECT_GT(first.n, 0);
  }
  EXPECT_TRUE(lines().empty());
}

// A question whose answer wrote messages writes them again each time it
// is asked: the step limit's warning, the guarded logarithms' of a
// pressure or temperature that is not positive.
TEST_F(NH3H2OEquilibrium, MessagesAreWrittenAtEveryAsking) {
  struct Case {
    const char* name;
    void (*ask)();
  };
  const Case cases[] = {
      {"TWGPWL at its step limit", [] { double T, w; int n; TWGPWL(220.0, 0.89, T, w, n); }},
      {"TWLPWG at its step limit", [] { double T, w; int n; TWLPWG(300.0, 0.55, T, w, n); }},
      {"TWGPWL at no pressure", [] { double T, w; int n; TWGPWL(0.0, 0.5, T, w, n); }},
      {"WLWGPT at no temperature", [] { double wL, wG; int n; WLWGPT(0.0, 5.0, wL, wG, n); }},
      {"WLWGPT at a negative pressure", [] { double wL, wG; int n; WLWGPT(350.0, -1.0, wL, wG, n); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RSTCNT();
    const auto asked = [&] {
      const auto before = lines().size();
      c.ask();
      const auto after = lines();
      return std::vector<std::string>(after.begin() + static_cast<std::ptrdiff_t>(before), after.end());
    };
    const std::vector<std::string> once = asked();
    const int warnings = NWRNS();
    EXPECT_FALSE(once.empty());
    EXPECT_EQ(asked(), once);
    EXPECT_EQ(NWRNS(), 2 * warnings);
  }
}

// At a fixed (T, p) the pure components' Gibbs energies are taken once
// for all steps, except where a guarded logarithm warns: at 0 K each of
// the four takes ln(Tr/Tr0) of 0, so the two phase checks of water and of
// ammonia warn four times and each of the 50 steps four times more.
TEST_F(NH3H2OEquilibrium, ZeroTemperatureWarnsAtEveryStep) {
  double wL = 0, wG = 0;
  int n = 0;
  WLWGPT(0.0, 5.0, wL, wG, n);
  EXPECT_EQ(n, 51);
  const auto records = lines();
  EXPECT_EQ(records.size(), 4u + 4u * 50u);
  EXPECT_EQ(std::count(records.begin(), records.end(), "  *** WARNING: natural logarithm of a negative number ***"),
            static_cast<std::ptrdiff_t>(records.size()));
}

}  // namespace
}  // namespace vorcalc
