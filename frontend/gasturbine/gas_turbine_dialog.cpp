#include "frontend/gasturbine/gas_turbine_dialog.h"

#include <algorithm>
#include <memory>

#include "frontend/apparatus/sink_source.h"
#include "frontend/gasturbine/dialog_template.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "frontend/gasturbine/gt_library.h"
#include "frontend/gasturbine/module.h"
#include "frontend/media/composition.h"
#include "frontend/media/gas_mixture.h"
#include "frontend/pipe/pipe.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/nerida/results.h"

namespace corvane::gasturbine {

namespace {

namespace Id = GasTurbineDlgIds;
using Field = TGTLibObject::Field;
using GT = TGasTurbine;

constexpr int kRows = Id::Rows;
constexpr int kPage = 8;
constexpr int kVisibleValues = 5;
// A name read back from the grid is cut to this many characters.
constexpr int kNameChars = 48;
constexpr double kDefaultPressureRatio = 15;
// The dummy turbine that carries the shaft power expands steam from its
// source (750 degrees C) to the atmosphere and the exhaust temperature.
// With a model's pressure ratio it starts at the compressor's outlet
// pressure. Without one it starts at 100 bar, from where the isentropic
// expansion ends wet at 100 degrees C, below any exhaust temperature: from
// the stand-in ratio's 15.2 bar it would end near 295 degrees C, and a
// recuperated microturbine's cooler exhaust would need an isentropic
// efficiency above 1, which the engine refuses.
constexpr double kStandInDrivePressure = 100;
// 1 / (3600 x LHV) with LHV 40770 and 50006.33 kJ/kg.
constexpr double kOilFactor = 6.813288638159867e-9;
constexpr double kGasFactor = 5.554852311252951e-9;
constexpr double kOilHeatingValue = 40770;

// The gas turbine shows no subtype while the dialog is open: it keeps its
// model id there, which the generic dialog must neither show nor store.
apparatus::TApparatus* WithoutSubtypes(apparatus::TApparatus* apparatus) {
  static_cast<TGasTurbine*>(apparatus)->SetSubtypeCount(0);
  return apparatus;
}

bool Inside(const gui::TRect& r, const gui::TPoint& p) {
  return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

void Give(apparatus::TApparatus* part, const char* keyword, double value) {
  if (apparatus::TProperty* slot = apparatus::FindSlot(part->NormalSlots, keyword)) *slot = value;
}

void Clear(apparatus::TApparatus* part, const char* keyword) {
  if (apparatus::TProperty* slot = apparatus::FindSlot(part->NormalSlots, keyword)) slot->InitValue();
}

// The year of the model's rating and the publication its figures were read
// in, so that the user can judge and look them up; a row without one says
// so rather than leaving the box empty.
QString SourceText(const TGTLibObject& model) {
  const QString year = QString::fromStdString(model.Text(Field::Year)).trimmed();
  const QString source = QString::fromStdString(model.Text(Field::Further)).trimmed();
  return QStringLiteral("Rating of %1. %2")
      .arg(year.isEmpty() ? QStringLiteral("unknown year") : year,
           source.isEmpty() ? QStringLiteral("No source given.") : source);
}

// A cell's text: the catalogue's, or its value in the dialog's units in
// the "%g" of the gas turbine's values; empty where the catalogue gives
// nothing.
QString CellText(const TGTLibObject& model, const TGasTurbineDialog::TValueColumn& column) {
  const std::string& text = model.Text(column.Field);
  if (!column.Value || text.empty()) return QString::fromStdString(text);
  return QString::asprintf("%g", (model.*column.Value)());
}

}  // namespace

const TGasTurbineDialog::TValueColumn TGasTurbineDialog::ValueColumns[11] = {
    {"ISO Base\nRating [kW]", Field::IsoBaseRating},
    {"Heat Rate\n[kJ/kWh]", Field::HeatRate, &TGTLibObject::HeatRateKJperKWh},
    {"Pressure\nRatio [-]", Field::PressureRatio},
    {"Mass Flow\n[kg/s]", Field::MassFlow, &TGTLibObject::MassFlowKgPerS},
    {"Exhaust\nTemp. [\u00B0C]", Field::ExhaustTemp, &TGTLibObject::ExhaustTemperatureC},
    {"Inlet\nTemp. [\u00B0C]", Field::InletTemp, &TGTLibObject::InletTemperatureC},
    {"Turbine\nSpeed\n[rpm]", Field::TurbineSpeed},
    {"ISO Peak\nRating\n[kW]", Field::IsoPeakRating},
    {"Peak Heat\nRate\n[kJ/kWh]", Field::PeakHeatRate, &TGTLibObject::PeakHeatRateKJperKWh},
    {"\nYear", Field::Year},
    {"Approx.\nWeight [kg]", Field::Weight, &TGTLibObject::WeightKg},
};

TGasTurbineDialog::TGasTurbineDialog(gui::TWindow* parent, gui::TResId resId, apparatus::TApparatus* apparatus,
                                     apparatus::TApparatusArray* array)
    : apparatus::TApparatusDialog(parent, resId, WithoutSubtypes(apparatus), array, &GetCompoundedApparatusModule()),
      GasTurbine(static_cast<TGasTurbine*>(apparatus)),
      LibraryCombo(new gui::TComboBox(this, Id::LibraryCombo)),
      Library(std::make_unique<TGasTurbineLibrary>(GasTurbine->GetLibrary())),
      LibraryName(GasTurbine->GetLibrary()),
      ModelEdit(new gui::TEdit(this, Id::ModelEdit)),
      FuelEdit(new gui::TEdit(this, Id::FuelEdit)),
      SourceEdit(new gui::TEdit(this, Id::SourceEdit)),
      HorzScroll(new gui::TScrollBar(this, Id::HorzScroll)),
      VertScroll(new gui::TScrollBar(this, Id::VertScroll)) {
  for (int c = 0; c < Id::Columns; ++c) {
    Heads.push_back(new gui::TStaticText(this, Id::Head + c));
    MarkFrames.push_back(new gui::TDialogItem(this, Id::MarkFrame + c));
    PlainFrames.push_back(new gui::TDialogItem(this, Id::PlainFrame + c));
  }
  for (int i = 0; i < kRows * Id::Columns; ++i) Cells.push_back(new gui::TStaticText(this, Id::Cell + i));
}

TGasTurbineDialog::~TGasTurbineDialog() { GasTurbine->SetSubtypeCount(1); }

gui::TStaticText* TGasTurbineDialog::CellAt(int row, int column) const {
  return Cells[static_cast<std::size_t>(Id::Columns * row + column)];
}

int TGasTurbineDialog::FirstColumn() const { return HorzScroll->GetPosition(); }
int TGasTurbineDialog::FirstRow() const { return VertScroll->GetPosition(); }

void TGasTurbineDialog::SetupWindow() {
  apparatus::TApparatusDialog::SetupWindow();
  const auto& models = Library->Models();
  const int count = static_cast<int>(models.size());
  const auto chosen = std::ranges::find(models, GasTurbine->GetSubtype(), &TGTLibObject::GetId);
  int b = 0;
  if (chosen != models.end()) {
    b = static_cast<int>(chosen - models.begin());
    ModelEdit->SetText(QString::fromStdString(chosen->NameText()));
  }
  LibraryCombo->AddString(QString::fromLatin1(TGasTurbineLibrary::kDefaultName));
  LibraryCombo->SetText(QString::fromStdString(LibraryName));
  FillLibraryPart(0, 0);
  VertScroll->SetRange(0, std::max(count - kRows, 0));
  VertScroll->SetPageStep(kPage);
  VertScroll->SetPosition(b);
  HorzScroll->SetRange(0, static_cast<int>(std::size(ValueColumns)) - kVisibleValues);
  HorzScroll->SetPageStep(2);
  SelectRow(b < count ? b - FirstRow() : 0);
  MarkFrames[0]->Show(true);
  PlainFrames[0]->Show(false);
  SetFuelEditBox();
}

void TGasTurbineDialog::FillLibraryPart(int firstColumn, int firstRow) {
  ShownFirstRow = firstRow;
  for (int c = 1; c < Id::Columns; ++c) {
    const std::size_t column = static_cast<std::size_t>(firstColumn + c - 1);
    if (column < std::size(ValueColumns)) Heads[static_cast<std::size_t>(c)]->SetText(ValueColumns[column].Head);
  }
  const auto& models = Library->Models();
  for (int r = 0; r < kRows && static_cast<std::size_t>(firstRow + r) < models.size(); ++r) {
    const TGTLibObject& model = models[static_cast<std::size_t>(firstRow + r)];
    CellAt(r, 0)->SetText(QString::fromStdString(model.NameText()));
    for (int c = 1; c < Id::Columns; ++c) {
      const std::size_t column = static_cast<std::size_t>(firstColumn + c - 1);
      if (column >= std::size(ValueColumns)) continue;
      CellAt(r, c)->SetText(CellText(model, ValueColumns[column]) + " ");
    }
  }
}

void TGasTurbineDialog::EvHorzScrollBar(int) {
  FillLibraryPart(FirstColumn(), FirstRow());
  SelectCol(SelectedCol);
}

void TGasTurbineDialog::EvVertScrollBar(int code) {
  switch (code) {
    case gui::Scroll::LineDown:
    case gui::Scroll::PageDown:
    case gui::Scroll::LineUp:
    case gui::Scroll::PageUp:
      // The highlighted row follows the chosen model while the rows move
      // under it, as far as the grid reaches.
      SelectRow(std::clamp(SelectedRow - (FirstRow() - ShownFirstRow), 0, kRows - 1));
      return;
    case gui::Scroll::ThumbTrack:
      SelectRow(SelectedRow);
      return;
    default:
      FillLibraryPart(FirstColumn(), FirstRow());
  }
}

void TGasTurbineDialog::SelectRow(int row) {
  SelectedRow = row;
  FillLibraryPart(FirstColumn(), FirstRow());
  // The selected row in the selection's colours.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < Id::Columns; ++c) CellAt(r, c)->SetHighlight(r == SelectedRow);
  ShowSelectedType();
}

const TGTLibObject* TGasTurbineDialog::ModelOfName(const QString& nameText) const {
  if (Library->Count() == 0) return nullptr;
  const TGTLibObject* model = Library->FindByName(nameText.left(kNameChars).toStdString());
  return model ? model : &Library->Models().back();
}

void TGasTurbineDialog::ShowSelectedType() {
  if (SelectedRow < 0 || SelectedRow >= kRows) return;
  const TGTLibObject* model = ModelOfName(CellAt(SelectedRow, 0)->GetText());
  if (!model) return;
  ModelEdit->SetText(QString::fromStdString(model->NameText()));
  SourceEdit->SetText(SourceText(*model));
  const double values[] = {model->IsoBaseRatingKW(), model->HeatRateKJperKWh(), model->PressureRatioValue(),
                           model->MassFlowKgPerS(), model->ExhaustTemperatureC()};
  for (std::size_t i = 0; i < std::size(values) && i < NormalTmpStrings.size(); ++i) {
    const QString text = apparatus::ValueText(values[i]);
    NormalTmpStrings[i] = text == QStringLiteral("-8888.8") ? QString() : text;
    if (i < Edits.size()) Edits[i]->SetText(NormalTmpStrings[i]);
  }
  LiquidFuel = model->IsLiquidFuel();
  SetFuelEditBox();
}

// The oil's heating value is the one the dialog gives the engine, which
// keeps it. Methane's the engine works out from the species data, which
// the front end does not read: where a run of the gas turbine burnt it,
// the box shows that run's figure; before one, the figure the dialog
// sizes the fuel flow with.
void TGasTurbineDialog::SetFuelEditBox() {
  if (LiquidFuel) {
    FuelEdit->SetText(kOilFuel);
    return;
  }
  const nerida::TAResult* result = GasTurbine->GetCombinedResult();
  const nerida::TAResult* value = result ? result->Get(nerida::code::kFuelLowerHeatingValue, 0) : nullptr;
  const bool run = value && value->Type() == nerida::kFloatResult &&
                   nerida::IsGiven(*static_cast<const float*>(value->Value()));
  FuelEdit->SetText(run ? QStringLiteral("Methane\nLHV = %1 kJ/kg")
                              .arg(QString::fromStdString(value->String(nullptr, 0)))
                        : QString::fromLatin1(kGasFuel));
}

void TGasTurbineDialog::EvLButtonDown(unsigned, const gui::TPoint& point) {
  for (int r = 0; r < kRows; ++r) {
    const gui::TRect first = CellAt(r, 0)->GetRect();
    const gui::TRect last = CellAt(r, Id::Columns - 1)->GetRect();
    if (Inside({first.left, first.top, last.right, last.bottom}, point)) {
      SelectRow(r);
      return;
    }
  }
  const gui::TRect band{Heads.front()->GetRect().left, Heads.front()->GetRect().top, Heads.back()->GetRect().right,
                        Heads.back()->GetRect().bottom};
  if (!Inside(band, point)) return;
  for (int g = 0; g < Id::Columns; ++g) {
    if (!Inside(PlainFrames[static_cast<std::size_t>(g)]->GetRect(), point)) continue;
    SelectCol(g == 0 ? 0 : FirstColumn() + g);
    PendingSort = g;
    return;
  }
}

void TGasTurbineDialog::EvLButtonUp(unsigned, const gui::TPoint&) {
  if (PendingSort < 0) return;
  SortByCol(PendingSort);
  PendingSort = -1;
}

void TGasTurbineDialog::SelectCol(int column) {
  if (column == 0 && SelectedCol == 0) return;
  for (int g = 0; g < Id::Columns; ++g) {
    PlainFrames[static_cast<std::size_t>(g)]->Show(true);
    MarkFrames[static_cast<std::size_t>(g)]->Show(false);
  }
  SelectedCol = column;
  // A selected column scrolled out of view shows no mark.
  const int k = column == 0 ? 0 : column - FirstColumn();
  if (column == 0 || (k >= 1 && k <= kVisibleValues)) {
    MarkFrames[static_cast<std::size_t>(k)]->Show(true);
    PlainFrames[static_cast<std::size_t>(k)]->Show(false);
  }
}

void TGasTurbineDialog::SortByCol(int column) {
  SetCursor(gui::TSystemCursor::Wait);
  Library->SortByField(column == 0 ? 0 : ValueColumns[static_cast<std::size_t>(FirstColumn() + column - 1)].Field);
  VertScroll->SetPosition(0);
  SelectRow(0);
  ShowSelectedType();
  SetCursor(gui::TSystemCursor::Arrow);
}

void TGasTurbineDialog::LibraryComboMsg() {
  const int index = LibraryCombo->GetSelIndex();
  if (index < 0) return;
  const std::string chosen = LibraryCombo->GetString(index).toStdString();
  if (chosen == LibraryName) return;
  LibraryName = chosen;
  Library = std::make_unique<TGasTurbineLibrary>(LibraryName);
}

bool TGasTurbineDialog::CanClose() {
  // The model and the parts it sizes change only with the values the
  // generic dialog has accepted: a refused OK, then Cancel, leaves the gas
  // turbine as it was.
  if (!apparatus::TApparatusDialog::CanClose()) return false;
  // An empty library has no model to choose: the gas turbine keeps its own.
  if (const TGTLibObject* model = ModelOfName(ModelEdit->GetText())) {
    GasTurbine->SetSubtype(std::max(model->GetId(), 0));
    GasTurbine->TakeModel(LibraryName, *model);
  }

  const apparatus::TSlotList& inputs = GasTurbine->NormalSlots;
  const double power = inputs[GT::ElPower].GetValue();
  const double heatRate = inputs[GT::HeatRate].GetValue();
  const bool ratioGiven = !inputs[GT::PrRatio].IsInitValue();
  const double ratio = ratioGiven ? inputs[GT::PrRatio].GetValue() : kDefaultPressureRatio;
  const double fuelFlow = -(power * heatRate) * (LiquidFuel ? kOilFactor : kGasFactor);
  Give(GasTurbine->GetApparatus(GT::Compressor), "PRATI", ratio);
  // The fuel takes the combustor's pressure. A supply pressure of its own,
  // above the compressed air's, is the first pressure the combustor knows
  // and gives to all its inlets: the compressor then finds both its
  // pressures set, ignores its pressure ratio and warns on every run.
  Clear(GasTurbine->GetApparatus(GT::FuelSource), "POUT");
  Give(GasTurbine->GetApparatus(GT::FuelSource), "DELM", fuelFlow);
  Give(GasTurbine->GetApparatus(GT::AirSource), "DELM", -fuelFlow - inputs[GT::MassFlow].GetValue());
  Give(GasTurbine->GetApparatus(GT::Expander), "TOUT", inputs[GT::ExhTemp].GetValue());
  Give(GasTurbine->GetApparatus(GT::DummyExpand), "TOUT", inputs[GT::ExhTemp].GetValue());
  for (const GT::Line shaft : {GT::CompressorShaft, GT::GeneratorShaft})
    GasTurbine->GetPipe(shaft)->ExtraConditions.at(pipe::Condition::SURPMW) = power * 0.001;
  Give(GasTurbine->GetApparatus(GT::DummySource), "POUT", ratioGiven ? ratio * 1.01325 : kStandInDrivePressure);

  auto composition = std::make_unique<media::TComposition>();
  std::unique_ptr<media::TMedium> fuel;
  if (LiquidFuel) {
    for (const auto& [species, percent] : {std::pair{"C", 85.3}, {"H", 11.6}, {"O", 0.3}, {"N", 0.3}, {"S", 2.5}})
      composition->Add(species, percent);
    composition->HeatingValue = kOilHeatingValue;
    fuel = std::make_unique<media::TSolidFuel>(false, composition.release());
  } else {
    composition->Add("CH4", 100);
    fuel = std::make_unique<media::TGasMixture>(false, composition.release());
  }
  GasTurbine->GetPipe(GT::FuelPipe)->SetMedium(std::move(fuel));
  GasTurbine->SetLibrary(LibraryName);
  return true;
}

const gui::TResponseTable TGasTurbineDialog::ResponseTable{
    &apparatus::TApparatusDialog::ResponseTable,
    {
        gui::OnMouse(gui::Msg::LButtonDown, &TGasTurbineDialog::EvLButtonDown),
        gui::OnMouse(gui::Msg::LButtonUp, &TGasTurbineDialog::EvLButtonUp),
        gui::OnNotifyCode(Id::HorzScroll, &TGasTurbineDialog::EvHorzScrollBar),
        gui::OnNotifyCode(Id::VertScroll, &TGasTurbineDialog::EvVertScrollBar),
        gui::OnNotify(Id::LibraryCombo, gui::Notify::SelChange, &TGasTurbineDialog::LibraryComboMsg),
    }};

}  // namespace corvane::gasturbine
