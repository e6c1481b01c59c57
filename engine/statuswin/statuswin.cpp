#include "engine/statuswin/statuswin.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <cstdlib>

namespace vorcalc {

namespace {

// Positions and sizes in dialog units: a quarter of the average character
// width across, an eighth of the character height down.
struct Rect {
  int x, y, w, h;
};

struct Control {
  int id;  // -1 for captions and frames
  bool frame;
  const char* text;
  Rect at;
};

constexpr Control kControls[] = {
    {-1, true, "", {6, 2, 180, 17}},
    {-1, false, "File:", {13, 8, 18, 8}},
    {kControlName, false, "Name of the problem currently running", {32, 8, 150, 8}},
    {-1, false, "Status", {7, 22, 60, 8}},
    {-1, true, "", {6, 27, 180, 30}},
    {kControlLine1, false, "Calculation status message", {13, 34, 165, 8}},
    {kControlLine2, false, "Calculation status message, continued....", {13, 44, 165, 8}},
    {-1, false, "Statistics", {7, 60, 60, 8}},
    {-1, true, "", {6, 66, 180, 30}},
    {-1, false, "Warnings:", {13, 73, 37, 8}},
    {kControlWarnings, false, "Number of warnings", {51, 73, 120, 8}},
    {-1, false, "Errors:", {13, 83, 30, 8}},
    {kControlErrors, false, "Number of errors", {51, 83, 120, 8}},
};
constexpr Rect kDialog = {0, 0, 191, 122};
constexpr Rect kButton = {70, 102, 50, 14};

bool nobody_sees(const QString& platform) {
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

QString latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A place where a line may break without a blank: after a path's folder
// separators, so that a long path wraps instead of being cut.
constexpr QChar kBreak(0x200B);

// Whether the label shows its whole text in its place, by its font's
// measures.
bool whole(const QLabel& l) {
  if (l.wordWrap()) return l.heightForWidth(l.width()) <= l.height();
  const QFontMetrics m = l.fontMetrics();
  return m.horizontalAdvance(l.text()) <= l.width() && m.height() <= l.height();
}

}  // namespace

StatusWindow::StatusWindow(std::unique_ptr<QApplication> app)
    : app_(std::move(app)), dialog_(std::make_unique<QDialog>()) {
  QDialog& d = *dialog_;
  d.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  d.setWindowTitle(QStringLiteral("Running Corvane Calculation"));
  d.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  const QFontMetrics m(d.font());
  const int bx = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
  const int by = m.height();
  const auto px = [&](const Rect& r) { return QRect(r.x * bx / 4, r.y * by / 8, r.w * bx / 4, r.h * by / 8); };

  for (const Control& c : kControls) {
    QWidget* w = c.frame ? static_cast<QWidget*>(new QGroupBox(&d)) : new QLabel(QString::fromLatin1(c.text), &d);
    w->setGeometry(px(c.at));
    if (c.id > 0) w->setObjectName(QString::number(c.id));
  }
  button_ = new QPushButton(QStringLiteral("&Cancel"), &d);
  button_->setObjectName(QString::number(kControlButton));
  button_->setDefault(true);
  button_->setGeometry(px(kButton));
  QObject::connect(button_, &QPushButton::clicked, &d, &QDialog::accept);
  d.setFixedSize(px(kDialog).size());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    d.move(screen->availableGeometry().center() - d.rect().center());
  d.show();
  take_keyboard();
}

// The window belongs to another program than the one whose command started
// the run: shown alone it would leave the keyboard wherever it was, and
// Return would not press its button. It asks for the keyboard when it
// opens and again when it waits for the user, since the program that
// started the run opens its own windows meanwhile.
void StatusWindow::take_keyboard() {
  dialog_->raise();
  dialog_->activateWindow();
}

StatusWindow::~StatusWindow() = default;

QLabel* StatusWindow::label(int control) const {
  return dialog_->findChild<QLabel*>(QString::number(control), Qt::FindDirectChildrenOnly);
}

void StatusWindow::set_text(int control, std::string_view text) {
  const QString s = latin1(text);
  if (control == kControlButton) {
    button_->setText(s);
  } else if (QLabel* l = label(control)) {
    if (control == kControlName) {
      QString breakable = s;
      breakable.replace(QLatin1Char('/'), QString(QLatin1Char('/')) + kBreak);
      breakable.replace(QLatin1Char('\\'), QString(QLatin1Char('\\')) + kBreak);
      l->setText(breakable);
    } else {
      l->setText(s);
    }
    if (control == kControlLine2 || control == kControlName) fit(*l);
  }
  // Show the change without taking the user's input yet: the button
  // reacts once the run is over.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The second line may carry a failed run's first error, longer than its
// place: it wraps, and what lies below it moves down as far as it grew.
void StatusWindow::fit(QLabel& line) {
  line.setWordWrap(true);
  const int grow = line.heightForWidth(line.width()) - line.height();
  if (grow <= 0) return;
  const QRect was = line.geometry();
  line.resize(line.width(), line.height() + grow);
  for (QWidget* w : dialog_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == &line) continue;
    const QRect at = w->geometry();
    if (at.top() > was.top()) {
      w->move(at.left(), at.top() + grow);
    } else if (qobject_cast<QGroupBox*>(w) != nullptr && at.bottom() >= was.bottom()) {
      w->resize(at.width(), at.height() + grow);  // the frame around the lines
    }
  }
  dialog_->setFixedSize(dialog_->width(), dialog_->height() + grow);
}

void StatusWindow::beep() {
  beeped_ = true;
  QApplication::beep();
}

int StatusWindow::wait() {
  if (nobody_sees(QGuiApplication::platformName()) || !dialog_->isVisible()) return 0;
  take_keyboard();
  QEventLoop loop;
  // Closing the window is its destruction for the callback, which ends the wait.
  QObject::connect(dialog_.get(), &QDialog::finished, &loop,
                   [this] { STATCB(*this, kStatusDialog, kStatusDestroyed); });
  waiting_ = &loop;
  const int code = loop.exec();
  waiting_ = nullptr;
  return code;
}

void StatusWindow::quit(int code) {
  if (waiting_ != nullptr) waiting_->exit(code);
}

bool StatusWindow::pause(std::string_view text) {
  if (nobody_sees(QGuiApplication::platformName())) return true;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Pause..."), latin1(text),
                  QMessageBox::Ok | QMessageBox::Cancel, dialog_.get());
  return box.exec() == QMessageBox::Ok;
}

void StatusWindow::stop_box(std::string_view text) {
  if (nobody_sees(QGuiApplication::platformName())) return;
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Programmed STOP..."), latin1(text), QMessageBox::Ok,
                  dialog_.get());
  box.exec();
}

