// Legends on the recording context.

#include "frontend/resultview/legend.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "frontend/resultview/test_support.h"

namespace corvane::resultview {
namespace {

using testing::TFakeSystem;

// The points of a recorded polyline.
std::vector<POINT> PointsOf(const QString& line) {
  std::vector<POINT> points;
  static const QRegularExpression point(QStringLiteral("\\((-?\\d+),(-?\\d+)\\)"));
  for (auto it = point.globalMatch(line.section(';', 0, 0)); it.hasNext();) {
    const auto m = it.next();
    points.push_back({m.captured(1).toInt(), m.captured(2).toInt()});
  }
  return points;
}

TEST(PipeLegend, ANewOneIsVisibleAndListsTheFourDefaults) {
  TFakeSystem system;
  auto* legend = new TPipeLegend(&system, {0, 0}, 10, 1);
  EXPECT_TRUE(legend->IsVisible());
  EXPECT_FALSE(system.IsDirty());
  EXPECT_EQ(legend->Defaults(), (std::array<int, 4>{303, 304, 305, 300}));
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{303, 304, 305, 300}));
  EXPECT_EQ(system.ChildWithId(10), legend);
  EXPECT_EQ(legend->ObjectKind(), 8);
  EXPECT_STREQ(legend->ClassName(), "TPipeLegend");
  EXPECT_EQ(legend->GetUnitTable(), &system.Units);
  // Setting the defaults again counts nothing twice.
  legend->InitDefaultResults();
  EXPECT_EQ(legend->GetSymbolOf(303)->useCount, 1);
  EXPECT_TRUE(legend->IsDefaultResult(305, 2));
  EXPECT_FALSE(legend->IsDefaultResult(305, 1));
}

TEST(Legend, ACodeRegisteredTwiceHasOneLineUntilItsLastUseGoes) {
  TFakeSystem system;
  auto* legend = new TLegend(&system, {0, 0}, 10, 1);
  EXPECT_FALSE(legend->IsVisible());
  EXPECT_EQ(legend->Region(), (TRect{0, 0, 50, 50}));
  legend->RegistrateShownResult(304);
  legend->RegistrateShownResult(304);
  legend->RegistrateShownResult(416);
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{304, 416}));
  legend->DeregistrateShownResult(304);
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{304, 416}));
  legend->DeregistrateShownResult(304);
  EXPECT_EQ(legend->LineCodes(), std::vector<int>{416});
  legend->RegistrateShownResult(304);
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{416, 304}));
  // Asking for an unknown code's symbol makes it, with its line.
  EXPECT_EQ(legend->GetSymbolOf(305)->symbol, "h");
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{416, 304, 305}));
}

TEST(Legend, PrintsSymbolDescriptionAndUnitAndLeavesOutUnknownAndUnusedCodes) {
  TFakeSystem system;
  auto* legend = new TLegend(&system, {100, 50}, 10, 1);
  legend->Show();
  // 303 has "bar" from the unit table; 16 has an empty unit; 471 none at
  // all (the table holds pipe values only); 999 and -2 are "?".
  for (const int code : {303, 999, 16, -2, 471, 305}) legend->RegistrateShownResult(code);
  legend->GetSymbolOf(305)->useCount = 0;  // a line, but nobody uses it
  TCanvasStatus status;
  const QStringList picture = testing::Recorded(*legend, status);
  EXPECT_EQ(legend->Line(303)->GetText(), "p| = Pressure| [bar|]");
  EXPECT_EQ(legend->Line(16)->GetText(), "No| = Number");
  EXPECT_EQ(legend->Line(471)->GetText(), "P| = Power");
  for (const int code : {999, -2, 305}) EXPECT_EQ(legend->Line(code)->GetText(), "") << code;
  EXPECT_TRUE(testing::Matching(picture, "Text \"?").isEmpty());
  EXPECT_TRUE(testing::Matching(picture, "Text \"h").isEmpty());

  // The printed lines follow one another 2 units apart from (106, 54).
  const TRect first = legend->Line(303)->Region();
  const TRect second = legend->Line(16)->Region();
  const TRect third = legend->Line(471)->Region();
  EXPECT_EQ(first.left, 106);
  EXPECT_EQ(first.top, 54);
  EXPECT_EQ(second.top, first.bottom + 2);
  EXPECT_EQ(third.top, second.bottom + 2);
  // The frame is the block grown by 2; the region starts at the reference
  // point and reaches 12 and 8 beyond the block's size.
  const int right = std::max({first.right, second.right, third.right});
  const QStringList frames = testing::Matching(picture, "Polyline");
  ASSERT_EQ(frames.size(), 1);
  EXPECT_EQ(PointsOf(frames[0]), (std::vector<POINT>{{104, 52}, {right + 2, 52}, {right + 2, third.bottom + 2},
                                                      {104, third.bottom + 2}, {104, 52}}));
  EXPECT_EQ(legend->Region(), (TRect{100, 50, 100 + (right - 106 + 4) + 12, 50 + (third.bottom - 54 + 4) + 8}));
}

