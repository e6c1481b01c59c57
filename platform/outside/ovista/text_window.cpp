#include "platform/outside/ovista/text_window.h"

#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/gui/dc.h"
#include "platform/gui/fixed_font.h"
#include "platform/gui/scroller.h"

namespace corvane::ovista {

namespace {

int Round(double value) { return static_cast<int>(std::lround(value)); }

// A point is 4/3 of a screen pixel.
int FontPixels(int pointSize, float scale) { return std::max(1, Round(pointSize * 4.0 / 3.0 * scale)); }

}  // namespace

class TTextWindow::TTextView : public TViewInWindow {
 public:
  TTextView(TCirraDoc& doc, std::int32_t kind) : TViewInWindow(doc, kind, nullptr) {}
  void IsChanged(int hint) override {
    if (Text) Text->Update(hint);
  }
  TTextWindow* Text = nullptr;
};

const gui::TResponseTable TTextWindow::ResponseTable{
    &gui::TWindow::ResponseTable,
    {gui::OnMessage(AddToPrintDocMsg, &TTextWindow::EvAddToPrintDoc), gui::OnCommand(ScrollCmd::LineDown, &TTextWindow::CmLineDown),
     gui::OnCommand(ScrollCmd::LineUp, &TTextWindow::CmLineUp), gui::OnCommand(ScrollCmd::PageDown, &TTextWindow::CmPageDown),
     gui::OnCommand(ScrollCmd::PageUp, &TTextWindow::CmPageUp), gui::OnCommand(ScrollCmd::Top, &TTextWindow::CmTop),
     gui::OnCommand(ScrollCmd::Bottom, &TTextWindow::CmBottom), gui::OnCommand(ScrollCmd::Left, &TTextWindow::CmLeft),
     gui::OnCommand(ScrollCmd::Right, &TTextWindow::CmRight)}};

TTextWindow::TTextWindow(TCirraDoc& doc, const TCreateViewInfo& info)
    : TWindowWithViews(info.ParentWindow, doc, std::make_unique<TTextView>(doc, info.Kind)),
      Face(gui::FixedPitchFace()) {
  static_cast<TTextView&>(RootView()).Text = this;
}

void TTextWindow::SetText(const QString& text) {
  static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
  TextLines = text.split(lineEnd);
  // The end of the last line is no line of its own.
  if (!TextLines.isEmpty() && TextLines.back().isEmpty()) TextLines.pop_back();
  UpdateScrollRange();
  Invalidate();
}

QString TTextWindow::Line(int index) const {
  return index >= 0 && index < LineCount() ? TextLines[index] : QString();
}

int TTextWindow::GetWidthWidestLine() const {
  // Measured in the font the lines are drawn in.
  const QFontMetrics metrics(gui::QtFont(gui::TFont{Face, FontPixels(PointSize, 1.0f), 400, 0}));
  int widest = 0;
  for (const QString& line : TextLines) {
    int x = 0;
    const QStringList pieces = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
      if (i > 0) x = NextTab(x, 1.0f);
      x += metrics.horizontalAdvance(pieces[i]);
    }
    widest = std::max(widest, x);
  }
  return widest;
}

void TTextWindow::SetFont(const QString& face, int pointSize) {
  Face = face;
  PointSize = pointSize;
  UpdateScrollRange();
  Invalidate();
}

void TTextWindow::SetLayout(int charWidth, int lineHeight) {
  CellWidth = charWidth;
  Height = lineHeight;
  UpdateScrollRange();
}

int TTextWindow::CharWidth() const { return CellWidth > 0 ? CellWidth : FontPixels(PointSize, 0.75f); }

int TTextWindow::LineHeight() const { return Height > 0 ? Height : FontPixels(PointSize, 1.25f); }

int TTextWindow::LineHeightAt(float scale) const {
  return std::max(1, static_cast<int>(static_cast<float>(LineHeight()) * scale + 0.5f));
}

// Across, the range reaches as far as the widest line lies beyond the
// client area (a table's last columns), so the bar shows only when a line
// is cut; down, every line may be scrolled to the top.
void TTextWindow::UpdateScrollRange() {
  if (gui::TScroller* scroller = Scroller()) {
    scroller->SetUnits(CharWidth(), LineHeight());
    const gui::TRect client = GetClientRect();
    const int unit = std::max(1, CharWidth());
    const int beyond = GetWidthWidestLine() + unit - (client.right - client.left);
    scroller->SetRange(std::max(0, (beyond + unit - 1) / unit), std::max(0, LineCount() - 1));
  }
}

void TTextWindow::SizeChanged() { UpdateScrollRange(); }

