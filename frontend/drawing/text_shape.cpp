/*
 * Text shapes keep a string with mark-up and a font. Their drawing view cuts the string into
 * segments at control characters: a carriage return starts a line, ^ and _ raise and lower, | ends
 * a script, and @ takes one character in the Symbol face. The view then measures each segment,
 * draws it rotated about the anchor, and sizes its area to the rotated block. Setting a text or
 * font that differs sends TextChangedHint, and the view measures again. Streaming writes the
 * TDrawDoc part, then the text, then the font, and reading follows the same order.
 */
#include "frontend/drawing/text_shape.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/module.h"
#include "frontend/drawing/text_dialog.h"
#include "platform/gui/interaction.h"
#include "platform/gui/painter_dc.h"
#include "platform/outside/misc/geometry.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::drawing {

namespace {

// A line feed is not a control character itself. It is only dropped when it follows a carriage
// return.
constexpr char16_t CarriageReturn = u'\r';
constexpr char16_t LineFeed = u'\n';
constexpr char16_t Superscript = u'^';
constexpr char16_t Subscript = u'_';
constexpr char16_t EndScript = u'|';
constexpr char16_t SymbolMark = u'@';

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
int RoundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

// The anchor of a region mapped by a resize step, as a corner moves.
gui::TPoint SizedAnchor(const gui::TRect& extent, const TSizingData& s) { return SizePoint({extent.left, extent.top}, s); }

// A text is never stretched by a resize. Only its top-left anchor moves to where the step maps it.
// A step with a non-finite factor leaves the shape where it is.
void MoveAnchor(TDrawDoc& shape, const TSizingData& s) {
  if (!std::isfinite(s.XFactor) || !std::isfinite(s.YFactor)) return;
  const gui::TPoint to = SizedAnchor(shape.Extent, s);
  shape.Move({to.x - shape.Extent.left, to.y - shape.Extent.top});
}

// Stores a text shape's text or font and tells its views, when it differs.
template <class T>
void StoreAndNotify(ovista::TCirraDoc& shape, T& field, const T& value) {
  // An equal value stores nothing and sends no hint, so setting the same text twice notifies once.
  if (field == value) return;
  field = value;
  shape.UpdateNotify(TextChangedHint);
}

// The text is written first and the font second. ReadText reads them in the same order.
void WriteText(pstream::opstream& os, const QString& text, const misc::TFontInfo& font) {
  os.writeString(text.toStdString());
  misc::writeRef(os, font);
}

void ReadText(pstream::ipstream& is, QString& text, misc::TFontInfo& font) {
  text = QString::fromStdString(is.readString());
  misc::readRef(is, font);
}

}  // namespace

// Keeps the size, angle and style and changes only the face.
misc::TFontInfo SymbolFontOf(const misc::TFontInfo& font) {
  misc::TFontInfo symbol = font;
  symbol.FaceName = QStringLiteral("Symbol");
  return symbol;
}

misc::TFontInfo ScriptFontOf(const misc::TFontInfo& font) {
  misc::TFontInfo script = font;
  // Scripts are 5/8 of the size. Size 12 gives 7.5, which rounds to 8, and size 8 gives 5.
  script.Size = RoundHalfAway(font.Size * 5 * 0.125);
  return script;
}

// ---- TTextDoc ---------------------------------------------------------------

const gui::TResponseTable TTextDoc::ResponseTable{
    &gui::TEventHandler::ResponseTable, {gui::OnMessage(DrawCmd::Activate, &TTextDoc::CmActivate)}};

// TCirraDoc is a virtual base, so the most-derived class initialises it here.
TTextDoc::TTextDoc(ovista::TCirraDoc* parent, std::int32_t id) : ovista::TCirraDoc(parent, id), TDrawDoc(parent) {}

TTextDoc::TTextDoc(pstream::StreamableInit init) : ovista::TCirraDoc(init), TDrawDoc(init) {}

void TTextDoc::SetText(const QString& text) { StoreAndNotify(*this, Text, text); }

void TTextDoc::SetFont(const misc::TFontInfo& font) { StoreAndNotify(*this, Font, font); }

// Gives the drawing-window view or the property dialog. Any other kind gets null.
ovista::TCirraView* TTextDoc::CreateView(const ovista::TCreateViewInfo& info) {
  if (info.Kind == ovista::ViewKind::InDrawingWindow) return new TTextView(this, info);
  if (info.Kind == ovista::ViewKind::PropertyDialog) return new TTextDlg(*this, info);
  return nullptr;
}