std::string StatusWindow::text(int control) const {
  if (control == kControlButton) return button_->text().toStdString();
  const QLabel* l = label(control);
  return l != nullptr ? l->text().remove(kBreak).toStdString() : std::string();
}

bool StatusWindow::visible() const { return dialog_->isVisible(); }

void StatusWindow::press_button() { button_->click(); }

QRect StatusWindow::place(int control) const {
  if (control == kControlButton) return button_->geometry();
  const QLabel* l = label(control);
  return l != nullptr ? l->geometry() : QRect();
}

bool StatusWindow::shows_whole(int control) const {
  const QLabel* l = label(control);
  return l != nullptr && whole(*l) && l->geometry().bottom() < dialog_->height();
}

std::vector<std::string> StatusWindow::cut_texts() const {
  std::vector<std::string> cut;
  for (const QLabel* l : dialog_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (!whole(*l) || l->geometry().bottom() >= dialog_->height()) cut.push_back(l->text().remove(kBreak).toStdString());
  }
  const QFontMetrics m(button_->font());
  if (m.horizontalAdvance(button_->text().remove(QLatin1Char('&'))) > button_->width() - 2 * m.averageCharWidth())
    cut.push_back(button_->text().toStdString());
  return cut;
}

std::unique_ptr<StatusDisplay> open_status_window(int& argc, char** argv) {
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  const bool chosen = set("QT_QPA_PLATFORM");
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !chosen) return nullptr;
  if (QApplication::instance() != nullptr) return std::make_unique<StatusWindow>();
  // A display that cannot be reached falls back to no window at all (the
  // terminal) instead of ending the program.
  if (!chosen) qputenv("QT_QPA_PLATFORM", set("WAYLAND_DISPLAY") ? "wayland;xcb;offscreen" : "xcb;offscreen");
  auto app = std::make_unique<QApplication>(argc, argv);
  if (!chosen && nobody_sees(QGuiApplication::platformName())) return nullptr;
  return std::make_unique<StatusWindow>(std::move(app));
}

}  // namespace vorcalc
