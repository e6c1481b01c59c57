/*
 * Lays out the text property dialog as a template and moves one text shape's values between it and
 * its controls. SendDataToDialog fills the controls from the shape. GetDataFromDialog writes them
 * back: the text through SetText, and the font and colour in place, then calls UpdateViews(1).
 * Default only refills the controls. LeadingNumber turns the size and angle edits into whole
 * numbers.
 */
#include "frontend/drawing/text_dialog.h"

#include <QRegularExpression>

#include <cmath>

#include "frontend/drawing/module.h"
#include "frontend/drawing/style_controls.h"
#include "frontend/drawing/text_shape.h"
#include "platform/gui/controls.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/help_file.h"
#include "platform/outside/misc/strings.h"
#include "platform/outside/ovista/services.h"

namespace corvane::drawing {

namespace {

using K = gui::TControlKind;
// Each entry gives the control's id, kind, caption, place, size and style. Labels and the group
// box have id -1 because nothing reads them back. The Frame check box is created hidden.
constexpr gui::TControlTemplate TextControls[] = {
    {-1, K::Static, "&Edit text:", 7, 6, 80, 8, 0},
    {TextDlgId::Text, K::Edit, "", 7, 16, 226, 52, gui::Style::Multiline},
    {-1, K::Static, "&Font:", 7, 76, 30, 8, 0},
    {TextDlgId::Face, K::ComboBox, "", 40, 74, 110, 90, gui::Style::DropDownList | gui::Style::Sorted},
    {-1, K::Static, "&Size:", 158, 76, 20, 8, 0},
    {TextDlgId::Size, K::Edit, "", 180, 74, 24, 12, 0},
    {TextDlgId::SizeSpin, K::UpDown, "", 204, 74, 10, 12, 0},
    {-1, K::Static, "&Angle:", 158, 92, 22, 8, 0},
    {TextDlgId::Angle, K::Edit, "", 180, 90, 24, 12, 0},
    {TextDlgId::AngleSpin, K::UpDown, "", 204, 90, 10, 12, 0},
    {-1, K::GroupBox, "Style:", 7, 92, 143, 26, 0},
    {TextDlgId::Bold, K::CheckBox, "&Bold", 14, 103, 36, 10, 0},
    {TextDlgId::Italic, K::CheckBox, "&Italic", 56, 103, 36, 10, 0},
    {TextDlgId::Underline, K::CheckBox, "&Underline", 98, 103, 48, 10, 0},
    {-1, K::Static, "&Color:", 7, 126, 30, 8, 0},
    {TextDlgId::Color, K::ComboBox, "", 40, 124, 110, 120, gui::Style::DropDownList},
    {TextDlgId::Frame, K::CheckBox, "&Frame", 158, 124, 40, 10, gui::Style::Hidden},
    {gui::IdOk, K::PushButton, "OK", 7, 146, 50, 14, gui::Style::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 63, 146, 50, 14, 0},
    {kadro::IdDefault, K::PushButton, "Default", 119, 146, 50, 14, 0},
    {kadro::IdHelp, K::PushButton, "Help", 183, 146, 50, 14, 0},
};
// The title "Text properties" is the one the tests check on the shown dialog.
constexpr gui::TDialogTemplate TextTemplate{"Text properties", 240, 166, "Helv", 8, TextControls};

// What the face name of a font list may hold.
constexpr int FaceWidth = 18;
// The characters of the size and angle edits that are read.
constexpr int NumberWidth = 8;

// Turns a font style bit into the check state that SetCheck expects.
int CheckOf(bool on) { return on ? gui::Checked : gui::Unchecked; }

}  // namespace

const gui::TDialogTemplate& TextDialogTemplate() { return TextTemplate; }

// The pattern accepts leading blanks, a sign, digits with an optional fraction or a bare fraction,
// and an optional exponent. The match is tried only on the first `width` characters. For example,
// "10.9pt" gives 10.9 and then 10, "0x10" matches only "0", and "inf" or "abc" do not match at
// all.
int LeadingNumber(const QString& text, int width) {
  static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
  const QRegularExpressionMatch match = number.match(text.left(width));
  if (!match.hasMatch()) return 0;
  // An exponent can make a few characters a huge number; eight digits is
  // what a whole number in the edit can be.
  constexpr double limit = 99999999.0;
  const double value = match.captured(0).trimmed().toDouble();
  // A text that matched but does not convert to a finite double gives 0, so clamp and trunc only
  // ever see finite values.
  if (!std::isfinite(value)) return 0;
  // Clamping before the cast keeps the result inside int. For example, "1e99" becomes 99999999,
  // and "-3.7" is cut toward zero to -3.
  return static_cast<int>(std::trunc(std::clamp(value, -limit, limit)));
}

// Each control object is bound to the template control of the same id, so the template and these
// ids must agree.
TTextDlg::TTextDlg(TTextDoc& text, const ovista::TCreateViewInfo& info)
    : ovista::TDialogView(text, info, DrawRes::TextDialog, &GetDrawModule()),
      Text(text),
      TextEdit(new gui::TEdit(this, TextDlgId::Text)),
      Face(new TFontCombo(this, TextDlgId::Face)),
      SizeEdit(new gui::TEdit(this, TextDlgId::Size)),
      SizeSpin(new gui::TUpDown(this, TextDlgId::SizeSpin)),
      AngleEdit(new gui::TEdit(this, TextDlgId::Angle)),
      AngleSpin(new gui::TUpDown(this, TextDlgId::AngleSpin)),
      Bold(new gui::TCheckButton(this, TextDlgId::Bold)),
      Italic(new gui::TCheckButton(this, TextDlgId::Italic)),
      Underline(new gui::TCheckButton(this, TextDlgId::Underline)),
      Color(new TColorCombo(this, TextDlgId::Color)) {}

void TTextDlg::SendDataToDialog() {
  // The ranges first: setting one writes its position into its edit.
  SizeSpin->SetRange(0, 100);
  AngleSpin->SetRange(0, 359);
  const misc::TFontInfo& font = Text.GetFont();
  TextEdit->SetText(Text.GetText());
  // A font with a non-zero Marker leaves the face combo at its own starting selection.
  if (font.Marker == 0) {
    // A face this machine lacks is shown all the same, so that OK keeps it.
    if (Face->FindExactString(font.FaceName) < 0) Face->AddString(font.FaceName);
    Face->SetText(font.FaceName);
  }
  // The angle is kept in tenths of a degree, so 450 shows as "45".
  SizeEdit->SetText(QString::asprintf("%d", font.Size));
  AngleEdit->SetText(QString::asprintf("%d", font.Angle / 10));
  Bold->SetCheck(CheckOf(font.HasProperty(misc::FontStyle::Bold)));
  Italic->SetCheck(CheckOf(font.HasProperty(misc::FontStyle::Italic)));
  Underline->SetCheck(CheckOf(font.HasProperty(misc::FontStyle::Underline)));
  // Find gives -1 for a colour outside the set, and that leaves no entry selected.
  Color->SetSelIndex(TColorSet().Find(Text.Color));
}

// SetText notifies the views only when the text differs. A text with no visible character marks
// the shape NoContent, unless the shape keeps its own menus.
void TTextDlg::GetDataFromDialog() {
  const QString text = TextEdit->GetText();
  Text.SetText(text);
  if (!Text.HasFlag(ovista::DocFlag::OwnMenus) && !misc::IsVisibleString(text.toStdString())) {
    Text.SetFlag(ovista::DocFlag::NoContent);
  }
  misc::TFontInfo& font = Text.EditFont();
  // At most FaceWidth (18) characters of the face are kept.
  const QString face = Face->GetText().left(FaceWidth);
  // The default entry clears the Marker and leaves FaceName as it was. An empty face also leaves
  // FaceName unchanged.
  if (face == TFontCombo::DefaultEntry) {
    font.Marker = 0;
  } else if (!face.isEmpty()) {
    font.FaceName = face;
  }
  font.Size = LeadingNumber(SizeEdit->GetText(), NumberWidth);
  // The edit holds whole degrees and the font holds tenths, so "-90" is stored as -900.
  font.Angle = LeadingNumber(AngleEdit->GetText(), NumberWidth) * 10;
  font.SetProperty(misc::FontStyle::Bold, Bold->GetCheck() == gui::Checked);
  font.SetProperty(misc::FontStyle::Italic, Italic->GetCheck() == gui::Checked);
  font.SetProperty(misc::FontStyle::Underline, Underline->GetCheck() == gui::Checked);
  // No choice in the list (a colour that is none of the 16, left so)
  // keeps the shape's colour.
  if (const int index = Color->GetSelIndex(); index >= 0) Text.Color = TColorSet()[index];
  // This sends hint 1. Activate then sends 0 once the dialog is gone.
  Text.UpdateViews(1);
}

// Only the controls are changed here. The shape takes these values only when OK runs
// GetDataFromDialog. Colour entry 0 is stored as black on OK.
void TTextDlg::Default() {
  Face->SetText(QStringLiteral("Arial"));
  SizeEdit->SetText(QStringLiteral("8"));
  AngleEdit->SetText(QStringLiteral("0"));
  Bold->Uncheck();
  Italic->Uncheck();
  Underline->Uncheck();
  Color->SetSelIndex(0);
}

// Opens the help file at context 101, TextPropertiesHelpContext.
void TTextDlg::Help() {
  ovista::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, TextPropertiesHelpContext);
}

}  // namespace corvane::drawing
