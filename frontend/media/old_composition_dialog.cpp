#include "frontend/media/old_composition_dialog.h"

#include <cmath>

#include "platform/gui/interaction.h"
#include "frontend/media/medium.h"
#include "frontend/media/module.h"
#include "frontend/media/page_input.h"

namespace corvane::media {

namespace Ids = CompositionIds;

namespace {

QString Printf(const char* format, double value) { return QString::asprintf(format, value); }

struct TOldStandard {
  QString Name;
  TComposition (*Build)();
};

const TOldStandard kOldStandards[] = {
    {QStringLiteral("Standard Air"), [] { return TComposition(TAirComposition()); }},
    {QStringLiteral("Standard Natural Gas"), [] { return TComposition(TNaturalGas()); }},
    {QStringLiteral("Standard Fluegas"), [] { return TComposition(TFluegasComposition()); }},
    {QStringLiteral("Standard Coal"), [] { return TComposition(TCoal()); }},
};

}  // namespace

TOldCompositionDlg::TOldCompositionDlg(gui::TWindow* parent, gui::TResId name, TComposition* composition,
                                       bool fuelForm, gui::TModule* module)
    : TComponentListDlg(parent, std::move(name), module ? module : &GetMediumModule()),
      Composition(composition),
      FuelForm(fuelForm),
      Group(new gui::TGroupFrame(this, Ids::Group)),
      Total(new gui::TStaticText(this, Ids::Total)),
      Standards(new gui::TComboBox(this, Ids::Standards)) {
  if (FuelForm) Lhv = new gui::TEdit(this, Ids::Lhv, 15);
  TComponentListDlg::Restore(composition);
}

void TOldCompositionDlg::ShowForm() {
  if (FuelForm) {
    SetCaption(QStringLiteral("Fuel Composition"));
    Group->SetText(QStringLiteral("   Component  Mass %"));
    for (int id : {Ids::LhvGroup, Ids::LhvLabel, Ids::Lhv, Ids::LhvUnit}) Item(id)->show();
    if (Composition->HeatingValue > 0) Lhv->SetText(Printf("%.2f", Composition->HeatingValue));
  } else {
    SetCaption(QStringLiteral("Composition of a gas mixture"));
  }
  for (const TOldStandard& s : kOldStandards)
    if ((s.Name == QStringLiteral("Standard Coal")) == FuelForm) Standards->AddString(s.Name);
}

void TOldCompositionDlg::DisplayConcTotal() { Total->SetText(Printf("%.2f", ConcSum())); }

void TOldCompositionDlg::SaveTmpComposition(TComposition* composition) {
  for (int j = 0; j < kSpeciesCount; ++j)
    if (Selected[static_cast<std::size_t>(j)]) composition->Add(kSpecies[static_cast<std::size_t>(j)].Name, TextValue(j));
  if (FuelForm) {
    const QString text = Lhv->GetText().left(14).trimmed();
    const double lhv = LeadingValue(text);
    if (text.isEmpty()) {
      composition->HeatingValue = -1;
    } else if (lhv > 0) {
      composition->HeatingValue = lhv;
    }
  }
}

void TOldCompositionDlg::DefCompositListBoxMsg() {
  const QString chosen = Standards->GetText();
  if (List->GetCount() > 0 &&
      gui::MessageBox(this, QStringLiteral("Warning: data in inputbox will be lost!\nContinue?"), QStringLiteral("WARNING"),
                      gui::Box::YesNo | gui::Box::IconExclamation) != gui::IdYes)
    return;
  for (const TOldStandard& s : kOldStandards) {
    if (s.Name != chosen) continue;
    ClearSpecies();
    const TComposition standard = s.Build();
    Restore(&standard);
    if (FuelForm) Lhv->SetText(Printf("%.2f", standard.HeatingValue));
    RestartList();
    return;
  }
}

bool TOldCompositionDlg::CanClose() {
  // A percentage still being typed counts.
  ReplaceListBoxString();
  if (!CheckPercentages()) return false;
  if (!CheckComposition()) return false;
  const double total = LeadingValue(Total->GetText().left(9));
  if (((std::fabs(total - 100) > 0.01 && total > 0) || (List->GetCount() > 0 && total == 0)) &&
      gui::MessageBox(this, QStringLiteral("Sum of concentrations does not equal 100 % !\nAccept?"),
                      QStringLiteral("WARNING"), gui::Box::YesNo | gui::Box::IconExclamation) != gui::IdYes)
    return false;
  if (!kadro::TBaseDialog::CanClose()) return false;
  Save();
  return true;
}

bool TOldCompositionDlg::CheckComposition() {
  TComposition shown;
  SaveTmpComposition(&shown);
  return CheckFault(this, shown.Fault());
}

void TOldCompositionDlg::Save() {
  // Only the components and, in the fuel form, the heating value change.
  TComposition edited;
  edited.HeatingValue = Composition->HeatingValue;
  edited.Humidity = Composition->Humidity;
  edited.RelativeHumidity = Composition->RelativeHumidity;
  edited.Pressure = Composition->Pressure;
  edited.Temperature = Composition->Temperature;
  SaveTmpComposition(&edited);
  Composition->Copy(&edited);
}

const gui::TResponseTable TOldCompositionDlg::ResponseTable{
    &TComponentListDlg::ResponseTable,
    {gui::OnNotify(Ids::Standards, gui::Notify::SelChange, &TOldCompositionDlg::DefCompositListBoxMsg)}};

}  // namespace corvane::media
