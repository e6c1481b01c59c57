#include "frontend/app/splash.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace corvane::app {

namespace {

const QColor SplashBackground(200, 215, 235);

// A vane wheel: six curved blades round a hub.
void DrawWheel(QPainter& p, QPointF centre, double radius) {
  p.setPen(QPen(QColor(20, 40, 90), radius * 0.06));
  p.setBrush(QColor(60, 110, 190));
  p.drawEllipse(centre, radius, radius);
  p.setBrush(QColor(235, 240, 250));
  for (int blade = 0; blade < 6; ++blade) {
    const double a = blade * M_PI / 3.0;
    QPainterPath path;
    path.moveTo(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.3);
    path.quadTo(centre + QPointF(std::cos(a + 0.6), std::sin(a + 0.6)) * radius * 0.7,
                centre + QPointF(std::cos(a + 0.9), std::sin(a + 0.9)) * radius * 0.92);
    path.quadTo(centre + QPointF(std::cos(a + 0.35), std::sin(a + 0.35)) * radius * 0.6,
                centre + QPointF(std::cos(a - 0.3), std::sin(a - 0.3)) * radius * 0.3);
    p.drawPath(path);
  }
  p.drawEllipse(centre, radius * 0.28, radius * 0.28);
}

std::vector<std::string> DrawSplash(int scale) {
  QImage image(200 * scale, 130 * scale, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(image.rect(), SplashBackground);
  DrawWheel(p, QPointF(100 * scale, 52 * scale), 40 * scale);
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(20 * scale);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(20, 40, 90));
  p.drawText(QRect(0, 96 * scale, image.width(), 30 * scale), Qt::AlignCenter, QStringLiteral("Corvane"));
  p.end();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "XPM");
  // The C source form: every quoted string is one line of the picture data.
  std::vector<std::string> lines;
  const QByteArray& text = buffer.data();
  for (qsizetype at = text.indexOf('"'); at >= 0;) {
    const qsizetype end = text.indexOf('"', at + 1);
    if (end < 0) break;
    lines.emplace_back(text.constData() + at + 1, static_cast<std::size_t>(end - at - 1));
    at = text.indexOf('"', end + 1);
  }
  return lines;
}

}  // namespace

const char* const* SplashGlyph(int scale) {
  struct TPicture {
    std::vector<std::string> Lines;
    std::vector<const char*> Rows;
  };
  static std::map<int, TPicture> pictures;
  auto [at, made] = pictures.try_emplace(scale);
  if (made) {
    at->second.Lines = DrawSplash(scale);
    for (const std::string& line : at->second.Lines) at->second.Rows.push_back(line.c_str());
  }
  return at->second.Rows.data();
}

}  // namespace corvane::app
