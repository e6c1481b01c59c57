// Text shapes: a short text at an anchor point of a drawing, in a font and
// the shape's colour, at the font's angle. A small mark-up writes units
// with exponents, indices and Greek letters in one string:
//
//   carriage return  a new line (its line feed goes with it), 2 x the font
//                    size below the last; an open script stays open
//   "^"              a superscript in the script font (5/8 of the size)
//   "_"              a subscript in the script font
//   "|"              back to the normal font and baseline, after the
//                    wider of two stacked scripts
//   "@"              the one character after it in the "Symbol" face
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "frontend/drawing/draw_doc.h"
#include "platform/outside/misc/fonts.h"

namespace corvane::drawing {

// The update hint of a text shape whose text or font changed.
inline constexpr int TextChangedHint = 30002;

// The working fonts of a font: the "Symbol" face, and the script size of
// 5/8 of the size, rounded half away from zero.
misc::TFontInfo SymbolFontOf(const misc::TFontInfo& font);
misc::TFontInfo ScriptFontOf(const misc::TFontInfo& font);

class TTextDoc : public TDrawDoc {
 public:
  TTextDoc(ovista::TCirraDoc* parent, std::int32_t id);
  explicit TTextDoc(pstream::StreamableInit init);

  // Each notifies its views (hint 30002) when the value differs.
  void SetText(const QString& text);
  const QString& GetText() const { return Text; }
  void SetFont(const misc::TFontInfo& font);
  const misc::TFontInfo& GetFont() const { return Font; }
  // What the text dialog changes in place, without notifying.
  misc::TFontInfo& EditFont() { return Font; }

  // Kind 11: the text's view in a drawing window; kind 42: its dialog.
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;
  // Runs the text dialog under the window; true when it closed with OK.
  bool Activate(gui::TWindow* parent);
  // A text is not scaled: its anchor moves as a corner of the region would.
  void Size(const TSizingData& s) override;

  class Streamer : public pstream::Streamer<TTextDoc> {
   public:
    using pstream::Streamer<TTextDoc>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  // Tree message 1101; its parameter is the parent window.
  long CmActivate(gui::TParam1, gui::TParam2 window);

  QString Text = QStringLiteral("Text");
  misc::TFontInfo Font{QStringLiteral("Arial"), 8};
};

// A text and a font without a view or dialog, for other libraries.
class TSimpleTextDoc : public TDrawDoc {
 public:
  TSimpleTextDoc(ovista::TCirraDoc* parent, std::int32_t id);
  explicit TSimpleTextDoc(pstream::StreamableInit init);

  void SetText(const QString& text);
  const QString& GetText() const { return Text; }
  void SetFont(const misc::TFontInfo& font);
  const misc::TFontInfo& GetFont() const { return Font; }
  // The anchor moves as a text's does.
  void Size(const TSizingData& s) override;

  class Streamer : public pstream::Streamer<TSimpleTextDoc> {
   public:
    using pstream::Streamer<TSimpleTextDoc>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  QString Text;
  misc::TFontInfo Font;
};

// One piece of a text between control characters, and the place it took
// at the last drawing (world units).
struct TTextSegment {
  QString Text;
  gui::TRect Rect;
};

class TTextView : public TDrawView {
 public:
  // Measured at once, so that a text read from a file can be hit before
  // it was drawn.
  TTextView(TTextDoc* shape, const ovista::TCreateViewInfo& info);

  TTextDoc& Text() const { return dynamic_cast<TTextDoc&>(Shape()); }
  const std::vector<TTextSegment>& Segments() const { return Pieces; }
  gui::TSize GetDeviceSize() const { return DeviceSize; }

  static bool IsCtrlChar(QChar c);
  // Cuts the text into its segments; their number.
  int CutText();

  // A positive scale draws, a negative one only measures. A metafile (the
  // copy to the clipboard) reuses the places of the last screen drawing.
  void Draw(gui::TDC& dc, float scale) override;
  // Measures at the scale; the area becomes the text block turned by the
  // font's angle about the anchor.
  void ScaleChange(gui::TDC& dc, float scale) override;
  // 30002 measures again; 2340 moves the measured block with the anchor.
  void IsChanged(int hint) override;
  // Opens the shape's dialog and repaints the text where it was and is.
  void CmActivate();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  // The area of the measured block at the anchor.
  void PlaceBlock(float scale);

  std::vector<TTextSegment> Pieces;
  gui::TSize DeviceSize;
};

}  // namespace corvane::drawing