// On OK the dialog has already stored its values. The dialog is destroyed before UpdateViews(0),
// so 0 comes after the dialog's hint 1. On Cancel the unique_ptr frees the dialog.
bool TTextDoc::Activate(gui::TWindow* parent) {
  std::unique_ptr<ovista::TCirraView> view(CreateView({ovista::ViewKind::PropertyDialog, 0, nullptr, parent}));
  auto* dialog = dynamic_cast<TTextDlg*>(view.get());
  if (!dialog || dialog->Execute() != gui::IdOk) return false;
  view.reset();
  UpdateViews(0);
  return true;
}

long TTextDoc::CmActivate(gui::TParam1, gui::TParam2 window) {
  // The parent window travels in the second message parameter.
  return Activate(reinterpret_cast<gui::TWindow*>(window)) ? 1 : 0;
}

// A resize only moves the anchor. The text's size comes from its font, not from its extent.
void TTextDoc::Size(const TSizingData& s) { MoveAnchor(*this, s); }

void TTextDoc::Streamer::Write(pstream::opstream& os) const {
  const TTextDoc& doc = GetObject();
  // The TDrawDoc part comes first, and Read expects it there. The stream version is not used.
  pstream::writeVirtualBase<TDrawDoc>(os, doc);
  WriteText(os, doc.Text, doc.Font);
}

void TTextDoc::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TTextDoc& doc = GetObject();
  pstream::readVirtualBase<TDrawDoc>(is, doc);
  ReadText(is, doc.Text, doc.Font);
}

// ---- TSimpleTextDoc ---------------------------------------------------------

TSimpleTextDoc::TSimpleTextDoc(ovista::TCirraDoc* parent, std::int32_t id)
    : ovista::TCirraDoc(parent, id), TDrawDoc(parent) {}

TSimpleTextDoc::TSimpleTextDoc(pstream::StreamableInit init) : ovista::TCirraDoc(init), TDrawDoc(init) {}

void TSimpleTextDoc::SetText(const QString& text) { StoreAndNotify(*this, Text, text); }

void TSimpleTextDoc::SetFont(const misc::TFontInfo& font) { StoreAndNotify(*this, Font, font); }

void TSimpleTextDoc::Size(const TSizingData& s) { MoveAnchor(*this, s); }

void TSimpleTextDoc::Streamer::Write(pstream::opstream& os) const {
  const TSimpleTextDoc& doc = GetObject();
  pstream::writeVirtualBase<TDrawDoc>(os, doc);
  WriteText(os, doc.Text, doc.Font);
}

void TSimpleTextDoc::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TSimpleTextDoc& doc = GetObject();
  pstream::readVirtualBase<TDrawDoc>(is, doc);
  ReadText(is, doc.Text, doc.Font);
}

// ---- TTextView --------------------------------------------------------------

const gui::TResponseTable TTextView::ResponseTable{
    &TDrawView::ResponseTable, {gui::OnCommand(DrawCmd::Activate, &TTextView::CmActivate)}};

// Measures at the window's scale, or 1 when there is no window, so the view has an area before its
// first paint.
TTextView::TTextView(TTextDoc* shape, const ovista::TCreateViewInfo& info) : TDrawView(shape, info) {
  TDrawContext2* window = GetViewWindow();
  gui::TMemoryDC dc;
  ScaleChange(dc, window ? window->GetScale() : 1.0f);
}

bool TTextView::IsCtrlChar(QChar c) {
  const char16_t u = c.unicode();
  return u == CarriageReturn || u == SymbolMark || u == Superscript || u == Subscript || u == EndScript;
}

// The first loop counts the segments: one for leading plain text, one per control character, and
// one more after a symbol mark that is followed by plain text two places on. For example,
// "p_in|\r\n= 3 bar" gives 4 segments: "p", "_in", "|" and "\r\n= 3 bar". "a@bc" gives "a", "@b"
// and "c".
int TTextView::CutText() {
  const QString& text = Text().GetText();
  const qsizetype n = text.size();
  const bool leadingCtrl = n > 0 && IsCtrlChar(text[0]);
  int count = leadingCtrl ? 0 : 1;
  for (qsizetype i = 0; i < n; ++i) {
    if (IsCtrlChar(text[i])) ++count;
    if (text[i] == SymbolMark && i + 2 < n && !IsCtrlChar(text[i + 2])) ++count;
  }
  Pieces.assign(static_cast<std::size_t>(count), {});
  if (count == 1) {
    Pieces[0].Text = text;
    return count;
  }
  // Every segment but a leading plain one begins with its control
  // character; a symbol mark keeps its one character, whatever it is.
  int index = leadingCtrl ? -1 : 0;
  for (qsizetype i = 0; i < n; ++i) {
    if (IsCtrlChar(text[i])) ++index;
    QString& piece = Pieces[static_cast<std::size_t>(index)].Text;
    piece += text[i];
    if (text[i] != SymbolMark) continue;
    if (i + 1 < n) piece += text[i + 1];
    if (i + 2 < n && !IsCtrlChar(text[i + 2])) ++index;
    // This skips the character taken by the symbol mark, so it is never read as a control
    // character.
    ++i;
  }
  return count;
}

