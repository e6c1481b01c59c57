#include "frontend/generaldata/user_subroutine_dialog.h"

#include "frontend/generaldata/module.h"
#include "frontend/generaldata/templates.h"
#include "frontend/media/help.h"
#include "platform/gui/controls.h"
#include "platform/outside/misc/help_file.h"

namespace corvane::generaldata {

namespace {

namespace Id = UserSubroutineId;
using K = gui::TControlKind;
namespace S = gui::Style;

constexpr gui::TControlTemplate Controls[] = {
    {-1, K::Static, "Row of apparatus numbers:", 7, 6, 100, 8},
    {Id::Apparatus, K::Edit, "", 131, 4, 120, 12},
    {-1, K::Static, "Row of pipe numbers:", 7, 22, 79, 8},
    {Id::Pipes, K::Edit, "", 131, 20, 120, 12},
    {-1, K::Static, "Path and name of user executable:", 7, 38, 122, 8},
    {Id::Executable, K::Edit, "", 131, 36, 120, 12},
    {gui::IdOk, K::PushButton, "OK", 11, 65, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 71, 65, 50, 14},
    {kadro::IdClearAll, K::PushButton, "Clear", 129, 65, 50, 14},
    {kadro::IdHelp, K::PushButton, "Help", 188, 65, 50, 14},
    {-1, K::Frame, "", -3, 57, 297, 69},
};

}  // namespace

const gui::TDialogTemplate UserSubroutineTemplate{"User Subroutines", 259, 86, "MS Sans Serif", 9, Controls};

std::vector<TInputFault> StoreUserSubroutine(const std::string& apparatus, const std::string& pipes,
                                             const std::string& executable, TUserSubroutine& subroutine) {
  std::vector<TInputFault> faults;
  if (!TRowNo::IsRowNo(apparatus)) faults.push_back({"ERROR", "Row of apparatus numbers not correct!", Id::Apparatus});
  if (!TRowNo::IsRowNo(pipes)) faults.push_back({"ERROR", "Row of pipe numbers not correct!", Id::Pipes});
  if (!faults.empty()) return faults;
  subroutine.Apparatus->MakeSet(apparatus);
  subroutine.Pipes->MakeSet(pipes);
  subroutine.Executable = executable.substr(0, TUserSubroutine::ExecutableLength);
  return faults;
}

TUserSubroutineDlg::TUserSubroutineDlg(gui::TWindow* parent, gui::TResId resId, TUserSubroutine* subroutine)
    : kadro::TBaseDialog(parent, std::move(resId), &GetGeneralDataModule()),
      Subroutine(subroutine),
      Apparatus(new gui::TEdit(this, Id::Apparatus, 101)),
      Pipes(new gui::TEdit(this, Id::Pipes, 101)),
      Executable(new gui::TEdit(this, Id::Executable, 261)) {}

void TUserSubroutineDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  Apparatus->SetText(QString::fromStdString(Subroutine->Apparatus->String()));
  Pipes->SetText(QString::fromStdString(Subroutine->Pipes->String()));
  Executable->SetText(QString::fromStdString(Subroutine->Executable));
}

bool TUserSubroutineDlg::CanClose() {
  const std::vector<TInputFault> faults =
      StoreUserSubroutine(Apparatus->GetText().left(98).toStdString(), Pipes->GetText().left(98).toStdString(),
                          Executable->GetText().left(259).toStdString(), *Subroutine);
  for (const TInputFault& fault : faults) ShowFault(*this, fault);
  return faults.empty();
}

void TUserSubroutineDlg::ClearAll() {
  Apparatus->SetText({});
  Pipes->SetText({});
  Executable->SetText({});
}

void TUserSubroutineDlg::Help() {
  media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, UserSubroutineHelpContext);
}

}  // namespace corvane::generaldata
