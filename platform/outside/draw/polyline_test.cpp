// Polylines and polygons: hit tests, drawing and their streams.

#include <gtest/gtest.h>

#include <memory>

#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/draw/polyline.h"
#include "platform/gui/picture.h"

namespace corvane::draw {
namespace {

std::unique_ptr<TPLine> Line(std::initializer_list<POINT> points, int number = 1) {
  auto line = std::make_unique<TPLine>(nullptr, *points.begin(), number);
  for (auto p = points.begin() + 1; p != points.end(); ++p) line->AddPoint(*p);
  return line;
}

std::unique_ptr<TPGon> Gon(std::initializer_list<POINT> points, int number = 1) {
  auto gon = std::make_unique<TPGon>(nullptr, *points.begin(), number);
  for (auto p = points.begin() + 1; p != points.end(); ++p) gon->AddPoint(*p);
  return gon;
}

TEST(PolyLineHit, NearASegmentBetweenItsEnds) {
  // Two segments: (0, 0) to (10, 0), then to (10, 20). Distances by hand;
  // the hit distance is 3, the limit itself does not hit.
  const auto line = Line({{0, 0}, {10, 0}, {10, 20}});
  struct Case {
    POINT p;
    bool hit;
  };
  const Case cases[] = {
      {{5, 2}, true},    {{5, 3}, false},    {{5, -2}, true},   // beside the first segment
      {{12, 0}, true},   // 2 from the corner, on the second segment's span
      {{-2, 0}, false},  // before the start: outside every segment's span
      {{13, 0}, false},  {{12, 10}, true},   {{8, 10}, true},   {{10, 22}, false},
      {{4, 4}, false},   {{0, 0}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(line->IsThatYou(c.p, nullptr), c.hit) << c.p.x << "," << c.p.y;
  const auto dot = Line({{5, 5}});
  EXPECT_TRUE(dot->IsThatYou({7, 5}, nullptr));
  EXPECT_FALSE(dot->IsThatYou({8, 5}, nullptr));
}

TEST(PolyGonHit, InsideAConcavePolygonByWinding) {
  // A "U": outer box 0..30 by 0..30, the notch 10..20 wide from the top
  // down to y = 20.
  const auto gon = Gon({{0, 0}, {10, 0}, {10, 20}, {20, 20}, {20, 0}, {30, 0}, {30, 30}, {0, 30}});
  struct Case {
    POINT p;
    bool hit;
  };
  const Case cases[] = {
      {{5, 10}, true},    // the left leg
      {{25, 10}, true},   // the right leg
      {{15, 25}, true},   // the bottom
      {{15, 10}, false},  // in the notch
      {{15, 5}, false},
      {{40, 15}, false},  // outside
      {{-5, 15}, false},
      {{15, 18}, true},   // in the notch but near its bottom edge
      {{-2, 30}, true},   // near the closing side, outside
      {{15, -2}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(gon->IsThatYou(c.p, nullptr), c.hit) << c.p.x << "," << c.p.y;
  // The same points as a polyline: the closing side is no side, inside is
  // no hit.
  const auto open = Line({{0, 0}, {10, 0}, {10, 20}, {20, 20}, {20, 0}, {30, 0}, {30, 30}, {0, 30}});
  EXPECT_FALSE(open->IsThatYou({5, 10}, nullptr));
  EXPECT_FALSE(open->IsThatYou({-2, 15}, nullptr));
  EXPECT_FALSE(open->IsThatYou({-2, 30}, nullptr));  // beyond the last point
  EXPECT_TRUE(open->IsThatYou({1, 32}, nullptr));
}

TEST(PolyLineDraw, DrawnWithTheObjectsPen) {
  auto line = Line({{10, 10}, {20, 10}, {20, 30}});
  auto gon = Gon({{0, 0}, {10, 0}, {5, 8}});
  line->SetPenColor(gui::RGB(200, 0, 0));
  gon->SetPenColor(gui::RGB(0, 100, 0));
  gui::TMetaFileDC dc;
  const gui::TPen before{gui::TColor::Gray, 4, gui::TPenStyle::Dash};
  dc.SelectObject(before);
  TDrawingStatus status;
  line->Draw(dc, 2.0f, {5, 5}, &status);
  gon->Draw(dc, 0.5f, {0, 0}, &status);
  EXPECT_EQ(dc.GetPicture().Describe().join("\n").toStdString(),
            "Polyline (15,15) (35,15) (35,55); pen 0 1 #0000c8\n"
            "Polygon (0,0) (5,0) (3,4); pen 0 1 #006400; brush null");
  EXPECT_EQ(dc.GetState().Pen, before);
  EXPECT_EQ(dc.GetState().Brush, gui::TBrush{});
  status.Painting = false;
  line->Draw(dc, 1.0f, {}, &status);
  EXPECT_EQ(dc.GetPicture().GetRecords().size(), 2u);
}

TEST(PolyLine, MovesWithItsPointsAndCopies) {
  auto line = Line({{0, 0}, {10, 5}}, 4);
  line->Move({3, -2});
  EXPECT_EQ(line->Points(), (std::vector<POINT>{{3, -2}, {13, 3}}));
  EXPECT_EQ(line->Region(), (TRect{0, -5, 17, 7}));
  line->SetRefPoint({0, 0});
  EXPECT_EQ(line->Points(), (std::vector<POINT>{{0, 0}, {10, 5}}));
  line->Rescale({0, 0}, 2.0);
  EXPECT_EQ(line->Points(), (std::vector<POINT>{{0, 0}, {20, 10}}));
  EXPECT_TRUE(line->IsThatYou({18, 12}, nullptr));  // 2.7 from the foot (19.2, 9.6)

  ovista::TCirraDoc scheme;
  TPGon copy(&scheme, {0, 0}, 0);
  copy.Copy(*line);
  EXPECT_EQ(copy.Points(), line->Points());
  EXPECT_EQ(copy.GetNumber(), 4);
  EXPECT_EQ(copy.ObjectKind(), ObjectKinds::PolyGon);
  EXPECT_EQ(line->ObjectKind(), ObjectKinds::PolyLine);
}

TEST(PolyLineStream, WrittenTwiceByPointerIsStoredOnceInBothFormats) {
  ovista::TCirraDoc scheme;
  auto* line = new TPLine(&scheme, {1, 2}, 7);
  line->AddPoint({-30, 40});
  line->AddPoint({50, 60});
  line->SetPenColor(gui::RGB(9, 8, 7));
  auto* gon = new TPGon(&scheme, {0, 0}, 8);
  gon->AddPoint({10, 0});
  gon->AddPoint({0, 10});
  for (const std::uint8_t format : {pstream::kFormatVersion, std::uint8_t{0}}) {
    pstream::omemstream os(format);
    pstream::writePtr(os, line);
    const std::size_t once = os.bytes().size();
    pstream::writePtr(os, line);
    EXPECT_EQ(os.bytes().size(), once + 5);  // the reference: "#" and the index
    pstream::writePtr(os, gon);

    pstream::imemstream is(os.bytes());
    TPLine* first = nullptr;
    TPLine* second = nullptr;
    TPGon* polygon = nullptr;
    pstream::readPtr(is, first);
    pstream::readPtr(is, second);
    pstream::readPtr(is, polygon);
    std::unique_ptr<TPLine> owner(first);
    std::unique_ptr<TPGon> gonOwner(polygon);
    ASSERT_TRUE(is.good()) << int(format);
    EXPECT_EQ(is.remaining(), 0u);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->Points(), line->Points());
    EXPECT_EQ(first->GetNumber(), 7);
    EXPECT_EQ(first->GetPenColor(), gui::RGB(9, 8, 7));
    EXPECT_EQ(first->Region(), line->Region());
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->Points(), gon->Points());
    EXPECT_TRUE(polygon->IsThatYou({2, 2}, nullptr));
  }
}

TEST(PolyLineStream, APointCountBeyondTheStreamFailsIt) {
  auto line = Line({{1, 1}, {2, 2}});
  pstream::omemstream os;
  pstream::writePtr(os, line.get());
  std::vector<std::uint8_t> bytes = os.bytes();
  // The count stands before the two points and the record's end.
  const std::size_t count = bytes.size() - 1 - 2 * 8 - 4;
  ASSERT_EQ(bytes[count], 2);
  for (const std::uint32_t hostile : {3u, 0x10000000u, 0xFFFFFFFFu}) {
    for (int i = 0; i < 4; ++i) bytes[count + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(hostile >> (8 * i));
    pstream::imemstream is(bytes);
    TPLine* read = nullptr;
    pstream::readPtr(is, read);
    EXPECT_EQ(read, nullptr) << hostile;
    EXPECT_FALSE(is.good()) << hostile;
  }
}

}  // namespace
}  // namespace corvane::draw
