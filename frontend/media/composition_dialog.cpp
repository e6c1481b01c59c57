#include "frontend/media/composition_dialog.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/gui/interaction.h"
#include "frontend/media/help.h"
#include "frontend/media/humidity.h"
#include "frontend/media/medium.h"
#include "frontend/media/module.h"
#include "platform/outside/misc/help_file.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::media {

namespace Ids = CompositionIds;

namespace {

constexpr double kNone = -8888.8;
const QString kGasCaption = QStringLiteral("Composition of a gas mixture");
const QString kFuelCaption = QStringLiteral("Fuel Composition");
const QString kFileFilter = QStringLiteral("Composition (*.cmp)|*.CMP|");
const QString kReplaceQuestion = QStringLiteral("Are you sure you want to replace the current composition?");
const QString kReplaceCaption = QStringLiteral("Message from Corvane");

// While it is set, the humidity, pressure and temperature boxes are being
// written by the editor itself, and the next total recalculates the
// humidity. One editor is open at a time, so one flag serves the library.
bool RecalculationFlag = false;

// A box's value read from at most `width` characters; kNone when empty.
double BoxValue(const gui::TEdit* box, int width = 14) {
  const QString text = box->GetText().left(width).trimmed();
  return text.isEmpty() ? kNone : LeadingValue(text);
}

QString Printf(const char* format, double value) { return QString::asprintf(format, value); }

struct TStandardChoice {
  QString Name;
  TComposition (*Build)();
  QString Caption;
};

const std::vector<TStandardChoice>& StandardChoices() {
  static const std::vector<TStandardChoice> choices = {
      {QStringLiteral("Standard Air"), [] { return TComposition(TAirComposition()); },
       QStringLiteral("Composition of a gas mixture (Standard Air)")},
      {QStringLiteral("Standard Natural Gas"), [] { return TComposition(TNaturalGas()); },
       QStringLiteral("Composition of a gas mixture (Standard Natural Gas)")},
      {QStringLiteral("Standard Fluegas"), [] { return TComposition(TFluegasComposition()); },
       QStringLiteral("Composition of a gas mixture (Standard Fluegas)")},
      {QStringLiteral("Standard Coal"), [] { return TComposition(TCoal()); },
       QStringLiteral("Fuel Composition (Standard Coal)")},
  };
  return choices;
}

// Every notification of a control to a handler without arguments.
template <class C>
gui::TResponseEntry AnyNotification(int id, void (C::*handler)()) {
  return {gui::TEventKind::Command, id, gui::TResponseEntry::AnyCode,
          [handler](gui::TEventHandler& h, const gui::TEvent&) { return (dynamic_cast<C&>(h).*handler)(), 0L; }};
}

}  // namespace

// ---- composition files ----

bool WriteCompositionFile(const std::filesystem::path& file, const TComposition& composition) {
  pstream::ofilestream os(file);
  if (!os.good()) return false;
  TComposition::writePtr(os, &composition);
  os.close();
  return os.good();
}

std::unique_ptr<TComposition> ReadCompositionFile(const std::filesystem::path& file) {
  pstream::ifilestream is(file);
  if (!is.good()) return nullptr;
  TComposition* read = nullptr;
  pstream::readOwnedPtr(is, read);
  std::unique_ptr<TComposition> composition(read);
  if (!is.good()) return nullptr;
  return composition;
}

// ---- the editor ----

TCompositionDlg::TCompositionDlg(gui::TWindow* parent, gui::TResId name, TComposition* composition, bool fuelForm,
                                 gui::TModule* module)
    : TOldCompositionDlg(parent, std::move(name), composition, fuelForm, module) {
  if (!FuelForm) {
    Humidity = new gui::TEdit(this, Ids::Humidity, 15);
    Pressure = new gui::TEdit(this, Ids::Pressure, 15);
    Temperature = new gui::TEdit(this, Ids::Temperature, 15);
    HumidityUnit = new gui::TStaticText(this, Ids::HumidityUnit);
    Relative = new gui::TCheckButton(this, Ids::Relative);
    Absolute = new gui::TCheckButton(this, Ids::Absolute);
  }
}

