#include <gtest/gtest.h>

#include "frontend/apparatus/combustor.h"
#include "frontend/apparatus/cycle_stack.h"
#include "frontend/apparatus/gasifier.h"
#include "frontend/apparatus/generator.h"
#include "frontend/apparatus/heat_sink.h"
#include "frontend/apparatus/heatexchanger.h"
#include "frontend/apparatus/junction.h"
#include "frontend/apparatus/moisture_separator.h"
#include "frontend/apparatus/pump.h"
#include "frontend/apparatus/reactor.h"
#include "frontend/apparatus/saturator.h"
#include "frontend/apparatus/scrubber.h"
#include "frontend/apparatus/separator.h"
#include "frontend/apparatus/sink_source.h"
#include "frontend/apparatus/test_support.h"
#include "frontend/apparatus/valve.h"
#include "frontend/resultview/canvas_status.h"

namespace corvane::apparatus::flow_draw_test {
namespace {

using namespace testing;

// The figures of a draw without pens, brushes and fonts: each line up to
// its first ';' (and an arc without its computed angles).
QStringList Figures(TApparatus& a, resultview::TCanvasStatus& status, float scale = 1.0f) {
  QStringList figures;
  for (const QString& line : resultview::testing::Recorded(a, status, scale)) {
    QString figure = line.section(QLatin1Char(';'), 0, 0);
    if (figure.startsWith(QStringLiteral("Arc"))) figure = figure.section(QLatin1Char(':'), 0, 0);
    figures << figure;
  }
  return figures;
}

// Every symbol at (100, 100), scale 1, without its number; the turned
// points worked out by hand, a quarter turn taking (x, y) to (y, -x).
TEST(FlowSymbols, EachKindDrawsItsSymbolAtZeroAndNinetyDegrees) {
  struct Case {
    TMake make;
    int angle;
    QStringList figures;
  };
  const Case cases[] = {
      {&Make<THeatexchanger>, 0,
       {"Rectangle (80,80,121,121)", "Polyline (100,80) (100,90) (86,100) (114,100) (100,110) (100,120)",
        "Text \"H\" at (110,105) left|top"}},
      {&Make<THeatexchanger>, 90,
       {"Rectangle (80,80,121,121)", "Polyline (80,100) (90,100) (100,114) (100,86) (110,100) (120,100)",
        "Text \"H\" at (110,105) left|top"}},
      {&Make<TPump>, 0,
       {"Ellipse (85,85,116,116)", "Polyline (85,100) (115,100)", "Polyline (100,85) (85,100) (100,115)"}},
      {&Make<TPump>, 90,
       {"Ellipse (85,85,116,116)", "Polyline (100,115) (100,85)", "Polyline (85,100) (100,115) (115,100)"}},
      {&Make<TJunction>, 0, {"Ellipse (90,90,110,110)"}},
      {&Make<TJunction>, 90, {"Ellipse (90,90,110,110)"}},
      {&Make<TMoistureSeparator>, 0,
       {"Polygon (100,135) (85,115) (85,65) (115,65) (115,115)", "Polyline (100,125) (100,100)",
        "Polyline (85,80) (93,80) (100,70) (100,88) (107,80) (115,80)"}},
      {&Make<TMoistureSeparator>, 90,
       {"Polygon (135,100) (115,115) (65,115) (65,85) (115,85)", "Polyline (125,100) (100,100)",
        "Polyline (80,115) (80,107) (70,100) (88,100) (80,93) (80,85)"}},
      {&Make<TSinkSource>, 0, {"Ellipse (85,85,115,115)"}},
      {&Make<TSinkSource>, 90, {"Ellipse (85,85,115,115)"}},
      {&Make<THeatSink>, 0, {"Ellipse (85,85,115,115)", "Ellipse (90,90,110,110)", "Polyline (93,93) (107,107)"}},
      {&Make<THeatSink>, 90, {"Ellipse (85,85,115,115)", "Ellipse (90,90,110,110)", "Polyline (93,93) (107,107)"}},
      {&Make<TCombustor3>, 0,
       {"Rectangle (80,80,120,120)", "Ellipse (90,90,110,110)", "Polyline (93,93) (107,107)",
        "Polyline (93,107) (107,93)"}},
      {&Make<TCombustor3>, 90,
       {"Rectangle (80,80,120,120)", "Ellipse (90,90,110,110)", "Polyline (93,93) (107,107)",
        "Polyline (93,107) (107,93)"}},
      {&Make<TCycleStack>, 0,
       {"Ellipse (109,61,129,73)", "Ellipse (97,66,118,76)", "Ellipse (92,72,109,82)", "Rectangle (112,67,118,71)",
        "Rectangle (100,72,107,75)", "Polygon (110,80) (115,120) (85,120) (90,80)"}},
      {&Make<TCycleStack>, 90,
       {"Ellipse (61,71,73,91)", "Ellipse (66,82,76,103)", "Ellipse (72,91,82,108)", "Rectangle (67,82,71,88)",
        "Rectangle (72,93,75,100)", "Polygon (80,90) (120,85) (120,115) (80,110)"}},
      {&Make<TValve>, 0,
       {"Polygon (100,100) (120,110) (120,90)", "Polygon (100,100) (80,110) (80,90)", "Polyline (100,100) (100,80)",
        "Polyline (90,80) (110,80)"}},
      {&Make<TValve>, 90,
       {"Polygon (100,100) (110,80) (90,80)", "Polygon (100,100) (110,120) (90,120)", "Polyline (100,100) (80,100)",
        "Polyline (80,110) (80,90)"}},
      {&Make<TGenerator>, 0,
       {"Ellipse (80,80,120,120)", "Arc (94,109,100,115) from (100,112) to (94,112)",
        "Arc (100,109,106,115) from (100,112) to (106,112)", "Polyline (106,85) (97,85)",
        "Arc (94,85,100,91) from (97,85) to (94,88)", "Polyline (94,88) (94,100)",
        "Arc (94,97,100,103) from (94,100) to (97,103)", "Polyline (97,103) (106,103) (106,95) (102,95)"}},
      {&Make<TGenerator>, 90,
       {"Ellipse (80,80,120,120)", "Arc (109,100,115,106) from (112,100) to (112,106)",
        "Arc (109,94,115,100) from (112,100) to (112,94)", "Polyline (85,94) (85,103)",
        "Arc (85,100,91,106) from (85,103) to (88,106)", "Polyline (88,106) (100,106)",
        "Arc (97,100,103,106) from (100,106) to (103,103)", "Polyline (103,103) (103,94) (95,94) (95,98)"}},
  };
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    TApparatus* a = c.make(system.Canvas, {100, 100}, 7);
    a->SetAngle(c.angle);
    resultview::TCanvasStatus status;
    status.NumbersShown = false;
    EXPECT_EQ(Figures(*a, status), c.figures) << a->ClassName() << ' ' << c.angle;
  }
}

TEST(FlowSymbols, NumbersStandWhereTheSymbolLeavesRoom) {
  struct Case {
    TMake make;
    int number;
    int angle;
    const char* text;  // the number's line; empty: no number drawn
    bool suppressed = false;
    float scale = 1.0f;
  };
  const Case cases[] = {
      // The pump moves a three-digit number 5 left of (0, 2) at 0 and 5
      // right at 180; other angles move it down.
      {&Make<TPump>, 150, 0, "Text \"150\" at (95,102) center|bottom"},
      {&Make<TPump>, 99, 0, "Text \"99\" at (100,102) center|bottom"},
      {&Make<TPump>, 150, 90, "Text \"150\" at (100,111) center|bottom"},
      {&Make<TPump>, 150, 180, "Text \"150\" at (105,102) center|bottom"},
      {&Make<TPump>, 99, 180, "Text \"99\" at (100,102) center|bottom"},
      {&Make<TPump>, 150, 270, "Text \"150\" at (100,104) center|bottom"},
      {&Make<TPump>, 150, 0, "", true},
      {&Make<TPump>, 150, 0, "", false, 0.4f},
      // The valve's number at the turned (0, -25), aligned away from the
      // symbol.
      {&Make<TValve>, 3, 0, "Text \"3\" at (100,75) center|bottom"},
      {&Make<TValve>, 3, 90, "Text \"3\" at (75,100) right|baseline"},
      {&Make<TValve>, 3, 180, "Text \"3\" at (100,125) center|top"},
      {&Make<TValve>, 3, 270, "Text \"3\" at (125,100) left|baseline"},
      {&Make<THeatexchanger>, 4, 90, "Text \"4\" at (83,81) left|top"},
      {&Make<THeatexchanger>, 4, 0, "", true},
      {&Make<TJunction>, 5, 0, "Text \"5\" at (100,93) center|top"},
      {&Make<TJunction>, 5, 0, "", true},
      {&Make<TMoistureSeparator>, 6, 90, "Text \"6\" at (105,95) center|baseline"},
      {&Make<TMoistureSeparator>, 6, 270, "Text \"6\" at (95,95) center|baseline", true},
      {&Make<TSinkSource>, 8, 0, "Text \"8\" at (100,102) center|baseline"},
      {&Make<THeatSink>, 9, 0, "Text \"9\" at (89,89) right|bottom", true},
      {&Make<TCycleStack>, 10, 90, "Text \"10\" at (100,103) center|baseline", true},
  };
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    TApparatus* a = c.make(system.Canvas, {100, 100}, c.number);
    a->SetAngle(c.angle);
    resultview::TCanvasStatus status;
    status.NumbersSuppressed = c.suppressed;
    QStringList numbers;
    for (const QString& figure : Figures(*a, status, c.scale))
      if (figure.startsWith(QStringLiteral("Text \"")) && !figure.startsWith(QStringLiteral("Text \"H\"")))
        numbers << figure;
    EXPECT_EQ(numbers, c.text[0] ? QStringList{c.text} : QStringList{})
        << a->ClassName() << ' ' << c.number << ' ' << c.angle;
  }
}

