#include "platform/outside/draw/text_dialog.h"

#include <QFontDatabase>

#include "platform/outside/draw/module.h"
#include "platform/outside/draw/text.h"
#include "platform/gui/controls.h"

namespace corvane::draw {

namespace {

// Reads a whole number; the old value stays when the text is none.
int NumberOr(const QString& text, int old) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : old;
}

}  // namespace

TCirraTextDialog::TCirraTextDialog(gui::TWindow* parent, TCirraText* text, gui::TResId resId, gui::TModule* module)
    : kadro::TBaseDialog(parent, std::move(resId), module ? module : &DrawModule()),
      Text(text),
      TextEdit(new gui::TEdit(this, IdTextEdit)),
      FaceCombo(new gui::TComboBox(this, IdFaceCombo)),
      SizeEdit(new gui::TEdit(this, IdSizeEdit, 9)),
      AngleEdit(new gui::TEdit(this, IdAngleEdit, 9)),
      Bold(new gui::TCheckButton(this, IdBoldCheck)),
      Italic(new gui::TCheckButton(this, IdItalicCheck)),
      Underline(new gui::TCheckButton(this, IdUnderlineCheck)) {}

void TCirraTextDialog::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  ShowPasteButton(false);
  const misc::TFontInfo& font = Text->GetFont();
  TextEdit->SetText(Text->GetText());
  for (const QString& family : QFontDatabase::families()) FaceCombo->AddString(family);
  if (FaceCombo->FindExactString(font.FaceName) < 0) FaceCombo->AddString(font.FaceName);
  FaceCombo->SetText(font.FaceName);
  SizeEdit->SetText(QString::number(font.Size));
  AngleEdit->SetText(QString::number(font.Angle / 10));
  Bold->SetCheck(font.HasProperty(misc::FontStyle::Bold) ? gui::Checked : gui::Unchecked);
  Italic->SetCheck(font.HasProperty(misc::FontStyle::Italic) ? gui::Checked : gui::Unchecked);
  Underline->SetCheck(font.HasProperty(misc::FontStyle::Underline) ? gui::Checked : gui::Unchecked);
}

bool TCirraTextDialog::CanClose() {
  misc::TFontInfo font = Text->GetFont();
  const QString face = FaceCombo->GetText().trimmed();
  if (!face.isEmpty()) {
    font.FaceName = face;
    font.Marker = 0;
  }
  font.Size = NumberOr(SizeEdit->GetText(), font.Size);
  // Whole degrees in the dialog, tenths in the font: a font turned by
  // 12.5 degrees keeps its half degree unless the angle is changed.
  const int degrees = NumberOr(AngleEdit->GetText(), font.Angle / 10);
  if (degrees != font.Angle / 10) font.Angle = degrees * 10;
  font.SetProperty(misc::FontStyle::Bold, Bold->GetCheck() == gui::Checked);
  font.SetProperty(misc::FontStyle::Italic, Italic->GetCheck() == gui::Checked);
  font.SetProperty(misc::FontStyle::Underline, Underline->GetCheck() == gui::Checked);
  Text->SetText(TextEdit->GetText());
  Text->SetFont(font);
  return true;
}

}  // namespace corvane::draw
