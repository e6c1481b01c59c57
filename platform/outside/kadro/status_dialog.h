// Modeless windows that tell the user what a long task is doing: a line of
// text, or how far the task has come.
#pragma once

#include "platform/gui/controls.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::kadro {

// The control that carries the text line of both templates.
inline constexpr int IdStatusText = 70;

// The module holding Kadro's own "StatusDialog" and "ProgressDialog"
// templates, used when the caller gives none.
gui::TModule& KadroModule();

// Created with Create and shown at once; it needs no parent, so a document
// being read can show one before any window of its own exists.
class TStatusDialog : public TBaseDialog {
 public:
  TStatusDialog(gui::TWindow* parent, gui::TResId resId, const QString& text, gui::TModule* module = nullptr);

  void SetupWindow() override;
  void SetProgressText(const QString& text);
  QString GetProgressText() const;

 private:
  gui::TStaticText* Line;
  QString Text;
};

// Shows a task's progress in percent under the caller's caption.
class TProgressDialog : public TBaseDialog {
 public:
  TProgressDialog(gui::TWindow* parent, const QString& caption, gui::TResId resId = "ProgressDialog",
                  gui::TModule* module = nullptr);

  void SetupWindow() override;
  // Values outside 0 to 100 are taken as the nearer end.
  void SetValue(int percent);
  int GetValue() const { return Value; }

 private:
  void ShowValue();

  gui::TStaticText* Line;
  QString Caption;
  int Value = 0;
};

}  // namespace corvane::kadro
