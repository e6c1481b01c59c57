// The pictures of the palettes' buttons, their hints and the result tool's
// cursor, drawn once into the module of the program's windows: an
// apparatus tool shows its kind's own symbol, a connection tool a line
// with the short name of its type, a general tool a small sign of what it
// does. A tool whose kind is not there yet shows an empty frame.
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/module.h"
#include "frontend/canvas/canvas.h"
#include "platform/gui/painter_dc.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/type_letters.h"
#include "frontend/resultview/canvas_status.h"

namespace corvane::canvas {

namespace {

constexpr int GlyphSize = 24;
constexpr int CursorSize = 16;

// Pictures handed to a module stay for the program's run.
struct TKept {
  std::deque<std::vector<std::string>> Lines;
  std::deque<std::vector<const char*>> Rows;
};

TKept& Kept() {
  static TKept kept;
  return kept;
}

// The image as the rows of an XPM picture.
const char* const* AsGlyph(const QImage& image) {
  QByteArray text;
  QBuffer buffer(&text);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "XPM");
  // The picture's rows are the quoted strings of the text written.
  std::vector<std::string>& lines = Kept().Lines.emplace_back();
  for (qsizetype at = text.indexOf('"'); at >= 0;) {
    const qsizetype end = text.indexOf('"', at + 1);
    if (end < 0) break;
    lines.emplace_back(text.mid(at + 1, end - at - 1).toStdString());
    at = text.indexOf('"', end + 1);
  }
  std::vector<const char*>& rows = Kept().Rows.emplace_back();
  for (const std::string& line : lines) rows.push_back(line.c_str());
  return rows.data();
}

QImage Blank(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

// The apparatus's own symbol scaled into the glyph; its name is the hint.
QImage SymbolOf(apparatus::TApparatus& app) {
  QImage image = Blank(GlyphSize);
  const draw::TRect r = app.Region();
  const int extent = std::max(r.right - r.left, r.bottom - r.top);
  if (extent <= 0) return image;
  const float scale = static_cast<float>(GlyphSize - 2) / static_cast<float>(extent);
  const int width = static_cast<int>(static_cast<float>(r.right - r.left) * scale);
  const int height = static_cast<int>(static_cast<float>(r.bottom - r.top) * scale);
  const draw::POINT origin{static_cast<int>(static_cast<float>(r.left) * scale) - (GlyphSize - width) / 2,
                           static_cast<int>(static_cast<float>(r.top) * scale) - (GlyphSize - height) / 2};
  resultview::TCanvasStatus status;
  status.NumbersShown = false;
  status.ResultsShown = false;
  gui::TPainterDC dc(image);
  app.Draw(dc, scale, origin, &status);
  return image;
}

QImage Lettered(const QString& letters, bool line) {
  QImage image = Blank(GlyphSize);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 2));
  if (line) painter.drawLine(2, GlyphSize - 5, GlyphSize - 3, GlyphSize - 5);
  QFont font = painter.font();
  font.setPixelSize(10);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, GlyphSize, line ? GlyphSize - 7 : GlyphSize), Qt::AlignCenter, letters);
  return image;
}

QImage GeneralSign(int tool) {
  QImage image = Blank(GlyphSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2));
  switch (tool) {
    case GeneralTool::Select: {
      const QPoint arrow[] = {{6, 3}, {6, 19}, {10, 15}, {14, 21}, {16, 20}, {12, 14}, {18, 14}};
      painter.setBrush(Qt::white);
      painter.drawPolygon(arrow, 7);
      break;
    }
    case GeneralTool::Zoom:
      painter.drawEllipse(QPoint(10, 10), 6, 6);
      painter.drawLine(14, 14, 21, 21);
      break;
    case GeneralTool::PolyLine: {
      const QPoint line[] = {{3, 18}, {9, 6}, {15, 16}, {21, 5}};
      painter.drawPolyline(line, 4);
      break;
    }
    case GeneralTool::PolyGon: {
      const QPoint gon[] = {{4, 19}, {12, 4}, {20, 19}};
      painter.drawPolygon(gon, 3);
      break;
    }
    default:
      painter.end();
      return Lettered(tool == GeneralTool::Comment ? QStringLiteral("T")
                      : tool == GeneralTool::Description ? QStringLiteral("D")
                                                        : QStringLiteral("R"),
                      false);
  }
  return image;
}

}  // namespace

void AddPaletteGlyphs(gui::TModule& module) {
  if (module.LoadCursor(ResultsCursor)) return;
  // The module copies the hints.
  std::deque<std::string> texts;
  std::vector<gui::TStringResource> hints;
  auto addHint = [&](int id, const std::string& text) { hints.push_back({id, texts.emplace_back(text)}); };
  // Turning has no menu item: the select tool's hint tells how.
  const std::string generalHints[] = {"Select; double click an apparatus to give its data, right click to turn one without pipes",
                                      "Zoom",
                                      "Comment text",
                                      "System description",
                                      "Polyline",
                                      "Polygon",
                                      "Show or hide calculation results"};
  for (int tool = 0; tool < GeneralTool::Count; ++tool) {
    module.AddGlyph(PaletteGlyph::General + tool, AsGlyph(GeneralSign(tool)));
    addHint(PaletteGlyph::General + tool, generalHints[tool]);
  }
  for (int tool = 0; tool < ApparatusToolCount; ++tool) {
    const std::unique_ptr<apparatus::TApparatus> app(
        apparatus::CreateApparatus(DiagramTypeOfTool(tool), nullptr, {0, 0}, 0));
    QImage image = Blank(GlyphSize);
    if (app) {
      image = SymbolOf(*app);
      const apparatus::TKindRow* kind = apparatus::KindOfTool(tool);
      addHint(PaletteGlyph::Apparatus + tool, kind && kind->ToolHint ? kind->ToolHint : app->GetName());
    } else {
      addHint(PaletteGlyph::Apparatus + tool, "Not available yet");
      QPainter painter(&image);
      painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
      painter.drawRect(3, 3, GlyphSize - 7, GlyphSize - 7);
    }
    module.AddGlyph(PaletteGlyph::Apparatus + tool, AsGlyph(image));
  }
  for (int tool = 0; tool < ConnectionToolCount; ++tool) {
    const int type = ConnectionTypeOfTool(tool);
    const QString letters = QString::fromStdString(pipe::TypeLetters(type));
    module.AddGlyph(PaletteGlyph::Connections + tool, AsGlyph(Lettered(letters, true)));
    addHint(PaletteGlyph::Connections + tool, pipe::TPipe::TypeString(type));
  }
  module.AddStrings(hints);
  // The result tool's cursor: a small result box.
  QImage cursor = Blank(CursorSize);
  {
    QPainter painter(&cursor);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(4, 4, 11, 8);
    painter.drawLine(6, 7, 13, 7);
    painter.drawLine(6, 9, 13, 9);
    painter.drawLine(0, 0, 4, 4);
  }
  module.AddCursor(ResultsCursor, {AsGlyph(cursor), 0, 0});
}

}  // namespace corvane::canvas
