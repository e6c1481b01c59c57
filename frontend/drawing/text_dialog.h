// The property dialog of a text shape: its text with the mark-up, the
// font's face, size, angle and style, and the colour.
#pragma once

#include "platform/outside/ovista/dialog_view.h"

namespace corvane::gui {
class TCheckButton;
class TEdit;
class TUpDown;
}  // namespace corvane::gui

namespace corvane::drawing {

class TColorCombo;
class TFontCombo;
class TTextDoc;

// Controls of dialog 12200.
namespace TextDlgId {
inline constexpr int Text = 12340;
inline constexpr int Face = 12341;
inline constexpr int Size = 12342;
inline constexpr int SizeSpin = 12343;
inline constexpr int Angle = 12344;
inline constexpr int AngleSpin = 12345;
inline constexpr int Bold = 12346;
inline constexpr int Italic = 12347;
inline constexpr int Underline = 12348;
inline constexpr int Color = 12305;
inline constexpr int Frame = 12349;
}  // namespace TextDlgId

// Takes the number at the start of a text as the dialog's edits read it:
// at most the first `width` characters, as a decimal number cut toward
// zero; 0 when they hold no number.
int LeadingNumber(const QString& text, int width);

// The help context of the dialog.
inline constexpr long TextPropertiesHelpContext = 101;

class TTextDlg : public ovista::TDialogView {
 public:
  TTextDlg(TTextDoc& text, const ovista::TCreateViewInfo& info);

  void SendDataToDialog() override;
  // The text through SetText; the font and the colour in place, for the
  // next drawing.
  void GetDataFromDialog() override;
  // Arial 8, upright, plain, black; the shape changes only on OK.
  void Default() override;
  void Help() override;

 private:
  TTextDoc& Text;
  gui::TEdit* TextEdit;
  TFontCombo* Face;
  gui::TEdit* SizeEdit;
  gui::TUpDown* SizeSpin;
  gui::TEdit* AngleEdit;
  gui::TUpDown* AngleSpin;
  gui::TCheckButton* Bold;
  gui::TCheckButton* Italic;
  gui::TCheckButton* Underline;
  TColorCombo* Color;
};

// The dialog's template, for the library's module.
const gui::TDialogTemplate& TextDialogTemplate();

}  // namespace corvane::drawing
