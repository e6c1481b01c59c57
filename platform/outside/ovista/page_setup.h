// The page set-up dialog: the four header and footer texts, the margins
// and the header and footer font of a page data record.
#pragma once

#include <QString>

#include <array>

#include "platform/outside/kadro/base_dialog.h"
#include "platform/outside/ovista/page_data.h"

namespace corvane::gui {
class TComboBox;
class TEdit;
class TModule;
}  // namespace corvane::gui

namespace corvane::ovista {

// Control ids of the template "PageSetupDialog".
namespace PageSetupId {
inline constexpr int FirstText = 101;   // to 104, in the order of the page data's texts
inline constexpr int FirstMargin = 111;  // to 114: left, top, right, bottom
inline constexpr int Face = 121;
inline constexpr int Size = 122;
}  // namespace PageSetupId

// The module that holds the template.
gui::TModule& OvistaModule();

// OK stores the controls into the page data; a margin or size that is no
// whole number within its limits keeps the old value. Cancel leaves the
// page data as they were.
class TPageSetupDialog : public kadro::TBaseDialog {
 public:
  TPageSetupDialog(gui::TWindow* parent, gui::TResId resId, TPageData* data, gui::TModule* module = nullptr);

  TPageData& GetPageData() const { return *Data; }
  gui::TComboBox& TextBox(int index) const { return *TextBoxes[static_cast<std::size_t>(index)]; }
  // The help page the Help button opens.
  void SetHelp(const QString& file, long context) {
    HelpFile = file;
    HelpContext = context;
  }

  void SetupWindow() override;
  bool CanClose() override;
  // The margins and the font back to those of a new page set-up; the texts
  // are the caller's.
  void Default() override;
  void Help() override;
  // Shows the page data in the controls.
  void ShowPageData();

 private:
  TPageData* Data;
  std::array<gui::TComboBox*, TPageData::TextCount> TextBoxes;
  std::array<gui::TEdit*, 4> MarginEdits;
  gui::TComboBox* FaceBox;
  gui::TEdit* SizeEdit;
  QString HelpFile;
  long HelpContext = 0;
};

}  // namespace corvane::ovista
