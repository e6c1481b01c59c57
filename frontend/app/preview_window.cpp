#include "frontend/app/preview_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/gui/frame.h"
#include "platform/gui/painter_dc.h"

namespace corvane::app {

namespace {

constexpr int Spacing = 15;        // between the client's edges and the first page
constexpr int PageDistance = 30;   // between the two pages
constexpr int PageTextWidth = 12;  // characters

}  // namespace

void TPreviewPages::Previous() {
  if (Lowest >= First) return;
  --First;
  --Last;
}

void TPreviewPages::Next() {
  if (Last >= Highest) return;
  ++First;
  ++Last;
}

void TPreviewPages::OnePage() {
  if (!TwoShown) return;
  TwoShown = false;
  Last = First;
}

void TPreviewPages::TwoPages() {
  if (TwoShown) return;
  TwoShown = true;
  if (First == Highest && First >= 2) {
    // The last page stays in view, now as the second.
    --First;
    Last = First + 1;
  } else if (Highest <= 1) {
    Last = First;  // the second window stays empty
  } else {
    Last = First + 1;
  }
}

QString TPreviewPages::Text() const {
  if (TwoShown && First != Last) return QString::asprintf("Page %d - %d of %d", First, Last, Highest);
  return QString::asprintf("Page %d of %d", First, Highest);
}

// The client of the preview: the pages on a dark cyan ground, laid out
// from the page's proportions.
class TPreviewArea : public QWidget {
 public:
  explicit TPreviewArea(PreviewWindow& preview) : QWidget(&preview), Preview(preview) {
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(0, 131, 131));
    setPalette(ground);
    setAutoFillBackground(true);
  }

  // Where the first page lies in the area.
  QRect FirstPage() const {
    const gui::TRect& extent = Preview.Extent();
    const int w = std::max(1, extent.right - extent.left);
    const int h = std::max(1, extent.bottom - extent.top);
    if (Preview.IsLandscape()) {
      const int width = std::max(1, this->width() - 2 * Spacing);
      return {Spacing, Spacing, width, width * (h * 100 / w) / 100};
    }
    const int height = std::max(1, this->height() - 2 * Spacing);
    return {Spacing, Spacing, height * (w * 95 / h) / 100, height};
  }
  QRect SecondPage() const {
    const QRect first = FirstPage();
    return first.translated(first.width() + PageDistance, 0);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const TPreviewPages& pages = Preview.Pages();
    Draw(painter, FirstPage(), pages.First);
    if (pages.TwoShown) Draw(painter, SecondPage(), pages.Second());
  }

 private:
  void Draw(QPainter& painter, const QRect& place, int page) {
    painter.drawImage(place.topLeft(), Preview.PageImage(page, place.size()));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(place.adjusted(0, 0, -1, -1));
  }

  PreviewWindow& Preview;
};

