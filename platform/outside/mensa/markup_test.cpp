// Every symbol and unit of the result-code table is well-formed mark-up of
// the diagram texts: drawn with a plain "x" after it, the x stands on the
// line in the normal font (no script left open), no mark-up character is
// written as text, and the symbol measures wider than nothing on a painter.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <string>
#include <vector>

#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/draw/text.h"
#include "platform/gui/painter_dc.h"
#include "platform/gui/picture.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::mensa {
namespace {

struct Written {
  QString text;
  gui::TPoint at;
  int height;
};

std::vector<Written> Runs(const QString& markup) {
  draw::TComplexCirraText text(nullptr, markup, {100, 100}, 1);
  gui::TMetaFileDC dc;
  text.Draw(dc, 1.0f, {}, nullptr);
  std::vector<Written> out;
  for (const auto& record : dc.GetPicture().GetRecords())
    if (const auto* t = std::get_if<gui::TPicture::TText>(&record.Figure))
      out.push_back({t->Text, t->Point, record.State.Font.Height});
  return out;
}

TEST(ResultCodeMarkup, SymbolsAndUnitsCloseTheirScripts) {
  const std::vector<Written> plain = Runs("x");
  ASSERT_EQ(plain.size(), 1u);
  for (const nerida::ResultCode& row : nerida::ResultCodes()) {
    for (std::string_view markup : {row.symbol, row.unit}) {
      if (markup.empty()) continue;
      SCOPED_TRACE(testing::Message() << row.code << " " << markup);
      const QString text = QString::fromLatin1(markup.data(), static_cast<qsizetype>(markup.size()));
      const std::vector<Written> runs = Runs(text + "x");
      ASSERT_FALSE(runs.empty());
      EXPECT_TRUE(runs.back().text.endsWith(QChar('x')));
      EXPECT_EQ(runs.back().at.y, plain.front().at.y);
      EXPECT_EQ(runs.back().height, plain.front().height);
      for (const Written& w : runs)
        for (QChar c : {QChar('^'), QChar('_'), QChar('|'), QChar('@')}) EXPECT_FALSE(w.text.contains(c)) << w.text.toStdString();
    }
  }
}

TEST(ResultCodeMarkup, SymbolsMeasureOnAPainter) {
  QImage image(400, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  gui::TPainterDC dc(image);
  ASSERT_TRUE(dc.IsDrawing());
  draw::TDrawingStatus measuring;
  measuring.Painting = false;
  for (const nerida::ResultCode& row : nerida::ResultCodes()) {
    draw::TComplexCirraText text(nullptr, QString::fromLatin1(row.symbol.data(), static_cast<qsizetype>(row.symbol.size())),
                                 {10, 10}, row.code);
    text.Draw(dc, 1.0f, {}, &measuring);
    EXPECT_GT(text.GetTextRect().right, text.GetTextRect().left) << row.code;
  }
}

}  // namespace
}  // namespace corvane::mensa
