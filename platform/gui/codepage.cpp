#include "platform/gui/codepage.h"

#include <array>

namespace corvane::gui {

namespace {

constexpr std::array<TCodePageEntry, 14> Table = {{
    {u'°', 0xF8, 0xB0}, {u'²', 0xFD, 0xB2}, {u'³', 0xFC, 0xB3}, {u'µ', 0xE6, 0xB5},
    {u'·', 0xFA, 0xB7}, {u'±', 0xF1, 0xB1}, {u'ä', 0x84, 0xE4}, {u'ö', 0x94, 0xF6},
    {u'ü', 0x81, 0xFC}, {u'Ä', 0x8E, 0xC4}, {u'Ö', 0x99, 0xD6}, {u'Ü', 0x9A, 0xDC},
    {u'ß', 0xE1, 0xDF}, {u'é', 0x82, 0xE9},
}};

constexpr char Unknown = '?';

std::string Encode(const QString& text, std::uint8_t TCodePageEntry::*page) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      bytes.push_back(static_cast<char>(c.unicode()));
      continue;
    }
    char byte = Unknown;
    for (const TCodePageEntry& entry : Table) {
      if (entry.Unicode == c.unicode()) byte = static_cast<char>(entry.*page);
    }
    bytes.push_back(byte);
  }
  return bytes;
}

QString Decode(std::string_view bytes, std::uint8_t TCodePageEntry::*page) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char b : bytes) {
    const auto byte = static_cast<std::uint8_t>(b);
    if (byte < 0x80) {
      text.append(QChar(byte));
      continue;
    }
    QChar c(Unknown);
    for (const TCodePageEntry& entry : Table) {
      if (entry.*page == byte) c = QChar(entry.Unicode);
    }
    text.append(c);
  }
  return text;
}

}  // namespace

std::span<const TCodePageEntry> CodePageTable() { return Table; }

std::string ToOem(const QString& text) { return Encode(text, &TCodePageEntry::Oem); }
QString FromOem(std::string_view bytes) { return Decode(bytes, &TCodePageEntry::Oem); }
std::string ToWindows(const QString& text) { return Encode(text, &TCodePageEntry::Windows); }
QString FromWindows(std::string_view bytes) { return Decode(bytes, &TCodePageEntry::Windows); }

}  // namespace corvane::gui
