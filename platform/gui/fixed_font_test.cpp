// The fixed face of the text windows: one width for every character and
// drawn from outlines at the listing's size, its digits smoothed.

#include "platform/gui/fixed_font.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/gui/dc.h"

namespace corvane::gui {
namespace {

// The text windows draw 8 points at 96 dots per inch; printed pages and
// zoomed windows draw larger.
constexpr int ScreenHeight = 11;

TEST(FixedPitchFont, IsAnInstalledFixedPitchOutlineFaceAtTheSizesInUse) {
  for (const int height : {ScreenHeight, 16, 46}) {
    const QFont font = QtFont(FixedPitchFont(height));
    const QFontInfo info(font);
    SCOPED_TRACE(info.family().toStdString() + " at " + std::to_string(height));
    // The face drawn is the face chosen, not a substitute for a missing one.
    EXPECT_EQ(info.family(), FixedPitchFace());
    EXPECT_TRUE(info.fixedPitch());
    EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()));
    EXPECT_FALSE(QFontDatabase::isBitmapScalable(info.family(), info.styleName()));
    EXPECT_EQ(info.pixelSize(), height);
    const QFontMetrics metrics(font);
    EXPECT_EQ(metrics.horizontalAdvance("0123456789"), metrics.horizontalAdvance("SJ.,-|  Wm"));
  }
}

// Grey pixels at a digit's edges: a digit drawn hard-edged at the
// listing's size loses the strokes that tell 5 from S and 3 from J.
int GreyPixels(const TFont& font, const QString& text) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(QtFont(font));
  painter.setPen(Qt::black);
  painter.drawText(2, 15, text);
  painter.end();
  int grey = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int level = qGray(image.pixel(x, y));
      if (level > 40 && level < 215) ++grey;
    }
  }
  return grey;
}

TEST(FixedPitchFont, DrawsItsDigitsSmoothedWhereDrawingsKeepHardEdges) {
  // A drawing's face at the same size.
  const TFont hard{QStringLiteral("Arial"), ScreenHeight, 400, 0};
  for (const QString digit : {"3", "5"}) {
    EXPECT_GT(GreyPixels(FixedPitchFont(ScreenHeight), digit), 0) << digit.toStdString();
    EXPECT_EQ(GreyPixels(hard, digit), 0) << digit.toStdString();
  }
}

}  // namespace
}  // namespace corvane::gui
