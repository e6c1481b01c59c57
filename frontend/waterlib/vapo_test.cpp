// The generic state routine: codes and slots, wet states, the results in
// each sub-region, its messages and the status word.
#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>

#include "frontend/waterlib/saturation.h"
#include "frontend/waterlib/test_support.h"

namespace corvane::vapo {
namespace {

using Vapo = Messages;

constexpr const char* kAll = "P,T,V,H,S,X,CP,DV,TC.";

std::array<double, 9> all_of(VapoPairRoutine pair, double a, double b) {
  std::array<double, 9> out;
  out.fill(kUnset);
  ::vapo(pair, &a, &b, kAll, out.data());
  return out;
}

// Liquid water at 1 bar and 20 °C from the published tables (where the
// 1967 and 1997 formulations agree to the figures given): v 1.0018e-3
// m3/kg, h 84.0 kJ/kg, s 0.2963 kJ/(kg K), cp 4.18 kJ/(kg K), viscosity
// 1.0e-3 Pa s, conductivity 0.60 W/(m K) (the library's correlation is
// some 3 % high there).
TEST_F(Vapo, NineSlotsOfLiquid) {
  const auto out = all_of(vaporpt_, 1.0, 20.0);
  EXPECT_EQ(out[0], 1.0);
  EXPECT_EQ(out[1], 20.0);
  EXPECT_NEAR(out[2], 1.0018e-3, 0.0002e-3);
  EXPECT_NEAR(out[3], 84.0, 0.2);
  EXPECT_NEAR(out[4], 0.2963, 0.0005);
  EXPECT_EQ(out[5], 0.0);
  EXPECT_NEAR(out[6], 4.18, 0.01);
  EXPECT_NEAR(out[7], 1.0e-3, 0.01e-3);
  EXPECT_NEAR(out[8], 0.60e-3, 0.02e-3);
  EXPECT_EQ(VAPOHasError(), kStatusClear);
  EXPECT_EQ(written(), "");
}

// A wet state interpolates v, h, s between the saturated states; CP, DV and
// TC give 0 with one closing message.
TEST_F(Vapo, WetState) {
  const auto out = all_of(vaporpx_, 10.0, 0.5);
  const double t = VAPOQIT(10.0);
  EXPECT_EQ(out[0], VAPOQPT(t));
  EXPECT_EQ(out[1], t);
  EXPECT_EQ(out[2], v1(out[0], t) + 0.5 * (v2(out[0], t) - v1(out[0], t)));
  EXPECT_NEAR(out[3], 0.5 * (762.6 + 2776.2), 0.5);  // h', h'' at 10 bar in the tables
  EXPECT_NEAR(out[4], 0.5 * (2.1382 + 6.5828), 0.001);
  EXPECT_EQ(out[5], 0.5);
  for (int i = 6; i < 9; ++i) EXPECT_EQ(out[i], 0.0);
  EXPECT_EQ(written(), "*** VAPOFTN-ERROR: CP, DV, TC cannot be calculated In wet region ***\n");
  EXPECT_EQ(VAPOHasError(), kStatusMessage);
}

// Qualities within 1e-6 of the ends are the saturated states themselves,
// single-phase, with CP, DV and TC.
TEST_F(Vapo, NearlySaturatedStates) {
  struct Case {
    VapoPairRoutine pair;
    double a, x, quality;
  };
  const Case cases[] = {{vaporpx_, 10.0, 1e-6, 0.0},
                        {vaporpx_, 10.0, 0.999999, 1.0},
                        {vaporpx_, 200.0, 1e-6, 0.0},
                        {vaporpx_, 200.0, 0.999999, 1.0}};
  for (const auto& c : cases) {
    const auto out = all_of(c.pair, c.a, c.x);
    EXPECT_EQ(out[5], c.quality) << c.a << " " << c.x;
    EXPECT_GT(out[6], 0.0);
    EXPECT_GT(out[7], 0.0);
    EXPECT_GT(out[8], 0.0);
    EXPECT_EQ(VAPOHasError(), kStatusClear) << c.a << " " << c.x;
  }
  EXPECT_EQ(written(), "");
}

// Sub-region 7 writes no slot and says so.
TEST_F(Vapo, UnplacedStateLeavesEverySlot) {
  struct Case {
    VapoPairRoutine pair;
    double a, b;
    const char* line;
  };
  const Case cases[] = {
      {vaporpx_, 230.0, 0.5, "*** VAPOFTN-ERROR: illegal region calculated: IREG = 7 ***\n"},
      {vaporpx_, 10.0, 1.5, "*** VAPOFTN-ERROR: illegal region calculated: IREG = 7 ***\n"},
      {vaporpt_, VAPOQPT(100.0), 100.0,
       "*** VAPOFTN-ERROR: illegal region calculated: IREG = 7 ***\n"},
  };
  for (const auto& c : cases) {
    written();
    const auto out = all_of(c.pair, c.a, c.b);
    for (double v : out) EXPECT_EQ(v, kUnset);
    EXPECT_EQ(written(), c.line);
    EXPECT_EQ(VAPOHasError(), kStatusMessage);
  }
}

TEST_F(Vapo, CodesAndSlots) {
  struct Case {
    const char* codes;
    std::array<double, 4> expected;  // kUnset: the slot keeps its value
    const char* messages;
  };
  const Case cases[] = {
      {"P T", {10.0, 300.0, kUnset, kUnset}, ""},
      {"P,T", {10.0, 300.0, kUnset, kUnset}, ""},
      {"P.T.", {10.0, 300.0, kUnset, kUnset}, ""},
      {"P,,T", {10.0, kUnset, 300.0, kUnset},
       "*** VAPOFTN-ERROR: illegal dependend property:  ***\n"},
      {"TX,T", {kUnset, 300.0, kUnset, kUnset},
       "*** VAPOFTN-ERROR: illegal dependend property: TX ***\n"},
      {"PRESSURE,T", {10.0, kUnset, 300.0, kUnset},
       "*** VAPOFTN-ERROR: illegal dependend property: URE ***\n"},
      {"Xq,Temp", {1.0, kUnset, kUnset, kUnset},
       "*** VAPOFTN-ERROR: illegal dependend property: Temp ***\n"},
  };
  for (const auto& c : cases) {
    double p = 10.0, t = 300.0;
    std::array<double, 4> out;
    out.fill(kUnset);
    ::vapo(vaporpt_, &p, &t, c.codes, out.data());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], c.expected[i]) << c.codes << " slot " << i;
    EXPECT_EQ(written(), c.messages) << c.codes;
    EXPECT_EQ(VAPOHasError(), *c.messages ? kStatusMessage : kStatusClear) << c.codes;
  }
}

