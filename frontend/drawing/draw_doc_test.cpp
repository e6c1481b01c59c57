// Shapes: placing, moving and resizing them, hit tests of their views, and
// their persistent form.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontend/drawing/draw_doc.h"
#include "frontend/drawing/module.h"
#include "frontend/drawing/test_fixture.h"
#include "platform/outside/ovista/view.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"
#include "platform/pstream/registry.h"

namespace corvane::drawing {
namespace {

using testing::TTestShape;
using testing::TTestShapeView;

// Counts the update hints a shape sends to its views.
class THints : public ovista::TCirraView {
 public:
  explicit THints(ovista::TCirraDoc& doc) : ovista::TCirraView(doc, 0) {}
  void IsChanged(int hint) override { Hints.push_back(hint); }
  std::vector<int> Hints;
};

TEST(DrawDoc, FirstPointPlacesTheShapeAndMovesItsChildShapesThere) {
  TDrawDoc group;
  auto* a = new TTestShape(&group, {0, 0, 10, 10});
  auto* b = new TTestShape(&group, {5, 5, 20, 20});
  ovista::TCirraDoc other(&group, 0);  // not a shape: left alone
  THints groupHints(group), aHints(*a), bHints(*b);
  group.SetFirstPoint({30, 40});
  EXPECT_EQ(group.Extent, (gui::TRect{30, 40, 30, 40}));
  EXPECT_EQ(a->Extent, (gui::TRect{30, 40, 40, 50}));
  EXPECT_EQ(b->Extent, (gui::TRect{35, 45, 50, 60}));
  EXPECT_TRUE(groupHints.Hints.empty());
  EXPECT_EQ(aHints.Hints, std::vector<int>{ShapeMovedHint});
  EXPECT_EQ(bHints.Hints, std::vector<int>{ShapeMovedHint});
  other.SetParent(nullptr);
}

TEST(DrawDoc, MoveOffsetsAllFourEdgesAndSendsOneHint) {
  TDrawDoc shape;
  shape.Extent = {10, 10, 20, 20};
  THints hints(shape);
  shape.Move({-5, 7});
  EXPECT_EQ(shape.Extent, (gui::TRect{5, 17, 15, 27}));
  EXPECT_EQ(hints.Hints, std::vector<int>{ShapeMovedHint});
}

TEST(DrawDoc, SizeRoundsTheScaledOffsetHalfUpAndCutsTowardZero) {
  // c' = trunc((c - f) * k + 0.5) + t, by hand:
  struct Case {
    std::int32_t c, f;
    float k;
    std::int32_t t, expected;
  };
  const Case cases[] = {
      {101, 100, 0.5f, 100, 101},  // 0.5 + 0.5 = 1.0
      {103, 100, 0.5f, 100, 102},  // 1.5 + 0.5 = 2.0
      {98, 100, 0.6f, 100, 100},   // -1.2 + 0.5 = -0.7, cut to 0
      {90, 100, 2.0f, 100, 81},    // -20 + 0.5 = -19.5, cut to -19
      {160, 100, 2.0f, 100, 220},
      {130, 100, 3.0f, 100, 190},
  };
  for (const Case& c : cases) EXPECT_EQ(SizeCoordinate(c.c, c.f, c.k, c.t), c.expected) << c.c << " x " << c.k;
}

TEST(DrawDoc, SizeMapsTheExtentIntoTheNewRegion) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    TSizingData step;
    gui::TRect extent, expected;
    std::size_t hints;
  };
  const Case cases[] = {
      {"doubled and tripled", {{100, 100, 200, 150}, {100, 100, 300, 250}, 2.0f, 3.0f}, {120, 110, 160, 130}, {140, 130, 220, 190}, 1},
      {"unchanged region", {{100, 100, 200, 150}, {100, 100, 200, 150}, 1.0f, 1.0f}, {120, 110, 160, 130}, {120, 110, 160, 130}, 1},
      {"moved region", {{0, 0, 10, 10}, {-5, 7, 5, 17}, 1.0f, 1.0f}, {2, 3, 4, 5}, {-3, 10, -1, 12}, 1},
      // A region of no width: the size tool divides by zero.
      {"infinite factor", {{100, 100, 100, 150}, {100, 100, 140, 150}, inf, 1.0f}, {100, 110, 100, 130}, {100, 110, 100, 130}, 0},
      {"undefined factor", {{100, 100, 100, 150}, {100, 100, 100, 150}, std::nanf(""), 1.0f}, {100, 110, 100, 130}, {100, 110, 100, 130}, 0},
  };
  for (const Case& c : cases) {
    TDrawDoc shape;
    shape.Extent = c.extent;
    THints hints(shape);
    shape.Size(c.step);
    EXPECT_EQ(shape.Extent, c.expected) << c.what;
    EXPECT_EQ(hints.Hints.size(), c.hints) << c.what;
  }
}

