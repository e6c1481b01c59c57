// The dialog of a diagram text: its text (several lines) and its font.
#pragma once

#include "platform/outside/kadro/base_dialog.h"

namespace corvane::gui {
class TCheckButton;
class TComboBox;
class TEdit;
}  // namespace corvane::gui

namespace corvane::draw {

class TCirraText;

// Control ids of the template "CirraTextDlg".
inline constexpr int IdTextEdit = 12501;
inline constexpr int IdFaceCombo = 12502;
inline constexpr int IdSizeEdit = 12503;
inline constexpr int IdAngleEdit = 12504;
inline constexpr int IdBoldCheck = 12505;
inline constexpr int IdItalicCheck = 12506;
inline constexpr int IdUnderlineCheck = 12507;

// OK stores the text and the font into the text object; Cancel leaves it
// as it was. The size is in points and the angle in whole degrees; a size
// or angle that is no number keeps the font's.
class TCirraTextDialog : public kadro::TBaseDialog {
 public:
  TCirraTextDialog(gui::TWindow* parent, TCirraText* text, gui::TResId resId = "CirraTextDlg",
                   gui::TModule* module = nullptr);

  void SetupWindow() override;
  bool CanClose() override;

 protected:
  TCirraText* Text;

 private:
  gui::TEdit* TextEdit;
  gui::TComboBox* FaceCombo;
  gui::TEdit* SizeEdit;
  gui::TEdit* AngleEdit;
  gui::TCheckButton* Bold;
  gui::TCheckButton* Italic;
  gui::TCheckButton* Underline;
};

}  // namespace corvane::draw
