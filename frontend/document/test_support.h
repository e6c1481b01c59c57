// What the library's dialog tests share: finding a control of a shown
// dialog by its id, and running a dialog modally with a script of work
// on its widgets that ends with a button.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "gui/dialog.h"
#include "gui/interaction.h"

namespace corvane::document::testing {

template <class W>
W* Control(QDialog& dialog, int id) {
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (w->property("corvane.id").toInt() == id) return qobject_cast<W*>(w);
  }
  return nullptr;
}

inline int RunDialog(gui::TDialog& dialog, const std::function<void(QDialog&)>& work, int button) {
  gui::SetModalHook([&](QDialog& shown) {
    work(shown);
    QTest::mouseClick(Control<QPushButton>(shown, button), Qt::LeftButton);
  });
  const int answer = dialog.Execute();
  gui::SetModalHook({});
  return answer;
}

}  // namespace corvane::document::testing
