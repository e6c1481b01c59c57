#include "frontend/generaldata/input_fault.h"

#include <QLineEdit>
#include <QWidget>

#include "platform/gui/interaction.h"

namespace corvane::generaldata {

void ShowFault(gui::TDialog& dialog, const TInputFault& fault) {
  gui::MessageBox(&dialog, QString::fromStdString(fault.Text), QString::fromStdString(fault.Caption),
                  gui::Box::Ok | gui::Box::IconExclamation);
  if (QWidget* control = dialog.Item(fault.Control)) {
    control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
  }
}

}  // namespace corvane::generaldata
