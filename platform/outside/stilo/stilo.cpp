#include "platform/outside/stilo/stilo.h"

#include "platform/gui/interaction.h"

namespace corvane::stilo {

namespace {

using K = gui::TControlKind;
constexpr gui::TControlTemplate SearchControls[] = {
    {-1, K::GroupBox, "Search for", 7, 5, 110, 38, 0},
    {StiloId::ApparatusRadio, K::RadioButton, "&Apparatus", 14, 16, 90, 10, gui::Style::Group},
    {StiloId::PipeRadio, K::RadioButton, "&Pipe or shaft", 14, 28, 90, 10, 0},
    {-1, K::Static, "&Number:", 7, 52, 40, 8, 0},
    {StiloId::NumberEdit, K::Edit, "", 50, 50, 67, 12, 0},
    {gui::IdOk, K::PushButton, "OK", 125, 7, 44, 14, gui::Style::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 125, 25, 44, 14, 0},
};
constexpr gui::TDialogTemplate SearchTemplate{"Find", 176, 70, "Helv", 8, SearchControls};

constexpr gui::TControlTemplate ShiftControls[] = {
    {-1, K::Static, "Shift the whole scheme by", 7, 7, 110, 8, 0},
    {-1, K::Static, "&Across:", 7, 22, 40, 8, 0},
    {StiloId::DxEdit, K::Edit, "", 50, 20, 67, 12, 0},
    {-1, K::Static, "&Down:", 7, 38, 40, 8, 0},
    {StiloId::DyEdit, K::Edit, "", 50, 36, 67, 12, 0},
    {gui::IdOk, K::PushButton, "OK", 125, 7, 44, 14, gui::Style::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 125, 25, 44, 14, 0},
};
constexpr gui::TDialogTemplate ShiftTemplate{"Shift scheme", 176, 56, "Helv", 8, ShiftControls};

// A whole number in the text (blanks around it allowed), or nothing.
bool WholeNumber(const QString& text, int& value) {
  bool ok = false;
  const int read = text.trimmed().toInt(&ok);
  if (ok) value = read;
  return ok;
}

// The edit's number, or a message naming what it asks for.
bool CheckWhole(gui::TWindow* dialog, const gui::TEdit& edit, const QString& what, int& value) {
  if (WholeNumber(edit.GetText(), value)) return true;
  gui::MessageBox(dialog, what + QStringLiteral(" must be a whole number."), QStringLiteral("Input error"),
                  gui::Box::Ok | gui::Box::IconExclamation);
  return false;
}

}  // namespace

gui::TModule& StiloModule() {
  static gui::TModule module = [] {
    gui::TModule m("stilo.dll");
    m.AddDialog("SearchDialog", SearchTemplate);
    m.AddDialog("ShiftDialog", ShiftTemplate);
    return m;
  }();
  return module;
}

TSearchDialog::TSearchDialog(gui::TWindow* parent, gui::TResId resId, int& kind, int& number, gui::TModule* module)
    : TBaseDialog(parent, std::move(resId), module ? module : &StiloModule()),
      Kind(kind),
      Number(number),
      Apparatus(new gui::TCheckButton(this, StiloId::ApparatusRadio)),
      Pipe(new gui::TCheckButton(this, StiloId::PipeRadio)),
      NumberText(new gui::TEdit(this, StiloId::NumberEdit, 11)) {}

void TSearchDialog::SetupWindow() {
  TBaseDialog::SetupWindow();
  Apparatus->SetCheck(Kind != 0 ? gui::Checked : gui::Unchecked);
  Pipe->SetCheck(Kind != 0 ? gui::Unchecked : gui::Checked);
  NumberText->SetText(QString::number(Number));
}

bool TSearchDialog::CanClose() {
  int number = 0;
  if (!CheckWhole(this, *NumberText, QStringLiteral("The number"), number)) return false;
  Number = number;
  Kind = Apparatus->GetCheck() == gui::Checked ? 1 : 0;
  return true;
}

TShiftDlg::TShiftDlg(gui::TWindow* parent, gui::TResId resId, int& dx, int& dy, gui::TModule* module)
    : TBaseDialog(parent, std::move(resId), module ? module : &StiloModule()),
      Dx(dx),
      Dy(dy),
      DxText(new gui::TEdit(this, StiloId::DxEdit, 11)),
      DyText(new gui::TEdit(this, StiloId::DyEdit, 11)) {}

void TShiftDlg::SetupWindow() {
  TBaseDialog::SetupWindow();
  DxText->SetText(QString::number(Dx));
  DyText->SetText(QString::number(Dy));
}

bool TShiftDlg::CanClose() {
  int dx = 0;
  int dy = 0;
  if (!CheckWhole(this, *DxText, QStringLiteral("The distance across"), dx) ||
      !CheckWhole(this, *DyText, QStringLiteral("The distance down"), dy)) {
    return false;
  }
  Dx = dx;
  Dy = dy;
  return true;
}

}  // namespace corvane::stilo
