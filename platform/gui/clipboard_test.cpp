#include "platform/gui/clipboard.h"

#include "platform/gui/picture.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

namespace corvane::gui {
namespace {

TEST(Clipboard, StreamBytesRoundTripWithAnImageBesideThem) {
  pstream::omemstream out;
  out.writeInt32(-17);
  out.writeString("Turbine");
  out.writeRect({10, 20, 110, 70});
  ASSERT_TRUE(out.good());

  TMetaFileDC dc;
  dc.SelectObject(TBrush::Solid(TColor::LtBlue));
  dc.Rectangle({0, 0, 40, 30});
  const TPicture picture = dc.Close();
  SetClipboardStream(out.bytes(), &picture, {40, 30});

  ASSERT_TRUE(ClipboardHasStream());
  const auto bytes = ClipboardStream();
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, out.bytes());
  pstream::imemstream in(*bytes);
  EXPECT_EQ(in.readInt32(), -17);
  EXPECT_EQ(in.readString(), "Turbine");
  EXPECT_EQ(in.readRect(), (TRect{10, 20, 110, 70}));
  EXPECT_TRUE(in.good());

  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(data->hasImage());
  const QImage image = qvariant_cast<QImage>(data->imageData());
  EXPECT_EQ(image.size(), QSize(40, 30));
  EXPECT_EQ(image.pixelColor(20, 15), QColor(0, 0, 255));
}

TEST(Clipboard, OtherContentsHoldNoStream) {
  QApplication::clipboard()->setText(QStringLiteral("just text"));
  EXPECT_FALSE(ClipboardHasStream());
  EXPECT_FALSE(ClipboardStream().has_value());

  TMetaFileDC dc;
  dc.PatBlt({0, 0, 5, 5}, TPatOp::Blackness);
  SetClipboardPicture(dc.Close(), {10, 10});
  EXPECT_FALSE(ClipboardHasStream());
  const QImage image = qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData());
  EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(7, 7), QColor(255, 255, 255));
}

}  // namespace
}  // namespace corvane::gui
