// An apparatus result box and the pipe legend painted with QPainter on an
// image, as the flow diagram paints them; the picture is kept beside the
// test program for a look.

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/gui/painter_dc.h"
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

}  // namespace
}  // namespace corvane::resultview
