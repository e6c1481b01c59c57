// Scenarios that use the menu bar as a user does: popups opened and items
// chosen with the mouse, the bundled steam plant opened and its scheme
// brought to the front with a click.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "frontend/canvas/canvas.h"
#include "frontend/canvas/sankey.h"
#include "frontend/curvio/exchanger_dialog.h"
#include "frontend/document/sankey_doc.h"
#include "platform/gui/dialog.h"
#include "platform/outside/ovista/window_views.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing {

// What a user reads in the menu: the text without its mnemonic and key,
// an item that switches between Show and Hide named by both.
inline QString Caption(const QMenu& popup, const QAction& item) {
  QString title = popup.title().remove('&');
  QString text = item.text().section('\t', 0, 0).remove('&').trimmed();
  for (const char* word : {"Show ", "Hide "}) {
    if (text.startsWith(word)) text = "Show/Hide " + text.mid(5);
  }
  return title + " > " + text;
}

// The line of the list with the text clicked.
inline void ClickLine(QListWidget& list, const QString& text) {
  QListWidgetItem* item = list.findItems(text, Qt::MatchExactly).value(0);
  ASSERT_NE(item, nullptr) << text.toStdString();
  list.scrollToItem(item);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(item).center());
}

class MenuScenario : public Scenario {
 protected:
  QMainWindow& Main() const { return *static_cast<QMainWindow*>(User->Program().GetMainWindow()->GetWidget()); }

  // A popup opened as a user opens it: a click on its title in the bar.
  QMenu* OpenPopup(const QString& title) {
    QMenuBar* bar = Main().menuBar();
    for (QAction* popup : bar->actions()) {
      if (popup->text().remove('&') != title || !popup->menu()) continue;
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(popup).center());
      if (!QTest::qWaitForWindowExposed(popup->menu())) break;
      return popup->menu();
    }
    ADD_FAILURE() << "the menu " << title.toStdString() << " does not open";
    return nullptr;
  }

  // An item chosen with the mouse from its popup.
  void ClickItem(const QString& title, const QString& caption) {
    QMenu* popup = OpenPopup(title);
    ASSERT_NE(popup, nullptr);
    for (QAction* item : popup->actions()) {
      if (Caption(*popup, *item) != title + " > " + caption) continue;
      ASSERT_TRUE(item->isEnabled()) << caption.toStdString();
      QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(item).center());
      QApplication::processEvents();
      return;
    }
    FAIL() << "no item " << caption.toStdString() << " in " << title.toStdString();
  }

  // The bundled steam plant copied here and opened with File > Open.
  void OpenSteamPlant() {
    ASSERT_NO_THROW(OpenExample("steam-plant"));
  }

  // The bundled steam plant opened and calculated with Calculation > Run,
  // which asks nothing.
  void CalculateSteamPlant() {
    OpenSteamPlant();
    ClickScheme();
    Script().ClearCalls();
    ClickItem("Calculation", "Run!");
    ExpectNoQuestions();
    ASSERT_NE(User->Plant().Results(), nullptr);
  }

  // View > New Graph on the calculated steam plant: the graph type, then
  // the condenser, each clicked and OK; the diagram made. The exchanger
  // dialog's environment temperature goes to `offered`.
  template <class Diagram>
  Diagram* NewCondenserDiagram(const QString& type, QString* offered = nullptr) {
    gui::SetModalHook([&](QDialog& shown) {
      auto* dialog = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&shown));
      ASSERT_NE(dialog, nullptr);
      if (shown.windowTitle() == "Create a new graph") {
        auto* list = qobject_cast<QListWidget*>(dialog->Item(18221));
        ASSERT_NE(list, nullptr);
        ClickLine(*list, type);
      } else {
        ASSERT_EQ(shown.windowTitle(), "Heat exchangers");
        if (offered) *offered = qobject_cast<QLineEdit*>(dialog->Item(curvio::ExchangerDialogId::Environment))->text();
        auto* list = qobject_cast<QListWidget*>(dialog->Item(curvio::ExchangerDialogId::Apparatus));
        ASSERT_NE(list, nullptr);
        ClickLine(*list, "5 Condenser");
      }
      QTest::mouseClick(dialog->Item(gui::IdOk), Qt::LeftButton);
    });
    ClickItem("View", "New Graph");
    gui::SetModalHook({});
    Diagram* diagram = nullptr;
    for (ovista::TCirraDoc* child : User->Plant().Children()) {
      if (auto* made = dynamic_cast<Diagram*>(child)) diagram = made;
    }
    return diagram;
  }

  // The window that shows the document: its own window, or for a graph
  // the drawing window its root view lies in.
  static ovista::TWindowWithViews* WindowOf(ovista::TCirraDoc& doc,
                                            std::int32_t kind = ovista::ViewKind::DocumentWindow) {
    auto* view = dynamic_cast<ovista::TViewInWindow*>(doc.FindView(kind));
    return view ? view->Window() : nullptr;
  }

  // The window of the plant's Sankey diagram of the quantity.
  canvas::TSankey* SankeyWindow(document::TSankeyQuantity quantity = document::TSankeyQuantity::Energy) {
    for (ovista::TCirraDoc* child : User->Plant().Children()) {
      auto* doc = dynamic_cast<document::TSankeyDoc*>(child);
      if (doc && doc->Quantity() == quantity) return dynamic_cast<canvas::TSankey*>(WindowOf(*doc));
    }
    return nullptr;
  }

  // A click on the scheme where no other window covers it and it shows
  // nothing, as a user brings it to the front.
  // Where other windows cover all of it (they stay where they stand on the
  // screen while the scheme's palettes come and go), the scheme is first
  // chosen from the Window menu, as a user brings a hidden window forward.
  void ClickScheme() {
    QWidget* scheme = User->Canvas().GetWidget();
    for (int attempt = 0; attempt < 2; ++attempt) {
      for (int y = scheme->height() - 5; y > 0; y -= 10) {
        const QPoint at(5, y);
        if (QApplication::widgetAt(scheme->mapToGlobal(at)) != scheme) continue;
        // The window manager activates the window clicked into; offscreen
        // there is none to do it.
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
        QTest::mouseClick(scheme, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
        return;
      }
      if (attempt == 0) {
        ASSERT_NO_FATAL_FAILURE(ChooseWindow(*scheme));
      }
    }
    FAIL() << "the scheme is covered everywhere";
  }

  // The window that holds the widget chosen from the Window menu's list.
  void ChooseWindow(QWidget& widget) {
    QMenu* windows = OpenPopup("Window");
    ASSERT_NE(windows, nullptr);
    const QWidget* frame = widget.parentWidget();
    const QString title = frame ? frame->windowTitle() : QString();
    for (QAction* item : windows->actions()) {
      if (title.isEmpty() || !item->text().endsWith(title)) continue;
      QTest::mouseClick(windows, Qt::LeftButton, Qt::NoModifier, windows->actionGeometry(item).center());
      QApplication::processEvents();
      return;
    }
    QTest::keyClick(windows, Qt::Key_Escape);
    FAIL() << "the Window menu lists no " << title.toStdString();
  }
};

}  // namespace corvane::scenario::testing