TEST(DrawView, AHitTestIncludesTheLeftAndTopEdgesOnly) {
  TTestShape shape(nullptr, {10, 10, 20, 20});
  TTestShapeView view(&shape, {ovista::ViewKind::InDrawingWindow, 0, nullptr, nullptr});
  struct Case {
    gui::TPoint p;
    bool inside;
  };
  const Case cases[] = {{{10, 10}, true}, {{19, 19}, true}, {{15, 10}, true}, {{10, 15}, true},
                        {{20, 15}, false}, {{15, 20}, false}, {{9, 15}, false}, {{15, 9}, false}};
  for (const Case& c : cases) EXPECT_EQ(view.IsThatYou(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(DrawView, FollowsItsShapesExtentOnTheMoveHint) {
  TTestShape shape(nullptr, {10, 10, 20, 20});
  TTestShapeView view(&shape, {ovista::ViewKind::InDrawingWindow, 0, nullptr, nullptr});
  view.Move({3, 4});
  EXPECT_EQ(view.GetViewArea(), (gui::TRect{13, 14, 23, 24}));
  shape.UpdateNotify(1);  // another hint leaves the area
  shape.Extent = {0, 0, 1, 1};
  shape.UpdateNotify(1);
  EXPECT_EQ(view.GetViewArea(), (gui::TRect{13, 14, 23, 24}));
}

// A shape of two parts that both bring the shape base, as texts with
// frames do: the base is written once.
class TPartA : public virtual TDrawDoc {
 public:
  TPartA() = default;
  explicit TPartA(pstream::StreamableInit init) : ovista::TCirraDoc(init), TDrawDoc(init) {}
  class Streamer : public pstream::Streamer<TPartA> {
   public:
    using pstream::Streamer<TPartA>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const { pstream::writeVirtualBase<TDrawDoc>(os, GetObject()); }
    void Read(pstream::ipstream& is, std::uint32_t) { pstream::readVirtualBase<TDrawDoc>(is, GetObject()); }
  };
};
class TPartB : public virtual TDrawDoc {
 public:
  TPartB() = default;
  explicit TPartB(pstream::StreamableInit init) : ovista::TCirraDoc(init), TDrawDoc(init) {}
  class Streamer : public pstream::Streamer<TPartB> {
   public:
    using pstream::Streamer<TPartB>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const { pstream::writeVirtualBase<TDrawDoc>(os, GetObject()); }
    void Read(pstream::ipstream& is, std::uint32_t) { pstream::readVirtualBase<TDrawDoc>(is, GetObject()); }
  };
};
class TTwoParts : public TPartA, public TPartB {
 public:
  TTwoParts() = default;
  explicit TTwoParts(pstream::StreamableInit init)
      : ovista::TCirraDoc(init), TDrawDoc(init), TPartA(init), TPartB(init) {}
  class Streamer : public pstream::Streamer<TTwoParts> {
   public:
    using pstream::Streamer<TTwoParts>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const {
      pstream::writeBase<TPartA>(os, GetObject());
      pstream::writeBase<TPartB>(os, GetObject());
    }
    void Read(pstream::ipstream& is, std::uint32_t) {
      pstream::readBase<TPartA>(is, GetObject());
      pstream::readBase<TPartB>(is, GetObject());
    }
  };
};
const pstream::ClassRegistration<TTwoParts> TwoPartsClass("TTwoParts");

TEST(DrawDocStream, TheShapeBaseIsWrittenWithMarkerTwoThenOne) {
  GetDrawModule();  // the library is loaded
  TTwoParts shape;
  shape.Color = 0x00112233;
  shape.Extent = {1, -2, 3, 4};
  pstream::omemstream os;
  pstream::writePtr(os, &shape);
  ASSERT_TRUE(os.good());
  const std::vector<std::uint8_t> expected{
      0x43, 0x50, 0x53, 0x01,                                           // stream mark
      0x5B, 9, 0, 0, 0, 'T', 'T', 'w', 'o', 'P', 'a', 'r', 't', 's',  // record, class name
      1, 0, 0, 0,                                                       // class version
      1, 0, 0, 0,                                                       // first part's version
      0x02, 1, 0, 0, 0,                                                 // shape base follows, version 1
      0x02, 2, 0, 0, 0,                                                 // document base follows, version 2
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                               // id, flags, no children
      0x33, 0x22, 0x11, 0x00,                                           // colour
      1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 4, 0, 0, 0,       // extent
      1, 0, 0, 0,                                                       // second part's version
      0x01,                                                             // shape base: written
      0x5D};
  EXPECT_EQ(os.bytes(), expected);
}

TEST(DrawDocStream, AShapeRoundTripsInEitherFormatVersion) {
  GetDrawModule();
  for (const std::uint8_t format : {std::uint8_t{1}, std::uint8_t{0}}) {
    TDrawDoc shape;
    shape.Color = gui::RGB(10, 20, 30);
    shape.Extent = {-40, 5, 60, 70};
    pstream::omemstream os(format);
    pstream::writePtr(os, &shape);
    ASSERT_TRUE(os.good()) << "format " << int(format);
    pstream::imemstream is(os.bytes());
    TDrawDoc* back = nullptr;
    pstream::readOwnedPtr(is, back);
    std::unique_ptr<TDrawDoc> owner(back);
    ASSERT_TRUE(is.good()) << "format " << int(format);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Color, gui::RGB(10, 20, 30));
    EXPECT_EQ(back->Extent, (gui::TRect{-40, 5, 60, 70}));
    EXPECT_EQ(back->DocMenu().GetNumber(), 1092);
  }
}

}  // namespace
}  // namespace corvane::drawing
