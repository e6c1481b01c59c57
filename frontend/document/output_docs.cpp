#include "frontend/document/output_docs.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include "frontend/document/message_numbers.h"
#include "platform/gui/codepage.h"
#include "platform/gui/scroller.h"
#include "platform/pstream/registry.h"
#include "shared/formats/messages.h"

namespace corvane::document {

namespace {

const pstream::ClassRegistration<TTextOutputDoc> TextOutputClass("TTextOutputDoc");
const pstream::ClassRegistration<TMessageDoc> MessageDocClass("TMessageDoc");

constexpr int ScreenPointSize = 8;
constexpr int PrintPointSize = 7;
// Ten tab stops, 50 pixels apart.
constexpr int TabStep = 50;
constexpr int TabCount = 10;
constexpr int MessagesWidth = 600, MessagesHeight = 150;
constexpr int MessagesRightGap = 625, MessagesBottomGap = 300;

}  // namespace

TWorkFileWindow::TWorkFileWindow(ovista::TCirraDoc& doc, const ovista::TCreateViewInfo& info, TFileSet::TKind file)
    : ovista::TTextWindow(doc, info), File(file) {
  SetPointSize(ScreenPointSize);
  std::vector<int> tabs;
  for (int i = 1; i <= TabCount; ++i) tabs.push_back(i * TabStep);
  SetTabs(std::move(tabs));
}

void TWorkFileWindow::SetupWindow() {
  ovista::TTextWindow::SetupWindow();
  PlaceWindow();
  Update(0);
}

void TMessageWindow::PlaceWindow() {
  QWidget* widget = GetWidget();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!widget || !screen) return;
  const QRect area = screen->geometry();
  widget->setGeometry(area.width() - MessagesRightGap, area.height() - MessagesBottomGap, MessagesWidth,
                      MessagesHeight);
}

const TEnergySystem* TWorkFileWindow::Plant() const {
  ovista::TCirraDoc* doc = RootView().GetDocument();
  return doc ? dynamic_cast<const TEnergySystem*>(doc->Parent()) : nullptr;
}

void TWorkFileWindow::Update(int) {
  const TEnergySystem* plant = Plant();
  if (!plant || !plant->FileSet()) return;
  std::ifstream in(plant->FileSet()->Work(File), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A run that left no file leaves nothing to show: the text of an earlier
  // run would pass for this one's.
  if (bytes.empty()) {
    SetText(QString());
    return;
  }
  // The window shows the file's bytes in the Windows code page, in which
  // the engine writes its units (the degree sign 0xB0). A last line
  // without its end is a line all the same.
  SetText(Shown(gui::FromWindows(bytes) + QStringLiteral("\r\n"), *plant));
}

void TMessageWindow::Update(int hint) {
  const TEnergySystem* plant = Plant();
  if (plant && !plant->RunRefusal().isEmpty()) {
    QString refusal = plant->RunRefusal();
    refusal.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    SetText(QString::fromLatin1(NotRunCaption) + QStringLiteral("\r\n") + refusal);
  } else {
    TWorkFileWindow::Update(hint);
  }
  gui::TScroller* scroller = Scroller();
  if (!scroller) return;
  // A failed run's text is often shorter than the last run's, whose end
  // the window was scrolled to: left there, it would show nothing.
  if (Line(0) == QString::fromLatin1(FirstErrorCaption) || Line(0) == QString::fromLatin1(NotRunCaption)) {
    scroller->ScrollTo(0, 0);
    return;
  }
  scroller->ScrollTo(0, std::max(0, LineCount() - LinesShown()));
}

QString TMessageWindow::Shown(const QString& file, const TEnergySystem& plant) const {
  const QString text = InUserNumbers(file, plant);
  const std::string error = formats::first_error(gui::ToWindows(text));
  if (!error.empty())
    return QString::fromLatin1(FirstErrorCaption) + QStringLiteral("\r\n") + gui::FromWindows(error) +
           QStringLiteral("\r\n\r\n") + text;
  // Where the first warning stands, below the end the window opens at:
  // the engine's window only counts the warnings, and the first of them
  // may stand far above.
  static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
  const QStringList lines = text.split(lineEnd);
  for (qsizetype line = 0; line < lines.size(); ++line) {
    if (!formats::message_file::says_warning(gui::ToWindows(lines[line]))) continue;
    return text + QStringLiteral("\r\n") + QString::fromLatin1(FirstWarningCaption).arg(line + 1) +
           QStringLiteral("\r\n") + lines[line].trimmed() + QStringLiteral("\r\n");
  }
  return text;
}

void TTextOutputWindow::AddToPrintDoc(ovista::TPrintDocument& document) {
  SetPointSize(PrintPointSize);
  document.Assign(new TTextOutputWindowPrintView(*this));
}

bool TTextOutputWindowPrintView::FitData(const gui::TRect& available, const ovista::TPageLayout*, float& scale,
                                         gui::TRect& used, ovista::TPagePart*& part) {
  const ovista::TTextWindow& window = GetWindow();
  const int first = Next;
  const int lineHeight = std::max(1, static_cast<int>(window.LineHeight() * scale + 0.5f));
  // A page lower than a line still takes one, so that printing ends.
  const int fit = std::max(1, (available.bottom - available.top) / lineHeight);
  int pageBreak = -1;
  int i = first + 1;
  for (; i - first <= fit && i < window.LineCount(); ++i) {
    if (window.Line(i).startsWith(QLatin1Char('\t'))) pageBreak = i;
  }
  const int end = pageBreak >= 0 ? pageBreak : i;
  const int count = std::min(end - first, fit);
  const bool more = count < Total - first;
  used = available;
  int last = first + count;
  if (!more) {
    last = Total;
    used.bottom = used.top + (Total - first) * lineHeight;
  }
  part = new ovista::TPagePart(new ovista::TTextWindowPart(first, last), scale);
  Next = last;
  return more;
}

}  // namespace corvane::document
