// A person's mouse on the program's windows: every press, move and release
// goes to the top-level window that shows the widget, at that window's
// coordinates, and Qt hands it on to whatever lies there (a palette over
// the canvas takes the click, as it would from a person). Separate clicks
// never merge into a double click.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <initializer_list>

namespace corvane::gui::testing {

// The presses of a mouse button made through these functions since the
// program started, as a person would count clicks: a click or a drag is
// one, a double click two. A test reads it before and after its steps.
inline int& UserClicks() {
  static int clicks = 0;
  return clicks;
}

// The top-level window that shows the widget, and the widget's point in it.
inline QWindow* TopLevel(QWidget& widget) { return widget.window()->windowHandle(); }
inline QPoint InTopLevel(QWidget& widget, QPoint local) { return widget.mapTo(widget.window(), local); }

inline void UserClick(QWidget& widget, QPoint local, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers keys = Qt::NoModifier) {
  ++UserClicks();
  QTest::mouseClick(TopLevel(widget), button, keys, InTopLevel(widget, local));
}

inline void UserDoubleClick(QWidget& widget, QPoint local) {
  UserClicks() += 2;
  QTest::mouseDClick(TopLevel(widget), Qt::LeftButton, Qt::NoModifier, InTopLevel(widget, local));
}

// A drag with the left button: pressed at the first point, moved through
// the others, let go at the last.
inline void UserDrag(QWidget& widget, QPoint from, std::initializer_list<QPoint> through) {
  QWindow* window = TopLevel(widget);
  ++UserClicks();
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, InTopLevel(widget, from));
  QPoint last = from;
  for (const QPoint& p : through) {
    QTest::mouseMove(window, InTopLevel(widget, p));
    last = p;
  }
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, InTopLevel(widget, last));
}

// The mouse wheel turned by whole notches over the point (positive away
// from the user), as the platform reports it to the top-level window,
// which hands it to the widget under the point.
inline void UserWheel(QWidget& widget, QPoint local, int notches) {
  QWindow* window = TopLevel(widget);
  const QPointF at = InTopLevel(widget, local);
  QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(window, &wheel);
}

// A widget's middle, in its own coordinates.
inline QPoint Middle(const QWidget& widget) { return widget.rect().center(); }

// A menu item chosen with the mouse: the menu's title clicked on the menu
// bar, then the item in the menu that opened. False when the title or the
// item is not there, or the item is disabled (the menu is closed again).
inline bool UserChooseMenuItem(QMenuBar& bar, QAction& item) {
  auto* menu = qobject_cast<QMenu*>(item.parent());
  if (!menu || !bar.actions().contains(menu->menuAction())) return false;
  UserClick(bar, bar.actionGeometry(menu->menuAction()).center());
  if (!menu->isVisible() || !item.isEnabled() || !item.isVisible()) {
    menu->close();
    return false;
  }
  UserClick(*menu, menu->actionGeometry(&item).center());
  return true;
}

}  // namespace corvane::gui::testing