TEST(FlowSymbols, ASinkSourceDrawsNothingWhileNumbersAreHidden) {
  TFakeEnergySystem system;
  TApparatus* a = NewApparatus<TSinkSource>(system.Canvas, {100, 100}, 1);
  resultview::TCanvasStatus status;
  status.NumbersSuppressed = true;
  status.ConnectionPointsShown = true;
  EXPECT_TRUE(resultview::testing::Recorded(*a, status).isEmpty());
  // The heat sink, its subclass, draws on.
  TApparatus* sink = NewApparatus<THeatSink>(system.Canvas, {100, 100}, 2);
  EXPECT_FALSE(resultview::testing::Recorded(*sink, status).isEmpty());
}

TEST(FlowSymbols, TheGeneratorsLetterIsDrawnTwiceAsWideAsItsOutline) {
  struct Case {
    float scale;
    int outline;
    int letter;
  };
  const Case cases[] = {{0.5f, 0, 1}, {1.0f, 1, 2}, {1.5f, 1, 3}, {2.0f, 2, 4}};
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    TApparatus* g = NewApparatus<TGenerator>(system.Canvas, {100, 100}, -1);
    resultview::TCanvasStatus status;
    const QStringList lines = resultview::testing::Recorded(*g, status, c.scale);
    ASSERT_EQ(lines.size(), 8) << c.scale;
    for (int i = 0; i < 8; ++i) {
      const int width = i < 3 ? c.outline : c.letter;
      EXPECT_TRUE(lines[i].contains(QStringLiteral("; pen 0 %1 ").arg(width))) << c.scale << ' ' << lines[i].toStdString();
    }
  }
}

