// Texts on a diagram: a string in a font and the object's pen colour, its
// anchor (top-left corner) at the reference point. TCirraText writes its
// lines as they are; TComplexCirraText reads the mark-up of text_layout.h
// (scripts, symbol characters).
//
// Drawing with the status's painting flag clear only measures: nothing is
// drawn, and the text's rectangle is there to read afterwards. Either way
// the layout is worked out in diagram units, so the text painted at any
// zoom is the same layout scaled.
#pragma once

#include <QString>

#include <vector>

#include "platform/outside/draw/movable_object.h"
#include "platform/outside/draw/text_layout.h"
#include "platform/outside/misc/fonts.h"

namespace corvane::draw {

class TCirraText : public virtual TMovableObject {
 public:
  // A text with no document, empty, at (0, 0).
  TCirraText();
  TCirraText(ovista::TCirraDoc* document, const QString& text, POINT point, int number);
  explicit TCirraText(pstream::StreamableInit);
  // A copy that belongs to no document.
  TCirraText(const TCirraText& other);

  void Copy(const TCirraText& other);

  void SetText(const QString& text);
  const QString& GetText() const { return Text; }
  void SetFont(const misc::TFontInfo& font);
  const misc::TFontInfo& GetFont() const { return Font; }
  // True when the text has no character that prints anything.
  bool NoVisibleChars() const;

  // Measures, and paints when the status says so (no status paints).
  void Draw(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status) override;
  // Where the text stood at the last drawing, in device units at its
  // scale: the diagram rectangle times the scale, the origin not taken
  // off. Before any drawing, the rectangle at scale 1.
  const TRect& GetTextRect() const { return TextRect; }
  // The text dialog; true and the document changed when it closed with OK.
  bool Activate(gui::TWindow* window, POINT point, TDrawingStatus* status) override;
  int ObjectKind() const override { return ObjectKinds::Text; }

  // Class version 2: the movable-object part (version 4), the text, the
  // font's own record. Every version reads alike.
  class Streamer : public pstream::Streamer<TCirraText> {
   public:
    using pstream::Streamer<TCirraText>::Streamer;
    static std::uint32_t ClassVersion() { return 2; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 protected:
  virtual bool UsesMarkup() const { return false; }
  // Lays the text out at the reference point and keeps its rectangle at
  // the scale and, as the hit region, in diagram units; answers the runs.
  std::vector<TTextRun> Measure(float scale);

 private:
  QString Text;
  misc::TFontInfo Font;
  TRect TextRect;
};

class TComplexCirraText : public virtual TCirraText {
 public:
  TComplexCirraText();
  TComplexCirraText(ovista::TCirraDoc* document, const QString& text, POINT point, int number);
  explicit TComplexCirraText(pstream::StreamableInit);
  TComplexCirraText(const TComplexCirraText& other);

  int ObjectKind() const override { return ObjectKinds::CommentText; }

  // Class version 2: the text part (version 2), nothing of its own.
  class Streamer : public pstream::Streamer<TComplexCirraText> {
   public:
    using pstream::Streamer<TComplexCirraText>::Streamer;
    static std::uint32_t ClassVersion() { return 2; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 protected:
  bool UsesMarkup() const override { return true; }
};

}  // namespace corvane::draw
