#include "platform/gui/help_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace corvane::gui {

namespace {

constexpr int kWidth = 720, kHeight = 560;

QPointer<QTextBrowser> Window;

QString Caption(const QTextBrowser& browser) {
  const QString title = browser.documentTitle().trimmed();
  return title.isEmpty() ? QStringLiteral("Help") : QStringLiteral("Help - ") + title;
}

QTextBrowser& Made() {
  if (!Window) {
    Window = new QTextBrowser;
    Window->setAttribute(Qt::WA_DeleteOnClose);
    Window->setOpenExternalLinks(true);
    Window->resize(kWidth, kHeight);
    QObject::connect(Window.data(), &QTextBrowser::sourceChanged, Window.data(),
                     [browser = Window.data()] { browser->setWindowTitle(Caption(*browser)); });
    // The window belongs to no other window; it goes with the program.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, Window.data(), &QObject::deleteLater);
  }
  return *Window;
}

}  // namespace

bool ShowHelpPage(const std::filesystem::path& page) {
  const QFileInfo file(QString::fromStdString(page.string()));
  if (!file.isFile() || !file.isReadable()) return false;
  QTextBrowser& browser = Made();
  browser.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  browser.setWindowTitle(Caption(browser));
  browser.show();
  browser.raise();
  browser.activateWindow();
  return true;
}

QTextBrowser* HelpWindow() { return Window && Window->isVisible() ? Window.data() : nullptr; }

void CloseHelpWindow() {
  if (Window) Window->close();
}

}  // namespace corvane::gui
