// An apparatus result box and the pipe legend painted with QPainter on an
// image, as the flow diagram paints them; the picture is kept beside the
// test program for a look.

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/gui/interaction.h"
#include "platform/gui/painter_dc.h"
#include "platform/outside/misc/geometry.h"
#include "platform/outside/draw/text_layout.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/test_support.h"

namespace corvane::resultview {
namespace {

int Count(const QImage& image, const QRect& area, QColor colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

TEST(ResultPicture, ABoxAndThePipeLegendPaintedOnAnImage) {
  testing::TFakeSystem system;
  auto* legend = new TPipeLegend(&system, {280, 10}, 10, 1);
  auto* box = new TShowApparatusResult(&system, 12, legend, 3);
  const int shown[] = {471, 413, 414};
  box->InitShownResults(3, shown);
  box->Connection().SetRefPoint({110, 260});
  box->SetRefPoint({110, 90});
  box->SetPenColor(gui::RGB(0, 0, 160));
  box->SetResult(testing::Apparatus(12));
  box->Show();

  gui::TBitmap bitmap(560, 300);
  {
    gui::TMemoryDC dc(bitmap);
    TCanvasStatus status;
    box->Draw(dc, 1.0f, {0, 0}, &status);
    legend->Draw(dc, 1.0f, {0, 0}, &status);
  }
  const QImage& image = bitmap.Image();
  EXPECT_TRUE(image.save(QDir(QStringLiteral(CORVANE_RESULTVIEW_SHOTS)).filePath("result-box-and-legend.png")));

  // The box's frame and its text are in its pen colour; the connector
  // comes up from below to the frame.
  const int left = 110 - box->GetExtentX() / 2, top = 90 - box->GetExtentY() / 2;
  EXPECT_EQ(image.pixelColor(left, 90), QColor(0, 0, 160));
  EXPECT_EQ(image.pixelColor(110, 200), QColor(0, 0, 160));
  EXPECT_GT(Count(image, QRect(left + 2, top + 2, box->GetExtentX() - 4, box->GetExtentY() - 4), QColor(0, 0, 160)),
            100);
  // The connector stops at the frame: inside, the box is filled.
  EXPECT_EQ(image.pixelColor(110, 90 + box->GetExtentY() / 2 - 2), QColor(255, 255, 255));
  // The legend's frame, cross and lines in black, right of the box.
  const TRect region = legend->Region();
  EXPECT_GT(Count(image, QRect(region.left, region.top, region.right - region.left, region.bottom - region.top),
                  QColor(0, 0, 0)),
            300);
  EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 255, 255));
}

// The blank columns of the image's rows top..bottom between from and to:
// true where no pixel of the column is darker than mid-grey.
std::vector<bool> BlankColumns(const QImage& image, int top, int bottom, int from, int to) {
  std::vector<bool> blank(static_cast<std::size_t>(to - from), true);
  for (int x = from; x < to; ++x)
    for (int y = top; y < bottom; ++y)
      if (qGray(image.pixel(x, y)) < 128) blank[static_cast<std::size_t>(x - from)] = false;
  return blank;
}

// The narrowest gap a reader sees where a space stands and the widest gap
// between the letters of a word, in pixels.
struct TGaps {
  int NarrowestSpace = 1000;
  int WidestInWord = 0;
};

// The gaps of the run of a drawn line that holds `part`, measured on the
// image the line was painted on at the zoom (origin 0, 0).
TGaps GapsOf(const QImage& image, const draw::TComplexCirraText& line, const QString& part, float zoom) {
  TGaps gaps;
  const std::vector<draw::TTextRun> runs = draw::LayOutText(line.GetText(), line.GetFont(), true);
  const auto run = std::ranges::find_if(runs, [&part](const draw::TTextRun& r) { return r.Text.contains(part); });
  EXPECT_NE(run, runs.end()) << part.toStdString();
  if (run == runs.end()) return gaps;
  const gui::TFont font = draw::FaceFont(line.GetFont(), run->Face).ToFont(zoom);
  const gui::TTextMetrics metrics = gui::MeasureText(font, run->Text);
  const int x0 = gui::RoundHalfAway(static_cast<float>(line.GetRefPoint().x + run->Box.left) * zoom);
  const int top = gui::RoundHalfAway(static_cast<float>(line.GetRefPoint().y + run->Box.top) * zoom);
  const std::vector<bool> blank =
      BlankColumns(image, top, top + metrics.Ascent + metrics.Descent, x0, x0 + metrics.Width);
  const int n = static_cast<int>(blank.size());
  std::vector<bool> atSpace(blank.size(), false);
  for (qsizetype i = 1; i < run->Text.size(); ++i) {
    if (run->Text[i] != ' ') continue;
    const int a = gui::MeasureText(font, run->Text.left(i)).Width;
    const int b = gui::MeasureText(font, run->Text.left(i + 1)).Width;
    // The widest blank stretch that meets the space's cell, a pixel either
    // side for the rounding of glyph places.
    int widest = 0;
    for (int x = std::max(a - 1, 0); x <= std::min(b + 1, n - 1); ++x) {
      if (!blank[x]) continue;
      int l = x, r = x;
      while (l > 0 && blank[l - 1]) --l;
      while (r + 1 < n && blank[r + 1]) ++r;
      widest = std::max(widest, r - l + 1);
      std::fill(atSpace.begin() + l, atSpace.begin() + r + 1, true);
    }
    gaps.NarrowestSpace = std::min(gaps.NarrowestSpace, widest);
  }
  // Gaps between letters, from the first letter on (a run may begin with
  // the space after a symbol).
  for (int x = static_cast<int>(std::ranges::find(blank, false) - blank.begin()); x < n;) {
    if (!blank[x] || atSpace[x]) {
      ++x;
      continue;
    }
    int r = x;
    while (r < n && blank[r] && !atSpace[r]) ++r;
    if (r < n) gaps.WidestInWord = std::max(gaps.WidestInWord, r - x);
    x = r;
  }
  return gaps;
}

constexpr float kScreenZooms[] = {0.75f, 0.9f, 0.99f, 1.0f, 1.1f, 1.25f, 1.5f, 2.0f};

// A legend line as a reader meets it on the screen: at the screen's zooms
// the gap where a space stands is at least two pixels and wider than any
// gap between the letters of a word, so "Low terminal" never reads as
// "Lowterminal" nor "temperature" as "tem perature".
TEST(ResultPicture, TheLegendsWordsStandApartAtTheScreensZooms) {
  testing::TFakeSystem system;
  auto* legend = new TLegend(&system, {4, 4}, 10, 1);
  legend->Show();
  legend->RegistrateShownResult(418);
  legend->GetSymbolOf(418)->SetUnit("K");
  for (const float zoom : kScreenZooms) {
    gui::TBitmap bitmap(1200, 120);
    {
      gui::TMemoryDC dc(bitmap);
      TCanvasStatus status;
      legend->Draw(dc, zoom, {0, 0}, &status);
    }
    const draw::TComplexCirraText& line = *legend->Line(418);
    ASSERT_TRUE(line.GetText().endsWith(" = Low terminal temperature difference| [K|]"));
    const TGaps gaps = GapsOf(bitmap.Image(), line, "Low terminal", zoom);
    EXPECT_GE(gaps.NarrowestSpace, 2) << "zoom " << zoom;
    EXPECT_GT(gaps.NarrowestSpace, gaps.WidestInWord) << "zoom " << zoom;
  }
}

// The absorption chiller's generator (apparatus 1) with its terminal
// temperature differences, 20 K and 35.341236 K in the engine's export: on
// the screen each line reads as one figure and its unit ("35.3412 K", not
// "35.34 12 K"), and no letter touches the frame.
TEST(ResultPicture, TheGeneratorsBoxReadsEachFigureWholeInsideItsFrame) {
  nerida::TCalculationResults chiller;
  ASSERT_TRUE(chiller.ReadFile(CHILLER_EXPORT));
  testing::TFakeSystem system;
  auto* legend = new TLegend(&system, {280, 10}, 10, 1);
  for (const float zoom : kScreenZooms) {
    auto* box = new TShowApparatusResult(&system, 1, legend, 3);
    const int shown[] = {417, 418};
    box->InitShownResults(2, shown);
    box->Connection().SetRefPoint({110, 260});
    box->SetRefPoint({110, 90});
    box->SetResult(chiller.Get(nerida::lookup::kApparatus, 1));
    box->Show();
    gui::TBitmap bitmap(400, 300);
    {
      gui::TMemoryDC dc(bitmap);
      TCanvasStatus status;
      box->Draw(dc, zoom, {0, 0}, &status);
    }
    const QImage& image = bitmap.Image();
    ASSERT_EQ(box->LineTexts(), (std::vector<QString>{"@Dt_hi|| = 20 K", "@Dt_lo|| = 35.3412 K"}));
    for (int i = 0; i < 2; ++i) {
      const TGaps gaps = GapsOf(image, box->DrawnLine(i), " = ", zoom);
      EXPECT_GE(gaps.NarrowestSpace, 2) << "line " << i << " zoom " << zoom;
      EXPECT_GT(gaps.NarrowestSpace, gaps.WidestInWord) << "line " << i << " zoom " << zoom;
    }
    // The frame's sides, the outermost dark columns on the box's middle
    // row, as wide as its pen; the columns just inside them stay blank
    // along the lines.
    const int cy = gui::RoundHalfAway(90 * zoom);
    int left = 0, right = image.width() - 1;
    while (left < right && qGray(image.pixel(left, cy)) >= 128) ++left;
    while (right > left && qGray(image.pixel(right, cy)) >= 128) --right;
    const int pen = static_cast<int>(zoom + 0.5f);
    const TRect text = misc::UnionRect(box->DrawnLine(0).GetTextRect(), box->DrawnLine(1).GetTextRect());
    const std::vector<bool> inside = BlankColumns(image, text.top, text.bottom, left + pen, right - pen + 1);
    EXPECT_TRUE(inside.front()) << "the first line touches the frame's left side at zoom " << zoom;
    EXPECT_TRUE(inside.back()) << "a line touches the frame's right side at zoom " << zoom;
  }
}

}  // namespace
}  // namespace corvane::resultview