// A negative scale measures without drawing. A metafile DC neither cuts nor measures, and draws at
// the Rects already stored in Pieces.
void TTextView::Draw(gui::TDC& dc, float scale) {
  TTextDoc& doc = Text();
  const misc::TFontInfo& font = doc.GetFont();
  const float s = std::fabs(scale);
  const bool drawing = scale > 0;
  const bool metafile = dc.IsMetafile();
  // The working fonts; the symbol font's size follows the font it stands
  // in for, and each manager reads its font when it selects it.
  misc::TFontInfo symbolFont = SymbolFontOf(font);
  const misc::TFontInfo scriptFont = ScriptFontOf(font);
  misc::TFontManager normal(dc, font, s);
  misc::TFontManager symbol(dc, symbolFont, s);
  misc::TFontManager script(dc, scriptFont, s);
  normal.SetFont();

  gui::COLORREF oldColor = 0;
  if (drawing) {
    oldColor = dc.SetTextColor(IsSelected() ? gui::TColor::LtRed : doc.Color);
    dc.SetBkMode(gui::TBkMode::Transparent);
  }
  const std::int32_t x0 = doc.Extent.left;
  const std::int32_t y0 = doc.Extent.top;
  if (!metafile) CutText();

  bool super = false;
  bool sub = false;
  std::int32_t lineOffset = 2 * font.Size;
  const std::int32_t n = font.Size;
  // For example, size 12 gives n = 12, a script of 8 and h = 4.
  const std::int32_t h = RoundHalfAway(scriptFont.Size * 0.5);
  const double degrees = font.Angle / 10.0;

  for (std::size_t i = 0; i < Pieces.size(); ++i) {
    const TTextSegment& piece = Pieces[i];
    gui::TRect r = piece.Rect;
    if (!metafile) {
      // Each segment starts at the previous segment's right and top. The first starts at the
      // anchor.
      r = i == 0 ? gui::TRect{x0, y0, r.right, r.bottom} : gui::TRect{Pieces[i - 1].Rect.right, Pieces[i - 1].Rect.top, r.right, r.bottom};
    }
    const QChar first = piece.Text.isEmpty() ? QChar() : piece.Text[0];
    QString shown = IsCtrlChar(first) ? piece.Text.mid(1) : piece.Text;
    bool symbolDrawn = false;
    const auto leftOf = [this](std::size_t k) { return Pieces[k].Rect.left; };
    switch (first.unicode()) {
      case CarriageReturn:
        // The new line starts back at x0. The line feed after the carriage return is not drawn.
        if (shown.startsWith(QChar(LineFeed))) shown.remove(0, 1);
        if (!metafile) {
          r = {x0, y0 + lineOffset, 0, 0};
          lineOffset += 2 * font.Size;
        }
        break;
      case SymbolMark: {
        const bool scripted = super || sub;
        (scripted ? script : normal).RestoreFont();
        symbolFont.Size = (scripted ? scriptFont : font).Size;
        symbol.SetFont();
        symbolDrawn = true;
        break;
      }
      case Superscript:
        // Raising from normal text lifts the top by h. Coming from a subscript lifts it by h + n
        // and returns to the left of the subscript, so the two stack. With n = 12 and h = 4 that
        // is 4 and 16.
        if (!super && !metafile) {
          if (sub) {
            r.top -= h + n;
            r.left = leftOf(i - 1);
          } else {
            r.top -= h;
          }
        }
        // The script font is selected only when leaving normal text. Switching between ^ and _
        // keeps it.
        if (!super && !sub) {
          normal.RestoreFont();
          script.SetFont();
        }
        super = true;
        sub = false;
        break;
      case Subscript:
        if (!sub && !metafile) {
          if (super) {
            r.top += n + h;
            r.left = leftOf(i - 1);
          } else {
            r.top += n;
          }
        }
        if (!super && !sub) {
          normal.RestoreFont();
          script.SetFont();
        }
        sub = true;
        super = false;
        break;
      case EndScript:
        // A | outside a script does nothing.
        if (!super && !sub) break;
        if (!metafile) {
          // After two stacked scripts the text goes on after the wider.
          const QChar other = super ? QChar(Subscript) : QChar(Superscript);
          if (i > 1 && Pieces[i - 2].Text.contains(other) && Pieces[i - 2].Rect.right > Pieces[i - 1].Rect.right) {
            r.left = Pieces[i - 2].Rect.right;
          }
          // This returns to the baseline: down h after a superscript, or up n after a subscript.
          r.top += super ? h : -n;
        }
        script.RestoreFont();
        normal.SetFont();
        super = sub = false;
        break;
      default:
        break;
    }
    if (drawing && !shown.isEmpty()) {
      const misc::TFloatPoint at =
          misc::RotatePoint(misc::TFloatPoint(gui::TPoint{r.left, r.top}), misc::TFloatPoint(gui::TPoint{x0, y0}), degrees);
      dc.TextOut({RoundHalfAway(at.x * s), RoundHalfAway(at.y * s)}, shown);
    }
    if (!metafile) {
      const gui::TSize extent = dc.GetTextExtent(shown);
      // The device extent is divided by the scale to give world units. For example, 60 pixels at
      // scale 2 is 30.
      r.right = r.left + RoundHalfAway(extent.cx / s);
      r.bottom = r.top + RoundHalfAway(extent.cy / s);
      Pieces[i].Rect = r;
    }
    if (symbolDrawn) {
      // After the symbol character, the font that was active before it is selected again.
      symbol.RestoreFont();
      (super || sub ? script : normal).SetFont();
    }
  }
  if (drawing) {
    // Restores the earlier text colour and sets the background mode to opaque.
    dc.SetTextColor(oldColor);
    dc.SetBkMode(gui::TBkMode::Opaque);
  }
}

