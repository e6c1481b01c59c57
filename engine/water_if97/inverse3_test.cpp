// Round trips through the pressure solvers over dense grids of region 3
// (and of region 1 below it): from (p, T) the (p, T) solver gives the
// state, whose h, s and u the (p, h), (p, s) and (p, u) solvers must turn
// back into the same temperature, volume and region, within the tolerances
// their searches run to.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/water_if97/boundaries.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/solvers.h"

namespace vorcalc::inverse3_test {
namespace {

constexpr double kTol = 1e-8;

struct Given {
  double p;
  double T;
};

// The grids: the whole region 3 in (p, T); 0.5 K around the critical
// temperature at pressures within 0.2 MPa of the critical pressure; the
// last millikelvins before the 1-3, the 2-3 and the saturation boundaries
// (on both sides of the saturation line where region 3 is there).
std::vector<Given> region3_grid() {
  std::vector<Given> g;
  for (int i = 0; i <= 60; ++i) {
    const double p = C97PS623() + (C97PMAX() - C97PS623()) * i / 60.0;
    const double t23 = T23P(p);
    for (int j = 0; j <= 60; ++j) g.push_back({p, C97T13() + (t23 - C97T13()) * j / 60.0});
    g.push_back({p, C97T13() + 1e-4});
    g.push_back({p, t23 - 1e-4});
    if (p < C97PC()) {
      const double ts = TS4P(p);
      for (double d : {-1e-3, -1e-5, 1e-5, 1e-3}) {
        if (ts + d < t23) g.push_back({p, ts + d});  // above T23 the vapour is region 2's
      }
    }
  }
  for (int i = 0; i <= 40; ++i) {
    for (int j = 0; j <= 40; ++j) g.push_back({C97PC() - 0.2 + 0.4 * i / 40.0, C97TC() - 0.5 + 1.0 * j / 40.0});
  }
  return g;
}

struct Solved {
  double a = 0.0;
  double b = 0.0;
  std::int32_t region = 0;
};

Solved solve(void (*f)(double, double, double, double&, double&, std::int32_t&), double x, double y) {
  Solved r;
  f(x, y, kTol, r.a, r.b, r.region);
  return r;
}

TEST(If97Inverse3, CaloricPairsFindTheRegion3StateBack) {
  struct Pair {
    const char* name;
    void (*solver)(double, double, double, double&, double&, std::int32_t&);
    double (*y3)(double, double);
    double (*y1)(double, double);
    double (*y2)(double, double);
  };
  const Pair pairs[] = {
      {"(p,h)", ST97PH, H3VT, H1PT, H2PT}, {"(p,s)", ST97PS, S3VT, S1PT, S2PT}, {"(p,u)", ST97PU, U3VT, U1PT, U2PT}};
  int checked = 0;
  for (const Given& g : region3_grid()) {
    const Solved st = solve(ST97PT, g.p, g.T);
    if (st.region != 3) continue;
    ++checked;
    for (const Pair& pair : pairs) {
      const double y = pair.y3(st.a, st.b);
      // Regions 1, 2 and 3 differ slightly at their boundaries: a region 3
      // value beyond region 1's at 623.15 K or region 2's at T23 is theirs.
      if (y <= pair.y1(g.p, C97T13()) || y >= pair.y2(g.p, T23P(g.p))) continue;
      const Solved back = solve(pair.solver, g.p, y);
      SCOPED_TRACE(testing::Message() << pair.name << " p=" << g.p << " T=" << g.T);
      // A state on the saturation line may come back as its wet end.
      if (back.region == 4) {
        EXPECT_NEAR(back.b, TS4P(g.p), 1e-6);
        continue;
      }
      ASSERT_EQ(back.region, 3);
      // The searches meet the property to |y| tol and the pressure to
      // |p| tol^1.25; the temperature they hand back is then within some
      // microkelvins, the volume within a part in 1e6.
      EXPECT_NEAR(pair.y3(back.a, back.b), y, std::fabs(y) * kTol);
      EXPECT_NEAR(P3VT(back.a, back.b), g.p, g.p * 1e-8);
      EXPECT_NEAR(back.b, g.T, 1e-5);
      EXPECT_NEAR(back.a, st.a, st.a * 1e-5);
    }
  }
  EXPECT_GT(checked, 4000);
}

TEST(If97Inverse3, Region1TemperatureFromEnthalpyAndEntropy) {
  int checked = 0;
  for (int i = 0; i <= 60; ++i) {
    const double p = 0.001 + (C97PMAX() - 0.001) * i / 60.0;
    const double t_top = p < C97PS623() ? TS4P(p) : C97T13();
    for (int j = 0; j < 60; ++j) {
      for (double T : {C97TMIN() + (t_top - C97TMIN()) * j / 60.0, t_top - 1e-4}) {
        const Solved st = solve(ST97PT, p, T);
        if (st.region != 1) continue;
        ++checked;
        const Solved by_h = solve(ST97PH, p, H1PT(p, T));
        const Solved by_s = solve(ST97PS, p, S1PT(p, T));
        SCOPED_TRACE(testing::Message() << "p=" << p << " T=" << T);
        ASSERT_EQ(by_h.region, 1);
        ASSERT_EQ(by_s.region, 1);
        EXPECT_NEAR(by_h.b, T, 1e-5);
        EXPECT_NEAR(by_s.b, T, 1e-5);
        // The state found meets the search's tolerance on the basic
        // equation, or failing that lies within the bracket it closes.
        const double h = H1PT(p, T);
        const double s = S1PT(p, T);
        EXPECT_LT(std::fabs(H1PT(p, by_h.b) - h), std::max(std::fabs(h) * 1e-8, CP1PT(p, T) * T * 1e-8));
        EXPECT_LT(std::fabs(S1PT(p, by_s.b) - s), std::max(std::fabs(s) * 1e-8, CP1PT(p, T) * 1e-8));
      }
    }
  }
  EXPECT_GT(checked, 3000);
}

// Right at the top of region 1 the solvers decide by the liquid's value at
// the saturation temperature (up to 16.53 MPa) or at 623.15 K (above): a
// value a hair below it is region 1, at its temperature; a hair above it is
// not region 1 (two-phase below 16.53 MPa, region 3 above).
TEST(If97Inverse3, Region1EndsWhereTheLiquidValueAtItsTopTemperatureIsReached) {
  struct Case {
    double p;           // MPa
    std::int32_t above; // the region a hair above the top value
  };
  constexpr Case kCases[] = {{0.001, 4}, {0.1, 4}, {1.0, 4}, {10.0, 4}, {16.5, 4}, {16.6, 3}, {40.0, 3}, {100.0, 3}};
  using Property = double (*)(double, double);
  using Solver = void (*)(double, double, double, double&, double&, std::int32_t&);
  const std::pair<Property, Solver> kPairs[] = {{H1PT, ST97PH}, {S1PT, ST97PS}};
  for (const Case& c : kCases) {
    const double t_top = c.p < C97PS623() ? TS4P(c.p) : C97T13();
    for (const auto& [y1, solver] : kPairs) {
      SCOPED_TRACE(testing::Message() << "p=" << c.p);
      const double top = y1(c.p, t_top);
      for (double rel : {1e-9, 1e-7, 1e-5}) {
        const double dy = std::fabs(top) * rel;
        const Solved below = solve(solver, c.p, top - dy);
        EXPECT_EQ(below.region, 1);
        EXPECT_LE(below.b, t_top);
        EXPECT_GT(below.b, t_top - 0.01);
        EXPECT_EQ(solve(solver, c.p, top + dy).region, c.above);
      }
      // A millikelvin below the top: region 1 at that temperature.
      const Solved near = solve(solver, c.p, y1(c.p, t_top - 1e-3));
      EXPECT_EQ(near.region, 1);
      EXPECT_NEAR(near.b, t_top - 1e-3, 1e-6);
    }
  }
}

}  // namespace
}  // namespace vorcalc::inverse3_test
