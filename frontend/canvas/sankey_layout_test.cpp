#include <gtest/gtest.h>

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "frontend/canvas/sankey_layout.h"

namespace corvane::canvas {
namespace {

using document::TSankeyDiagram;

// A source (1) feeds a turbine (2) by pipe 7, 1000 kW; the turbine gives
// 600 kW of power and loses 100 kW, and 300 kW leave by pipe 8 to a sink
// (3).
TSankeyDiagram Plant() {
  TSankeyDiagram flows;
  flows.Connections = {{7, 1, 2, 1000, 1000, {}}, {8, 2, 3, 300, 300, {}}};
  flows.Boxes = {{.Number = 1, .Out = 1000, .Supplied = 1000},
                 {.Number = 2, .In = 1000, .Out = 300, .Loss = 100, .Delivered = 600},
                 {.Number = 3, .In = 300, .Delivered = 300}};
  return flows;
}

const TSankeyShape* Find(const std::vector<TSankeyShape>& shapes, TBandKind kind, int number) {
  for (const TSankeyShape& s : shapes)
    if (s.Kind == kind && (kind == TBandKind::Pipe ? s.Pipe : s.Box) == number) return &s;
  return nullptr;
}

TEST(SankeyLayout, BandsAreAsWideAsTheirFlowsAndStackDownTheSides) {
  const TSankeyLayout layout(Plant());
  ASSERT_DOUBLE_EQ(layout.UnitsPerKW(), TSankeyLayout::LargestBand / 1000);
  const std::map<int, TBoxPlace> boxes{{1, {{0, 0}, 340}}, {2, {{400, 100}, 340}}, {3, {{800, 0}, 100}}};
  const std::vector<TSankeyShape> shapes = layout.Shapes(boxes);
  ASSERT_EQ(shapes.size(), 6u);

  const TSankeyShape* pipe7 = Find(shapes, TBandKind::Pipe, 7);
  ASSERT_NE(pipe7, nullptr);
  EXPECT_DOUBLE_EQ(pipe7->StartWidth, 160);
  EXPECT_DOUBLE_EQ(pipe7->EndWidth, 160);
  // Out of box 1's right side under its top room; into box 2's left side.
  EXPECT_EQ(pipe7->Start, QPointF(20, -170 + 20));
  EXPECT_EQ(pipe7->End, QPointF(380, 100 - 170 + 20));
  // Box 2's right side: pipe 8, then the power, then the loss.
  const TSankeyShape* pipe8 = Find(shapes, TBandKind::Pipe, 8);
  const TSankeyShape* power = Find(shapes, TBandKind::Delivered, 2);
  const TSankeyShape* loss = Find(shapes, TBandKind::Loss, 2);
  ASSERT_TRUE(pipe8 && power && loss);
  EXPECT_DOUBLE_EQ(pipe8->Start.y(), -50);
  EXPECT_DOUBLE_EQ(power->Start.y(), -50 + 48);
  EXPECT_DOUBLE_EQ(loss->Start.y(), -50 + 48 + 96);
  EXPECT_DOUBLE_EQ(loss->StartWidth, 16);
  // The supply enters box 1 on the left, the sink's delivery leaves box 3.
  EXPECT_DOUBLE_EQ(Find(shapes, TBandKind::Supplied, 1)->StartWidth, 160);
  EXPECT_DOUBLE_EQ(Find(shapes, TBandKind::Delivered, 3)->StartWidth, 48);
}

// A combustor (1) takes in fuel from source 11 (800 kW) and air from
// source 12 (200 kW), gives 600 kW by pipe 7 to a boiler (2), loses 250
// kW and lets 150 kW of flue gas leave, lost, to sink 13; the boiler's
// cooling water enters from source 14 with negative exergy, lost (50 kW).
// Each stream is a band of its own, in the order of its flows, as wide as
// its figure, labelled by its sink or source and how it crosses there;
// a flow of netted streams (the energy diagram's) by its kind alone.
TEST(SankeyLayout, EveryStreamAcrossTheBorderIsABandOfItsOwn) {
  using document::TBorderKind;
  TSankeyDiagram flows;
  flows.Connections = {{7, 1, 2, 600, 600, {}}};
  flows.Boxes = {{.Number = 1, .Out = 600, .Loss = 250}, {.Number = 2, .In = 600, .Delivered = 550}};
  flows.Boxes[0].Border = {{TBorderKind::Entering, 800, "11"},
                           {TBorderKind::Entering, 200, "12"},
                           {TBorderKind::LostLeaving, 150, "13"}};
  flows.Boxes[1].Border = {{TBorderKind::LostLeaving, 50, "14"}};
  const TSankeyLayout layout(flows);
  ASSERT_DOUBLE_EQ(layout.UnitsPerKW(), TSankeyLayout::LargestBand / 1000);
  const std::vector<TSankeyShape> shapes = layout.Shapes({{1, {{0, 0}, 200}}, {2, {{400, 0}, 200}}});
  struct Case {
    int box;
    const char* crossing;
    TBandKind kind;
    double top, width;
    const char* text;
  };
  // Box 1's left side from its top room down, fuel then air; its right
  // side pipe 7 (96 units), then the flue gas, then its loss.
  const Case cases[] = {{1, "11", TBandKind::Entering, -80, 128, "11 entering: 800 kW"},
                        {1, "12", TBandKind::Entering, -80 + 128, 32, "12 entering: 200 kW"},
                        {1, "13", TBandKind::LostLeaving, -80 + 96, 24, "13 lost leaving: 150 kW"},
                        {2, "14", TBandKind::LostLeaving, -80 + 88, 8, "14 lost leaving: 50 kW"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto band = std::ranges::find_if(
        shapes, [&](const TSankeyShape& s) { return s.Box == c.box && s.Crossing == c.crossing; });
    ASSERT_NE(band, shapes.end());
    EXPECT_EQ(band->Kind, c.kind);
    EXPECT_DOUBLE_EQ(band->Start.y(), c.top);
    EXPECT_DOUBLE_EQ(band->StartWidth, c.width);
    EXPECT_EQ(band->Text, c.text);
  }
  EXPECT_DOUBLE_EQ(Find(shapes, TBandKind::Loss, 1)->Start.y(), -80 + 96 + 24);
  EXPECT_EQ(std::ranges::count(shapes, TBandKind::Entering, &TSankeyShape::Kind), 2);

  // Netted, the two streams are one band named by its kind.
  flows.Boxes[0].Border = {};
  for (const float value : {800.0f, 200.0f}) flows.Boxes[0].Add({TBorderKind::Entering, value, {}});
  flows.Boxes[0].Add({TBorderKind::LostLeaving, 150, {}});
  const std::vector<TSankeyShape> netted =
      TSankeyLayout(flows).Shapes({{1, {{0, 0}, 200}}, {2, {{400, 0}, 200}}});
  ASSERT_EQ(std::ranges::count(netted, TBandKind::Entering, &TSankeyShape::Kind), 1);
  EXPECT_DOUBLE_EQ(Find(netted, TBandKind::Entering, 1)->StartWidth, 160);
  EXPECT_EQ(Find(netted, TBandKind::Entering, 1)->Text, "entering the plant: 1000 kW");
}

TEST(SankeyLayout, BandsFollowTheirBoxesAndLeaveOutThoseWithout) {
  const TSankeyLayout layout(Plant());
  std::map<int, TBoxPlace> boxes{{1, {{0, 0}, 340}}, {2, {{400, 100}, 340}}};
  const TSankeyShape before = *Find(layout.Shapes(boxes), TBandKind::Pipe, 7);
  boxes[2].Centre += QPointF(50, -30);
  const std::vector<TSankeyShape> after = layout.Shapes(boxes);
  const TSankeyShape* moved = Find(after, TBandKind::Pipe, 7);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->Start, before.Start);
  EXPECT_EQ(moved->End, before.End + QPointF(50, -30));
  EXPECT_EQ(moved->Outline.front(), before.Outline.front());
  // Pipe 8 has no box at its end.
  EXPECT_EQ(Find(after, TBandKind::Pipe, 8), nullptr);
  EXPECT_TRUE(TSankeyLayout(TSankeyDiagram{}).Shapes(boxes).empty());
}

// Many flows at one box: each label stands where nothing covers it, and
// one that had room keeps the place it wanted.
TEST(SankeyLayout, NoLabelCoversAnother) {
  TSankeyDiagram flows;
  flows.Boxes = {{.Number = 1, .Out = 0}, {.Number = 2}};
  for (int pipe = 1; pipe <= 12; ++pipe) {
    flows.Connections.push_back({pipe, 1, 2, 10.0f * pipe, 10.0f * pipe, {}});
    flows.Boxes[0].Out += 10.0f * pipe;
    flows.Boxes[1].In += 10.0f * pipe;
  }
  flows.Boxes[0].Supplied = flows.Boxes[0].Out;
  flows.Boxes[1].Loss = 1;
  flows.Boxes[1].Delivered = flows.Boxes[1].In - 1;
  const TSankeyLayout layout(flows);
  // Boxes close together crowd their bands' labels.
  const std::map<int, TBoxPlace> boxes{{1, {{0, 0}, 340}}, {2, {{120, 0}, 340}}};
  for (const bool measured : {false, true}) {
    SCOPED_TRACE(measured);
    const std::vector<TSankeyShape> shapes =
        measured ? layout.Shapes(boxes, [](const std::string& text) { return QSizeF(7.0 * text.size(), 12); })
                 : layout.Shapes(boxes);
    ASSERT_EQ(shapes.size(), 15u);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      EXPECT_FALSE(shapes[i].Text.empty());
      EXPECT_GT(shapes[i].LabelRect.width(), 0);
      for (std::size_t j = i + 1; j < shapes.size(); ++j)
        EXPECT_FALSE(LabelsOverlap(shapes[i].LabelRect, shapes[j].LabelRect)) << shapes[i].Text << " / " << shapes[j].Text;
    }
    EXPECT_EQ(Find(shapes, TBandKind::Pipe, 12)->Text, "12: 120 kW");
  }
  EXPECT_FALSE(LabelsOverlap({0, 0, 10, 10}, {10, 0, 10, 10}));  // touching
  EXPECT_TRUE(LabelsOverlap({0, 0, 10, 10}, {9, 9, 10, 10}));
}

// Three boxes in a row, the middle one in the straight way of pipe 7 from
// the first to the last, and a box at the far left that pipe 8 goes back
// to, past the other three: each band goes round every box it neither
// leaves nor enters, whichever way the box in the way stands, still
// leaving and entering its own boxes where a curve would, and its label
// stands on its band.
TEST(SankeyLayout, ABandGoesRoundTheBoxesInItsWay) {
  TSankeyDiagram flows;
  flows.Connections = {{7, 1, 3, 400, 400, {}}, {8, 3, 4, 100, 100, {}}, {9, 1, 2, 100, 100, {}}};
  flows.Boxes = {{.Number = 1, .Out = 500, .Supplied = 500},
                 {.Number = 2, .In = 100, .Delivered = 100},
                 {.Number = 3, .In = 400, .Out = 100, .Delivered = 300},
                 {.Number = 4, .In = 100, .Delivered = 100}};
  const TSankeyLayout layout(flows);
  for (const double middle : {-60.0, 0.0, 90.0}) {
    SCOPED_TRACE(middle);
    const std::map<int, TBoxPlace> boxes{
        {1, {{0, 0}, 200}}, {2, {{200, middle}, 100}}, {3, {{400, 0}, 200}}, {4, {{-200, 0}, 100}}};
    const std::vector<TSankeyShape> shapes = layout.Shapes(boxes);
    for (const int pipe : {7, 8}) {
      const TSankeyShape* band = Find(shapes, TBandKind::Pipe, pipe);
      ASSERT_NE(band, nullptr);
      QPainterPath figure;
      figure.addPolygon(QPolygonF(QList<QPointF>(band->Outline.begin(), band->Outline.end())));
      for (const auto& [number, box] : boxes) {
        if (number == band->From || number == band->To) continue;
        const QRectF drawn(box.Centre - QPointF(20, box.Height / 2.0), QSizeF(40, box.Height));
        EXPECT_FALSE(figure.intersects(drawn)) << pipe << " over box " << number;
      }
      EXPECT_EQ(band->Outline.front(), band->Start);
      EXPECT_TRUE(std::ranges::any_of(band->Outline, [&](QPointF p) { return p == band->End; })) << pipe;
      EXPECT_TRUE(figure.contains(band->LabelRect)) << pipe;
    }
  }
}

// A box turned by a quarter takes its sides along (as a symbol turns,
// (x, y) to (y, -x)): its supply comes in from below, and a band leaving
// it starts on its turned right side, above it.
TEST(SankeyLayout, ATurnedBoxTurnsItsSides) {
  const TSankeyLayout layout(Plant());
  const std::map<int, TBoxPlace> boxes{{1, {{0, 0}, 340, 90}}, {2, {{400, 100}, 340}}};
  const std::vector<TSankeyShape> shapes = layout.Shapes(boxes);
  const TSankeyShape* supply = Find(shapes, TBandKind::Supplied, 1);
  ASSERT_NE(supply, nullptr);
  // Upright it would run from (-80, -150) to (-20, -150).
  EXPECT_EQ(supply->Start, QPointF(-150, 80));
  EXPECT_EQ(supply->End, QPointF(-150, 20));
  const TSankeyShape* pipe7 = Find(shapes, TBandKind::Pipe, 7);
  ASSERT_NE(pipe7, nullptr);
  EXPECT_EQ(pipe7->Start, QPointF(-150, -20));
  EXPECT_EQ(pipe7->End, QPointF(380, 100 - 170 + 20));
}

// Box 1 feeds box 3 below it (pipe 5, listed first) and box 2 above it
// (pipe 6); both feed box 4, 2 by pipe 7 (listed first) and 3 by pipe 8.
// At each side the bands stack in the order their other ends stand, from
// the top down, whatever order the results list them in, so that the two
// pairs do not cross: at box 1's right side pipe 6 (to the upper box) above
// pipe 5, at box 4's left side pipe 7 (from the upper box) above pipe 8.
TEST(SankeyLayout, BandsStackAtABoxSideInTheOrderOfTheirOtherEnds) {
  TSankeyDiagram flows;
  flows.Connections = {{5, 1, 3, 100, 100, {}}, {6, 1, 2, 100, 100, {}}, {7, 2, 4, 100, 100, {}}, {8, 3, 4, 100, 100, {}}};
  flows.Boxes = {{.Number = 1, .Out = 200, .Supplied = 200},
                 {.Number = 2, .In = 100, .Out = 100},
                 {.Number = 3, .In = 100, .Out = 100},
                 {.Number = 4, .In = 200, .Delivered = 200}};
  const TSankeyLayout layout(flows);
  const std::map<int, TBoxPlace> boxes{
      {1, {{0, 0}, 200}}, {2, {{200, -200}, 100}}, {3, {{200, 200}, 100}}, {4, {{400, 0}, 200}}};
  const std::vector<TSankeyShape> shapes = layout.Shapes(boxes);
  const TSankeyShape *five = Find(shapes, TBandKind::Pipe, 5), *six = Find(shapes, TBandKind::Pipe, 6);
  const TSankeyShape *seven = Find(shapes, TBandKind::Pipe, 7), *eight = Find(shapes, TBandKind::Pipe, 8);
  ASSERT_TRUE(five && six && seven && eight);
  // 200 kW fill 160 units: each band is 80 wide, from 20 below the top.
  EXPECT_EQ(six->Start, QPointF(20, -100 + 20));
  EXPECT_EQ(five->Start, QPointF(20, -100 + 20 + 80));
  EXPECT_EQ(seven->End, QPointF(380, -100 + 20));
  EXPECT_EQ(eight->End, QPointF(380, -100 + 20 + 80));
}

// The power, the supply, a thin pipe beside a wide one and a loss small
// enough to be drawn as a thin line, at boxes standing each way, their
// labels measured: no band runs through a label (a label may stand wholly
// on one), every label stands within a line of its own band, and the small
// loss's line stops at its label's edge, a gap of 1 short of it; but where
// that place lies on another band (turned half round, the box's loss
// points into pipe 7's band), which it would read as its own, the label
// stands off the bands, joined to its line by a leader.
TEST(SankeyLayout, NoBandRunsThroughALabelAndEachStandsBesideItsOwn) {
  TSankeyDiagram flows = Plant();
  flows.Connections.push_back({9, 1, 2, 5, 5, {}});
  flows.Boxes[1].Loss = 5;
  const TSankeyLayout layout(flows);
  constexpr double line = 19;
  const auto measure = [](const std::string& text) { return QSizeF(7.0 * static_cast<double>(text.size()), line); };
  for (const int angle : {0, 90, 180, 270}) {
    SCOPED_TRACE(angle);
    const std::map<int, TBoxPlace> boxes{{1, {{0, 0}, 340, angle}}, {2, {{400, 100}, 340, angle}}};
    const std::vector<TSankeyShape> shapes = layout.Shapes(boxes, measure);
    ASSERT_EQ(shapes.size(), 5u);  // pipes 7 and 9, box 1's supply, box 2's power and loss
    const TSankeyShape* loss = Find(shapes, TBandKind::Loss, 2);
    ASSERT_NE(loss, nullptr);
    for (const TSankeyShape& band : shapes) {
      if (&band != loss || angle != 180) {
        EXPECT_LE(LabelDistance(band), line) << band.Text;
      }
      for (const TSankeyShape& shape : shapes)
        EXPECT_FALSE(RunsThrough(band, shape.LabelRect)) << band.Text << " through " << shape.Text;
    }
    if (angle != 180) {
      EXPECT_TRUE(loss->Leader.isNull());
      EXPECT_NEAR(LabelDistance(*loss), 1, 1e-6);
      continue;
    }
    // The leader from the label's edge to the loss's line, the label on
    // no other band.
    ASSERT_FALSE(loss->Leader.isNull());
    const QRectF from = loss->LabelRect.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    const QRectF inside = loss->LabelRect.adjusted(1e-6, 1e-6, -1e-6, -1e-6);
    EXPECT_TRUE(from.contains(loss->Leader.p1()) && !inside.contains(loss->Leader.p1()));
    TSankeyShape end = *loss;
    end.LabelRect = QRectF(loss->Leader.p2(), QSizeF(0, 0));
    EXPECT_NEAR(LabelDistance(end), 0, 1e-6);
    for (const TSankeyShape& other : shapes) {
      QPainterPath figure;
      figure.addPolygon(QPolygonF(QList<QPointF>(other.Outline.begin(), other.Outline.end())));
      EXPECT_TRUE(&other == loss || !figure.contains(loss->LabelRect.center())) << other.Text;
    }
  }
}

// Pipe 7 loses 400 of its 1000 kW on its way (a throttled drain's exergy):
// the band leaves box 1 1000 kW wide, the loss leaves it at its middle as
// a band of its own, and what reaches box 2 runs on 600 kW wide, its label
// saying so; box 1 gives off as much as is drawn out of it.
TEST(SankeyLayout, WhatAPipeLosesOnItsWayLeavesItsBandAsALossOfItsOwn) {
  TSankeyDiagram flows = Plant();
  flows.Connections[0].End = 600;
  flows.Boxes[1].In = 600;
  flows.Boxes[1].Delivered = 200;
  const TSankeyLayout layout(flows);
  const std::vector<TSankeyShape> shapes = layout.Shapes({{1, {{0, 0}, 340}}, {2, {{400, 100}, 340}}});
  const TSankeyShape* pipe = Find(shapes, TBandKind::Pipe, 7);
  const auto loss = std::ranges::find_if(shapes, [](const TSankeyShape& s) { return s.Kind == TBandKind::Loss && s.Pipe == 7; });
  ASSERT_NE(pipe, nullptr);
  ASSERT_NE(loss, shapes.end());
  EXPECT_EQ(pipe->Text, "7: 600 kW");
  EXPECT_EQ(loss->Text, "loss: 400 kW");
  EXPECT_EQ(std::pair(loss->From, loss->To), std::pair(1, 2));
  EXPECT_DOUBLE_EQ(pipe->StartWidth, 160);
  EXPECT_DOUBLE_EQ(pipe->EndWidth, 96);
  EXPECT_DOUBLE_EQ(loss->StartWidth, 64);
  // The loss starts at the band's middle, between its boxes, and ends in
  // an arrow pointing at its label, within a line of it (9 units).
  ASSERT_EQ(loss->Outline.size(), 5u);
  EXPECT_GT(loss->Outline.front().x(), 100);
  EXPECT_LT(loss->Outline.front().x(), 300);
  EXPECT_LT(LabelDistance(*loss), 9);
  // Out of box 1: what reaches box 2 and what is lost on the way.
  EXPECT_FLOAT_EQ(pipe->Value + loss->Value, 1000);
}

// A flow the labels' digits would print as 0 has no band and no label; one
// below 10 kW prints its tenths.
TEST(SankeyLayout, AFlowOfNoneHasNoBandAndASmallOneItsTenths) {
  TSankeyDiagram flows = Plant();
  flows.Connections.push_back({9, 1, 2, 0.01f, 0.01f, {}});
  flows.Boxes[0].Supplied = 0.02f;
  flows.Boxes[1].Loss = 0.33f;
  const TSankeyLayout layout(flows);
  const std::vector<TSankeyShape> shapes = layout.Shapes({{1, {{0, 0}, 340}}, {2, {{400, 100}, 340}}});
  EXPECT_EQ(Find(shapes, TBandKind::Pipe, 9), nullptr);
  EXPECT_EQ(Find(shapes, TBandKind::Supplied, 1), nullptr);
  ASSERT_NE(Find(shapes, TBandKind::Loss, 2), nullptr);
  EXPECT_EQ(Find(shapes, TBandKind::Loss, 2)->Text, "loss: 0.3 kW");
  EXPECT_EQ(Find(shapes, TBandKind::Pipe, 7)->Text, "7: 1000 kW");
}

// New boxes keep the scheme's order: apparatus that stand above one
// another there (within the column snap) share a column, top to bottom;
// the columns follow left to right; no two boxes, each as high as its
// larger side, come closer than the row gap.
TEST(SankeyLayout, NewBoxesStandInTheSchemesColumnsClearOfEachOther) {
  const TSankeyLayout layout(Plant());
  // The sink stands a little left of the turbine and below it on the
  // scheme, the source far left.
  const std::map<int, QPointF> scheme{{1, {0, 500}}, {2, {400, 100}}, {3, {350, 300}}};
  const std::map<int, QPointF> places = layout.Arrange(scheme);
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places.at(1).x(), 0);
  EXPECT_EQ(places.at(2).x(), TSankeyLayout::ColumnPitch);
  EXPECT_EQ(places.at(3).x(), TSankeyLayout::ColumnPitch);
  // Turbine 2: 1000 kW in, the largest, 160 units and its margins.
  EXPECT_DOUBLE_EQ(layout.BoxHeight(2), 160 + 2 * TSankeyLayout::BoxMargin);
  EXPECT_DOUBLE_EQ(places.at(3).y() - layout.BoxHeight(3) / 2,
                   places.at(2).y() + layout.BoxHeight(2) / 2 + TSankeyLayout::RowGap);
}

}  // namespace
}  // namespace corvane::canvas
