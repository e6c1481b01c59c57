// The program corvane: the front end of the Corvane calculator.
#include <QApplication>
#include <QStringList>

#include <exception>

#include "app/application.h"
#include "gui/interaction.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  try {
    corvane::app::TCirra app;
    // The whole command line names one document file.
    app.SetCommandLine(QApplication::arguments().mid(1).join(QLatin1Char(' ')));
    return app.Run();
  } catch (const std::exception& error) {
    corvane::gui::MessageBox(nullptr, QString::fromLocal8Bit(error.what()), "Exception", corvane::gui::Box::Ok);
    return -1;
  }
}
