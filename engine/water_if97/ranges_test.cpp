// The validity range of every pair of given variables at its edges, and
// that the pairs it lets through have a state.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/water_if97/limits.h"
#include "engine/water_if97/ranges.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region5.h"
#include "engine/water_if97/saturation.h"
#include "engine/water_if97/solvers.h"

namespace vorcalc::ranges_test {
namespace {

constexpr double kTol = 1e-8;

bool in_range(const char* c1, double v1, const char* c2, double v2) {
  corvane::runtime::Text<80> message;
  IF97RNG(c1, v1, c2, v2, kTol, message);
  if (message == "No Errors") return true;
  EXPECT_EQ(message, "Values of independents are not in range");
  return false;
}

struct Case {
  const char* c1;
  double v1;
  const char* c2;
  double v2;
  bool in;
};

// The entropy on the triple-point isobar where the state solver from p
// puts Y = g; two-phase there (liquid above 273.16 K) it is the mixture's.
double low_border(void (*solve)(double, double, double, double&, double&, std::int32_t&), double g) {
  double a = 0, b = 0;
  std::int32_t region = 0;
  solve(C97PMIN(), g, kTol, a, b, region);
  const double liquid = S1PT(C97PMIN(), b), vapour = S2PT(C97PMIN(), b);
  return region == 1 ? liquid : region == 2 ? vapour : liquid + a * (vapour - liquid);
}

TEST(If97Ranges, EdgesOfEveryPair) {
  const double vl0 = V1PT(C97PMIN(), 273.15);  // the coldest liquid at the triple-point pressure
  const double h_steam = H2PT(1, 600);
  const double v_liquid = V1PT(1, 350);
  const Case cases[] = {
      // p-T: the corners of the domain.
      {"p", 10, "t", 2273.15, true},
      {"p", 10.000001, "t", 2273.15, false},
      {"p", 100, "t", 1073.15, true},
      {"p", 100, "t", 1073.16, false},
      {"p", 0.0006, "t", 300, false},
      {"p", 0.000611657, "t", 273.15, true},
      {"p", 1, "t", 273.14, false},
      {"p", 1, "t", 2273.16, false},
      {"t", 300, "p", 100, true},  // either order
      {"T", 300, "P", 100.1, false},
      // p-x and T-x: up to the critical point.
      {"p", 22.064, "x", 1, true},
      {"p", 22.065, "x", 0.5, false},
      {"p", 0.0006, "x", 0.5, false},
      {"p", 1, "x", -0.001, false},
      {"p", 1, "x", 1.001, false},
      {"t", 647.096, "x", 0.5, true},
      {"t", 647.1, "x", 0.5, false},
      {"x", 0.5, "t", 273.15, true},
      {"t", 273.14, "x", 0.5, false},
      // v-x: from the critical volume to the two-phase volume at 273.15 K.
      {"v", C97VC(), "x", 0, true},
      {"v", C97VC(), "x", 1, true},
      {"v", C97VC() * (1 - 1e-9), "x", 0.5, false},
      {"v", 0.99 * V4TX(0.5, 273.15, kTol), "x", 0.5, true},
      {"v", 1.01 * V4TX(0.5, 273.15, kTol), "x", 0.5, false},
      {"v", 0.01, "x", 0, false},
      // p with v, h, s, u: between the 273.15 K isotherm and the upper border.
      {"p", 1, "h", H1PT(1, 273.15), true},
      {"p", 1, "h", H1PT(1, 273.15) - 0.01, false},
      {"p", 1, "h", H5PT(1, 2273.15), true},
      {"p", 1, "h", H5PT(1, 2273.15) + 0.01, false},
      {"p", 50, "h", H2PT(50, 1073.15), true},
      {"p", 50, "h", H2PT(50, 1073.15) + 0.01, false},
      {"p", 50, "s", S2PT(50, 1073.15) + 0.001, false},
      {"p", 1, "v", V5PT(1, 2273.15), true},
      {"p", 1, "v", 1.0001 * V5PT(1, 2273.15), false},
      {"p", 1, "u", U1PT(1, 273.15) + 0.001, true},
      {"p", 1, "u", U1PT(1, 273.15) - 0.001, false},
      {"p", 0.0006, "h", 100, false},
      {"p", 1, "h", 7377, false},  // beyond the overall bound
      // T with v, h, s, u: between the highest and the lowest pressure.
      {"t", 300, "s", S1PT(100, 300), true},
      {"t", 300, "s", S1PT(100, 300) - 0.0001, false},
      {"t", 300, "s", S2PT(C97PMIN(), 300), true},
      {"t", 300, "s", S2PT(C97PMIN(), 300) + 0.0001, false},
      {"t", 1500, "v", V5PT(10, 1500), true},
      {"t", 1500, "v", 0.9999 * V5PT(10, 1500), false},
      {"t", 500, "h", H2PT(C97PMIN(), 500), true},
      {"t", 500, "h", H2PT(C97PMIN(), 500) + 0.01, false},
      {"t", 500, "h", H1PT(100, 500), true},
      {"t", 500, "h", H1PT(100, 500) - 0.01, false},
      {"t", 700, "u", U2PT(C97PMIN(), 700), true},
      {"t", 700, "u", U2PT(C97PMIN(), 700) + 0.01, false},
      {"t", 2273.16, "s", 10, false},
      // The walks of the pairs without p or T.
      {"h", H1PT(100, 273.15), "s", S1PT(100, 273.15), true},
      {"h", H1PT(100, 273.15), "s", S1PT(100, 273.15) - 0.0001, false},
      {"h", h_steam, "s", low_border(ST97PH, h_steam), true},
      {"h", h_steam, "s", low_border(ST97PH, h_steam) + 0.0001, false},
      {"v", v_liquid, "s", low_border(ST97PV, v_liquid), true},
      {"v", v_liquid, "s", low_border(ST97PV, v_liquid) - 0.0001, false},
      {"v", vl0 * 0.999, "s", S1PT(C97PMIN(), 273.15), false},
      {"v", 0.001, "h", H1PT(1, 300), true},
      {"h", H1PT(1, 300), "v", 0.001, true},
      {"v", 0.0009, "h", 100, false},
      {"v", 1, "u", U2PT(0.2, 500), true},
      {"v", 1, "u", 7000, false},
      {"s", S2PT(1, 500), "u", U2PT(1, 500), true},
      {"u", U2PT(1, 500), "s", low_border(ST97PU, U2PT(1, 500)), true},
      {"u", U2PT(1, 500), "s", low_border(ST97PU, U2PT(1, 500)) + 0.0001, false},
      // s-x: the quality reached along the isentrope from 273.16 K.
      {"s", 3.0, "x", 0, true},
      {"s", 3.0, "x", 0.9, false},
      {"s", 4.0, "x", 0.5, false},
      {"s", 3.47, "x", 0, true},
      {"s", 4.63, "x", 1, true},
      {"s", 6.0, "x", 1, true},
      {"s", 6.0, "x", 0.1, false},
      // No pair.
      {"h", 100, "u", 100, false},
      {"p", 1, "p", 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(in_range(c.c1, c.v1, c.c2, c.v2), c.in) << c.c1 << "=" << c.v1 << " " << c.c2 << "=" << c.v2;
  }
}

TEST(If97Ranges, EveryCornerOfTheFormulationIsInRange) {
  // At 2273.15 K below about 1.8 kPa h exceeds 7376.98 and near the
  // triple-point pressure s exceeds 13.9046; at 273.15 K and 100 MPa v
  // lies below 0.000957 and u below -0.282725. Each state is in range from
  // its own pressure or temperature and with the property that is its
  // other given value.
  struct Corner {
    double p;
    double T;
  };
  const Corner corners[] = {{C97PMIN(), 2273.15}, {0.0015, 2273.15}, {100, 273.15}};
  for (const Corner& c : corners) {
    const bool hot = c.T > 1073.15;
    const double v = hot ? V5PT(c.p, c.T) : V1PT(c.p, c.T);
    const double h = hot ? H5PT(c.p, c.T) : H1PT(c.p, c.T);
    const double s = hot ? S5PT(c.p, c.T) : S1PT(c.p, c.T);
    const double u = hot ? U5PT(c.p, c.T) : U1PT(c.p, c.T);
    EXPECT_TRUE(in_range("p", c.p, "v", v)) << c.p << " " << c.T;
    EXPECT_TRUE(in_range("p", c.p, "h", h)) << c.p << " " << c.T;
    EXPECT_TRUE(in_range("p", c.p, "s", s)) << c.p << " " << c.T;
    EXPECT_TRUE(in_range("p", c.p, "u", u)) << c.p << " " << c.T;
    EXPECT_TRUE(in_range("t", c.T, "v", v)) << c.p << " " << c.T;
    EXPECT_TRUE(in_range("t", c.T, "s", s)) << c.p << " " << c.T;
    EXPECT_TRUE(in_range("t", c.T, "u", u)) << c.p << " " << c.T;
    if (hot) {
      EXPECT_TRUE(in_range("t", c.T, "h", h)) << c.p << " " << c.T;
    }
  }
  // Just beyond the corner values stays refused.
  EXPECT_FALSE(in_range("p", C97PMIN(), "h", H5PT(C97PMIN(), 2273.15) + 1e-3));
  EXPECT_FALSE(in_range("p", C97PMIN(), "s", S5PT(C97PMIN(), 2273.15) + 1e-5));
  EXPECT_FALSE(in_range("p", 100, "v", V1PT(100, 273.15) - 1e-7));
}

TEST(If97Ranges, TwoPhasePairsInRangeHaveTheirState) {
  for (double x : {0.0, 0.001, 0.1, 0.5, 0.9, 1.0}) {
    for (double T : {273.2, 300.0, 400.0, 500.0, 600.0, 640.0, 647.0}) {
      const double v = V4TX(x, T, kTol);
      if (RNGVX(v, x, kTol)) {
        double a = 0, b = 0;
        std::int32_t region = 0;
        ST97VX(v, x, kTol, a, b, region);
        ASSERT_EQ(region, 4) << "v=" << v << " x=" << x;
        EXPECT_NEAR(V4TX(x, b, kTol), v, 1e-6 * v) << "v=" << v << " x=" << x;
      }
      const double s = S4TX(x, T, kTol);
      if (RNGSX(s, x, kTol)) {
        double a = 0, b = 0;
        std::int32_t region = 0;
        ST97SX(s, x, kTol, a, b, region);
        ASSERT_EQ(region, 4) << "s=" << s << " x=" << x;
        EXPECT_NEAR(S4TX(x, b, kTol), s, 1e-6) << "s=" << s << " x=" << x;
      }
    }
  }
}

TEST(If97Ranges, EveryTwoPhasePairLetThroughIsSolved) {
  // A grid over the whole of (s, x) and (v, x): whatever the range lets
  // through, the secant and the volume search turn into its wet state.
  int solved = 0;
  for (double x = 0.0; x <= 1.0; x += 0.05) {
    for (double s = -0.0086; s <= 13.9; s += 0.13) {
      if (!RNGSX(s, x, kTol)) continue;
      double a = 0, b = 0;
      std::int32_t region = 0;
      ST97SX(s, x, kTol, a, b, region);
      ASSERT_EQ(region, 4) << "s=" << s << " x=" << x;
      EXPECT_NEAR(S4TX(x, b, kTol), s, 1e-6) << "s=" << s << " x=" << x;
      ++solved;
    }
    for (double lv = std::log(C97VC()); lv <= std::log(1715.0); lv += 0.2) {
      const double v = std::exp(lv);
      if (!RNGVX(v, x, kTol)) continue;
      double a = 0, b = 0;
      std::int32_t region = 0;
      ST97VX(v, x, kTol, a, b, region);
      ASSERT_EQ(region, 4) << "v=" << v << " x=" << x;
      EXPECT_NEAR(V4TX(x, b, kTol), v, 1e-6 * v) << "v=" << v << " x=" << x;
      ++solved;
    }
  }
  EXPECT_GT(solved, 300);
}

}  // namespace
}  // namespace vorcalc::ranges_test

namespace vorcalc::ranges_test {
namespace {

// The isobar tests over all pressures: a value counts as in range exactly
// when it lies between the 273.15 K isotherm and the upper border of its
// isobar, also where no border needs evaluating to say so.
TEST(If97Ranges, IsobarsHoldExactlyTheValuesBetweenTheirBorders) {
  struct Case {
    const char* name;
    bool (*test)(double, double);
    double (*y1)(double, double);
    double (*y2)(double, double);
    double (*y5)(double, double);
    double inner_low;  // values that lie inside every isobar's range
    double inner_high;
  };
  const Case cases[] = {
      {"v", RNGPV, V1PT, V2PT, V5PT, 0.0010003, 0.0043355},
      {"h", RNGPH, H1PT, H2PT, H5PT, 95.39, 3715.18},
      {"s", RNGPS, S1PT, S2PT, S5PT, 0.0005, 6.0404},
      {"u", RNGPU, U1PT, U2PT, U5PT, 0.3106, 3281.63},
  };
  for (const Case& c : cases) {
    for (int i = 0; i <= 400; ++i) {
      const double p = C97PMIN() * std::pow(C97PMAX() / C97PMIN(), i / 400.0);
      const double low = c.y1(p, C97TMIN());
      const double high = p > 10.0 ? c.y2(p, 1073.15) : c.y5(p, 2273.15);
      SCOPED_TRACE(testing::Message() << c.name << " p=" << p);
      EXPECT_LT(low, c.inner_low);
      EXPECT_GT(high, c.inner_high);
      for (double y : {c.inner_low, c.inner_high, 0.5 * (c.inner_low + c.inner_high)}) EXPECT_TRUE(c.test(p, y)) << y;
      const double d = 1e-9 * std::fabs(high);
      EXPECT_TRUE(c.test(p, high - d));
      EXPECT_FALSE(c.test(p, high + d));
      // The low border is tested on its own, with the high one never reached.
      const double dl = 1e-9 * std::max(std::fabs(low), 1.0);
      EXPECT_TRUE(c.test(p, low + dl));
      EXPECT_FALSE(c.test(p, low - dl));
    }
  }
}

}  // namespace
}  // namespace vorcalc::ranges_test
