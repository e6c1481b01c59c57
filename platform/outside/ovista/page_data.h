// What every printed page carries besides the views' data: four header and
// footer texts, the margins and the font of the header and footer.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "platform/pstream/streamable.h"

namespace corvane::ovista {

class TPageData : public pstream::TStreamableBase {
 public:
  // The texts in their order: header left, header right, footer left,
  // footer right.
  static constexpr int TextCount = 4;
  // Margins left, top, right and bottom in millimetres, and the font size
  // in points, within these limits.
  static constexpr int MaxMargin = 100;
  static constexpr int MinFontSize = 4;
  static constexpr int MaxFontSize = 72;

  TPageData() = default;
  explicit TPageData(pstream::StreamableInit) {}

  // The margins and the font as a new page set-up has them; the texts stay.
  void SetDefaultLayout();

  std::array<QString, TextCount> Texts;
  std::array<int, 4> Margins{20, 15, 15, 15};
  QString FontFace = QStringLiteral("Arial");
  int FontSize = 8;

  friend bool operator==(const TPageData& a, const TPageData& b) {
    return a.Texts == b.Texts && a.Margins == b.Margins && a.FontFace == b.FontFace && a.FontSize == b.FontSize;
  }

  // Class version 1: the four texts, the four margins, face and size. A
  // margin or size beyond the limits fails the read.
  class Streamer : public pstream::Streamer<TPageData> {
   public:
    using pstream::Streamer<TPageData>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

// The record of the page data in place; the reader fills existing data.
void writeRef(pstream::opstream& os, const TPageData& data);
void readRef(pstream::ipstream& is, TPageData& data);

}  // namespace corvane::ovista