bool TCompositionDlg::IsRelative() const { return Relative && Relative->GetCheck() == gui::Checked; }

void TCompositionDlg::ShowForm() {
  TOldCompositionDlg::ShowForm();
  if (FuelForm) {
    Lhv->SetText(Printf("%.2f", Composition->HeatingValue));
  } else {
    for (int id : {Ids::MoistureGroup, Ids::Humidity, Ids::HumidityLabel, Ids::HumidityUnit, Ids::Pressure,
                   Ids::PressureLabel, Ids::PressureUnit, Ids::Temperature, Ids::TemperatureLabel,
                   Ids::TemperatureUnit, Ids::HumidityKindLabel, Ids::Relative, Ids::Absolute})
      Item(id)->show();
    ShowHumidityOf(*Composition);
  }
}

void TCompositionDlg::ShowHumidityOf(const TComposition& c) {
  RecalculationFlag = true;
  Humidity->SetText(c.Humidity >= 0 ? Printf("%.3g", c.Humidity) : QString());
  if (c.Pressure > 0) Pressure->SetText(Printf("%.6g", c.Pressure));
  if (c.Temperature > -8888) Temperature->SetText(Printf("%.2g", c.Temperature));
  RecalculationFlag = false;
  SetHumidityKind(c.RelativeHumidity);
}

void TCompositionDlg::SetHumidityKind(bool relative) {
  Relative->SetCheck(relative ? gui::Checked : gui::Unchecked);
  Absolute->SetCheck(relative ? gui::Unchecked : gui::Checked);
  relative ? RelativeHumidityRBMsg() : AbsoluteHumidityRBMsg();
}

void TCompositionDlg::ComponentListBoxMsg() {
  TOldCompositionDlg::ComponentListBoxMsg();
  SayIsDefaultComposition();
}

void TCompositionDlg::CompostionListBoxMsg(int code) {
  TOldCompositionDlg::CompostionListBoxMsg(code);
  // The percentage edited next recalculates the humidity.
  if (code == gui::Notify::DoubleClick) RecalculationFlag = true;
}

void TCompositionDlg::DisplayConcTotal() {
  double sum = ConcSum();
  if (std::fabs(sum - 100) <= 0.015) sum = 100;
  Total->SetText(Printf("%.2f", sum));
  if (!FuelForm && RecalculationFlag && sum == 100) {
    const double p = BoxValue(Pressure);
    const double t = BoxValue(Temperature);
    const int water = SpeciesIndex(QStringLiteral("H2O"));
    const double w = Selected[static_cast<std::size_t>(water)] ? TextValue(water) : 0;
    TComposition shown;
    SaveTmpComposition(&shown);
    std::vector<THumidGasShare> gas;
    for (int i = 0; i < shown.GetCount(); ++i) gas.push_back({shown[i].GetName(), shown[i].GetFraction()});
    const double h = IsRelative() ? CalculateRelHum(p, t, w) : CalculateAbsHum(gas);
    RecalculationFlag = true;
    Humidity->SetText(h >= 0 ? Printf("%.3g", h) : QString());
    Humidity->EnableWindow(true);
    RecalculationFlag = false;
  }
  SayIsDefaultComposition();
  if (!FuelForm && sum == 100) {
    Humidity->EnableWindow(true);
    const bool humid = BoxValue(Humidity) != 0 && IsRelative();
    for (int id : {Ids::Pressure, Ids::PressureLabel, Ids::PressureUnit, Ids::Temperature, Ids::TemperatureLabel,
                   Ids::TemperatureUnit})
      Item(id)->setEnabled(humid);
  }
}

void TCompositionDlg::SaveTmpComposition(TComposition* composition) {
  TOldCompositionDlg::SaveTmpComposition(composition);
  if (!FuelForm) ReadHumidity(composition);
}

void TCompositionDlg::ReadHumidity(TComposition* c) {
  RecalculationFlag = true;
  const double h = BoxValue(Humidity);
  c->Humidity = h >= 0 ? h : kNone;
  c->RelativeHumidity = IsRelative();
  const double p = BoxValue(Pressure);
  c->Pressure = p > 0 ? p : kNone;
  const QString t = Temperature->GetText().left(14).trimmed();
  const double tv = LeadingValue(t);
  c->Temperature = t == QStringLiteral("0") || tv != 0 ? tv : kNone;
  RecalculationFlag = false;
}

