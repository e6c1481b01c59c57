// The apparatus result box on the recording context, with the small
// plant's results read from the engine's export file.

#include "frontend/resultview/apparatus_box.h"

#include <gtest/gtest.h>

#include "platform/outside/draw/text.h"
#include "platform/outside/nerida/results.h"
#include "frontend/resultview/test_support.h"

namespace corvane::resultview {
namespace {

using testing::Apparatus;
using testing::TFakeSystem;

struct Flags {
  bool description, symbol, unit;
};

void SetFlags(TShowApparatusResult& box, Flags f, bool frame, bool connector) {
  box.ShowDescription = f.description;
  box.ShowSymbol = f.symbol;
  box.ShowUnit = f.unit;
  box.ShowFrame = frame;
  box.ShowConnector = connector;
}

std::vector<QString> DrawnLines(TShowApparatusResult& box) {
  TCanvasStatus status;
  testing::Recorded(box, status);
  return box.LineTexts();
}

TShowApparatusResult* NewBox(ovista::TCirraDoc& parent, nerida::TAResult* result, std::vector<int> codes,
                             TLegend* legend = nullptr) {
  auto* box = new TShowApparatusResult(&parent, 12, legend, 3);
  box->InitShownResults(static_cast<int>(codes.size()), codes.data());
  box->SetResult(result);
  box->Show();
  return box;
}

// Turbine 12 of the small plant: power 12127.5 kW, name "TURBINE"
// (a text with the unit ""), the isentropic efficiency 87 %. Code 400's
// empty unit keeps its blank; only "-" goes with it.
TEST(ApparatusBox, LineTextsForEveryCombinationOfTheDisplayFlags) {
  struct Row {
    Flags flags;
    std::vector<QString> lines;
  };
  const Row golden[] = {
      {{false, false, false}, {"12127.5", "TURBINE", "87"}},
      {{false, false, true}, {"12127.5 kW", "TURBINE ", "87 %"}},
      {{false, true, false}, {"P| = 12127.5", "Name| = TURBINE", "@h_is|| = 87"}},
      {{false, true, true}, {"P| = 12127.5 kW", "Name| = TURBINE ", "@h_is|| = 87 %"}},
      {{true, false, false}, {"Power = 12127.5", "Name = TURBINE", "Isentropic efficiency = 87"}},
      {{true, false, true}, {"Power = 12127.5 kW", "Name = TURBINE ", "Isentropic efficiency = 87 %"}},
      {{true, true, false}, {"Power P| = 12127.5", "Name Name| = TURBINE", "Isentropic efficiency @h_is|| = 87"}},
      {{true, true, true},
       {"Power P| = 12127.5 kW", "Name Name| = TURBINE ", "Isentropic efficiency @h_is|| = 87 %"}},
  };
  TFakeSystem system;
  TShowApparatusResult* box = NewBox(system, Apparatus(12), {471, 400, 413});
  for (const Row& row : golden) {
    // Frame and connector change the drawing, never the texts.
    for (const bool frame : {false, true}) {
      for (const bool connector : {false, true}) {
        SetFlags(*box, row.flags, frame, connector);
        EXPECT_EQ(DrawnLines(*box), row.lines)
            << row.flags.description << row.flags.symbol << row.flags.unit << frame << connector;
      }
    }
  }
}

TEST(ApparatusBox, SingleLinesHeatInKilowattsDashUnitsAndMissingValues) {
  // A hand-made apparatus result beside the plant's: code 463 has the unit
  // "-", 492 an empty text, 416 a heat that is no heat exchanger's.
  nerida::TApparatusResult made(40, "SATURATOR", 27);
  made.AddFloat(463, 0, 0.85f);
  made.AddText(492, 0, "");
  made.AddFloat(416, 0, 20.5f);
  TFakeSystem system;
  struct Case {
    const char* what;
    nerida::TAResult* result;
    std::vector<int> codes;
    Flags flags;
    std::vector<QString> lines;
  };
  const Case cases[] = {
      {"no result", nullptr, {471, 413}, {true, true, true}, {"Not yet calculated"}},
      {"no result, no codes", nullptr, {}, {false, true, true}, {"Not yet calculated"}},
      {"nothing chosen", Apparatus(12), {}, {true, true, true}, {"Double click to select"}},
      // Condenser 13 keeps 20.5 MW; the box writes kW in "%7g".
      {"heat exchanger", Apparatus(13), {416}, {false, true, true}, {"Q| =   20500 kW"}},
      {"heat, not an exchanger", &made, {416}, {false, true, true}, {"Q| = 20.5 kW"}},
      {"unit -", &made, {463}, {false, true, true}, {"@j| = 0.85"}},
      {"unit -, description", &made, {463}, {true, false, true}, {"Relative humidity of the leaving gas = 0.85"}},
      {"empty text", &made, {492}, {false, true, false}, {"Air| = ???"}},
      // The turbine has no heat: the line keeps the code's symbol and unit.
      {"code the result lacks", Apparatus(12), {416, 471}, {false, true, true}, {"Q| = ??? kW", "P| = 12127.5 kW"}},
  };
  for (const Case& c : cases) {
    TShowApparatusResult* box = NewBox(system, c.result, c.codes);
    SetFlags(*box, c.flags, true, true);
    EXPECT_EQ(DrawnLines(*box), c.lines) << c.what;
  }
}

TEST(ApparatusBox, LaysOutTwiceAndFramesTheBlockAtAnyZoom) {
  TFakeSystem system;
  TShowApparatusResult* box = NewBox(system, Apparatus(12), {471, 413});
  box->Connection().SetRefPoint({300, 260});
  box->SetRefPoint({300, 200});
  box->SetPenColor(gui::RGB(200, 0, 0));
  for (const float zoom : {1.0f, 2.0f}) {
    // The two lines measured on their own at the zoom, in the font of
    // that zoom's size, as the box sets them: a face fitted to whole
    // pixels sets a text at twice the size a few pixels off twice its
    // width.
    int width = 0, height = 0;
    for (const char* text : {"P| = 12127.5 kW", "@h_is|| = 87 %"}) {
      draw::TComplexCirraText line(nullptr, text, {0, 0}, 0);
      line.SetFont(box->GetFont());
      TCanvasStatus measuring;
      measuring.Painting = false;
      gui::TMetaFileDC dc;
      line.Draw(dc, zoom, {0, 0}, &measuring);
      width = std::max(width, line.GetTextRect().right - line.GetTextRect().left);
      height += line.GetTextRect().bottom - line.GetTextRect().top;
    }
    TCanvasStatus status;
    const QStringList picture = testing::Recorded(*box, status, zoom, {10, 20});
    EXPECT_TRUE(status.Painting) << "the caller's flag comes back";
    // The block is the lines' rectangle and 4 across, 8 down.
    EXPECT_EQ(box->GetExtentX(), static_cast<int>(static_cast<float>(width) / zoom + 4)) << zoom;
    EXPECT_EQ(box->GetExtentY(), static_cast<int>(static_cast<float>(height) / zoom + 8)) << zoom;
    const int hx = static_cast<int>(static_cast<float>(box->GetExtentX() / 2) * zoom);
    const int hy = static_cast<int>(static_cast<float>(box->GetExtentY() / 2) * zoom);
    const int cx = static_cast<int>(300 * zoom) - 10, cy = static_cast<int>(200 * zoom) - 20;
    const int pen = zoom == 1.0f ? 1 : 2;
    // The frame is the box's extent, and reaches round the lines' block
    // where that stands closer to it than the pen and a pixel: no letter
    // touches the frame.
    const int left = gui::RoundHalfAway((300 - box->GetExtentX() / 2 + 2) * zoom) - 10;
    const int top = gui::RoundHalfAway((200 - box->GetExtentY() / 2 + 2) * zoom) - 20;
    const TRect frame = misc::UnionRect({cx - hx, cy - hy, cx + hx, cy + hy},
                                        {left - pen - 1, top - pen - 1, left + width + pen + 1, top + height + pen + 1});
    const QStringList rectangles = testing::Matching(picture, "Rectangle");
    ASSERT_EQ(rectangles.size(), 1) << zoom;
    EXPECT_TRUE(rectangles[0].startsWith(QStringLiteral("Rectangle (%1,%2,%3,%4); pen 0 %5 #0000c8")
                                             .arg(frame.left).arg(frame.top).arg(frame.right).arg(frame.bottom).arg(pen)))
        << rectangles[0].toStdString();
    // The connector runs from the apparatus to the box's middle, drawn
    // before the frame that covers its end.
    const QStringList lines = testing::Matching(picture, "Polyline");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Polyline (%1,%2) (%3,%4)")
                                        .arg(static_cast<int>(300 * zoom) - 10)
                                        .arg(static_cast<int>(260 * zoom) - 20)
                                        .arg(cx)
                                        .arg(cy)))
        << lines[0].toStdString();
    EXPECT_LT(picture.indexOf(lines[0]), picture.indexOf(rectangles[0]));
    // The lines start 2 units inside the frame's top-left corner.
    const QStringList texts = testing::Matching(picture, "Text \"P = 12127.5 kW\"");
    ASSERT_EQ(texts.size(), 1) << picture.join("\n").toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("at (%1,%2)").arg(left).arg(top))) << texts[0].toStdString();
  }
}