int TTextWindow::NextTab(int x, float scale) const {
  for (const int stop : Tabs) {
    const int at = Round(stop * scale);
    if (at > x) return at;
  }
  const int step = std::max(1, Round(8 * CharWidth() * scale));
  return (x / step + 1) * step;
}

void TTextWindow::DrawLines(gui::TDC& dc, int first, int end, gui::TPoint origin, float scale) const {
  const gui::TFont font = dc.SelectObject(gui::TFont{Face, FontPixels(PointSize, scale), 400, 0});
  const unsigned align = dc.SetTextAlign(gui::TextAlign::Left | gui::TextAlign::Top);
  const int height = LineHeightAt(scale);
  for (int line = std::max(first, 0); line < std::min(end, LineCount()); ++line) {
    const int y = origin.y + (line - first) * height;
    int x = 0;
    const QStringList pieces = TextLines[line].split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
      if (i > 0) x = NextTab(x, scale);
      if (pieces[i].isEmpty()) continue;
      dc.TextOut({origin.x + x, y}, pieces[i]);
      x += dc.GetTextExtent(pieces[i]).cx;
    }
  }
  dc.SetTextAlign(align);
  dc.SelectObject(font);
}

void TTextWindow::AddToPrintDoc(TPrintDocument& document) { document.Assign(new TTextWindowPrintView(*this)); }

long TTextWindow::EvAddToPrintDoc(gui::TParam1, gui::TParam2 document) {
  if (!document) return 0;
  AddToPrintDoc(*reinterpret_cast<TPrintDocument*>(document));
  return 1;
}

void TTextWindow::Update(int) {}

void TTextWindow::ScrollLines(long lines) {
  if (gui::TScroller* scroller = Scroller()) scroller->ScrollBy(0, lines);
}

int TTextWindow::LinesShown() const {
  const gui::TRect client = GetClientRect();
  return std::max(1, (client.bottom - client.top) / LineHeight());
}

void TTextWindow::CmTop() {
  if (gui::TScroller* scroller = Scroller()) scroller->ScrollTo(0, 0);
}

void TTextWindow::CmBottom() {
  // The last lines fill the window, as a text opened at its end shows it.
  if (gui::TScroller* scroller = Scroller()) scroller->ScrollTo(0, std::max(0, LineCount() - LinesShown()));
}

void TTextWindow::CmLeft() {
  if (gui::TScroller* scroller = Scroller()) scroller->ScrollBy(-1, 0);
}

void TTextWindow::CmRight() {
  if (gui::TScroller* scroller = Scroller()) scroller->ScrollBy(1, 0);
}

void TTextWindow::SetupWindow() {
  TWindowWithViews::SetupWindow();
  if (!Scroller()) SetScroller(std::make_unique<gui::TScroller>(*this, CharWidth(), LineHeight(), 0, 0));
  UpdateScrollRange();
}

void TTextWindow::Paint(gui::TDC& dc, bool, const gui::TRect& rect) {
  // The context's origin follows the scroller: lines stand where they do
  // in the whole text, and the rectangle is the client area's.
  const int scrolled = Scroller() ? Scroller()->Position().y : 0;
  const int height = LineHeight();
  const int first = std::max(0, (rect.top + scrolled) / height);
  const int end = (rect.bottom + scrolled) / height + 1;
  DrawLines(dc, first, end, {0, first * height}, 1.0f);
}

bool TTextWindowPart::operator==(const TDataPart& other) const {
  if (!TDataPart::operator==(other)) return false;
  const auto& part = static_cast<const TTextWindowPart&>(other);
  return First == part.First && End == part.End;
}

TTextWindowPrintView::TTextWindowPrintView(TTextWindow& window)
    : TPrintView(window.RootView().GetDocument()), Window(window) {}

void TTextWindowPrintView::SetDataExtents() {
  Next = 0;
  Total = Window.LineCount();
}

bool TTextWindowPrintView::FitData(const gui::TRect& available, const TPageLayout*, float& scale, gui::TRect& used,
                                   TPagePart*& part) {
  const int height = Window.LineHeightAt(scale);
  const int fit = std::max(1, (available.bottom - available.top) / height);
  const int count = std::max(0, std::min(fit, Total - Next));
  const bool more = Next + count < Total;
  used = available;
  if (!more) used.bottom = available.top + count * height;
  part = new TPagePart(new TTextWindowPart(Next, Next + count), scale);
  Next += count;
  return more;
}

void TTextWindowPrintView::Print(gui::TDC& dc, const TPagePart& part) {
  const auto& lines = static_cast<const TTextWindowPart&>(part.GetData());
  Window.DrawLines(dc, lines.First, lines.End, part.Position, part.GetScale());
}

}  // namespace corvane::ovista