void TCompositionDlg::SayIsDefaultComposition() {
  TComposition shown;
  SaveTmpComposition(&shown);
  if (shown.GetCount() == 0) {
    Standards->SetSelIndex(-1);
    SetCaption(FuelForm ? kFuelCaption : kGasCaption);
    return;
  }
  for (const TStandardChoice& c : StandardChoices()) {
    if (!(shown == c.Build())) continue;
    SetCaption(c.Caption);
    Standards->SetSelIndex(Standards->FindExactString(c.Name));
    return;
  }
  SetCaption(FuelForm ? QStringLiteral("Fuel Composition (User defined)")
                      : QStringLiteral("Composition of a gas mixture (User defined)"));
  Standards->SetSelIndex(-1);
}

void TCompositionDlg::DefCompositListBoxMsg() {
  const QString chosen = Standards->GetText();
  if (List->GetCount() > 0 &&
      gui::MessageBox(this, kReplaceQuestion, kReplaceCaption, gui::Box::YesNo | gui::Box::IconQuestion) != gui::IdYes) {
    SayIsDefaultComposition();
    return;
  }
  for (const TStandardChoice& c : StandardChoices()) {
    if (c.Name != chosen) continue;
    ClearSpecies();
    const TComposition standard = c.Build();
    Restore(&standard);
    if (FuelForm) {
      Lhv->SetText(Printf("%.2f", standard.HeatingValue));
    } else {
      ShowHumidityOf(standard);
    }
    RestartList();
    return;
  }
}

void TCompositionDlg::RelativeHumidityRBMsg() {
  for (int id : {Ids::Pressure, Ids::PressureLabel, Ids::PressureUnit, Ids::Temperature, Ids::TemperatureLabel,
                 Ids::TemperatureUnit})
    Item(id)->setEnabled(true);
  HumidityUnit->SetText(QStringLiteral("%"));
  RecalculationFlag = true;
  DisplayConcTotal();
}

void TCompositionDlg::AbsoluteHumidityRBMsg() {
  for (int id : {Ids::Pressure, Ids::PressureLabel, Ids::PressureUnit, Ids::Temperature, Ids::TemperatureLabel,
                 Ids::TemperatureUnit})
    Item(id)->setEnabled(false);
  HumidityUnit->SetText(QStringLiteral("g/kg dry"));
  RecalculationFlag = true;
  DisplayConcTotal();
}

void TCompositionDlg::HumidityEditMsg() {
  if (RecalculationFlag || FuelForm) return;
  const double h = BoxValue(Humidity);
  const double p = BoxValue(Pressure);
  const double t = BoxValue(Temperature);
  const bool relative = IsRelative();
  if (h == 0 || !relative) {
    for (int id : {Ids::Pressure, Ids::Temperature}) Item(id)->setEnabled(false);
  } else if (h > 0) {
    for (int id : {Ids::Pressure, Ids::Temperature}) Item(id)->setEnabled(true);
  }
  const std::size_t water = static_cast<std::size_t>(SpeciesIndex(QStringLiteral("H2O")));
  double w = 0;
  if (relative) {
    w = CalculateConcH2O(p, t, h);
  } else {
    TComposition shown;
    SaveTmpComposition(&shown);
    std::vector<THumidGasShare> gas;
    for (int i = 0; i < shown.GetCount(); ++i) gas.push_back({shown[i].GetName(), shown[i].GetFraction()});
    w = CalculateConcH2O(gas, h);
  }
  if (w < 0 || w >= 100) return;
  const double r = w / (100 - w);
  const double w0 = Selected[water] ? TextValue(static_cast<int>(water)) : 0;
  // A gas of water alone has no dry part to scale.
  if (w0 >= 100) return;
  if (Selected[water]) {
    if (w != 0) {
      Texts[water] = SizeFormat(w).left(kTextWidth - 1);
    } else {
      Selected[water] = false;
      Texts[water].clear();
    }
  } else if (w > 0) {
    Selected[water] = true;
    Texts[water] = SizeFormat(w).left(kTextWidth - 1);
  }
  int largest = -1;
  double rest = 0;
  for (int j = 0; j < kSpeciesCount; ++j) {
    if (!Selected[static_cast<std::size_t>(j)] || static_cast<std::size_t>(j) == water) continue;
    const double v = TextValue(j) / (100 - w0) / (r + 1) * 100;
    Texts[static_cast<std::size_t>(j)] = SizeFormat(v).left(kTextWidth - 1);
    if (TextValue(j) > 0 && (largest < 0 || TextValue(j) > TextValue(largest))) largest = j;
  }
  if (largest >= 0) {
    for (int j = 0; j < kSpeciesCount; ++j)
      if (Selected[static_cast<std::size_t>(j)] && j != largest) rest += TextValue(j);
    Texts[static_cast<std::size_t>(largest)] = SizeFormat(100 - rest).left(kTextWidth - 1);
  }
  List->ClearList();
  SetupCompositListBox();
}

