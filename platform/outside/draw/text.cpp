#include "platform/outside/draw/text.h"

#include <algorithm>
#include <cmath>

#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/draw/text_dialog.h"
#include "platform/outside/draw/text_layout.h"
#include "platform/gui/dc.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/strings.h"
#include "platform/pstream/registry.h"

namespace corvane::draw {

namespace {
const pstream::ClassRegistration<TCirraText> CirraTextClass("TCirraText");
const pstream::ClassRegistration<TComplexCirraText> ComplexCirraTextClass("TComplexCirraText");

// The runs' boxes together; unlike a rectangle union this keeps an empty
// text's place at its anchor.
misc::TRect RunsBox(const std::vector<TTextRun>& runs) {
  misc::TRect box = runs.front().Box;
  for (const TTextRun& run : runs) {
    box = {std::min(box.left, run.Box.left), std::min(box.top, run.Box.top), std::max(box.right, run.Box.right),
           std::max(box.bottom, run.Box.bottom)};
  }
  return box;
}

// The runs as a font of the scale paints them. Such a font is not the
// font of scale 1 scaled: its letters stand on whole pixels, and their
// widths and heights round each their own way, so a run may reach beyond
// its scaled box. Each box grows (in diagram units, rounded up) to what
// its run covers there; none shrinks.
std::vector<TTextRun> PaintedRuns(std::vector<TTextRun> runs, const misc::TFontInfo& font, float scale) {
  if (scale <= 0) return runs;
  const auto units = [scale](int pixels) { return static_cast<int>(std::ceil(static_cast<float>(pixels) / scale)); };
  for (TTextRun& run : runs) {
    if (run.Text.isEmpty()) continue;
    const gui::TTextMetrics metrics = gui::MeasureText(FaceFont(font, run.Face).ToFont(scale), run.Text);
    run.Box.right = std::max(run.Box.right, run.Box.left + units(metrics.Width));
    run.Box.bottom = std::max(run.Box.bottom, run.Box.top + units(metrics.Ascent + metrics.Descent));
  }
  return runs;
}

misc::TRect Scaled(const misc::TRect& r, float scale) {
  return {gui::RoundHalfAway(static_cast<float>(r.left) * scale), gui::RoundHalfAway(static_cast<float>(r.top) * scale),
          gui::RoundHalfAway(static_cast<float>(r.right) * scale),
          gui::RoundHalfAway(static_cast<float>(r.bottom) * scale)};
}
}  // namespace

TCirraText::TCirraText() { Measure(1.0f); }

TCirraText::TCirraText(ovista::TCirraDoc* document, const QString& text, POINT point, int number)
    : ovista::TCirraDoc(document, 0), TMovableObject(document, point, number), Text(text) {
  Measure(1.0f);
}

TCirraText::TCirraText(pstream::StreamableInit init) : ovista::TCirraDoc(init), TMovableObject(init) {}

TCirraText::TCirraText(const TCirraText& other) : ovista::TCirraDoc(), TMovableObject(other) { Copy(other); }

void TCirraText::Copy(const TCirraText& other) {
  TMovableObject::Copy(other);
  Text = other.Text;
  Font = other.Font;
  TextRect = other.TextRect;
}

void TCirraText::SetText(const QString& text) {
  Text = text;
  Measure(1.0f);
}

void TCirraText::SetFont(const misc::TFontInfo& font) {
  Font = font;
  Measure(1.0f);
}

bool TCirraText::NoVisibleChars() const { return !misc::IsVisibleString(Text.toStdString()); }

std::vector<TTextRun> TCirraText::Measure(float scale) {
  const POINT anchor = GetRefPoint();
  std::vector<TTextRun> runs = LayOutText(Text, Font, UsesMarkup());
  const misc::TRect box = misc::OffsetRect(RunsBox(runs), anchor);
  const misc::TRect turned = misc::ContainsRotated(box, anchor, Font.Angle / 10.0);
  SetRegion(turned.left, turned.top, turned.right, turned.bottom);
  // The rectangle at the scale holds the text as it is painted there, so
  // that a frame drawn around it holds the text at every zoom.
  const misc::TRect painted = misc::OffsetRect(RunsBox(PaintedRuns(runs, Font, scale)), anchor);
  TextRect = Scaled(misc::ContainsRotated(painted, anchor, Font.Angle / 10.0), scale);
  return runs;
}

void TCirraText::Draw(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status) {
  const std::vector<TTextRun> runs = Measure(scale);
  if (status && !status->Painting) return;
  const POINT anchor = GetRefPoint();
  const misc::TFloatPoint centre(anchor);
  const COLORREF oldColor = dc.SetTextColor(GetPenColor());
  const gui::TBkMode oldMode = dc.SetBkMode(gui::TBkMode::Transparent);
  const unsigned oldAlign = dc.SetTextAlign(gui::TextAlign::Left | gui::TextAlign::Top);
  for (const TTextRun& run : runs) {
    if (run.Text.isEmpty()) continue;
    const misc::TFontInfo font = FaceFont(Font, run.Face);
    misc::TFontManager manager(dc, font, scale);
    manager.SetFont();
    const misc::TFloatPoint at =
        misc::RotatePoint(centre + misc::TFloatPoint(POINT{run.Box.left, run.Box.top}), centre, Font.Angle / 10.0);
    dc.TextOut({gui::RoundHalfAway(at.x * scale) - origin.x, gui::RoundHalfAway(at.y * scale) - origin.y}, run.Text);
  }
  dc.SetTextAlign(oldAlign);
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldColor);
}

bool TCirraText::Activate(gui::TWindow* window, POINT, TDrawingStatus*) {
  TCirraTextDialog dialog(window, this);
  if (dialog.Execute() != gui::IdOk) return false;
  SetDirty();
  return true;
}

void TCirraText::Streamer::Write(pstream::opstream& os) const {
  const TCirraText& text = GetObject();
  pstream::writeBase<TMovableObject>(os, text);
  os.writeString(text.Text.toStdString());
  misc::writeRef(os, text.Font);
}

void TCirraText::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TCirraText& text = GetObject();
  pstream::readBase<TMovableObject>(is, text);
  text.Text = QString::fromStdString(is.readString());
  misc::readRef(is, text.Font);
}

TComplexCirraText::TComplexCirraText() { Measure(1.0f); }

TComplexCirraText::TComplexCirraText(ovista::TCirraDoc* document, const QString& text, POINT point, int number)
    : ovista::TCirraDoc(document, 0),
      TMovableObject(document, point, number),
      TCirraText(document, text, point, number) {
  // The text part measured itself before it knew of the mark-up.
  Measure(1.0f);
}

TComplexCirraText::TComplexCirraText(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), TMovableObject(init), TCirraText(init) {}

TComplexCirraText::TComplexCirraText(const TComplexCirraText& other)
    : ovista::TCirraDoc(), TMovableObject(other), TCirraText(other) {}

void TComplexCirraText::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TCirraText>(os, GetObject());
}

void TComplexCirraText::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  pstream::readBase<TCirraText>(is, GetObject());
}

}  // namespace corvane::draw
