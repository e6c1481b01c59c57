// The result box base and its connector, on a plain box that draws nothing
// itself.

#include "frontend/resultview/result_box.h"

#include <gtest/gtest.h>

#include "frontend/resultview/test_support.h"

namespace corvane::resultview {
namespace {

using testing::TFakeSystem;

class TTestBox : public TShowAResult {
 public:
  TTestBox(ovista::TCirraDoc* parent, int number, std::vector<int> codes, TLegend* legend)
      : ovista::TCirraDoc(parent, 3), TShowAResult(parent, number, static_cast<int>(codes.size()), legend) {
    Shown = std::move(codes);
  }
  void Draw(gui::TDC&, float, POINT, draw::TDrawingStatus*) override {}
  int ObjectKind() const override { return draw::ObjectKinds::PipeResultBox; }
};

TEST(ResultBox, IsHitAndSelectedOnlyWhenVisibleWithResultsShown) {
  TFakeSystem system;
  auto* box = new TTestBox(&system, 1, {303}, nullptr);
  // Half extents 50 by 20 about (100, 100), 2 more for the hit rectangle;
  // the connector runs from (100, 300) to the bottom edge's middle.
  box->Connection().SetRefPoint({100, 300});
  box->SetRefPoint({100, 100});
  ASSERT_EQ(box->Connection().GetPointOnResult(), (POINT{100, 120}));
  struct Case {
    bool visible, results;
    POINT point;
    bool hit, selected;
  };
  const Case cases[] = {
      {true, true, {100, 100}, true, true},    {true, true, {48, 78}, true, true},
      {true, true, {151, 121}, true, true},    {true, true, {152, 100}, false, true},
      {true, true, {100, 200}, false, true},  // on the connector: not the box
      {false, true, {100, 100}, false, false}, {true, false, {100, 100}, false, false},
      {false, false, {100, 100}, false, false},
  };
  for (const Case& c : cases) {
    if (c.visible) box->Show(); else box->Hide();
    box->Deselect();
    TCanvasStatus status;
    status.ResultsShown = c.results;
    EXPECT_EQ(box->IsThatYou(c.point, &status), c.hit) << c.visible << c.results << " " << c.point.x;
    EXPECT_EQ(box->Select(&status), c.selected) << c.visible << c.results;
    EXPECT_EQ(box->IsSelected(), c.selected);
  }
  // A window that is not a canvas shows no results.
  draw::TDrawingStatus plain;
  box->Show();
  EXPECT_FALSE(box->IsThatYou({100, 100}, &plain));
  // The region holds the box and the connector.
  EXPECT_EQ(box->Region(), (TRect{48, 78, 152, 302}));
}

TEST(ResultsConnection, TakesTheNearestCandidateAndTheFirstOfEquals) {
  struct Case {
    std::vector<POINT> candidates;
    int chosen;
  };
  const Case cases[] = {
      {{{10, 0}, {-10, 0}, {0, 10}, {0, -10}}, 0},  // all at 10: the first
      {{{30, 0}, {-20, 0}, {0, 20}, {0, -25}}, 1},  // (-20, 0) and (0, 20) tie: the earlier
      {{{30, 40}, {0, 60}, {3, 4}, {0, 5}}, 2},     // 5 and 5 again: the earlier
      {{{200000, 0}, {0, 150000}}, 0},              // none nearer than 100000: the first
      {{{200000, 0}, {0, 99999}}, 1},
  };
  for (const Case& c : cases) {
    TResultsConnection connector;
    EXPECT_EQ(connector.SetPointOnResult(c.candidates.data(), static_cast<int>(c.candidates.size())), c.chosen);
    EXPECT_EQ(connector.GetPointOnResult(), c.candidates[c.chosen]);
  }
}

TEST(ResultsConnection, DrawsOneLineOnlyWhenPainting) {
  TResultsConnection connector;
  connector.SetRefPoint({10, 20});
  const POINT candidate[] = {{-5, 7}};
  connector.SetPointOnResult(candidate, 1);
  connector.SetPenColor(gui::RGB(0, 0, 255));
  TCanvasStatus status;
  status.Painting = false;
  EXPECT_TRUE(testing::Recorded(connector, status).isEmpty());
  status.Painting = true;
  const QStringList lines = testing::Recorded(connector, status, 2.0f, {4, 6});
  ASSERT_EQ(lines.size(), 1);
  // (10, 20) and (-5, 7) at zoom 2 less the origin (4, 6).
  EXPECT_TRUE(lines[0].startsWith("Polyline (16,34) (-14,8)")) << lines[0].toStdString();
  // Solid, one pixel, in the pen colour (stored as 0x00BBGGRR).
  EXPECT_TRUE(lines[0].endsWith("pen 0 1 #ff0000")) << lines[0].toStdString();
  EXPECT_EQ(connector.Region(), (TRect{-7, 5, 12, 22}));
  EXPECT_EQ(connector.ObjectKind(), 341);
}

TEST(ResultBox, RegistersItsCodesButTheDefaultMarkerWithItsLegend) {
  TFakeSystem system;
  auto* legend = new TLegend(&system, {0, 0}, 10, 1);
  auto* box = new TTestBox(&system, 1, {-1, 303, -1}, legend);
  box->Show();
  EXPECT_EQ(legend->LineCodes(), std::vector<int>{303});
  ASSERT_EQ(legend->Symbols().Count(), 1u);
  EXPECT_EQ(legend->Symbols()[0]->useCount, 1);

  // A second box shows 303 and 305: one line per code, two uses of 303.
  auto* other = new TTestBox(&system, 2, {305, 303, -2}, legend);
  other->Show();
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{303, 305, -2}));
  mensa::TSymbol* pressure = legend->GetSymbolOf(303);
  EXPECT_EQ(pressure->useCount, 2);
  // Hiding one of the two keeps 303's line for the other.
  box->Hide();
  EXPECT_EQ(pressure->useCount, 1);
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{303, 305, -2}));
  other->Hide();
  EXPECT_TRUE(legend->LineCodes().empty());
  EXPECT_EQ(pressure->useCount, 0);
  other->Show();
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{305, 303, -2}));

  // Without a legend nothing is registered and nothing breaks.
  auto* lone = new TTestBox(&system, 3, {303}, nullptr);
  lone->Show();
  lone->Hide();
  EXPECT_EQ(pressure->useCount, 1);
}