void TCompositionDlg::ClearAll() {
  if (List->GetCount() > 0 &&
      gui::MessageBox(this, QStringLiteral("Are you sure you want to delete this composition?"), QStringLiteral("WARNING"),
                      gui::Box::YesNo | gui::Box::IconExclamation) != gui::IdYes)
    return;
  List->ClearList();
  EditingLine = -1;
  ClearSpecies();
  if (FuelForm) {
    Lhv->SetText(QString());
  } else {
    RecalculationFlag = true;
    for (gui::TEdit* box : {Humidity, Pressure, Temperature}) box->SetText(QString());
    RecalculationFlag = false;
    Relative->Check();
    Absolute->Uncheck();
  }
  Delete->EnableWindow(false);
  DisplayConcTotal();
}

bool TCompositionDlg::CanClose() {
  // A percentage still being typed counts.
  ReplaceListBoxString();
  if (!CheckPercentages()) return false;
  const double total = LeadingValue(Total->GetText().left(9));
  if (List->GetCount() > 0 && total == 0) {
    gui::MessageBox(this, QStringLiteral("The concentrations add up to 0 %; give the components their shares."),
                    QStringLiteral("Corvane error"), gui::Box::Ok | gui::Box::IconExclamation);
    return false;
  }
  if (!CheckComposition()) return false;
  if (std::fabs(total - 100) > 0.01 && total > 0 &&
      gui::MessageBox(this, QStringLiteral("Sum of concentrations does not equal 100 % !\n\nAccept?"),
                      QStringLiteral("Warning"), gui::Box::YesNo | gui::Box::IconExclamation) != gui::IdYes)
    return false;
  if (!FuelForm) {
    const QString h = Humidity->GetText().trimmed();
    if (!h.isEmpty() && h != QStringLiteral("0") &&
        (Pressure->GetText().trimmed().isEmpty() || Temperature->GetText().trimmed().isEmpty()) &&
        gui::MessageBox(this,
                        QStringLiteral("If the relative humidity is specified (and not equals 0), \nboth pressure and "
                                       "the temperature should be specified.....Continue?"),
                        QStringLiteral("Warning"), gui::Box::YesNo | gui::Box::IconExclamation) != gui::IdYes)
      return false;
  }
  if (!kadro::TBaseDialog::CanClose()) return false;
  Save();
  return true;
}

void TCompositionDlg::Save() {
  TComposition edited;
  SaveTmpComposition(&edited);
  if (!FuelForm) edited.HeatingValue = -1;
  // The fuel form keeps the humidity data the composition had.
  if (FuelForm) {
    edited.Humidity = Composition->Humidity;
    edited.RelativeHumidity = Composition->RelativeHumidity;
    edited.Pressure = Composition->Pressure;
    edited.Temperature = Composition->Temperature;
  }
  Composition->Copy(&edited);
}

