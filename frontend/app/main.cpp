// The program corvane: the front end of the Corvane calculator.
//
// With CORVANE_AUTOMATED set in its environment the program runs
// unattended, for the tests that start the built program: every box and
// dialog is answered with Cancel without being shown (the start picture
// too), the main window closes half a second after the set-up, and the
// boxes that were asked for are listed on standard output at the end.
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <exception>

#include "frontend/app/application.h"
#include "frontend/app/program_seams.h"
#include "platform/gui/interaction.h"

namespace {

constexpr int AutomatedCloseMs = 500;

void ListBoxes(const corvane::gui::TScriptedInteraction& script) {
  for (const auto& call : script.Calls()) {
    if (call.Kind != corvane::gui::TScriptedInteraction::TCallKind::Box) continue;
    QString text = call.Text;
    text.replace('\n', "\\n");
    std::printf("box: %s: %s\n", call.Caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  // Qt hands the user's locale to the C library as well; the numbers the
  // program writes into data sets and reads from the engine's files keep
  // their decimal point whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  const bool automated = qEnvironmentVariableIsSet("CORVANE_AUTOMATED");
  corvane::gui::TScriptedInteraction script;
  if (automated) {
    script.SetFailureHandler([](const QString&) {});
    corvane::gui::SetInteraction(&script);
  }
  int status = 0;
  try {
    corvane::app::TCirra app;
    corvane::app::SetProgramSeams(app);
    // The first argument names a document file to open.
    app.SetCommandLine(QApplication::arguments().value(1));
    if (automated) {
      QTimer::singleShot(AutomatedCloseMs, [&app] {
        QWidget* window = app.GetMainWindow() ? app.GetMainWindow()->GetWidget() : nullptr;
        if (window) window->close();
        // A document marked changed (one of an earlier release, converted
        // on opening) asks to be saved, and the unattended Cancel keeps the
        // window open: the program ends all the same. Not by quit(), which
        // asks the windows again and is refused by the same Cancel.
        if (window && window->isVisible()) QCoreApplication::exit(0);
      });
    }
    status = app.Run();
  } catch (const std::exception& error) {
    corvane::gui::MessageBox(nullptr, QString::fromLocal8Bit(error.what()), "Exception", corvane::gui::Box::Ok);
    status = -1;
  }
  if (automated) {
    ListBoxes(script);
    corvane::gui::SetInteraction(nullptr);
  }
  return status;
}
