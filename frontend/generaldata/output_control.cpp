/*
 * Prints the output levels as a block of the input listing, streams them as two 32-bit integers,
 * and runs the dialog that shows each level as one of four check buttons per group. Button i of a
 * group stands for index i of that group's level table. SetupWindow and Default check the button
 * that matches each level, and CanClose reads back the first checked button of each group. A level
 * with no matching button checks nothing and is kept through OK, because Chosen falls back to the
 * current level.
 */
#include "frontend/generaldata/output_control.h"

#include <iomanip>
#include <string_view>

#include "frontend/generaldata/module.h"
#include "platform/gui/controls.h"
#include "frontend/media/help.h"
#include "platform/outside/misc/help_file.h"

namespace corvane::generaldata {

namespace {

// The levels of the buttons of each group, in button order.
constexpr int NormalLevels[4] = {1, 2, 3, 4};
// The intermediate group has no button for level 1, so a level of 1 read from a stream shows no
// choice in the dialog.
constexpr int IntermedLevels[4] = {0, 2, 3, 4};

std::string_view NormalText(int level) {
  switch (level) {
    case 1: return "Maximum output";
    case 2: return "Maximum output withbut matrices";
    case 3: return "Reduced output";
    case 4: return "Summary output";
    default: return "???";
  }
}

std::string_view IntermedText(int level) {
  switch (level) {
    case 0: return "No additional output";
    case 2: return "Flows in the pipes after each main iteration";
    case 3: return "Flows in the pipes after each time all the apparatus are called";
    case 4: return "Flows in the pipes after each time an apparatus is called";
    default: return "???";
  }
}

// Checks each button whose level equals the one given and leaves the rest untouched; a level
// outside the table, such as 5 or -1, checks none.
void Select(gui::TCheckButton* const (&buttons)[4], const int (&levels)[4], int level) {
  for (int i = 0; i < 4; ++i)
    if (levels[i] == level) buttons[i]->Check();
}

// The level of the first chosen button, or the level kept.
int Chosen(gui::TCheckButton* const (&buttons)[4], const int (&levels)[4], int kept) {
  // Scans in button order, so if the normal group's buttons for levels 2 and 4 were both checked,
  // level 2 would win.
  for (int i = 0; i < 4; ++i)
    if (buttons[i]->GetCheck() == gui::Checked) return levels[i];
  return kept;
}

}  // namespace

void TOutputControl::Print(std::ostream& os) const {
  os << '\n' << "Output Control Parameters" << '\n' << std::string(25, '-') << '\n';
  // The label is left-aligned and padded to 42 columns, so "Normal Output" (13 characters) gets 29
  // spaces before ": "; std::right puts back the default alignment for later output.
  os << std::left << std::setw(42) << "Normal Output" << std::right << ": " << NormalText(NormalOutput) << '\n';
  os << std::left << std::setw(42) << "Output of intermediate results" << std::right << ": "
     << IntermedText(IntermedOutput) << '\n';
}

void TOutputControl::Streamer::Write(pstream::opstream& os) const {
  // Writes the normal level first and then the intermediate level; Read must take them in this
  // same order.
  os.writeInt32(GetObject().NormalOutput);
  os.writeInt32(GetObject().IntermedOutput);
}

void TOutputControl::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  // Values are stored as read, without checking them against the levels the buttons offer.
  GetObject().NormalOutput = is.readInt32();
  GetObject().IntermedOutput = is.readInt32();
}

TOutputControlDlg::TOutputControlDlg(gui::TWindow* parent, gui::TResId resId, TOutputControl* output)
    : kadro::TBaseDialog(parent, std::move(resId), &GetGeneralDataModule()), Output(output) {
  // Button i gets control id Normal1 + i or Intermed0 + i, which lines it up with index i of
  // NormalLevels and IntermedLevels.
  for (int i = 0; i < 4; ++i) {
    Normal[i] = new gui::TCheckButton(this, OutputId::Normal1 + i);
    Intermed[i] = new gui::TCheckButton(this, OutputId::Intermed0 + i);
  }
}

void TOutputControlDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  // Runs after the base setup so that the buttons exist as controls before they are checked.
  Select(Normal, NormalLevels, Output->GetNormalOutput());
  Select(Intermed, IntermedLevels, Output->GetIntermedOutput());
}

void TOutputControlDlg::Default() {
  // A fresh object carries the member defaults, normal level 4 and intermediate level 0; only the
  // buttons change here, because Output is written only in CanClose.
  const TOutputControl defaults;
  Select(Normal, NormalLevels, defaults.GetNormalOutput());
  Select(Intermed, IntermedLevels, defaults.GetIntermedOutput());
}

bool TOutputControlDlg::CanClose() {
  // Passing the current level as the fallback keeps it when no button of the group is checked.
  Output->SetNormalOutput(Chosen(Normal, NormalLevels, Output->GetNormalOutput()));
  Output->SetIntermedOutput(Chosen(Intermed, IntermedLevels, Output->GetIntermedOutput()));
  return true;
}

void TOutputControlDlg::Help() {
  media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, OutputControlHelpContext);
}

}  // namespace corvane::generaldata
