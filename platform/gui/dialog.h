// Dialogs built from a template table, with their controls addressed by
// the template's numeric ids.
//
// A dialog class declares control objects on the ids it needs (a TEdit on
// 3014, a TItemList on 3011, ...); creating the dialog makes every control
// of the template, binds those objects to them and runs SetupWindow. Each
// control tells the dialog what happens to it as a notification (its id
// and a code), which the dialog's response table answers.

#pragma once

#include "platform/gui/window.h"

#include <QSize>

#include <map>

class QDialog;

namespace corvane::gui {

class TDialog : public TWindow {
 public:
  // The template comes from the module given, else the parent's, else the
  // program's; resId is a number or a name (case ignored).
  TDialog(TWindow* parent, TResId resId, TModule* module = nullptr);

  // Runs the dialog modally: IdOk (1), IdCancel (2) or what CloseWindow was
  // given; -1 when the module has no such template.
  virtual int Execute();
  // Creates it as a modeless dialog and shows it; false without a template.
  bool Create() override;
  // Makes the dialog a page inside its parent dialog, on the rectangle of
  // the parent's control with that id (call before Create).
  void PlaceOn(int controlId) { PlaceId = controlId; }

  // OK: closes with IdOk only when CanClose agrees. Cancel closes with IdCancel.
  virtual void CmOk();
  virtual void CmCancel();
  // Ends a modal run with the answer, or destroys a modeless dialog.
  void CloseWindow(int answer);

  // The widget of a template control, null for an id the template lacks.
  QWidget* Item(int id) const;
  const TDialogTemplate& Template() const { return *Dialog; }
  // Pixels per four dialog units across and eight down.
  QSize BaseUnits() const { return Units; }
  // A notification from a control: the dialog's table answers it.
  void Notification(int id, int code);

  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;

 private:
  void MakeControls(QDialog& dialog);
  QWidget* MakeControl(QDialog& dialog, const TControlTemplate& control);
  void Connect(QWidget* widget, const TControlTemplate& control);

  TResId ResId;
  const TDialogTemplate* Dialog = nullptr;
  QSize Units;
  std::map<int, QWidget*> Items;
  bool Modal = false;
  int PlaceId = 0;
};

}  // namespace corvane::gui