TEST(ResultBox, ShowAndHideChangeTheDocumentOnlyWhenTheVisibilityChanges) {
  TFakeSystem system;
  auto* box = new TTestBox(&system, 1, {303}, nullptr);
  EXPECT_FALSE(box->IsVisible());
  box->Hide();
  EXPECT_FALSE(system.IsDirty());
  box->Show();
  EXPECT_TRUE(box->IsVisible());
  EXPECT_TRUE(system.IsDirty());
  system.SetClean();
  box->Show();
  EXPECT_FALSE(system.IsDirty());
  box->Hide();
  EXPECT_TRUE(system.IsDirty());
  system.SetClean();
  box->Hide();
  EXPECT_FALSE(system.IsDirty());
}

TEST(ResultBox, ACopyTakesPlaceCodesAndConnectorButNoResult) {
  TFakeSystem system;
  auto* box = new TTestBox(&system, 4, {303, 304}, nullptr);
  box->Connection().SetRefPoint({0, 0});
  box->SetRefPoint({100, 0});
  box->Show();
  box->SetResult(testing::Apparatus(12));
  ASSERT_NE(box->GetResult(), nullptr);
  auto* copy = new TTestBox(&system, 9, {}, nullptr);
  copy->Copy(*box);
  EXPECT_EQ(copy->GetResult(), nullptr);
  EXPECT_TRUE(copy->IsVisible());
  EXPECT_EQ(copy->GetNumber(), 4);
  EXPECT_EQ(copy->GetRefPoint(), (POINT{100, 0}));
  EXPECT_EQ(copy->ShownResults(), (std::vector<int>{303, 304}));
  EXPECT_EQ(copy->Connection().GetPointOnResult(), (POINT{50, 0}));
  // Moving the box moves the connector's end with it, not its start: at
  // (100, 100) the left edge's middle (50, 100) is nearest to (0, 0)
  // (111.8 against 128.1 for the top edge's).
  copy->Move({0, 100});
  EXPECT_EQ(copy->Connection().GetRefPoint(), (POINT{0, 0}));
  EXPECT_EQ(copy->Connection().GetPointOnResult(), (POINT{50, 100}));
}

}  // namespace
}  // namespace corvane::resultview
