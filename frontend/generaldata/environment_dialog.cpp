#include "frontend/generaldata/environment_dialog.h"

#include <cmath>

#include "frontend/generaldata/module.h"
#include "frontend/generaldata/templates.h"
#include "frontend/media/help.h"
#include "platform/gui/controls.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/help_file.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::generaldata {

namespace {

namespace Id = EnvironmentId;
namespace C = media::CompositionIds;
using K = gui::TControlKind;
namespace S = gui::Style;

const QString kFileFilter = QStringLiteral("Environment (*.env)|*.ENV|");
const QString kBaehr = QStringLiteral("Environment of Baehr");
const QString kBaehr15C = QStringLiteral("Like Baehr, but 15 \u00b0C");

constexpr gui::TControlTemplate Controls[] = {
    {C::Group, K::GroupBox, "", 5, 4, 95, 152},
    {-1, K::Static, "Component", 14, 10, 41, 8},
    {-1, K::Static, "Mole %", 57, 10, 34, 8},
    {C::List, K::ListBox, "", 12, 19, 78, 101, S::Sorted},
    {C::FirstEdit + 0, K::Edit, "", 49, 21, 24, 10, S::AlignRight | S::Disabled | S::Hidden},
    {C::FirstEdit + 1, K::Edit, "", 49, 31, 24, 10, S::AlignRight | S::Disabled | S::Hidden},
    {C::FirstEdit + 2, K::Edit, "", 49, 41, 24, 10, S::AlignRight | S::Disabled | S::Hidden},
    {C::FirstEdit + 3, K::Edit, "", 49, 50, 24, 10, S::AlignRight | S::Disabled | S::Hidden},
    {C::FirstEdit + 4, K::Edit, "", 49, 60, 24, 10, S::AlignRight | S::Disabled | S::Hidden},
    {C::FirstEdit + 5, K::Edit, "", 49, 70, 24, 10, S::AlignRight | S::Disabled | S::Hidden},
    {C::FirstEdit + 6, K::Edit, "", 49, 80, 24, 10, S::AlignRight | S::Disabled | S::Hidden},
    {C::FirstEdit + 7, K::Edit, "", 49, 90, 24, 10, S::AlignRight | S::Disabled | S::Hidden},
    {C::FirstEdit + 8, K::Edit, "", 49, 100, 24, 10, S::AlignRight | S::Disabled | S::Hidden},
    {C::FirstEdit + 9, K::Edit, "", 49, 110, 24, 9, S::AlignRight | S::Disabled | S::Hidden},
    {-1, K::Static, "   Total:                  %", 12, 120, 77, 12},
    // Wide enough for "100.00" whole in the fonts a Qt desktop gives "Helv"
    // (21 units cut its first digit); it grows to the left, so that the
    // figure still ends before the label's "%".
    {C::Total, K::Static, "", 44, 121, 27, 8, S::AlignRight},
    {C::Delete, K::PushButton, "&Delete", 35, 136, 32, 14, S::Disabled},
    {-1, K::GroupBox, "&Component panel", 114, 4, 110, 87},
    {C::Species, K::ListBox, "", 121, 19, 97, 66, S::Sorted | S::MultiColumn},
    {-1, K::GroupBox, "&Default environments", 114, 96, 110, 60},
    {C::Standards, K::ComboBox, "", 120, 110, 97, 58, S::DropDownList},
    {-1, K::GroupBox, "&Environment conditions", 5, 163, 101, 48},
    {-1, K::Static, "&Pressure:", 9, 178, 33, 10},
    // The fields wide enough for the standard pressure (1.01325) clear of
    // their borders.
    {Id::Pressure, K::Edit, "", 56, 177, 34, 12, S::AlignRight},
    {-1, K::Static, "bar", 91, 179, 14, 8},
    {-1, K::Static, "&Temperature:", 9, 195, 46, 10},
    {Id::Temperature, K::Edit, "", 56, 194, 34, 12, S::AlignRight},
    {-1, K::Static, "\u00b0C", 91, 196, 12, 8},
    {Id::ReferenceGroup, K::GroupBox, "&Calculation heating values", 114, 163, 110, 48},
    {Id::AtmAnd25, K::RadioButton, "Conditions: 1 atm, 25 \u00b0C", 118, 175, 104, 10, S::Group},
    {Id::Conditions, K::RadioButton, "Environment conditions", 118, 186, 104, 10},
    {Id::NoExergy, K::RadioButton, "No exergy calculation", 118, 198, 104, 10},
    {gui::IdOk, K::PushButton, "OK", 237, 17, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 237, 50, 50, 14},
    {kadro::IdPaste, K::PushButton, "Load", 237, 84, 50, 14},
    {kadro::IdSaveAs, K::PushButton, "Save As", 237, 116, 50, 14},
    {kadro::IdClearAll, K::PushButton, "Clear", 237, 151, 50, 14},
    {kadro::IdHelp, K::PushButton, "Help", 237, 185, 50, 14},
    {-1, K::Frame, "", 230, -4, 1, 219},
};

// A value not given when the text is empty; none when it is no number.
std::optional<double> Typed(const QString& text) {
  const QString t = text.left(9).trimmed();
  if (t.isEmpty()) return NotGiven;
  bool number = false;
  const double v = t.toDouble(&number);
  if (!number || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The recognition's and the file's reading: 0 for text that is no number.
double Lenient(const QString& text) {
  const QString t = text.left(9).trimmed();
  return t.isEmpty() ? NotGiven : media::LeadingValue(t);
}

}  // namespace

const gui::TDialogTemplate EnvironmentTemplate{"Environment definition", 296, 216, "Helv", 9, Controls};

QString ToPressureString(double bar) {
  // Values of 1000 bar and more would not fit the dialog's nine characters.
  return bar == NotGiven ? QString() : QString::asprintf("%7.5f", bar).left(9);
}

QString ToTemperatureString(double celsius) {
  return celsius == NotGiven ? QString() : QString::asprintf("%3.1f", celsius).left(9);
}

bool WriteEnvironmentFile(const std::filesystem::path& file, const TEnvironment& environment) {
  pstream::ofilestream os(file);
  if (!os.good()) return false;
  TEnvironment::writePtr(os, &environment);
  os.close();
  return os.good();
}

std::unique_ptr<TEnvironment> ReadEnvironmentFile(const std::filesystem::path& file) {
  pstream::ifilestream is(file);
  if (!is.good()) return nullptr;
  TEnvironment* read = nullptr;
  pstream::readOwnedPtr(is, read);
  std::unique_ptr<TEnvironment> environment(read);
  if (!is.good() || !environment || !environment->Composition) return nullptr;
  return environment;
}

std::optional<TInputFault> ReadConditions(const QString& pressure, const QString& temperature, TConditions& read) {
  const std::optional<double> p = Typed(pressure);
  if (!p) return TInputFault{"Environment", "The pressure is not a number.", Id::Pressure};
  if (!PressurePossible(*p))
    return TInputFault{"Environment", "The pressure must be greater than 0 and at most 10000 bar.", Id::Pressure};
  const std::optional<double> t = Typed(temperature);
  if (!t) return TInputFault{"Environment", "The temperature is not a number.", Id::Temperature};
  if (!TemperaturePossible(*t))
    return TInputFault{"Environment", "The temperature must be above -273.15 and at most 10000 \u00b0C.", Id::Temperature};
  read = {*p, *t};
  return std::nullopt;
}

TEnvironmentDlg::TEnvironmentDlg(gui::TWindow* parent, gui::TResId name, TEnvironment* environment)
    : media::TOldCompositionDlg(parent, std::move(name), environment->Composition.get(), false,
                                &GetGeneralDataModule()),
      Environment(environment),
      PressureText(ToPressureString(environment->Pressure)),
      TemperatureText(ToTemperatureString(environment->Temperature)),
      HeatingValueReference(environment->HeatingValueReference),
      Pressure(new gui::TEdit(this, Id::Pressure, 10)),
      Temperature(new gui::TEdit(this, Id::Temperature, 10)) {
  for (int i = 0; i < 3; ++i) References[static_cast<std::size_t>(i)] = new gui::TCheckButton(this, Id::AtmAnd25 + i);
}

void TEnvironmentDlg::SetupWindow() {
  media::TOldCompositionDlg::SetupWindow();
  Standards->ClearList();
  Standards->AddString(kBaehr);
  Standards->AddString(kBaehr15C);
  Pressure->SetText(PressureText);
  Temperature->SetText(TemperatureText);
  if (HeatingValueReference >= 0 && HeatingValueReference < 3)
    References[static_cast<std::size_t>(HeatingValueReference)]->Check();
  SayIsDefaultEnvironment();
}

void TEnvironmentDlg::SaveTmpEnvironment(TEnvironment& environment) {
  SaveTmpComposition(environment.Composition.get());
  environment.Pressure = Lenient(Pressure->GetText());
  environment.Temperature = Lenient(Temperature->GetText());
}

void TEnvironmentDlg::SayIsDefaultEnvironment() {
  TEnvironment shown;
  SaveTmpEnvironment(shown);
  auto show = [this](const QString& kind, const QString& choice) {
    SetCaption(QStringLiteral("Environment definition (%1)").arg(kind));
    Standards->SetSelIndex(choice.isEmpty() ? -1 : Standards->FindExactString(choice));
  };
  if (shown.Composition->GetCount() == 0) {
    // The conditions are shown all the same; only the composition is
    // missing.
    show(QStringLiteral("no composition given"), {});
  } else if (shown == TBaehr()) {
    show(kBaehr, kBaehr);
  } else if (shown == TBaehr15C()) {
    show(QStringLiteral("Environment like Baehr, but 15 \u00b0C"), kBaehr15C);
  } else {
    show(QStringLiteral("User defined"), {});
  }
}

void TEnvironmentDlg::ShowConditions(const TEnvironment& environment) {
  PressureText = ToPressureString(environment.Pressure);
  TemperatureText = ToTemperatureString(environment.Temperature);
  Pressure->SetText(PressureText);
  Temperature->SetText(TemperatureText);
}

void TEnvironmentDlg::DefCompositListBoxMsg() {
  const QString chosen = Standards->GetText();
  if ((List->GetCount() > 0 || !Pressure->GetText().isEmpty() || !Temperature->GetText().isEmpty()) &&
      gui::MessageBox(this, QStringLiteral("Warning: composition, pressure and temperature could be changed!\nContinue?"),
                      QStringLiteral("WARNING"), gui::Box::YesNo | gui::Box::IconExclamation) != gui::IdYes) {
    SayIsDefaultEnvironment();
    return;
  }
  ClearSpecies();
  const std::unique_ptr<TEnvironment> standard =
      chosen == kBaehr15C ? std::unique_ptr<TEnvironment>(new TBaehr15C) : std::unique_ptr<TEnvironment>(new TBaehr);
  Restore(standard->Composition.get());
  ShowConditions(*standard);
  RestartList();
  SayIsDefaultEnvironment();
}

void TEnvironmentDlg::DelComponentButtonMsg() {
  media::TOldCompositionDlg::DelComponentButtonMsg();
  SayIsDefaultEnvironment();
}

void TEnvironmentDlg::ReplaceListBoxString() {
  media::TOldCompositionDlg::ReplaceListBoxString();
  SayIsDefaultEnvironment();
}

void TEnvironmentDlg::ClearAll() {
  if (List->GetCount() > 0 &&
      gui::MessageBox(this, QStringLiteral("Are you sure you want to delete this environment?"), QStringLiteral("WARNING"),
                      gui::Box::YesNo | gui::Box::IconExclamation) != gui::IdYes)
    return;
  List->ClearList();
  EditingLine = -1;
  ClearSpecies();
  Pressure->SetText(QString());
  Temperature->SetText(QString());
  References[0]->Check();
  References[1]->Uncheck();
  References[2]->Uncheck();
  Delete->EnableWindow(false);
  DisplayConcTotal();
  SayIsDefaultEnvironment();
}

void TEnvironmentDlg::Paste() {
  gui::TFileDialogData data;
  data.Flags = gui::TFileDialogData::MustExist | gui::TFileDialogData::PathMustExist;
  data.Filter = kFileFilter;
  data.DefExt = QStringLiteral("env");
  if (!gui::Interaction().FileOpen(Parent() ? Parent() : this, data)) return;
  const std::filesystem::path file = data.FileName.toStdU16String();
  if (pstream::ifilestream(file).error() == pstream::StreamError::open_failed) {
    gui::MessageBeep(gui::BeepError);
    gui::MessageBox(this, QStringLiteral("Cannot open %1").arg(data.FileName), QStringLiteral("ERROR"),
                    gui::Box::Ok | gui::Box::IconStop);
    return;
  }
  const std::unique_ptr<TEnvironment> read = ReadEnvironmentFile(file);
  if (!read) {
    gui::MessageBeep(gui::BeepError);
    gui::MessageBox(this, QStringLiteral("Error reading composition...\nThis file does not contain a valid environment !"),
                    QStringLiteral("ERROR"), gui::Box::Ok | gui::Box::IconStop);
    return;
  }
  if (List->GetCount() > 0 &&
      gui::MessageBox(this, QStringLiteral("Are you sure you want to replace the current composition?"),
                      QStringLiteral("Message from Corvane"), gui::Box::YesNo | gui::Box::IconQuestion) != gui::IdYes)
    return;
  ClearSpecies();
  Restore(read->Composition.get());
  ShowConditions(*read);
  RestartList();
  SayIsDefaultEnvironment();
}

void TEnvironmentDlg::SaveAs() {
  ReplaceListBoxString();
  TConditions conditions;
  if (const std::optional<TInputFault> fault = ReadConditions(Pressure->GetText(), Temperature->GetText(), conditions)) {
    ShowFault(*this, *fault);
    return;
  }
  gui::TFileDialogData data;
  data.Flags = gui::TFileDialogData::OverwritePrompt | gui::TFileDialogData::HideReadOnly;
  data.Filter = kFileFilter;
  data.DefExt = QStringLiteral("env");
  if (!gui::Interaction().FileSave(Parent() ? Parent() : this, data)) return;
  const std::filesystem::path file = data.FileName.toStdU16String();
  {
    pstream::ofilestream probe(file);
    if (!probe.good()) {
      gui::MessageBeep(gui::BeepError);
      gui::MessageBox(this, QStringLiteral("Unable to open outputfile"), QStringLiteral("ERROR"),
                      gui::Box::Ok | gui::Box::IconExclamation);
      return;
    }
  }
  TEnvironment shown;
  SaveTmpEnvironment(shown);
  if (!WriteEnvironmentFile(file, shown)) {
    gui::MessageBeep(gui::BeepError);
    gui::MessageBox(this, QStringLiteral("Unable to write output"), QStringLiteral("ERROR"),
                    gui::Box::Ok | gui::Box::IconExclamation);
  }
}

void TEnvironmentDlg::Help() {
  media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, EnvironmentHelpContext);
}

bool TEnvironmentDlg::CanClose() {
  // A percentage still being typed counts.
  ReplaceListBoxString();
  if (!CheckPercentages() || !CheckComposition()) return false;
  TConditions conditions;
  if (const std::optional<TInputFault> fault = ReadConditions(Pressure->GetText(), Temperature->GetText(), conditions)) {
    ShowFault(*this, *fault);
    return false;
  }
  const double total = media::LeadingValue(Total->GetText().left(9));
  if (((std::fabs(total - 100) > 0.005 && total > 0) || (List->GetCount() > 0 && total == 0)) &&
      gui::MessageBox(this, QStringLiteral("Sum of concentrations is not equal with 100 % !\nAccept?"),
                      QStringLiteral("WARNING"), gui::Box::YesNo | gui::Box::IconExclamation) != gui::IdYes)
    return false;
  if (!kadro::TBaseDialog::CanClose()) return false;
  EnvironmentSave(conditions);
  return true;
}

void TEnvironmentDlg::EnvironmentSave(const TConditions& conditions) {
  Save();
  Environment->Pressure = conditions.Pressure;
  Environment->Temperature = conditions.Temperature;
  for (int i = 0; i < 3; ++i)
    if (References[static_cast<std::size_t>(i)]->GetCheck() == gui::Checked) {
      Environment->HeatingValueReference = i;
      break;
    }
}

const gui::TResponseTable TEnvironmentDlg::ResponseTable{
    &media::TOldCompositionDlg::ResponseTable,
    {gui::OnCommand(C::Delete, &TEnvironmentDlg::DelComponentButtonMsg),
     gui::OnNotify(C::Standards, gui::Notify::SelChange, &TEnvironmentDlg::DefCompositListBoxMsg)}};

}  // namespace corvane::generaldata