TEST(ApparatusBox, OnlyMeasuresWithoutPaintingAndDrawsNothingHidden) {
  TFakeSystem system;
  TShowApparatusResult* box = NewBox(system, Apparatus(12), {471});
  TCanvasStatus measuring;
  measuring.Painting = false;
  EXPECT_TRUE(testing::Recorded(*box, measuring).isEmpty());
  EXPECT_FALSE(measuring.Painting);
  EXPECT_LT(box->GetExtentX(), 200) << "measured all the same";

  // No frame: the rectangle is drawn in the window colour, a pen of 1.
  box->ShowFrame = false;
  box->ShowConnector = false;
  TCanvasStatus painting;
  const QStringList picture = testing::Recorded(*box, painting, 3.0f);
  EXPECT_TRUE(testing::Matching(picture, "Polyline").isEmpty());
  ASSERT_EQ(testing::Matching(picture, "Rectangle").size(), 1);
  EXPECT_TRUE(testing::Matching(picture, "Rectangle")[0].contains("pen 0 1 #ffffff"));

  painting.ResultsShown = false;
  EXPECT_TRUE(testing::Recorded(*box, painting).isEmpty());
  painting.ResultsShown = true;
  box->Hide();
  EXPECT_TRUE(testing::Recorded(*box, painting).isEmpty());
}

