#include "frontend/dataset/input_summary.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/chem_equil_apparatus.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/dataset/line_rules.h"
#include "frontend/dataset/number_format.h"
#include "frontend/dataset/plant_walk.h"
#include "frontend/dataset/shaft_line.h"
#include "frontend/document/engine_numbers.h"
#include "frontend/document/energy_system.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "frontend/media/composition.h"
#include "frontend/media/medium.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_collection.h"
#include "platform/gui/codepage.h"
#include "platform/outside/ovista/services.h"

namespace corvane::dataset {

using apparatus::TApparatus;

namespace {

namespace Kind = apparatus::DiagramType;

constexpr const char* kContinuation = "\r\n\t\t\t";
// The &CYCLE items the summary shows.
constexpr const char* kSystemKeys[] = {"NPRODF", "FREQ",   "EPS",    "DFACTR", "MINITM",
                                       "MAXITM", "MORITM", "MAXUR",  "NPRINT", "NXXX"};
constexpr int kIfc67 = 67;
// The summary shows the user the plant's own numbers, not the engine's.
const document::TEngineNumbers kOwnNumbers;

bool IsGiven(const apparatus::TProperty& p) { return !p.IsInitValue(); }

// The system line's rule: the item after ", " while the line stays within
// 60 characters, else on a new line after three tabs.
void AddWord(std::string& line, int& length, const std::string& item) {
  constexpr int kLineLimit = 60;
  constexpr int kContinuedLength = 11;
  const int k = static_cast<int>(item.size());
  if (length + k <= kLineLimit) {
    line += ", " + item;
    length += k + 2;
  } else {
    line += std::string(",") + kContinuation + item;
    length = k + kContinuedLength;
  }
}

// The valve's inputs as given: pressure drop, the pipe and its flow with
// the unit of the flow type, and the pipe the flow is relative to.
std::string ValveItems(const TApparatus& valve) {
  constexpr std::size_t DELP = 0, PIPE = 1, FLOW = 2, ABSREL = 3, PIPREL = 4, FLTYPE = 5;
  const apparatus::TSlotList& values = valve.NormalSlots;
  std::string items;
  if (values.size() <= FLTYPE) return items;
  const auto value = [&](std::size_t i) { return FloatToString(values[i].GetValue()); };
  const int flowType = static_cast<int>(values[FLTYPE].GetValue());
  if (IsGiven(values[DELP])) items += ", DELP=" + value(DELP);
  if (IsGiven(values[PIPE])) items += ", PIPE=" + value(PIPE);
  if (IsGiven(values[FLOW])) {
    items += ", FLOW=" + value(FLOW);
    if (values[ABSREL].GetValue() == 0.0) items += flowType == 1 ? " m3/s" : flowType == 2 ? " nm3/s" : " kg/s";
  }
  if (IsGiven(values[PIPREL]) && values[ABSREL].GetValue() == 1.0) {
    items += flowType == 1   ? " of volume flow in pipe "
             : flowType == 2 ? " of normal volume flow in pipe "
                             : " of mass flow in pipe ";
    items += value(PIPREL);
  }
  return items;
}

}  // namespace

TInputSummary::TInputSummary(ovista::TCirraDoc& doc, const ovista::TCreateViewInfo& info)
    : ovista::TCirraView(doc, info.Kind, info.Creator) {
  CreateInputSummary();
}

document::TEnergySystem* TInputSummary::Plant() const {
  return GetDocument() ? dynamic_cast<document::TEnergySystem*>(GetDocument()->Parent()) : nullptr;
}

void TInputSummary::CreateInputSummary() {
  Text.clear();
  document::TEnergySystem* plant = Plant();
  if (!plant) return;
  if (const document::TSystemDescription2* description = plant->SystemDescription())
    Text += gui::ToWindows(description->GetText());
  Text += "\r\n";
  if (plant->Apparatus().GetItemsInContainer() > 0) {
    pipe::TPipeCollection pipes;
    pipes.GetPipeCollection(&plant->Pipes());
    pipe::TAutoCyclePipe().AutoCyclePipe(pipes);
    SystemLine(pipes);
    Text += "\r\n";
    for (TApparatus* a : plant->Apparatus())
      if (!IsCompoundPart(*a) && !apparatus::IsElectric(a->GetType())) ApparatusLine(*a, pipes);
    GeneratorLines();
    Text += "\r\n";
    MediaTexts(pipes);
    Text += "\r\n";
    PipeLines();
    Text += "\r\n";
    ShaftLines();
    ProductionFunctionLines();
    Text += "\r\n";
    Text += plant->UserSubroutine.InputSummary();
    AuxiliaryPowerLines();
    GeometryLines();
    OffDesignLines();
    EnvironmentText();
    Text += plant->Optimization.InputSummary();
  }
  Text += "\r\nState functions for water/steam calculation:\r\n";
  Text += plant->CalcSettings.GetWaterSteamVersion() == kIfc67 ? "  The 1967 IFC Formulation for Industrial Use\r\n"
                                                               : "  IAPWS Industrial Formulation 1997 (IAPWS-IF97)\r\n";
  if (!plant->UserDefinedInput.Text.empty()) Text += WrapUserText(plant->UserDefinedInput.Text) + "\r\n";
}

void TInputSummary::SystemLine(const pipe::TPipeCollection& pipes) {
  const document::TEnergySystem& plant = *Plant();
  // A compound apparatus counts once, its components not at all. Its
  // internal pipes count in NLIN as the data set counts them: they are the
  // engine's pipes, and their cycles are among those NCYCLE counts.
  int components = 0;
  for (const TApparatus* a : plant.Apparatus())
    if (IsCompoundPart(*a) && !apparatus::IsElectric(a->GetType())) ++components;
  std::string line = Format("System data:\tNAPP=%d, NLIN=%d, NCYCLE=%d", plant.Apparatus().ApparatusCount() - components,
                            pipes.GetNumPipes(), pipes.GetNumCycles());
  int length = static_cast<int>(line.size());
  const int tdpCount = static_cast<int>(ShaftLineRecords(plant, false, kOwnNumbers).size());
  for (const TCycleItem& item : CycleItems(plant, tdpCount)) {
    const auto shown = std::find_if(std::begin(kSystemKeys), std::end(kSystemKeys),
                                    [&](const char* key) { return std::string(key) == item.Key; });
    if (shown != std::end(kSystemKeys)) AddWord(line, length, item.Text);
  }
  Text += line + "\r\n";
}

void TInputSummary::ApparatusLine(TApparatus& a, const pipe::TPipeCollection& pipes) {
  const int type = a.GetType();
  std::string line = Format("Apparatus:\t\tNO=%d, TYPE=%d, APNAME='", a.GetNumber(), RecordType(a)) + a.GetName() + "'";
  int length = static_cast<int>(line.size());
  if (auto* gasTurbine = dynamic_cast<gasturbine::TGasTurbine*>(&a)) {
    line += ", Model: " + gasTurbine->GetModelName();
    line += gasTurbine->FuelOil() ? ",\r\n\t\t\tCombustion Air = Standard Air, Fuel = Fuel Oil [medium]"
                                : ",\r\n\t\t\tCombustion Air = Standard Air, Fuel = 100% CH4";
    length = 80;
  } else if (const apparatus::TKindRow* kind = apparatus::FindKind(type); kind && kind->EngineSubtype != 0) {
    line += Format(", SUBTYP=%d", kind->EngineSubtype);
  } else {
    line += SubtypeItem(a);
  }
  if (type == Kind::Valve) {
    line += ValveItems(a);
  } else {
    // The first value of nodes and heat exchangers went into TYPE.
    const std::size_t first = apparatus::FirstValueChoosesType(type) ? 1 : 0;
    for (std::size_t i = first; i < a.NormalSlots.size(); ++i)
      if (IsGiven(a.NormalSlots[i])) AddApparatusItem(line, length, a.NormalSlots[i], kContinuation, false);
  }
  Text += line + "\r\n";
  if (const auto* chemical = dynamic_cast<const apparatus::TChemEquilApparatus*>(&a)) {
    if (const int feed = NonReactionFeed(*chemical, pipes)) {
      if (!chemical->BypassedComponents->IsEmpty()) Text += chemical->BypassedComponents->InputSummary(false, feed);
      if (!chemical->SeparatedComponents->IsEmpty()) Text += chemical->SeparatedComponents->InputSummary(true, feed);
    }
  }
}

void TInputSummary::GeneratorLines() {
  const document::TEnergySystem& plant = *Plant();
  for (const TApparatus* generator : plant.Apparatus()) {
    if (!apparatus::IsGenerator(generator->GetType()) || IsCompoundPart(*generator)) continue;
    std::string line = Format("Generator:\t\tNO=%d", -generator->GetNumber());
    if (GetShaftOfApparatus(plant.Pipes(), generator->GetNumber()))
      line += ", IGAPP=" + GeneratorTurbines(plant, *generator, kOwnNumbers);
    for (const apparatus::TProperty& p : generator->NormalSlots)
      if (IsGiven(p)) line += std::string(", ") + p.GetName() + "=" + FloatToString(p.GetValue());
    Text += line + "\r\n";
  }
}

void TInputSummary::MediaTexts(const pipe::TPipeCollection& pipes) {
  const pipe::TPipeArray& array = Plant()->Pipes();
  for (const int number : MediumPipes(*Plant(), pipes)) {
    const pipe::TPipe& p = *array.GetPipe(number);
    if (IsCompoundPart(p)) continue;
    if (const media::TMedium* medium = p.GetMedium()) {
      Text += medium->InputSummary(number);
    } else if (const std::unique_ptr<media::TMedium> standIn = DefaultMedium(p.GetType())) {
      Text += standIn->InputSummary(number);
    }
  }
}

void TInputSummary::PipeLines() {
  for (const pipe::TPipe* p : Plant()->Pipes()) {
    if (p->IsShaft() || p->ExtraConditionsCount() == 0 || IsCompoundPart(*p)) continue;
    bool variationLeftOut = false;
    const std::vector<TConditionItem> items = GivenConditions(*Plant(), *p, kOwnNumbers, variationLeftOut);
    if (items.empty()) continue;
    Text += Format("Pipe:\t\t\tNO=%d", p->GetNumber());
    for (const TConditionItem& item : items) Text += ", " + item.Name + "=" + item.Value;
    Text += "\r\n";
  }
}

void TInputSummary::ShaftLines() {
  for (const TShaftLineRecord& line : ShaftLineRecords(*Plant(), true, kOwnNumbers)) {
    Text += "Shaft:\t\t\tIPUMP=" + line.Pumps + ", ITURBP=" + line.Turbines;
    if (!line.Speed.empty()) Text += ", SURPMW=" + line.Speed;
    Text += "\r\n";
  }
}

void TInputSummary::ProductionFunctionLines() {
  const generaldata::TProFunSet& set = Plant()->ProFunSet;
  for (int i = 0; i < set.GetItemsInContainer(); ++i)
    Text += "Production Func.:\tApparatus numbers:" + set[i].GetApparatus().String() + ", Power=" + set[i].PowerpStr() +
            "\r\n";
  for (const int number : ExtraProFunApparatus(*Plant()))
    Text += Format("Production Func.:\tApparatus %d, Power = 0\r\n", number);
}

void TInputSummary::AuxiliaryPowerLines() {
  const generaldata::TAuxPowSet& set = Plant()->AuxPowSet;
  for (int i = 0; i < set.GetItemsInContainer(); ++i)
    Text += "Aux. Power Cons.:\tName=" + set[i].GetName() + ",  Power=" + set[i].PowerStr() + "\r\n";
}

void TInputSummary::GeometryLines() {
  for (const TApparatus* a : GeometryApparatus(*Plant())) {
    std::string line = Format("Geometry data:\tApparatus NO=%d", a->GetNumber()) + GeometrySubtypeItem(*a);
    // The summary shows here too the two values the data set writes
    // with the apparatus.
    int length = static_cast<int>(Format(" &GEODAT\tNO=%d", a->GetNumber()).size());
    for (const apparatus::TProperty& p : a->GeometrySlots) {
      if (!IsGiven(p)) continue;
      const std::string name = p.GetName();
      // Only the fuel cell has ESTCDN.
      AddGeometryItem(line, length, name == "ESTCDN" ? "CD_DES" : name, p, kContinuation);
    }
    Text += line + "\r\n";
  }
  for (const TApparatus* a : TerlinApparatus(*Plant())) {
    std::string line = Format("Ter Linden Method: \tApparatus NO=%d", a->GetNumber());
    int length = static_cast<int>(Format(" &TERLIN\tNO=%d", a->GetNumber()).size());
    for (const apparatus::TProperty& p : a->GeometrySlots)
      if (IsGiven(p)) AddGeometryItem(line, length, p.GetName(), p, kContinuation);
    Text += line + "\r\n";
  }
}

void TInputSummary::OffDesignLines() {
  for (const TApparatus* a : OffDesignApparatus(*Plant())) {
    const char* continuation = apparatus::IsFurnace(*a) ? "\r\n\t\t" : kContinuation;
    const std::string items = HasBleedLists(*a) ? TurbineOffDesignItems(*a, kContinuation)
                                                : OffDesignItems(*a, a->GetNumber(), continuation, false);
    Text += Format("Off-design:\t\tApparatus NO=%d", a->GetNumber()) + items + "\r\n";
  }
  for (const pipe::TPipe* p : Plant()->Pipes()) {
    if (p->IsShaft() || IsCompoundPart(*p)) continue;
    std::string items;
    for (const apparatus::TProperty& property : p->OffDesign)
      if (IsGiven(property)) items += std::string(", ") + property.GetName() + "=" + FloatToString(property.GetValue());
    if (!items.empty()) Text += Format("Off-design:\t\tPipe NO=%d", p->GetNumber()) + items + "\r\n";
  }
}

void TInputSummary::EnvironmentText() {
  generaldata::TEnvironment& e = Plant()->Environment;
  switch (PrepareEnvironment(e)) {
    case TEnvironmentKind::Baehr:
      Text += "Environment: \tDefault environment of Baehr\r\n\t\t\t";
      break;
    case TEnvironmentKind::Baehr15C:
      Text += "Environment: \tDefault environment like Baehr, but 15\xB0"
              "C\r\n\t\t\t";
      break;
    case TEnvironmentKind::User:
      Text += "Environment: \tUser defined environment\r\n\t\t\t";
      break;
  }
  if (e.Composition && e.Composition->GetCount() > 0)
    Text += "Environment composition:\r\n\t\t\t" + e.Composition->InputSummary() + "\r\n\t\t\t";
  Text += Format("Environment pressure: %7.5f bar\r\n\t\t\t", e.Pressure);
  Text += Format("Environment temperature: %4g \xB0"
                 "C\r\n\t\t\t",
                 e.Temperature);
  switch (e.HeatingValueReference) {
    case 0:
      Text += "Heating values calculated at 1 atm, 25 \xB0"
              "C";
      break;
    case 1:
      Text += "Heating values calculated at environment conditions";
      break;
    default:
      Text += "Heating values calculated at environment conditions\r\n\t\t\tNo exergy calculation applied";
  }
  Text += "\r\n";
}

// ---- The window --------------------------------------------------------------

namespace {

constexpr int kCharWidth = 8;
constexpr int kLineHeight = 12;
constexpr int kNarrowest = 300;
constexpr int kLowest = 200;

int Metric(QStyle::PixelMetric metric) { return QApplication::style()->pixelMetric(metric); }

}  // namespace

TInputSummaryWindow::TInputSummaryWindow(ovista::TCirraDoc& doc, const ovista::TCreateViewInfo& info)
    : ovista::TTextWindow(doc, info), Data(std::make_unique<TInputSummary>(doc, info)) {
  SetLayout(kCharWidth, kLineHeight);
  SetTabs({30, 60, 90, 120, 150});
  SetText(gui::FromWindows(Data->GetInputSummary()));
}

TInputSummaryWindow::~TInputSummaryWindow() = default;

void TInputSummaryWindow::Update(int hint) {
  ovista::TTextWindow::Update(hint);
  Data->Update();
  SetText(gui::FromWindows(Data->GetInputSummary()));
}

void TInputSummaryWindow::SetupWindow() {
  ovista::TTextWindow::SetupWindow();
  if (QWidget* widget = GetWidget()) widget->resize(InitialWidth(), InitialHeight());
}

int TInputSummaryWindow::InitialWidth() const {
  const int w = GetWidthWidestLine();
  const int bar = Metric(QStyle::PM_ScrollBarExtent);
  const int current = GetWidget() ? GetWidget()->width() : 0;
  if (w < kNarrowest) return kNarrowest + bar;
  return w > current && current > 0 ? current : w + bar;
}

int TInputSummaryWindow::InitialHeight() const {
  const int h = GetNumberOfLines() * kLineHeight + Metric(QStyle::PM_TitleBarHeight) +
                2 * Metric(QStyle::PM_MdiSubWindowFrameWidth);
  const int bar = Metric(QStyle::PM_ScrollBarExtent);
  const int current = GetWidget() ? GetWidget()->height() : 0;
  if (h < kLowest) return kLowest + bar;
  return h > current && current > 0 ? current : h + bar;
}

void InstallInputSummaryViews() {
  document::TInputSummaryDoc::SetWindowMaker(
      [](document::TInputSummaryDoc& doc, const ovista::TCreateViewInfo& info) -> ovista::TCirraView* {
        auto* window = new TInputSummaryWindow(doc, info);
        window->SetCaption(doc.GetName());
        return &window->RootView();
      });
}

}  // namespace corvane::dataset