// In sub-regions 3 and 4 the pair's first member is the volume: DV and TC
// come from it, P from the region-3 equation.
TEST_F(Vapo, RegionThreeState) {
  const auto out = all_of(vaporpt_, 300.0, 400.0);
  EXPECT_NEAR(out[0], 300.0, 300.0 * 1e-8);
  // The tables give 2.79e-3 m3/kg and 43 uPa s (the 1997 formulation; the
  // 1967 one lies 1.5 % higher in volume this near the critical point).
  EXPECT_NEAR(out[2], 2.80e-3, 0.05e-3);
  EXPECT_EQ(out[5], 1.0);
  EXPECT_NEAR(out[7], 43e-6, 2e-6);
  EXPECT_GT(out[8], 0.0);
  const Placed r = place(vaporpt_, 300.0, 400.0);
  EXPECT_EQ(r.region, 3);
  EXPECT_EQ(out[2], r.first);
  EXPECT_EQ(out[7], viscosity(r.first, 400.0));
  EXPECT_EQ(out[8], 0.001 * conductivity(r.first, 400.0));
}

// Outside a region's range the state is evaluated all the same; the range
// report of the property evaluation leaves status 2.
TEST_F(Vapo, ReportAt2000Bar) {
  EXPECT_EQ(place(vaporpt_, 2000.0, 20.0).region, 1);
  const auto out = all_of(vaporpt_, 2000.0, 20.0);
  EXPECT_EQ(out[0], 2000.0);
  EXPECT_GT(out[3], 0.0);
  EXPECT_EQ(written(), "** VAPO-ERROR: 1  OUT OF RANGE IN COMT1,P= 2000,T= 20\n");
  EXPECT_EQ(VAPOHasError(), kStatusMessage);
}

// A guard that refuses its argument leaves its mark: the results that met
// the refusal are the not-given marker, the others stand, and status 1
// tells of it; a second call at the cached point does the same.
TEST_F(Vapo, RefusedArgumentGivesTheMarker) {
  for (int call = 0; call < 2; ++call) {
    double p = -1.0, t = 500.0;  // negative pressure: ln β refused
    std::array<double, 4> out;
    out.fill(0.0);
    ::vapo(vaporpt_, &p, &t, "P,T,H,S", out.data());
    EXPECT_EQ(out[0], -1.0);
    EXPECT_EQ(out[1], 500.0);
    EXPECT_EQ(out[2], kUnset) << call;
    EXPECT_EQ(out[3], kUnset) << call;
    EXPECT_EQ(VAPOHasError(), kStatusArithmetic) << call;
  }
}

// The caller's own floating-point flags are what they were.
TEST_F(Vapo, CallerFloatingPointFlagsKept) {
  std::feclearexcept(FE_ALL_EXCEPT);
  volatile double zero = 0.0;
  volatile double inf = 1.0 / zero;
  (void)inf;
  all_of(vaporpt_, 1.0, 20.0);
  EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
  EXPECT_EQ(std::fetestexcept(FE_INVALID), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace corvane::vapo
