#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/outside/misc/geometry.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"

namespace corvane::misc {
namespace {

TEST(OrthoAngle, WrapsIntoTheFourRightAngles) {
  struct Case {
    int start, step, result;
  };
  const Case cases[] = {
      {270, 90, 0}, {0, -90, 270}, {90, 90, 180}, {180, 180, 0}, {0, 360, 0},
      {90, -450, 0}, {0, 720 + 270, 270}, {270, -270, 0}, {0, 45, 90}, {0, 44, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(TOrthoAngle(c.start) + c.step), c.result) << c.start << " + " << c.step;
    TOrthoAngle turned(c.start);
    turned -= -c.step;
    EXPECT_EQ(static_cast<int>(turned), c.result) << c.start << " -= " << -c.step;
  }
  EXPECT_EQ(static_cast<int>(TOrthoAngle(-90)), 270);
}

TEST(OrthoAngle, RotateAndTheMatrixAgreeAtEveryAngle) {
  // A quarter turn counter-clockwise on the screen (y down): the point to
  // the right goes up, the point below goes right.
  struct Case {
    int angle;
    POINT right, below;
  };
  const Case cases[] = {
      {0, {5, 0}, {0, 5}},
      {90, {0, -5}, {5, 0}},
      {180, {-5, 0}, {0, -5}},
      {270, {0, 5}, {-5, 0}},
  };
  const POINT probes[] = {{5, 0}, {0, 5}, {3, -7}, {-12, 4}, {0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Rotate({5, 0}, c.angle), c.right) << c.angle;
    EXPECT_EQ(Rotate({0, 5}, c.angle), c.below) << c.angle;
    for (const POINT& p : probes) {
      EXPECT_EQ(RotMat(c.angle) * p, Rotate(p, c.angle)) << c.angle << " at " << p.x << "," << p.y;
      const TFloatPoint turned = RotatePoint(TFloatPoint(p), {}, c.angle);
      EXPECT_EQ(turned.ToPoint(), Rotate(p, c.angle)) << "RotatePoint " << c.angle;
    }
  }
}

TEST(PointGeometry, DistancesAndRectanglesOfPoints) {
  struct Case {
    POINT a, b;
    double dist;
    TRect rect;
  };
  const Case cases[] = {
      {{0, 0}, {3, 4}, 5.0, {0, 0, 3, 4}},
      {{3, 4}, {0, 0}, 5.0, {0, 0, 3, 4}},
      {{-2, 7}, {-2, 7}, 0.0, {-2, 7, -2, 7}},
      {{10, -1}, {-14, 6}, 25.0, {-14, -1, 10, 6}},
      {{1, 1}, {2, 2}, std::sqrt(2.0), {1, 1, 2, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Dist(c.a, c.b), c.dist);
    EXPECT_EQ(RectOfPoints(c.a, c.b), c.rect);
  }
  const POINT many[] = {{4, 9}, {-3, 2}, {7, -5}, {0, 0}};
  EXPECT_EQ(RectOfPoints(many), (TRect{-3, -5, 7, 9}));
  EXPECT_EQ(IncreaseRect({0, 0, 10, 5}, 10), (TRect{-10, -10, 20, 15}));
  EXPECT_EQ((POINT{3, -4} + POINT{-1, 10}), (POINT{2, 6}));
  EXPECT_EQ((POINT{3, -4} - POINT{-1, 10}), (POINT{4, -14}));
}

TEST(RectArithmetic, UnionIgnoresEmptyAndDifferenceCutsWholeSides) {
  const TRect a{0, 0, 10, 10};
  EXPECT_EQ(UnionRect(a, {20, 5, 30, 8}), (TRect{0, 0, 30, 10}));
  EXPECT_EQ(UnionRect({}, a), a);            // an empty start at (0, 0) adds nothing
  EXPECT_EQ(UnionRect({50, 50, 50, 60}, a), a);
  EXPECT_EQ(UnionRect({}, {}), TRect{});
  struct Case {
    TRect cut, rest;
  };
  const Case cases[] = {
      {{-5, -5, 15, 4}, {0, 4, 10, 10}},   // the top band
      {{-5, 6, 15, 15}, {0, 0, 10, 6}},    // the bottom band
      {{-5, -5, 3, 15}, {3, 0, 10, 10}},   // the left band
      {{7, -5, 15, 15}, {0, 0, 7, 10}},    // the right band
      {{2, 2, 8, 8}, {0, 0, 10, 10}},      // a hole: no rectangle
      {{-1, -1, 11, 11}, {0, 0, 0, 0}},    // all of it
      {{20, 20, 30, 30}, {0, 0, 10, 10}},  // nothing of it
  };
  for (const Case& c : cases) EXPECT_EQ(SubtractRect(a, c.cut), c.rest) << c.cut.left << "," << c.cut.top;
}

TEST(Projection, FootOfThePerpendicular) {
  struct Case {
    TFloatPoint p, a, b, foot;
  };
  const Case cases[] = {
      {{5, 3}, {0, 0}, {10, 0}, {5, 0}},
      {{12, -4}, {0, 0}, {10, 0}, {12, 0}},   // beyond the end: the line goes on
      {{0, 10}, {0, 0}, {10, 10}, {5, 5}},
      {{3, 1}, {2, 2}, {2, 2}, {2, 2}},       // no length: the foot is the point
      {{7, 7}, {-4, 6}, {-4, 6}, {-4, 6}},
  };
  for (const Case& c : cases) {
    const TFloatPoint foot = ProjectionOnLine(c.p, c.a, c.b);
    EXPECT_FLOAT_EQ(foot.x, c.foot.x);
    EXPECT_FLOAT_EQ(foot.y, c.foot.y);
  }
  EXPECT_EQ(TFloatPoint(3, 4).ProjectedOn({0, 0}), TFloatPoint());
  EXPECT_FLOAT_EQ(TFloatPoint(3, 4).Length(), 5.0f);
  EXPECT_FLOAT_EQ(TFloatPoint(3, 4) * TFloatPoint(2, -1), 2.0f);
}

TEST(Rotation, BoundingRectangleOfATurnedBlock) {
  // The block 40 wide and 10 high at (100, 50), turned about its corner.
  const TRect block{100, 50, 140, 60};
  EXPECT_EQ(ContainsRotated(block, {100, 50}, 0), block);
  EXPECT_EQ(ContainsRotated(block, {100, 50}, 90), (TRect{100, 10, 110, 50}));
  EXPECT_EQ(ContainsRotated(block, {100, 50}, 180), (TRect{60, 40, 100, 50}));
  // 45 degrees: the corners go to (100, 50), (128.3, 21.7), (135.4, 28.8)
  // and (107.1, 57.1).
  EXPECT_EQ(ContainsRotated(block, {100, 50}, 45), (TRect{100, 21, 136, 58}));
}

TEST(FloatPointList, StreamsItsPointsAndRefusesACountTheStreamCannotHold) {
  TFloatPointList list;
  list.Add({1.5f, -2.25f});
  list.Add({0.0f, 1e6f});
  pstream::omemstream os;
  list.Write(os);
  pstream::imemstream is(os.bytes());
  TFloatPointList back;
  back.Read(is);
  ASSERT_TRUE(is.good());
  ASSERT_EQ(back.GetItemsInContainer(), 2);
  EXPECT_EQ(back[0], (TFloatPoint{1.5f, -2.25f}));
  EXPECT_EQ(back[1], (TFloatPoint{0.0f, 1e6f}));

  std::vector<std::uint8_t> bytes = os.bytes();
  bytes[4] = 0xFF;  // the count's low byte: 255 points in 16 bytes
  pstream::imemstream hostile(bytes);
  back.Read(hostile);
  EXPECT_FALSE(hostile.good());
  EXPECT_EQ(back.GetItemsInContainer(), 0);
}

// A point is drawn at whole units of 32 bits: a coordinate that is no
// number or lies beyond that range fails the read, with its reason; the
// largest one that can be drawn reads back.
TEST(FloatPointList, RefusesCoordinatesThatCannotBeDrawn) {
  struct Case {
    float x;
    const char* reason;  // none: read as it is
  };
  const Case cases[] = {
      {2147483520.0f, nullptr},  // the largest float below 2^31
      {-2147483520.0f, nullptr},
      {2147483648.0f, "a coordinate of 2.14748e+09, beyond the range of the drawing"},
      {1e30f, "a coordinate of 1e+30, beyond the range of the drawing"},
      {std::numeric_limits<float>::quiet_NaN(), "a coordinate of a point is not a number"},
      {-std::numeric_limits<float>::infinity(), "a coordinate of a point is infinite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    TFloatPointList list;
    list.Add({0.0f, 0.0f});
    list.Add({c.x, 5.0f});
    pstream::omemstream os;
    list.Write(os);
    pstream::imemstream is(os.bytes());
    TFloatPointList back;
    back.Read(is);
    EXPECT_EQ(is.good(), c.reason == nullptr);
    EXPECT_EQ(is.reason(), c.reason ? c.reason : "");
    if (!c.reason) {
      ASSERT_EQ(back.GetItemsInContainer(), 2);
      EXPECT_EQ(back[1], (TFloatPoint{c.x, 5.0f}));
    }
  }
}

}  // namespace
}  // namespace corvane::misc