void TCompositionDlg::SaveAs() {
  gui::TFileDialogData data;
  data.Flags = gui::TFileDialogData::OverwritePrompt | gui::TFileDialogData::HideReadOnly;
  data.Filter = kFileFilter;
  data.DefExt = QStringLiteral("cmp");
  if (!gui::Interaction().FileSave(this, data)) return;
  const std::filesystem::path file = data.FileName.toStdU16String();
  {
    pstream::ofilestream probe(file);
    if (!probe.good()) {
      gui::MessageBeep(gui::BeepError);
      gui::MessageBox(this, QStringLiteral("Unable to open outputfile"), QStringLiteral("Error"),
                      gui::Box::Ok | gui::Box::IconExclamation);
      return;
    }
  }
  ReplaceListBoxString();
  TComposition shown;
  SaveTmpComposition(&shown);
  if (!WriteCompositionFile(file, shown)) {
    gui::MessageBeep(gui::BeepError);
    gui::MessageBox(this, QStringLiteral("Unable to write output"), QStringLiteral("Error"),
                    gui::Box::Ok | gui::Box::IconExclamation);
  }
}

void TCompositionDlg::Paste() {
  gui::TFileDialogData data;
  data.Flags = gui::TFileDialogData::MustExist | gui::TFileDialogData::PathMustExist;
  data.Filter = kFileFilter;
  data.DefExt = QStringLiteral("cmp");
  if (!gui::Interaction().FileOpen(this, data)) return;
  const std::filesystem::path file = data.FileName.toStdU16String();
  if (pstream::ifilestream(file).error() == pstream::StreamError::open_failed) {
    gui::MessageBeep(gui::BeepError);
    gui::MessageBox(this, QStringLiteral("Cannot open %1").arg(data.FileName), QStringLiteral("Error"),
                    gui::Box::Ok | gui::Box::IconStop);
    return;
  }
  const std::unique_ptr<TComposition> read = ReadCompositionFile(file);
  if (!read) {
    gui::MessageBeep(gui::BeepError);
    gui::MessageBox(this, QStringLiteral("Error reading composition...\nThis file does not contain a valid composition !"),
                    QStringLiteral("Error"), gui::Box::Ok | gui::Box::IconStop);
    return;
  }
  QStringList unknown;
  for (int i = 0; i < read->GetCount(); ++i)
    if (SpeciesIndex(QString::fromStdString((*read)[i].GetName())) < 0) unknown << QString::fromStdString((*read)[i].GetName());
  if (!unknown.isEmpty())
    gui::MessageBox(this,
                    QStringLiteral("The composition names species that are not in the species list: %1.\n"
                                   "They are left out.")
                        .arg(unknown.join(QStringLiteral(", "))),
                    QStringLiteral("Corvane error"), gui::Box::Ok | gui::Box::IconExclamation);
  if (List->GetCount() > 0 &&
      gui::MessageBox(this, kReplaceQuestion, kReplaceCaption, gui::Box::YesNo | gui::Box::IconQuestion) == gui::IdNo)
    return;
  ClearSpecies();
  Restore(read.get());
  if (FuelForm) {
    Lhv->SetText(Printf("%.2f", read->HeatingValue));
  } else {
    ShowHumidityOf(*read);
  }
  RestartList();
}

void TCompositionDlg::Help() {
  media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, FuelForm ? 100 : 99);
}

const gui::TResponseTable TCompositionDlg::ResponseTable{
    &TOldCompositionDlg::ResponseTable,
    {
     AnyNotification(Ids::Humidity, &TCompositionDlg::HumidityEditMsg),
     AnyNotification(Ids::Pressure, &TCompositionDlg::HumidityEditMsg),
     AnyNotification(Ids::Temperature, &TCompositionDlg::HumidityEditMsg),
     gui::OnCommand(Ids::Absolute, &TCompositionDlg::AbsoluteHumidityRBMsg),
     gui::OnCommand(Ids::Relative, &TCompositionDlg::RelativeHumidityRBMsg),
     gui::OnNotify(Ids::Species, gui::Notify::DoubleClick, &TCompositionDlg::ComponentListBoxMsg),
     gui::OnNotify(Ids::Standards, gui::Notify::SelChange, &TCompositionDlg::DefCompositListBoxMsg),
     gui::OnNotifyCode(Ids::List, &TCompositionDlg::CompostionListBoxMsg)}};

}  // namespace corvane::media
