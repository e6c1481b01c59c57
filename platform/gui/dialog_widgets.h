// The Qt widgets behind a dialog and its up-down controls (inside the layer).

#pragma once

#include <QDialog>
#include <QListWidget>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <memory>

class QMouseEvent;

namespace corvane::gui {

class TDialog;
class TWindow;

// Hands a Qt mouse event to a window as its message; false when the
// window does not answer it.
bool DeliverMouse(TWindow& window, const QMouseEvent& event, QPoint point);

// Hands OK, Cancel, Esc, Enter and the close box to the dialog's table as
// commands 1 and 2; the dialog decides whether it really closes.
class TDialogWidget final : public QDialog {
 public:
  TDialogWidget(TDialog& owner, std::weak_ptr<bool> alive, QWidget* parent)
      : QDialog(parent), Owner(owner), Alive(std::move(alive)) {}
  void accept() override;
  void reject() override;
  // Ends the dialog with the answer, past the table.
  void Finish(int answer);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Presses on the dialog itself and on its texts, which pass them on, go
  // to the dialog's table.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TDialog& Owner;
  std::weak_ptr<bool> Alive;
  bool Finishing = false;
};

// A list of several columns (a list box of the multi-column style): its
// columns share the width of the list evenly, as many as the widest entry
// allows, so that the list shows whole columns only and scrolls by them.
class TColumnList final : public QListWidget {
 public:
  explicit TColumnList(QWidget* parent);

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  void FitColumns();
};

class TUpDownWidget final : public QWidget {
 public:
  explicit TUpDownWidget(QWidget* parent);
  void SetBuddy(QLineEdit* buddy) { Buddy = buddy; }
  void SetRange(int min, int max);
  int Min() const { return Lower; }
  int Max() const { return Upper; }
  void SetPos(int position);
  int Pos() const { return Position; }
  // Called after the user moved the position.
  std::function<void()> Moved;

 private:
  void Step(int delta);
  QLineEdit* Buddy = nullptr;
  int Lower = 0, Upper = 100, Position = 0;
};

}  // namespace corvane::gui
