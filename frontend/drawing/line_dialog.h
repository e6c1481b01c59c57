// The line properties dialog: the pen of a line shape (width, style and
// colour), opened as the shape's view of kind 42.
#pragma once

#include "platform/gui/controls.h"
#include "platform/outside/ovista/dialog_view.h"

namespace corvane::drawing {

class TPolyline;
class TColorCombo;
class TLineStyleCombo;

namespace LineDlgId {
inline constexpr int Group = 12300;
inline constexpr int Width = 12301;
inline constexpr int WidthSpin = 12302;
inline constexpr int Style = 12304;
inline constexpr int Color = 12305;
}  // namespace LineDlgId

// The help context of the dialog.
inline constexpr long LinePropertiesHelpContext = 102;

class TLinePropDlg : public ovista::TDialogView {
 public:
  TLinePropDlg(TPolyline* shape, const ovista::TCreateViewInfo& info, gui::TResId resId);

  void SetupWindow() override;
  void SendDataToDialog() override;
  // Stores what the lists choose (a list without a choice keeps the
  // shape's value) and the width as its leading decimal integer.
  void GetDataFromDialog() override;
  // Shows width 1, solid and black; the shape changes only on OK.
  void Default() override;
  void Help() override;

 private:
  gui::TEdit* Width;
  gui::TUpDown* WidthSpin;
  TLineStyleCombo* Style;
  TColorCombo* Color;
};

// The leading decimal integer of a text (an optional sign, then digits up
// to the first other character); 0 without digits. Values beyond the
// 32-bit range are held at its ends.
int LeadingInteger(const QString& text);

}  // namespace corvane::drawing