// A pump's and a turbine's boxes both show power, 407 and 471, "P",
// "Power" in kW; an apparatus box its name, 400, whose symbol is its
// description. The legend explains P once and leaves the name out: each
// drawn line says something, and says it once.
TEST(Legend, ExplainsEachSymbolOnceAndLeavesOutOneThatIsItsOwnDescription) {
  TFakeSystem system;
  auto* legend = new TLegend(&system, {100, 50}, 10, 1);
  legend->Show();
  for (const int code : {303, 400, 407, 471}) legend->RegistrateShownResult(code);
  for (const int code : {407, 471}) legend->GetSymbolOf(code)->SetUnit("kW");
  TCanvasStatus status;
  const QStringList picture = testing::Recorded(*legend, status);
  EXPECT_EQ(testing::Matching(picture, "Text \"P = Power").size(), 1) << picture.join('\n').toStdString();
  EXPECT_TRUE(testing::Matching(picture, "Text \"Name").isEmpty()) << picture.join('\n').toStdString();
  EXPECT_EQ(legend->Line(407)->GetText(), "P| = Power| [kW|]");
  EXPECT_EQ(legend->Line(471)->GetText(), "");
  // The frame closes under the last line drawn.
  EXPECT_EQ(legend->Region().bottom, legend->Line(407)->Region().bottom + 8);
}

TEST(Legend, IsDrawnAndHitOnlyVisibleWithResultsShown) {
  TFakeSystem system;
  auto* legend = new TLegend(&system, {0, 0}, 10, 1);
  legend->RegistrateShownResult(303);
  TCanvasStatus status;
  EXPECT_TRUE(testing::Recorded(*legend, status).isEmpty());
  EXPECT_FALSE(legend->IsThatYou({10, 10}, &status));
  legend->Show();
  EXPECT_TRUE(system.IsDirty());
  EXPECT_TRUE(legend->IsThatYou({10, 10}, &status));
  status.ResultsShown = false;
  EXPECT_FALSE(legend->IsThatYou({10, 10}, &status));
  EXPECT_TRUE(testing::Recorded(*legend, status).isEmpty());
  system.SetClean();
  legend->Hide();
  legend->Hide();
  EXPECT_TRUE(system.IsDirty());
  EXPECT_FALSE(legend->IsVisible());
}

TEST(PipeLegend, DrawsTheSampleCrossAtLeastTwentyUnitsEachWayAboveItsList) {
  for (const float zoom : {1.0f, 2.0f}) {
    TFakeSystem system;
    auto* legend = new TPipeLegend(&system, {40, 30}, 10, 1);
    legend->DeregistrateDefaults();
    legend->SetDefault(1, -2);
    legend->RegistrateDefaults();
    TCanvasStatus status;
    const QStringList picture = testing::Recorded(*legend, status, zoom);
    EXPECT_TRUE(status.Painting);
    // The one-letter symbols are narrower than 20 units: W = 20.
    const QStringList lines = testing::Matching(picture, "Polyline");
    ASSERT_EQ(lines.size(), 3) << picture.join("\n").toStdString();
    const std::vector<POINT> vertical = PointsOf(lines[0]);
    const std::vector<POINT> horizontal = PointsOf(lines[1]);
    ASSERT_EQ(horizontal.size(), 2u);
    EXPECT_EQ(horizontal[0].y, horizontal[1].y);
    EXPECT_EQ(horizontal[1].x - horizontal[0].x, gui::RoundHalfAway(40 * zoom)) << zoom;
    // The centre: 6 in and W to the right of the reference point.
    EXPECT_EQ(vertical[0].x, gui::RoundHalfAway((40 + 6 + 20) * zoom)) << zoom;
    EXPECT_EQ(horizontal[0].x, gui::RoundHalfAway((40 + 6) * zoom)) << zoom;
    // The samples: p upper left, nothing upper right ("None"), h lower
    // left, m lower right; left of and right of the vertical line.
    EXPECT_EQ(legend->Sample(0).GetText(), "p");
    EXPECT_EQ(legend->Sample(1).GetText(), "");
    EXPECT_EQ(legend->Sample(2).GetText(), "h");
    EXPECT_EQ(legend->Sample(3).GetText(), "m");
    const int centre = 40 + 6 + 20;
    EXPECT_LT(legend->Sample(0).Region().right, centre);
    EXPECT_GT(legend->Sample(3).Region().left, centre);
    EXPECT_LT(legend->Sample(0).Region().bottom, legend->Sample(2).Region().top);
    // The list below the cross leaves out the "?" of the None position.
    EXPECT_EQ(legend->Line(303)->GetText(), "p| = Pressure| [bar|]");
    EXPECT_GT(legend->Line(303)->Region().top, legend->Sample(2).Region().top);
    EXPECT_EQ(legend->Line(-2)->GetText(), "");
    // The frame's pen is as wide as the zoom.
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("pen 0 %1 #000000").arg(static_cast<int>(zoom))));
    EXPECT_EQ(PointsOf(lines[2]).size(), 5u);
  }
}

}  // namespace
}  // namespace corvane::resultview
