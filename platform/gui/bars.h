// Gadget windows: the control bar of command buttons, the status bar with
// its message area and text fields by id, and the tool box of exclusive
// buttons that lives in a floating palette frame.

#pragma once

#include "platform/gui/window.h"

#include <QPointer>
#include <QToolButton>

#include <memory>
#include <vector>

class QLabel;
class QMainWindow;

namespace corvane::gui {

class TGadgetWindow;

// A button of a gadget window: its glyph (a resource of the window's
// module), its id (the command it gives), and its kind.
class TButtonGadget {
 public:
  enum class TType { Command, Exclusive, NonExclusive };
  enum class TState { Up, Down };

  TButtonGadget(TResId glyph, int id, TType type = TType::Command, bool enabled = false,
                TState state = TState::Up, bool repeat = false);
  virtual ~TButtonGadget();
  TButtonGadget(const TButtonGadget&) = delete;
  TButtonGadget& operator=(const TButtonGadget&) = delete;

  int GetId() const { return Id; }
  TType GetType() const { return Type; }
  void SetEnabled(bool enabled);
  bool GetEnabled() const;
  void SetButtonState(TState state);
  TState GetButtonState() const;
  TGadgetWindow* GetGadgetWindow() const { return Window; }
  QToolButton* GetButton() const { return Button.data(); }

 protected:
  // The user pressed the button: a command button gives its command to the
  // application's routing; derived buttons do more.
  virtual void Activate();

 private:
  friend class TGadgetWindow;
  void Make(TGadgetWindow& window, QWidget* parent);
  TResId Glyph;
  int Id;
  TType Type;
  bool Enabled;
  TState State;
  bool Repeat;
  TGadgetWindow* Window = nullptr;
  QPointer<QToolButton> Button;
};

class TGadgetWindow : public TWindow {
 public:
  using TWindow::TWindow;
  ~TGadgetWindow() override;

  // The window takes the button; it is made at once when the window exists.
  void Insert(TButtonGadget* gadget);
  // Takes the button out and hands it back.
  std::unique_ptr<TButtonGadget> Remove(TButtonGadget* gadget);
  TButtonGadget* GadgetWithId(int id) const;
  const std::vector<std::unique_ptr<TButtonGadget>>& Gadgets() const { return Buttons; }

  void SetupWindow() override;
  // Brings every command button up to date with its enabler.
  void IdleAction(long idleCount) override;

  // Shows a button's hint (the string of its id) while the pointer is on it.
  virtual void ShowHint(int id);

 protected:
  // Places a made button in the window's widget.
  virtual void Place(TButtonGadget& gadget, std::size_t index) = 0;
  virtual void Unplace(TButtonGadget&) {}

 private:
  std::vector<std::unique_ptr<TButtonGadget>> Buttons;
};

// A horizontal bar of command buttons and separators.
class TControlBar : public TGadgetWindow {
 public:
  explicit TControlBar(TWindow* parent = nullptr);
  // A gap between groups of buttons (in units of 1/8 of a button's width).
  void InsertSeparator(int units = 6);

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  void Place(TButtonGadget& gadget, std::size_t index) override;

 private:
  std::vector<int> Separators;  // the button count before each gap
};

// The status bar: a message area, then text fields by id, each as wide as
// the given number of characters.
class TStatusBar : public TGadgetWindow {
 public:
  explicit TStatusBar(TWindow* parent = nullptr);
  void InsertTextField(int id, int widthInChars);
  void SetText(int id, const QString& text);
  QString GetText(int id) const;
  void SetMessageText(const QString& text);
  QString GetMessageText() const;

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  void Place(TButtonGadget&, std::size_t) override {}

 private:
  QLabel* Field(int id) const;
  struct TField {
    int Id;
    int Chars;
    QLabel* Label = nullptr;
    QString Text;
  };
  std::vector<TField> Fields;
  QLabel* Message = nullptr;
  QString MessageText;
};

// Buttons in a grid of columns (and rows, -1 for as many as needed); the
// exclusive ones act as one group, a press releasing the others.
class TToolBox : public TGadgetWindow {
 public:
  TToolBox(TWindow* parent, int columns = 2, int rows = -1);
  int GetColumns() const { return Columns; }
  int GetRows() const { return Rows; }

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  void Place(TButtonGadget& gadget, std::size_t index) override;
  void Unplace(TButtonGadget& gadget) override;

 private:
  void Relayout();
  int Columns;
  int Rows;
};

// A small floating frame with a thin caption that holds one client window
// and shrinks to it; given a main window, a tool bar docked in its left
// tool area instead, so that it covers no window.
class TPaletteFrame : public TWindow {
 public:
  TPaletteFrame(TWindow* parent, const QString& title, TWindow* client, QMainWindow* dock = nullptr);
  bool IsDocked() const { return Dock != nullptr; }
  TWindow* GetClient() const { return Client; }
  void SetupWindow() override;

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;

 private:
  TWindow* Client;
  QMainWindow* Dock;
};

}  // namespace corvane::gui