PreviewWindow::PreviewWindow(gui::TWindow* parent, std::unique_ptr<ovista::TPrintDocument> document,
                             gui::TPrinter& printer)
    : QDialog(parent ? parent->GetWidget() : nullptr,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Parent(parent),
      PrintDocument(std::move(document)),
      Printer(printer),
      PageExtent(printer.GetPageMetrics().Area) {
  setWindowTitle(QStringLiteral("Print Preview"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 2, 4, 2);
  layout->addLayout(bar);
  QFont barFont = font();
  barFont.setPointSize(10);
  const auto add = [&](int command, const QString& text, const QString& hint, bool checkable) {
    QAbstractButton* button = AddButton(command, text, hint, checkable);
    button->setFont(barFont);
    bar->addWidget(button);
  };
  add(PreviewCmd::PreviousPage, "Previous", "Previous page", false);
  add(PreviewCmd::NextPage, "Next", "Next page", false);
  bar->addSpacing(6);
  add(PreviewCmd::OnePage, "One Page", "Show one page", true);
  add(PreviewCmd::TwoPages, "Two Pages", "Show two pages", true);
  bar->addSpacing(12);
  Label = new QLabel(this);
  Label->setFont(barFont);
  Label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label->setMinimumWidth(Label->fontMetrics().averageCharWidth() * PageTextWidth);
  bar->addWidget(Label);
  bar->addSpacing(12);
  add(PreviewCmd::Print, "Print", "Print these pages", false);
  bar->addSpacing(12);
  add(PreviewCmd::Close, "Close", "Close the preview", false);
  bar->addStretch();
  Area = new TPreviewArea(*this);
  layout->addWidget(Area, 1);

  Buttons[PreviewCmd::OnePage]->setChecked(true);
  Shown.Highest = PrintDocument->PageCount();
  // Two landscape pages would not fit side by side.
  Buttons[PreviewCmd::TwoPages]->setEnabled(!IsLandscape());
  UpdateBar();

  // Over the parent's client area, one pixel to spare on every side.
  if (parent && parent->GetWidget()) {
    const auto* frame = dynamic_cast<gui::TDecoratedMDIFrame*>(parent);
    const QWidget* client = frame ? frame->GetClientWindow().GetWidget() : nullptr;
    const QWidget* over = client ? client : parent->GetWidget();
    const QRect area(over->mapToGlobal(QPoint(-1, -1)), over->size() + QSize(2, 2));
    setGeometry(area);
    setFixedSize(area.size());
  }
}

PreviewWindow::~PreviewWindow() = default;

QAbstractButton* PreviewWindow::AddButton(int command, const QString& text, const QString& hint, bool checkable) {
  auto* button = new QToolButton(this);
  button->setText(text);
  button->setToolTip(hint);
  button->setCheckable(checkable);
  button->setAutoExclusive(checkable);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::clicked, this, [this, command] { Command(command); });
  Buttons[command] = button;
  return button;
}

QAbstractButton* PreviewWindow::Button(int command) const {
  const auto found = Buttons.find(command);
  return found == Buttons.end() ? nullptr : found->second;
}

void PreviewWindow::Command(int command) {
  switch (command) {
    case PreviewCmd::PreviousPage:
      Shown.Previous();
      break;
    case PreviewCmd::NextPage:
      Shown.Next();
      break;
    case PreviewCmd::OnePage:
      Shown.OnePage();
      break;
    case PreviewCmd::TwoPages:
      if (!IsLandscape()) Shown.TwoPages();
      break;
    case PreviewCmd::Print:
      Printer.Print(Parent, *PrintDocument, false);
      return;
    case PreviewCmd::Close:
      reject();
      return;
    default:
      return;
  }
  UpdateBar();
  Area->update();
}

void PreviewWindow::UpdateBar() {
  Buttons[PreviewCmd::PreviousPage]->setEnabled(Shown.CanGoBack());
  Buttons[PreviewCmd::NextPage]->setEnabled(Shown.CanGoOn());
  Buttons[Shown.TwoShown ? PreviewCmd::TwoPages : PreviewCmd::OnePage]->setChecked(true);
  Label->setText(Shown.Text());
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageUp:
      Command(PreviewCmd::PreviousPage);
      return;
    case Qt::Key_PageDown:
      Command(PreviewCmd::NextPage);
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

QImage PreviewWindow::PageImage(int page, QSize size) {
  if (size != ScaledSize) {
    Scaled.clear();
    ScaledSize = size;
  }
  const auto kept = Scaled.find(page);
  if (kept != Scaled.end()) return kept->second;
  const int width = std::max(1, PageExtent.right - PageExtent.left);
  const int height = std::max(1, PageExtent.bottom - PageExtent.top);
  gui::TBitmap bitmap(width, height, gui::TColor::White);
  if (page >= 1 && page <= Shown.Highest) {
    gui::TMemoryDC dc(bitmap);
    PrintDocument->PrintPage(dc, page, PageExtent);
  }
  QImage image = bitmap.Image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  Scaled[page] = image;
  return image;
}

}  // namespace corvane::app
