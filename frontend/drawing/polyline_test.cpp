// Line shapes: their pen and points, moving, resizing, taking points back,
// and their persistent form.

#include "frontend/drawing/polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "frontend/drawing/module.h"
#include "platform/outside/ovista/view.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"
#include "platform/pstream/registry.h"

namespace corvane::drawing::polyline_test {
namespace {

// Records the update hints a shape sends to its views.
class THints : public ovista::TCirraView {
 public:
  explicit THints(ovista::TCirraDoc& doc) : ovista::TCirraView(doc, 0) {}
  void IsChanged(int hint) override { Hints.push_back(hint); }
  std::vector<int> Hints;
};

std::vector<gui::TPoint> FloatPointsRounded(const TFloatPolyline& line) {
  std::vector<gui::TPoint> points;
  for (const misc::TFloatPoint& p : line.Points) points.push_back({int(p.x), int(p.y)});
  return points;
}

TEST(IntPolyline, ANewLineHasTheDefaultPenNoPointsAndIsUnderConstruction) {
  ovista::TCirraDoc picture;
  auto* line = new TIntPolyline(&picture);
  EXPECT_EQ(line->Parent(), &picture);
  EXPECT_EQ(line->Width, 1);
  EXPECT_EQ(line->Style, 0);
  EXPECT_EQ(line->Color, gui::TColor::Black);
  EXPECT_TRUE(line->Points().empty());
  EXPECT_TRUE(line->IsUnderConstruction());
  EXPECT_TRUE(TFloatPolyline().IsUnderConstruction());
}

TEST(IntPolyline, TheFirstPointIsAppendedAndLeavesTheExtentAlone) {
  TIntPolyline line;
  line.Extent = {1, 2, 3, 4};
  THints hints(line);
  line.SetFirstPoint({10, 20});
  line.AddPoint({30, 40});
  EXPECT_EQ(line.Points(), (std::vector<gui::TPoint>{{10, 20}, {30, 40}}));
  EXPECT_EQ(line.Extent, (gui::TRect{1, 2, 3, 4}));
  EXPECT_EQ(hints.Hints, (std::vector<int>{LinePointsHint, LinePointsHint}));
}

TEST(IntPolyline, RemovingTheLastPointAnswersThePointsLeft) {
  struct Case {
    const char* What;
    std::vector<gui::TPoint> Points;
    int Left;
    gui::TPoint Last;  // starts as (-7, -7)
    bool Hint;
  };
  const Case cases[] = {
      {"two points", {{1, 2}, {3, 4}}, 1, {1, 2}, true},
      {"one point", {{1, 2}}, 0, {-7, -7}, true},
      {"no point", {}, 0, {-7, -7}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TIntPolyline line;
    for (const gui::TPoint& p : c.Points) line.AddPoint(p);
    THints hints(line);
    gui::TPoint last{-7, -7};
    EXPECT_EQ(line.RemoveLastPoint(last), c.Left);
    EXPECT_EQ(last, c.Last);
    EXPECT_EQ(line.Points().size(), static_cast<std::size_t>(c.Left));
    EXPECT_EQ(hints.Hints, c.Hint ? std::vector<int>{LinePointsHint} : std::vector<int>{});
  }
}

TEST(LineShapes, MovingOffsetsThePointsAndTheExtentThenTellsTheViews) {
  TIntPolyline line;
  line.Extent = {0, 0, 10, 10};
  line.AddPoint({1, 2});
  line.AddPoint({-3, 4});
  // The views hear of the move once the points have moved, so that they
  // take their new area from the new points.
  struct TSeen : THints {
    using THints::THints;
    void IsChanged(int hint) override {
      THints::IsChanged(hint);
      First = dynamic_cast<TIntPolyline*>(GetDocument())->Points()[0];
    }
    gui::TPoint First;
  } seen(line);
  line.Move({5, -6});
  EXPECT_EQ(line.Extent, (gui::TRect{5, -6, 15, 4}));
  EXPECT_EQ(line.Points(), (std::vector<gui::TPoint>{{6, -4}, {2, -2}}));
  EXPECT_EQ(seen.Hints, (std::vector<int>{ShapeMovedHint}));
  EXPECT_EQ(seen.First, (gui::TPoint{6, -4}));

  TFloatPolyline curve;
  curve.Points.Add({0.25f, -1.5f});
  curve.Move({5, -6});
  EXPECT_EQ(curve.Points[0], (misc::TFloatPoint{5.25f, -7.5f}));
}

// x' = x1 + trunc((x - x0) * sx + 0.5), the same for y.
TEST(IntPolyline, SizingMapsEveryPointByTheRoundingRuleOfTheExtent) {
  struct Case {
    const char* What;
    TSizingData Step;
    gui::TPoint Point, Expected;
  };
  const Case cases[] = {
      {"factor 1, same origin", {{10, 20, 50, 60}, {10, 20, 50, 60}, 1.0f, 1.0f}, {33, 47}, {33, 47}},
      // (3 - 10) * 0.5 + 0.5 = -3.0; y: (20 - 20) * 2 + 0.5 = 0.5 -> 0.
      {"left of the origin", {{10, 20, 50, 60}, {100, 200, 120, 280}, 0.5f, 2.0f}, {3, 20}, {97, 200}},
      // (-3 - 0) * 0.9 + 0.5 = -2.2 -> -2: a negative product is cut, not rounded.
      {"negative product", {{0, 0, 10, 10}, {0, 0, 9, 9}, 0.9f, 0.9f}, {-3, -3}, {-2, -2}},
      // (7 - 0) * 1.5 + 0.5 = 11.0; (5 - 0) * 1.5 + 0.5 = 8.0.
      {"growing", {{0, 0, 10, 10}, {4, 6, 19, 21}, 1.5f, 1.5f}, {7, 5}, {15, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TIntPolyline line;
    line.AddPoint(c.Point);
    line.Size(c.Step);
    EXPECT_EQ(line.Points()[0], c.Expected);
  }
}

TEST(LineShapes, AStepWithoutFiniteFactorsChangesNothing) {
  const float inf = std::numeric_limits<float>::infinity();
  const TSizingData step{{0, 0, 0, 10}, {0, 0, 20, 10}, inf, 1.0f};
  TIntPolyline line;
  line.Extent = {0, 0, 0, 10};
  line.AddPoint({0, 5});
  THints hints(line);
  line.Size(step);
  EXPECT_EQ(line.Points()[0], (gui::TPoint{0, 5}));
  EXPECT_EQ(line.Extent, (gui::TRect{0, 0, 0, 10}));
  EXPECT_TRUE(hints.Hints.empty());

  TFloatPolyline curve;
  curve.Points.Add({0.0f, 5.0f});
  curve.Size(step);
  EXPECT_EQ(curve.Points[0], (misc::TFloatPoint{0.0f, 5.0f}));
}

TEST(FloatPolyline, SizingMapsThePointsWithoutRounding) {
  TFloatPolyline curve;
  curve.Points.Add({1.25f, -3.5f});
  curve.Points.Add({7.0f, 0.1f});
  THints hints(curve);
  curve.Size({{0, 0, 10, 10}, {0, 0, 20, 20}, 2.0f, 2.0f});
  EXPECT_EQ(curve.Points[0], (misc::TFloatPoint{2.5f, -7.0f}));
  EXPECT_EQ(curve.Points[1], (misc::TFloatPoint{14.0f, 0.2f}));
  EXPECT_EQ(hints.Hints, (std::vector<int>{ShapeMovedHint}));
  // ((3 - 10) * 0.5 + 100, (4 - 20) * 0.25 + 200) = (96.5, 196).
  TFloatPolyline moved;
  moved.Points.Add({3.0f, 4.0f});
  moved.Size({{10, 20, 50, 60}, {100, 200, 120, 210}, 0.5f, 0.25f});
  EXPECT_EQ(moved.Points[0], (misc::TFloatPoint{96.5f, 196.0f}));
  EXPECT_EQ(FloatPointsRounded(moved), (std::vector<gui::TPoint>{{96, 196}}));
}

// ---- Streams ---------------------------------------------------------------

const std::vector<std::uint8_t> ShapeBaseBytes{
    0x02, 1, 0, 0, 0,                      // shape base follows, version 1
    0x02, 2, 0, 0, 0,                      // document base follows, version 2
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    // id, flags, no children
    0x00, 0x00, 0xFF, 0x00,                // colour: blue
    1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0};  // extent

std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(LineShapeStream, AnIntegerPolylineIsWrittenAsItsPenThenItsPoints) {
  GetDrawModule();
  TIntPolyline line;
  line.Color = gui::RGB(0, 0, 255);
  line.Extent = {1, 2, 3, 4};
  line.Width = 3;
  line.Style = 2;
  line.AddPoint({5, -1});
  line.AddPoint({0x10000, 7});
  pstream::omemstream os;
  pstream::writePtr(os, &line);
  ASSERT_TRUE(os.good());
  const auto expected = Concat({
      {0x43, 0x50, 0x53, 0x01, 0x5B, 12, 0, 0, 0, 'T', 'I', 'n', 't', 'P', 'o', 'l', 'y', 'l', 'i', 'n', 'e',
       1, 0, 0, 0,   // class version
       1, 0, 0, 0},  // line part's version
      ShapeBaseBytes,
      {3, 0, 0, 0, 2, 0, 0, 0,                       // width, style
       2, 0, 0, 0,                                   // two points
       5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,           // (5, -1)
       0, 0, 1, 0, 7, 0, 0, 0,                       // (65536, 7)
       0x5D},
  });
  EXPECT_EQ(os.bytes(), expected);
}

TEST(LineShapeStream, AFloatPolylineWritesItsPointsAsRawSingles) {
  GetDrawModule();
  TFloatPolyline curve;
  curve.Color = gui::RGB(0, 0, 255);
  curve.Extent = {1, 2, 3, 4};
  curve.Points.Add({1.5f, -2.0f});
  pstream::omemstream os;
  pstream::writePtr(os, &curve);
  ASSERT_TRUE(os.good());
  const auto expected = Concat({
      {0x43, 0x50, 0x53, 0x01, 0x5B, 14, 0, 0, 0, 'T', 'F', 'l', 'o', 'a', 't', 'P', 'o', 'l', 'y', 'l', 'i', 'n',
       'e', 1, 0, 0, 0, 1, 0, 0, 0},
      ShapeBaseBytes,
      {1, 0, 0, 0, 0, 0, 0, 0,                        // width 1, solid
       1, 0, 0, 0,                                    // one point
       0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0,  // 1.5, -2.0
       0x5D},
  });
  EXPECT_EQ(os.bytes(), expected);
}

TEST(LineShapeStream, ShapesReadBackWithTheirPenAndPointsAndFinished) {
  GetDrawModule();
  for (const std::uint8_t format : {std::uint8_t{1}, std::uint8_t{0}}) {
    SCOPED_TRACE(int(format));
    TIntPolyline line;
    line.Color = gui::RGB(128, 0, 128);
    line.Width = 4;
    line.Style = 3;
    line.AddPoint({-10, 20});
    line.AddPoint({30, -40});
    TFloatPolyline curve;
    curve.Width = 2;
    curve.Points.Add({0.1f, 1e7f});
    pstream::omemstream os(format);
    pstream::writePtr(os, &line);
    pstream::writePtr(os, &curve);
    ASSERT_TRUE(os.good());
    pstream::imemstream is(os.bytes());
    TIntPolyline* lineBack = nullptr;
    TFloatPolyline* curveBack = nullptr;
    pstream::readOwnedPtr(is, lineBack);
    pstream::readOwnedPtr(is, curveBack);
    std::unique_ptr<TIntPolyline> owner1(lineBack);
    std::unique_ptr<TFloatPolyline> owner2(curveBack);
    ASSERT_TRUE(is.good());
    ASSERT_TRUE(lineBack && curveBack);
    EXPECT_EQ(lineBack->Color, gui::RGB(128, 0, 128));
    EXPECT_EQ(lineBack->Width, 4);
    EXPECT_EQ(lineBack->Style, 3);
    EXPECT_EQ(lineBack->Points(), line.Points());
    EXPECT_FALSE(lineBack->IsUnderConstruction());
    EXPECT_EQ(curveBack->Width, 2);
    ASSERT_EQ(curveBack->Points.GetItemsInContainer(), 1);
    EXPECT_EQ(curveBack->Points[0], (misc::TFloatPoint{0.1f, 1e7f}));
    EXPECT_FALSE(curveBack->IsUnderConstruction());
  }
}

// A line with a part of its own before the line part: that part writes the
// shape base, so the line part finds it written (marker 1) and its width
// and style follow the marker at once.
class TLabelledLine : public TIntPolyline {
 public:
  TLabelledLine() = default;
  explicit TLabelledLine(pstream::StreamableInit init)
      : ovista::TCirraDoc(init), TDrawDoc(init), TIntPolyline(init) {}
  class Streamer : public pstream::Streamer<TLabelledLine> {
   public:
    using pstream::Streamer<TLabelledLine>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const {
      pstream::writeVirtualBase<TDrawDoc>(os, GetObject());
      pstream::writeBase<TIntPolyline>(os, GetObject());
    }
    void Read(pstream::ipstream& is, std::uint32_t) {
      pstream::readVirtualBase<TDrawDoc>(is, GetObject());
      pstream::readBase<TIntPolyline>(is, GetObject());
    }
  };
};
const pstream::ClassRegistration<TLabelledLine> LabelledLineClass("TLabelledLine");

TEST(LineShapeStream, AShapeBaseWrittenBeforeIsMarkedAndThePenFollows) {
  GetDrawModule();
  TLabelledLine line;
  line.Width = 9;
  line.Style = 4;
  line.AddPoint({1, 1});
  pstream::omemstream os;
  pstream::writePtr(os, &line);
  ASSERT_TRUE(os.good());
  const std::vector<std::uint8_t>& bytes = os.bytes();
  // ..., the line part's version 1, the shape base marked as written, width 9, style 4.
  const std::vector<std::uint8_t> tail{1, 0, 0, 0, 1, 0, 0, 0, 0x01, 9, 0, 0, 0, 4, 0, 0, 0};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), tail.begin(), tail.end()), bytes.end());
  pstream::imemstream is(bytes);
  TLabelledLine* back = nullptr;
  pstream::readOwnedPtr(is, back);
  std::unique_ptr<TLabelledLine> owner(back);
  ASSERT_TRUE(is.good());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Width, 9);
  EXPECT_EQ(back->Style, 4);
  EXPECT_EQ(back->Points(), (std::vector<gui::TPoint>{{1, 1}}));
}

// A point count beyond what the stream holds fails the stream instead of
// taking memory for it.
TEST(LineShapeStream, AnAbsurdPointCountFailsTheStream) {
  GetDrawModule();
  for (const char* cls : {"TIntPolyline", "TFloatPolyline"}) {
    SCOPED_TRACE(cls);
    const std::string name(cls);
    std::vector<std::uint8_t> bytes{0x43, 0x50, 0x53, 0x01, 0x5B, static_cast<std::uint8_t>(name.size()), 0, 0, 0};
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.insert(bytes.end(), {1, 0, 0, 0, 1, 0, 0, 0});
    bytes.insert(bytes.end(), ShapeBaseBytes.begin(), ShapeBaseBytes.end());
    bytes.insert(bytes.end(), {1, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 2, 0, 0, 0, 0x5D});
    pstream::imemstream is(bytes);
    TPolyline* back = nullptr;
    pstream::readOwnedPtr(is, back);
    std::unique_ptr<TPolyline> owner(back);
    EXPECT_FALSE(is.good());
  }
}

}  // namespace
}  // namespace corvane::drawing::polyline_test