TEST(ApparatusBox, HitRegionAndCopy) {
  TFakeSystem system;
  auto* box = new TShowApparatusResult(&system, 5, nullptr, 3);
  EXPECT_EQ(box->ObjectKind(), 6);
  EXPECT_EQ(box->GetOrder(), -1);
  EXPECT_EQ(box->GetExtentX(), 200);
  EXPECT_FALSE(box->IsVisible());
  box->Connection().SetRefPoint({0, 0});
  box->SetRefPoint({0, 0});
  box->Show();
  TCanvasStatus status;
  // Full extents 200 by 200: the box reaches 100 either way. The connector
  // is placed by the base's rule, which takes the extents as halves: all
  // four candidates lie 200 away, so it ends at (-200, 0).
  EXPECT_TRUE(box->IsThatYou({-100, 99}, &status));
  EXPECT_FALSE(box->IsThatYou({100, 0}, &status));
  EXPECT_EQ(box->Connection().GetPointOnResult(), (POINT{-200, 0}));
  EXPECT_EQ(box->Region(), (TRect{-202, -105, 105, 105}));

  const int drawable[] = {471, 413}, defaults[] = {471}, shown[] = {413};
  box->InitDrawableResults(2, drawable);
  box->InitDefaultResults(1, defaults);
  box->InitShownResults(1, shown);
  box->ShowDescription = true;
  box->SetResult(Apparatus(12));
  auto* copy = new TShowApparatusResult(&system, 6, nullptr, 3);
  copy->Copy(*box);
  EXPECT_EQ(copy->DrawableResults(), (std::vector<int>{471, 413}));
  EXPECT_TRUE(copy->DefaultResults().empty());
  EXPECT_EQ(copy->ShownResults(), std::vector<int>{413});
  EXPECT_TRUE(copy->ShowDescription);
  EXPECT_EQ(copy->GetResult(), nullptr);
  EXPECT_EQ(DrawnLines(*copy), std::vector<QString>{"Not yet calculated"});
}

TEST(ApparatusBox, GivesItsLegendTheUnitsOfWhatItShows) {
  TFakeSystem system;
  auto* legend = new TLegend(&system, {0, 0}, 10, 1);
  TShowApparatusResult* box = NewBox(system, Apparatus(12), {471, 413}, legend);
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{471, 413}));
  legend->Changed = false;
  DrawnLines(*box);
  EXPECT_TRUE(legend->Changed);
  const std::string* unit = legend->GetSymbolOf(471)->GetUnit();
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(*unit, "kW");
}

}  // namespace
}  // namespace corvane::resultview
