// A window that shows a document as lines of text (a data set, a listing,
// messages) with tab stops, scrolled by lines, and prints them page by
// page.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "platform/outside/ovista/print.h"
#include "platform/outside/ovista/window_views.h"

namespace corvane::ovista {

// The commands of the program's scrolling keys (arrows, Page Up and Down,
// Ctrl+Home and Ctrl+End), which the active window answers.
namespace ScrollCmd {
inline constexpr int LineDown = 1021, PageDown = 1022, LineUp = 1023, PageUp = 1024, Top = 1025, Bottom = 1026;
inline constexpr int Left = 1063, Right = 1064;
}  // namespace ScrollCmd

class TTextWindow : public TWindowWithViews {
 public:
  // The root view has the kind asked for; the document's changes reach
  // Update.
  TTextWindow(TCirraDoc& doc, const TCreateViewInfo& info);

  // Lines end with CR LF (a lone LF ends one too); a last line without an
  // end is a line all the same.
  void SetText(const QString& text);
  const QStringList& Lines() const { return TextLines; }
  int LineCount() const { return static_cast<int>(TextLines.size()); }
  // The line, or an empty text past the end.
  QString Line(int index) const;
  int GetNumberOfLines() const { return LineCount(); }
  // The width in pixels of the widest line as the window draws it, tabs
  // to their stops.
  int GetWidthWidestLine() const;

  // Tab stops in pixels from the left edge; past the last one a tab moves
  // to the next multiple of eight character widths.
  void SetTabs(std::vector<int> stops) { Tabs = std::move(stops); }
  const std::vector<int>& GetTabs() const { return Tabs; }
  void SetFont(const QString& face, int pointSize);
  void SetPointSize(int pointSize) { PointSize = pointSize; }
  int GetPointSize() const { return PointSize; }
  const QString& GetFace() const { return Face; }
  // The width of a character cell and the line height in pixels; 0 takes
  // them from the font: 3/4 of its height and 5/4 of it.
  void SetLayout(int charWidth, int lineHeight = 0);
  int CharWidth() const;
  int LineHeight() const;
  // The whole lines the client area shows (one at least).
  int LinesShown() const;
  // The line height at a scale, to the nearest pixel.
  int LineHeightAt(float scale) const;

  // The lines from first up to end, the first one's top-left corner at
  // origin, at the scale (device pixels per screen pixel).
  void DrawLines(gui::TDC& dc, int first, int end, gui::TPoint origin, float scale) const;
  // A new print view of the window goes to the print document.
  virtual void AddToPrintDoc(TPrintDocument& document);

  // The document changed; the base shows the text it has.
  virtual void Update(int hint);

  void SetupWindow() override;
  void SizeChanged() override;
  // The wheel moves the lines, as the scroll bar does (not the drawing
  // scroll of the view window underneath, which a text never has).
  bool MouseWheel(int notches, unsigned keys) override { return gui::TWindow::MouseWheel(notches, keys); }
  void Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) override;

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  class TTextView;
  long EvAddToPrintDoc(gui::TParam1, gui::TParam2 document);
  // The scrolling keys move the text by a line, a column, the lines the
  // window shows, or to its first or last line.
  void ScrollLines(long lines);
  void CmLineDown() { ScrollLines(1); }
  void CmLineUp() { ScrollLines(-1); }
  void CmPageDown() { ScrollLines(LinesShown()); }
  void CmPageUp() { ScrollLines(-LinesShown()); }
  void CmTop();
  void CmBottom();
  void CmLeft();
  void CmRight();
  void UpdateScrollRange();
  // The x of the next tab stop after x, at the scale.
  int NextTab(int x, float scale) const;

  QStringList TextLines;
  std::vector<int> Tabs;
  QString Face = QStringLiteral("Courier New");
  int PointSize = 8;
  int CellWidth = 0;
  int Height = 0;
};

// The lines one page shows: from First up to End.
class TTextWindowPart : public TDataPart {
 public:
  static constexpr int Kind = 1;
  TTextWindowPart(int first, int end) : TDataPart(Kind), First(first), End(end) {}
  bool operator==(const TDataPart& other) const override;
  int First;
  int End;
};

// Prints a text window's lines, as many to a page as fit.
class TTextWindowPrintView : public TPrintView {
 public:
  explicit TTextWindowPrintView(TTextWindow& window);

  TTextWindow& GetWindow() const { return Window; }
  // The lines to print are the window's lines now; printing starts at the
  // first.
  void SetDataExtents() override;
  // As many whole lines as fit (one at least, so that every page moves
  // on); the used rectangle ends below the last line on the last page.
  bool FitData(const gui::TRect& available, const TPageLayout* layout, float& scale, gui::TRect& used,
               TPagePart*& part) override;
  void Print(gui::TDC& dc, const TPagePart& part) override;

  int Next = 0;   // the next line to print
  int Total = 0;  // the lines to print

 private:
  TTextWindow& Window;
};

}  // namespace corvane::ovista
