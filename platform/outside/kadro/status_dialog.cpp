/*
 * Defines Kadro's status and progress templates in a module built on first use, and the two
 * dialogs that fill the single text control of each. Each dialog keeps its text or value in a
 * member and writes it into the control in SetupWindow. Later setters update the control only
 * while a widget exists, so they may be called before Create or after closing.
 */
#include "platform/outside/kadro/status_dialog.h"

#include <algorithm>

namespace corvane::kadro {

namespace {

using K = gui::TControlKind;
constexpr gui::TControlTemplate StatusControls[] = {
    {IdStatusText, K::Static, "", 10, 10, 180, 10, 0},
};
constexpr gui::TDialogTemplate StatusTemplate{"Status", 200, 30, "Helv", 8, StatusControls};

constexpr gui::TControlTemplate ProgressControls[] = {
    {IdStatusText, K::Static, "0 %", 10, 10, 180, 10, gui::Style::AlignCenter},
};
constexpr gui::TDialogTemplate ProgressTemplate{"Progress", 200, 30, "Helv", 8, ProgressControls};

}  // namespace

// A function-local static built once, holding both templates under the names the dialogs use by
// default.
gui::TModule& KadroModule() {
  static gui::TModule module = [] {
    gui::TModule m("kadro.dll");
    m.AddDialog("StatusDialog", StatusTemplate);
    m.AddDialog("ProgressDialog", ProgressTemplate);
    return m;
  }();
  return module;
}

TStatusDialog::TStatusDialog(gui::TWindow* parent, gui::TResId resId, const QString& text, gui::TModule* module)
    : TBaseDialog(parent, std::move(resId), module ? module : &KadroModule()),
      Line(new gui::TStaticText(this, IdStatusText)),
      Text(text) {}

void TStatusDialog::SetupWindow() {
  TBaseDialog::SetupWindow();
  // The control exists only from set-up on, so the text stored by the constructor is written here.
  Line->SetText(Text);
}

void TStatusDialog::SetProgressText(const QString& text) {
  Text = text;
  // Without a widget the text is only kept, and the next SetupWindow shows it.
  if (GetWidget()) Line->SetText(text);
}

QString TStatusDialog::GetProgressText() const { return Text; }

TProgressDialog::TProgressDialog(gui::TWindow* parent, const QString& caption, gui::TResId resId,
                                 gui::TModule* module)
    : TBaseDialog(parent, std::move(resId), module ? module : &KadroModule()),
      Line(new gui::TStaticText(this, IdStatusText)),
      Caption(caption) {}

void TProgressDialog::SetupWindow() {
  TBaseDialog::SetupWindow();
  SetCaption(Caption);
  ShowValue();
}

void TProgressDialog::SetValue(int percent) {
  // For example, 140 becomes 100 and -5 becomes 0, so the label never shows a value outside 0 to
  // 100.
  Value = std::clamp(percent, 0, 100);
  if (GetWidget()) ShowValue();
}

void TProgressDialog::ShowValue() { Line->SetText(QString::number(Value) + QStringLiteral(" %")); }

}  // namespace corvane::kadro
