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
  for (const float zoom : {0.75f, 0.9f, 0.99f, 1.0f, 1.1f, 1.25f, 1.5f, 2.0f}) {
    gui::TBitmap bitmap(1200, 120);
    {
      gui::TMemoryDC dc(bitmap);
      TCanvasStatus status;
      legend->Draw(dc, zoom, {0, 0}, &status);
    }
    const draw::TComplexCirraText& line = *legend->Line(418);
    ASSERT_TRUE(line.GetText().endsWith(" = Low terminal temperature difference| [K|]"));
    // The run of the description, where the line's layout puts it on the
    // device, and where each of its spaces begins and ends there.
    const std::vector<draw::TTextRun> runs = draw::LayOutText(line.GetText(), line.GetFont(), true);
    const auto run = std::ranges::find_if(runs, [](const draw::TTextRun& r) { return r.Text.contains("Low"); });
    ASSERT_NE(run, runs.end());
    const gui::TFont font = draw::FaceFont(line.GetFont(), run->Face).ToFont(zoom);
    const int x0 = gui::RoundHalfAway(static_cast<float>(line.GetRefPoint().x + run->Box.left) * zoom);
    const int top = gui::RoundHalfAway(static_cast<float>(line.GetRefPoint().y + run->Box.top) * zoom);
    const int bottom = top + gui::MeasureText(font, run->Text).Ascent + gui::MeasureText(font, run->Text).Descent;
    const int end = x0 + gui::MeasureText(font, run->Text).Width;
    const std::vector<bool> blank = BlankColumns(bitmap.Image(), top, bottom, x0, end);
    std::vector<bool> atSpace(blank.size(), false);
    int narrowestSpace = 1000;
    for (qsizetype i = 1; i < run->Text.size(); ++i) {
      if (run->Text[i] != ' ') continue;
      const int a = gui::MeasureText(font, run->Text.left(i)).Width;
      const int b = gui::MeasureText(font, run->Text.left(i + 1)).Width;
      // The widest blank stretch that meets the space's cell, a pixel
      // either side for the rounding of glyph places.
      int widest = 0;
      for (int x = std::max(a - 1, 0); x <= std::min(b + 1, static_cast<int>(blank.size()) - 1); ++x) {
        if (!blank[x]) continue;
        int l = x, r = x;
        while (l > 0 && blank[l - 1]) --l;
        while (r + 1 < static_cast<int>(blank.size()) && blank[r + 1]) ++r;
        widest = std::max(widest, r - l + 1);
        std::fill(atSpace.begin() + l, atSpace.begin() + r + 1, true);
      }
      narrowestSpace = std::min(narrowestSpace, widest);
    }
    // Gaps between letters, from the first letter on (the run begins with
    // the space after the symbol).
    int widestInWord = 0;
    for (std::size_t x = static_cast<std::size_t>(std::ranges::find(blank, false) - blank.begin()); x < blank.size();) {
      if (!blank[x] || atSpace[x]) {
        ++x;
        continue;
      }
      std::size_t r = x;
      while (r < blank.size() && blank[r] && !atSpace[r]) ++r;
      widestInWord = std::max(widestInWord, static_cast<int>(r - x));
      x = r;
    }
    EXPECT_GE(narrowestSpace, 2) << "zoom " << zoom;
    EXPECT_GT(narrowestSpace, widestInWord) << "zoom " << zoom;
  }
}

}  // namespace
}  // namespace corvane::resultview
