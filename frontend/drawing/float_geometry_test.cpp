// Float segments and the clipping of lines to a rectangle. Every expected
// clip is traced by hand on r = (0, 0, 10, 10), as the comments show.

#include "frontend/drawing/float_geometry.h"

#include <gtest/gtest.h>

// Failures show the points, found by argument-dependent lookup.
namespace corvane::misc {
void PrintTo(const TFloatPoint& p, std::ostream* os);
void PrintTo(const TFloatPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace corvane::misc

namespace corvane::drawing {
namespace {

using Points = std::vector<TFloatPoint>;
const gui::TRect Box{0, 0, 10, 10};


TEST(FloatLine, PlacesAPointAlongTheSegment) {
  const TFloatLine line({0, 0}, {10, 0});
  struct Case {
    TFloatPoint Point;
    int Where;
  };
  const Case cases[] = {{{5, 0}, 1}, {{12, 0}, 0}, {{-0.5f, 0}, 0}, {{0, 0}, -1}, {{10, 0}, -1}, {{10.000001f, 0}, -1}};
  for (const Case& c : cases) EXPECT_EQ(line.IsPointBetween(c.Point), c.Where) << c.Point.x;
}

TEST(FloatLine, CrossesAnotherLine) {
  const TFloatLine line({0, 0}, {10, 0});
  struct Case {
    const char* What;
    TFloatLine Other;
    int Result;
    TFloatPoint Out;  // starts as (-1, -1)
  };
  const Case cases[] = {
      {"on the segment", {{5, -5}, {5, 5}}, 1, {5, 0}},
      {"beyond its end", {{15, -5}, {15, 5}}, -1, {15, 0}},
      {"at its end", {{10, 3}, {10, 9}}, 1, {10, 0}},
      {"the other segment need not reach", {{2, 5}, {4, 10}}, 1, {0, 0}},
      {"parallel", {{0, 1}, {10, 1}}, 0, {-1, -1}},
      {"a line of no length", {{3, 3}, {3, 3}}, 0, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TFloatPoint out{-1, -1};
    EXPECT_EQ(line.InterSection(out, c.Other), c.Result);
    EXPECT_EQ(out, c.Out);
  }
  TFloatPoint out{-1, -1};
  EXPECT_EQ(TFloatLine({2, 2}, {2, 2}).InterSection(out, line), 0);
}

TEST(FloatLine, CrossesTheBorderOfARectangle) {
  struct Case {
    const char* What;
    TFloatLine Line;
    int Count;
    TFloatPoint A, B;  // both start as (-1, -1)
  };
  const Case cases[] = {
      // The right edge comes before the left one.
      {"straight across", {{-5, 5}, {15, 5}}, 2, {10, 5}, {0, 5}},
      {"down across", {{5, -5}, {5, 15}}, 2, {5, 0}, {5, 10}},
      // Top (0, 0), right (10, 10); bottom and left give the same corners again.
      {"through two corners", {{-5, -5}, {15, 15}}, 2, {0, 0}, {10, 10}},
      {"touching a corner", {{-5, 5}, {5, -5}}, 1, {0, 0}, {0, 0}},
      {"missing it", {{20, 0}, {20, 10}}, 0, {-1, -1}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TFloatPoint a{-1, -1}, b{-1, -1};
    EXPECT_EQ(c.Line.InterSection(a, b, Box), c.Count);
    EXPECT_EQ(a, c.A);
    EXPECT_EQ(b, c.B);
  }
}

TEST(FloatLine, ProjectsAPointOnTheLine) {
  EXPECT_EQ(TFloatLine({0, 0}, {10, 0}).ProjectionOf({3, 4}), (TFloatPoint{3, 0}));
  EXPECT_EQ(TFloatLine({0, 0}, {10, 10}).ProjectionOf({10, 0}), (TFloatPoint{5, 5}));
  EXPECT_EQ(TFloatLine({2, 2}, {12, 2}).ProjectionOf({20, -3}), (TFloatPoint{20, 2}));
  EXPECT_EQ(TFloatLine({4, 4}, {4, 4}).ProjectionOf({9, 9}), (TFloatPoint{4, 4}));
}

TEST(ClipToRect, KeepsThePartsInsideJoinedAlongTheBorderInReverseOrder) {
  struct Case {
    const char* What;
    Points In;
    bool Closed;
    Points Out;
  };
  const Case cases[] = {
      {"no points", {}, false, {}},
      // Emitted (5, 5), then the exit (10, 5).
      {"leaving through the right edge", {{5, 5}, {15, 5}}, false, {{10, 5}, {5, 5}}},
      {"wholly inside", {{1, 1}, {2, 2}, {3, 3}}, false, {{3, 3}, {2, 2}, {1, 1}}},
      {"wholly outside", {{20, 20}, {30, 30}, {-5, 40}}, false, {}},
      {"a point on the left edge is inside", {{0, 5}}, false, {{0, 5}}},
      {"a point on the right edge is outside", {{10, 5}}, false, {}},
      // The entry X2 = (0, 5): X1 = (10, 5) lies beyond the segment.
      {"entering through the left edge", {{-5, 5}, {5, 5}}, false, {{5, 5}, {0, 5}}},
      // Crossings (10, 5) and (0, 5); (0, 5) is nearer the start: entry, then exit.
      {"passing through", {{-5, 5}, {15, 5}}, false, {{10, 5}, {0, 5}}},
      // Exit (0, 2) through the left edge, round outside, entry (10, 7)
      // through the right edge: the walk passes (0, 0), the top corner
      // nearer the exit, then (10, 0).
      {"out left, back in right",
       {{5, 2}, {-5, 2}, {-5, -5}, {15, -5}, {15, 7}, {5, 7}},
       false,
       {{5, 7}, {10, 7}, {10, 0}, {0, 0}, {0, 2}, {5, 2}}},
      // Exit (10, 5), entry (10, 8) on the same edge: no corner between.
      {"closed, out and in on one edge",
       {{5, 5}, {15, 5}, {15, 8}, {5, 8}},
       true,
       {{5, 5}, {5, 8}, {10, 8}, {10, 5}, {5, 5}}},
      // Exit (10, 5) on the right; the closing segment from (5, 15) enters
      // at (5, 10) on the bottom: the walk goes down to (10, 10).
      {"closed, round a corner on the closing segment",
       {{5, 5}, {15, 5}, {15, 15}, {5, 15}},
       true,
       {{5, 5}, {5, 10}, {10, 10}, {10, 5}, {5, 5}}},
      // Starts outside: entry (10, 5), exit (5, 10); the closing segment
      // stays outside, so the walk goes from (5, 10) to the first point
      // emitted, (10, 5), by the corner (10, 10).
      {"closed, starting outside",
       {{15, 5}, {5, 5}, {5, 15}},
       true,
       {{10, 10}, {5, 10}, {5, 5}, {10, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(ClipToRect(c.In, Box, c.Closed), c.Out);
  }
}

}  // namespace
}  // namespace corvane::drawing