TEST(FlowSymbols, ConnectionPointsAreDrawnWhenTheCanvasShowsThem) {
  TFakeEnergySystem system;
  TApparatus* a = NewApparatus<TValve>(system.Canvas, {100, 100}, 1);
  resultview::TCanvasStatus status;
  status.NumbersShown = false;
  const qsizetype plain = Figures(*a, status).size();
  status.ConnectionPointsShown = true;
  // Three inlets and three outlets, a small circle each.
  EXPECT_EQ(Figures(*a, status).size(), plain + 6);
}

TEST(FlowHits, SomeKindsArePickedOnlyNearTheirMiddleWhileSelecting) {
  struct Case {
    TMake make;
    int dx;
    draw::TDrawMode mode;
    bool hit;
  };
  constexpr auto selecting = draw::TDrawMode::Selecting;
  constexpr auto drawing = draw::TDrawMode::Drawing;
  const Case cases[] = {
      {&Make<TPump>, 14, selecting, true},          {&Make<TPump>, 16, selecting, false},
      {&Make<TPump>, -15, selecting, true},         {&Make<TPump>, 16, drawing, true},
      // While drawing, the region's right edge is in: a click aimed at the
      // inlet 15 out snaps onto it.
      {&Make<TPump>, 20, drawing, true},            {&Make<TPump>, 21, drawing, false},
      {&Make<TSinkSource>, 14, selecting, true},
      {&Make<TSinkSource>, 17, selecting, false},   {&Make<TSinkSource>, 19, drawing, true},
      {&Make<THeatSink>, -24, selecting, true},     {&Make<THeatSink>, -36, selecting, false},
      {&Make<THeatexchanger>, 19, selecting, true}, {&Make<THeatexchanger>, 20, selecting, false},
      {&Make<THeatexchanger>, 29, drawing, true},   {&Make<TJunction>, 9, selecting, true},
      {&Make<TJunction>, 10, selecting, false},     {&Make<TGenerator>, 29, drawing, true},
  };
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    TApparatus* a = c.make(system.Canvas, {100, 100}, 1);
    resultview::TCanvasStatus status;
    status.Mode = c.mode;
    EXPECT_EQ(a->IsThatYou({100 + c.dx, 100}, &status), c.hit) << a->ClassName() << ' ' << c.dx;
  }
}

