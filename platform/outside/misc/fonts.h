// Fonts of the diagrams: a font described by face, size in points, weight,
// style bits and angle, and the manager that puts it into a device context
// at a drawing's scale.
#pragma once

#include <QString>

#include <cstdint>

#include "platform/gui/dc.h"
#include "platform/pstream/streamable.h"

namespace corvane::misc {

// Style bits of a TFontInfo.
namespace FontStyle {
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
inline constexpr int Underline = 4;
}  // namespace FontStyle

// A font description. The size is in points: at scale 1 a point is 4/3 of
// a diagram unit (a screen of 96 pixels per inch). The weight is 400 for a
// normal and 700 for a bold face; 0 leaves it to the bold bit. The angle
// is the base line's, in tenths of a degree, counter-clockwise. The marker
// word is 0 when the face was chosen; a text dialog shows "<default>" for
// a font whose marker is not 0.
class TFontInfo : public pstream::TStreamableBase {
 public:
  TFontInfo() = default;
  TFontInfo(QString face, int size, int weight = 0, int angle = 0)
      : FaceName(std::move(face)), Size(size), Weight(weight), Angle(angle) {}
  explicit TFontInfo(pstream::StreamableInit) {}
  TFontInfo(const TFontInfo&) = default;
  TFontInfo& operator=(const TFontInfo&) = default;

  // Sets or clears a style bit (FontStyle).
  void SetProperty(int bit, bool on);
  bool HasProperty(int bit) const { return (Style & bit) != 0; }

  // The device font at a drawing's scale: its pixel height is the size in
  // diagram units times the scale, rounded half away from zero, at least 1
  // and at most 4096 pixels (a damaged document's size must not make the
  // platform render glyphs of millions of pixels).
  gui::TFont ToFont(float scale) const;

  friend bool operator==(const TFontInfo& a, const TFontInfo& b) {
    return a.FaceName == b.FaceName && a.Size == b.Size && a.Weight == b.Weight && a.Style == b.Style &&
           a.Angle == b.Angle && a.Marker == b.Marker;
  }

  QString FaceName = QStringLiteral("Arial");
  int Size = 8;
  int Weight = 0;
  int Style = 0;
  int Angle = 0;
  int Marker = 0;

  // Class version 1: face, size, weight, style, angle, marker.
  class Streamer : public pstream::Streamer<TFontInfo> {
   public:
    using pstream::Streamer<TFontInfo>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

// The record of the font in place; the reader fills an existing font.
void writeRef(pstream::opstream& os, const TFontInfo& font);
void readRef(pstream::ipstream& is, TFontInfo& font);

// Selects a font into a device context at a scale and puts the context's
// font back. The font is read when SetFont is called, so a manager can be
// made before its font is final.
class TFontManager {
 public:
  TFontManager(gui::TDC& dc, const TFontInfo& font, float scale) : Dc(dc), Font(font), Scale(scale) {}
  ~TFontManager() { RestoreFont(); }
  TFontManager(const TFontManager&) = delete;
  TFontManager& operator=(const TFontManager&) = delete;

  void SetFont();
  // Puts back the font the context had before SetFont; nothing when the
  // font is not selected.
  void RestoreFont();

 private:
  gui::TDC& Dc;
  const TFontInfo& Font;
  float Scale;
  gui::TFont Previous;
  bool Selected = false;
};

}  // namespace corvane::misc