void TTextView::ScaleChange(gui::TDC& dc, float scale) {
  // A scale that is zero, negative or NaN changes nothing.
  if (!(scale > 0)) return;
  Draw(dc, -scale);
  gui::TRect all = Pieces.empty() ? gui::TRect{} : Pieces.front().Rect;
  for (const TTextSegment& piece : Pieces) {
    all = {std::min(all.left, piece.Rect.left), std::min(all.top, piece.Rect.top), std::max(all.right, piece.Rect.right),
           std::max(all.bottom, piece.Rect.bottom)};
  }
  // The union of all segments, times the scale and cut toward zero, is the block's size on the
  // device. For example, 30 wide at scale 1.5 gives 45.
  DeviceSize = {static_cast<std::int32_t>(std::trunc((all.right - all.left) * scale)),
                static_cast<std::int32_t>(std::trunc((all.bottom - all.top) * scale))};
  PlaceBlock(scale);
}

void TTextView::PlaceBlock(float scale) {
  const gui::TRect& extent = Text().Extent;
  // Turns the device size back into world units from the anchor. The view area is the rectangle
  // that holds this block once it is rotated about the anchor by the font angle.
  const gui::TRect block{extent.left, extent.top, extent.left + RoundHalfAway(DeviceSize.cx / scale),
                         extent.top + RoundHalfAway(DeviceSize.cy / scale)};
  SetViewArea(misc::ContainsRotated(block, {extent.left, extent.top}, Text().GetFont().Angle / 10.0));
}

void TTextView::IsChanged(int hint) {
  TDrawContext2* window = GetViewWindow();
  // The old area is invalidated before measuring and the new one after, so both are repainted.
  // Without a window nothing is measured. Hints other than these two are ignored here.
  if (hint == TextChangedHint) {
    if (!window) return;
    window->InvalidateView(this);
    gui::TMemoryDC dc;
    ScaleChange(dc, window->GetScale());
    window->InvalidateView(this);
  } else if (hint == ShapeMovedHint) {
    if (window) window->InvalidateView(this);
    // A move keeps the measured size and only places the block again at the new anchor.
    PlaceBlock(window ? window->GetScale() : 1.0f);
    if (window) window->InvalidateView(this);
  }
}

void TTextView::CmActivate() {
  TDrawContext2* window = GetViewWindow();
  if (!window) return;
  // The screen area is taken before the dialog, while it still matches the old text, so that area
  // can be repainted afterwards.
  const gui::TRect before = window->WorldToScreen(GetViewArea());
  if (!Text().Activate(window)) return;
  // The dialog changed the font in place: the text is measured again, so
  // that the area that is hit and repainted is the text's new one.
  gui::TMemoryDC dc;
  ScaleChange(dc, window->GetScale());
  window->InvalidateRect(before, true);
  window->InvalidateView(this);
}

}  // namespace corvane::drawing