TEST(FlowHits, TheRegionsTurnWithTheirSymbols) {
  struct Case {
    TMake make;
    int angle;
    TRect region;
  };
  const Case cases[] = {
      {&Make<TMoistureSeparator>, 0, {80, 60, 120, 140}}, {&Make<TMoistureSeparator>, 90, {60, 80, 140, 120}},
      {&Make<TValve>, 0, {70, 50, 130, 120}},             {&Make<TValve>, 90, {50, 70, 120, 130}},
      {&Make<TCycleStack>, 0, {80, 60, 130, 125}},        {&Make<TCycleStack>, 180, {70, 75, 120, 140}},
      {&Make<THeatSink>, 90, {60, 70, 120, 120}},         {&Make<TGenerator>, 90, {70, 70, 130, 130}},
      {&Make<TCombustor3>, 90, {70, 70, 130, 130}},
      {&Make<TGasifier2>, 0, {30, 70, 170, 130}},         {&Make<TGasifier2>, 90, {70, 30, 130, 170}},
      // The reactor's symbol never turns, nor its region.
      {&Make<TReactor>, 90, {70, 70, 130, 130}},          {&Make<TSaturator>, 90, {60, 80, 140, 120}},
      {&Make<TScrubber>, 0, {70, 60, 130, 140}},          {&Make<TSeparator2>, 0, {80, 60, 140, 140}},
      {&Make<TSeparator2>, 90, {60, 60, 140, 120}},
  };
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    TApparatus* a = c.make(system.Canvas, {100, 100}, 1);
    a->SetAngle(c.angle);
    const TRect r = a->Region();
    EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}),
              (std::array{c.region.left, c.region.top, c.region.right, c.region.bottom}))
        << a->ClassName() << ' ' << c.angle;
  }
}

}  // namespace
}  // namespace corvane::apparatus::flow_draw_test
