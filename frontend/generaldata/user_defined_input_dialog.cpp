#include "frontend/generaldata/user_defined_input_dialog.h"

#include "frontend/generaldata/module.h"
#include "frontend/generaldata/templates.h"
#include "frontend/media/help.h"
#include "platform/gui/codepage.h"
#include "platform/gui/controls.h"
#include "platform/outside/misc/help_file.h"

namespace corvane::generaldata {

namespace {

using K = gui::TControlKind;
namespace S = gui::Style;

constexpr gui::TControlTemplate Controls[] = {
    {103, K::Static, "Text to be added to the input of the calculation", 8, 12, 271, 9},
    {UserDefinedInputId::Text, K::Edit, "", 9, 23, 269, 109, S::Multiline},
    {gui::IdOk, K::PushButton, "OK", 14, 151, 50, 14},
    {gui::IdCancel, K::PushButton, "Cancel", 83, 151, 50, 14},
    {kadro::IdClearAll, K::PushButton, "Clear", 153, 151, 50, 14},
    {kadro::IdHelp, K::PushButton, "Help", 223, 151, 50, 14},
    {-1, K::Frame, "", -18, 140, 334, 68},
};

}  // namespace

const gui::TDialogTemplate UserDefinedInputTemplate{"User defined input", 287, 174, "Helv", 8, Controls};

std::string UserText(std::string text, int capacity) {
  const auto room = static_cast<std::size_t>(capacity - 1);
  if (text.size() > room) text.resize(room);
  const bool ended = text.size() > 1 && (text.back() == '\n' || text[text.size() - 2] == '\r');
  // A text that fills the capacity keeps its last characters rather than
  // lose them to the line end.
  if (text.size() > 1 && !ended && text.size() + 2 <= room) text += "\r\n";
  return text;
}

TUserDefinedInputDialog::TUserDefinedInputDialog(gui::TWindow* parent, gui::TResId resId, TUserDefinedInput* input)
    : kadro::TBaseDialog(parent, std::move(resId), &GetGeneralDataModule()),
      Input(input),
      Text(new gui::TEdit(this, UserDefinedInputId::Text, static_cast<unsigned>(input->Capacity))) {}

void TUserDefinedInputDialog::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  Text->SetText(gui::FromWindows(Input->Text));
}

// The document keeps the text in the Windows code page, as it saves it.
bool TUserDefinedInputDialog::CanClose() {
  Input->Text = UserText(gui::ToWindows(Text->GetText()), Input->Capacity);
  return true;
}

void TUserDefinedInputDialog::ClearAll() { Text->SetText({}); }

void TUserDefinedInputDialog::Help() {
  media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, UserDefinedInputHelpContext);
}

}  // namespace corvane::generaldata
