#include "frontend/gasturbine/gas_turbine.h"

#include <memory>
#include <string>

#include "frontend/apparatus/kind_support.h"
#include "frontend/apparatus/module.h"
#include "frontend/apparatus/sink_source.h"
#include "frontend/gasturbine/gt_library.h"
#include "frontend/media/composition.h"
#include "frontend/media/gas_mixture.h"
#include "frontend/pipe/pipe.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/canvas_status.h"
#include "frontend/resultview/pipe_box.h"
#include "platform/gui/dc.h"
#include "platform/gui/gdi.h"
#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/misc/geometry.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/nerida/results.h"
#include "platform/pstream/objects.h"
#include "shared/formats/apparatus.h"

namespace corvane::gasturbine {

namespace code = nerida::code;

namespace {

namespace D = apparatus::DiagramType;
namespace CT = pipe::ConnectionType;
using apparatus::TInOutlet;

constexpr double kAtmosphere = 1.01325;

// What the constructor makes of each internal apparatus.
struct TPartPlan {
  int Type;
  const char* Name;  // none: the class's own
  POINT Offset;
};
constexpr TPartPlan kParts[TGasTurbine::PartCount] = {
    {D::SinkSource, "Air source", {-90, 60}},  {D::Compressor, nullptr, {-90, 0}},
    {D::SinkSource, "Fuel source", {-50, -90}}, {D::Combustor, nullptr, {-50, -40}},
    {D::SinkSource, "Expander", {10, -50}},    {D::SinkSource, "Stack", {10, 65}},
    {D::SinkSource, "Dummy source", {20, -50}}, {D::SmallTurbine, "Dummy expand", {10, 0}},
    {D::SinkSource, "Dummy stack", {30, 65}},  {D::Generator, nullptr, {60, 0}},
};

// The parts and pipes the gas turbine shows; the rest carry the
// calculation only.
constexpr TGasTurbine::Part kDrawnParts[] = {TGasTurbine::Compressor, TGasTurbine::Combustor,
                                             TGasTurbine::DummyExpand, TGasTurbine::Generator};
constexpr TGasTurbine::Line kDrawnLines[] = {TGasTurbine::AirPipe,  TGasTurbine::CompressedAir,
                                             TGasTurbine::FuelPipe, TGasTurbine::FlueGas,
                                             TGasTurbine::CompressorShaft, TGasTurbine::GeneratorShaft};

void Give(TApparatus* part, const char* keyword, double value) {
  if (apparatus::TProperty* slot = apparatus::FindSlot(part->NormalSlots, keyword)) *slot = value;
}

POINT At(const TInOutlet& point) { return {point.X, point.Y}; }

TRect Union(const TRect& a, const TRect& b) {
  if (a.left == a.right || a.top == a.bottom) return b;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// left <= x < right and top <= y < bottom.
bool Inside(const TRect& r, POINT p) { return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom; }

float FloatOf(nerida::TAResult* result, int code, int index = 0) {
  nerida::TAResult* value = result ? result->Get(code, index) : nullptr;
  return value && value->Type() == nerida::kFloatResult ? *static_cast<float*>(value->Value()) : 0.0F;
}

void SetFloat(nerida::TAResult* result, int code, double value) {
  nerida::TAResult* entry = result ? result->Get(code, 0) : nullptr;
  if (entry && entry->Type() == nerida::kFloatResult) *static_cast<float*>(entry->Value()) = static_cast<float>(value);
}

// The same where the row may lack the entry: a part's row that comes to
// stand for the whole machine gains what only the machine has.
void PutFloat(nerida::TAResult* result, int code, double value) {
  auto* row = dynamic_cast<nerida::TAResultCombination*>(result);
  if (row && !row->Get(code, 0)) row->AddFloat(code, 0, static_cast<float>(value));
  SetFloat(result, code, value);
}

void SetInt(nerida::TAResult* result, int code, int value) {
  nerida::TAResult* entry = result ? result->Get(code, 0) : nullptr;
  if (entry && entry->Type() == nerida::kIntResult) *static_cast<std::int32_t*>(entry->Value()) = value;
}

void SetText(nerida::TAResult* result, int code, const std::string& text) {
  nerida::TAResult* entry = result ? result->Get(code, 0) : nullptr;
  if (entry && entry->Type() == nerida::kCharResult) *static_cast<std::string*>(entry->Value()) = text;
}

// The same where the row may lack the entry: a generator's row has no
// name or type of its own.
void PutText(nerida::TAResult* result, int code, const std::string& text) {
  auto* row = dynamic_cast<nerida::TAResultCombination*>(result);
  if (row && !row->Get(code, 0)) row->AddText(code, 0, text);
  SetText(result, code, text);
}

std::string TextOf(nerida::TAResult* result, int code) {
  nerida::TAResult* entry = result ? result->Get(code, 0) : nullptr;
  return entry && entry->Type() == nerida::kCharResult ? *static_cast<std::string*>(entry->Value()) : std::string();
}

}  // namespace

TGasTurbine::TGasTurbine(ovista::TCirraDoc* parent, POINT refPoint, int number)
    : TCompoundedApparatus(parent, refPoint, number, PartCount, LineCount) {
  InitKind();
  SetupResults();
  BuildParts();
  BuildPipes();
  // The air and fuel boxes stand at their inlets, the gas turbine's own
  // box to the right.
  if (resultview::TShowPipeResult* box = GetPipe(AirPipe)->GetInletResult())
    box->SetRefPoint(At(GetApparatus(AirSource)->GetOutletWithId(1)) + POINT{0, 40});
  if (resultview::TShowPipeResult* box = GetPipe(FuelPipe)->GetInletResult())
    box->SetRefPoint(At(GetApparatus(FuelSource)->GetOutletWithId(3)) + POINT{0, -40});
  if (resultview::TShowApparatusResult* box = GetResultBox()) box->Move({200, -50});
  GetPipe(AirPipe)->SetMedium(std::make_unique<media::TGasMixture>(false, new media::TComposition(media::TAirComposition())));
}

TGasTurbine::TGasTurbine(pstream::StreamableInit) : TCompoundedApparatus(pstream::streamableInit) {
  SetNumApps(PartCount);
  SetNumPips(LineCount);
  Setup();
}

TGasTurbine::~TGasTurbine() = default;

void TGasTurbine::BuildParts() {
  const TStartNumbers n = GetStartNumberComponents();
  for (unsigned i = 0; i < PartCount; ++i) {
    const TPartPlan& plan = kParts[i];
    const int number = i == Generator ? n.LowerApparatus : n.UpperApparatus + static_cast<int>(i);
    TApparatus* part = apparatus::CreateApparatus(plan.Type, this, GetRefPoint() + plan.Offset, number);
    if (plan.Name) part->SetName(plan.Name);
    SetApparatus(i, part);
  }
  Give(GetApparatus(AirSource), "POUT", kAtmosphere);
  Give(GetApparatus(AirSource), "TOUT", 15);
  Give(GetApparatus(Compressor), "ETHAI", 0.85);
  GetApparatus(Compressor)->SetAngle(misc::TOrthoAngle(270));
  Give(GetApparatus(FuelSource), "TOUT", 15);
  Give(GetApparatus(Combustor), "DELP", 0);
  Give(GetApparatus(Combustor), "ESTOFR", 50);
  Give(GetApparatus(Combustor), "PREACT", 15);
  Give(GetApparatus(Stack), "PIN", kAtmosphere);
  Give(GetApparatus(DummySource), "TOUT", 750);
  Give(GetApparatus(DummyExpand), "GDCODE", 1);
  Give(GetApparatus(DummyStack), "PIN", kAtmosphere);
  Give(GetApparatus(Generator), "ETAGEN", 0.98);
}

void TGasTurbine::BuildPipes() {
  const TStartNumbers n = GetStartNumberComponents();
  draw::TDrawingStatus status;
  const auto part = [&](Part index) { return GetApparatus(index); };
  // A pipe from an outlet to an inlet of its parts, laid along the points;
  // each end takes the code its apparatus gives a pipe of the kind there,
  // as for a pipe the user draws.
  const auto lay = [&](Line index, Part from, int outlet, Part to, int inlet, int kind,
                       std::initializer_list<POINT> route) {
    TInOutlet start = part(from)->GetOutletWithId(outlet);
    part(from)->GetOutlet(At(start), start, kind);
    auto* made = new TPipe(this, start, n.UpperPipe + static_cast<int>(index), &status, part(from), kind, nullptr);
    for (const POINT p : route) made->AddPoint(p);
    TInOutlet end = part(to)->GetInletWithId(inlet);
    part(to)->GetInlet(At(end), end, kind);
    made->SetAppAtExit(part(to));
    made->SetAppInletId(end.Code);
    SetPipe(index, made);
    return made;
  };
  const TInOutlet compressorOut = part(Compressor)->GetOutletWithId(0);
  // The combustor takes its oxidant on the inner ring of its inlets, its
  // fuel on the outer one: the air ends on the inner point at its left.
  constexpr int kAirInlet = 5;
  const TInOutlet airIn = part(Combustor)->GetInletWithId(kAirInlet);
  const TInOutlet turbineIn = part(DummyExpand)->GetInletWithId(0);
  const TInOutlet turbineOut = part(DummyExpand)->GetOutletWithId(3);
  const TInOutlet dummyStackIn = part(DummyStack)->GetInletWithId(1);
  const TInOutlet dummyOut = part(DummySource)->GetOutletWithId(0);
  const TInOutlet burnerOut = part(Combustor)->GetOutletWithId(0);

  // The kinds by what each pipe carries: air, fuel, flue gas; the dummy
  // turbine runs on a cycle of its own.
  lay(AirPipe, AirSource, 1, Compressor, 0, CT::Air, {At(part(Compressor)->GetInletWithId(0))});
  lay(CompressedAir, Compressor, 0, Combustor, kAirInlet, CT::Air, {{compressorOut.X, airIn.Y}, At(airIn)});
  lay(FuelPipe, FuelSource, 3, Combustor, 3, CT::Fuel, {At(part(Combustor)->GetInletWithId(3))});
  lay(FlueGas, Combustor, 0, Expander, 2, CT::Gas, {{turbineIn.X, burnerOut.Y}, At(turbineIn)});
  TPipe* exhaust = lay(Exhaust, Expander, 3, Stack, 1, CT::Gas, {});
  exhaust->ClearPoints();
  exhaust->AddPoint(At(turbineOut));
  exhaust->AddPoint(At(dummyStackIn));
  lay(DummyDrive, DummySource, 0, DummyExpand, 0, CT::Steam, {{turbineIn.X, dummyOut.Y}, At(turbineIn)});
  lay(DummyExhaust, DummyExpand, 3, DummyStack, 1, CT::Steam, {At(dummyStackIn)});

  // The shafts start at a shaft point turned towards their line.
  const auto shaft = [&](Line index, Part from, int fromPoint, Part to, int toPoint, int number) {
    TInOutlet start = part(from)->GetShaftPointWithId(fromPoint);
    start.Direction = static_cast<int>(misc::TOrthoAngle(start.Direction) + 180);
    auto* made = new TPipe(this, start, number, &status, part(from), CT::Shaft, nullptr);
    made->AddPoint(At(part(to)->GetShaftPointWithId(toPoint)));
    made->SetAppAtExit(part(to));
    SetPipe(index, made);
  };
  shaft(CompressorShaft, Compressor, 0, DummyExpand, 0, n.LowerPipe);
  shaft(GeneratorShaft, DummyExpand, 1, Generator, 0, n.LowerPipe - 1);
  for (unsigned i = 0; i < LineCount; ++i) GetPipe(i)->PipeIsCompleted(&status);
}

void TGasTurbine::init() {
  Name = "Gas Turbine";
  Inlets.clear();
  ShaftPoints.clear();
  MakeSlots(NormalSlots, {{"El. Power", 5}, {"Heat rate", 29}, {"Pr. ratio", 0}, {"Mass flow", 6}, {"Exh. temp", 3}});
  MakeResults({code::kApparatusName, code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1,
               code::kExergyEfficiency2, code::kGeneratorPower, code::kHeatSupplied, code::kElectricalEfficiency,
               code::kHeatRate, code::kFuelLowerHeatingValue, code::kPressureRatio, code::kAirMedium, code::kFuelMedium,
               code::kFlueGasMedium},
              {code::kApparatusName, code::kGeneratorPower, code::kHeatSupplied, code::kElectricalEfficiency});
  SetOutlets();
}

void TGasTurbine::SetOutlets() { Outlets = {{30, 30, 270, 12}}; }

TRect TGasTurbine::Region() const {
  TRect region{0, 0, 0, 0};
  for (const Part index : kDrawnParts)
    if (const TApparatus* part = GetApparatus(index)) region = Union(region, part->Region());
  for (const Line index : kDrawnLines)
    if (const TPipe* line = GetPipe(index)) region = Union(region, line->Region());
  return region;
}

void TGasTurbine::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  // The parts draw neither their numbers nor their connection points: the
  // gas turbine is one apparatus to the user.
  auto* canvas = dynamic_cast<resultview::TCanvasStatus*>(status);
  const bool numbers = canvas && canvas->NumbersShown;
  const bool points = canvas && canvas->ConnectionPointsShown;
  const bool tool = canvas && canvas->ConnectionToolChosen;
  if (canvas) canvas->NumbersShown = canvas->ConnectionPointsShown = canvas->ConnectionToolChosen = false;
  for (const Part index : kDrawnParts) {
    TApparatus* part = GetApparatus(index);
    // A picture (Edit > Copy) shows the parts in the gas turbine's colour;
    // the screen keeps theirs, or they vanish after every copy.
    const auto own = part->GetPenColor();
    if (dc.IsMetafile()) part->SetPenColor(GetBaseColor());
    part->Draw(dc, scale, origin, status);
    part->SetPenColor(own);
  }
  for (const Line index : kDrawnLines) GetPipe(index)->Draw(dc, scale, origin, status);
  if (canvas) {
    canvas->NumbersShown = numbers;
    canvas->ConnectionPointsShown = points;
    canvas->ConnectionToolChosen = tool;
  }
  if (apparatus::kinds::ShowsNumbers(status, scale, true)) {
    POINT at{10, 2};
    MakeDrawPoint(scale, origin, at, false);
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, at, scale);
  }
  apparatus::kinds::DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

draw::TMovableObject* TGasTurbine::PointedComponent(POINT point) {
  TRect air = GetPipe(AirPipe)->Region();
  air.top += 25;
  if (Inside(air, point)) return GetPipe(AirPipe);
  TRect fuel = GetPipe(FuelPipe)->Region();
  fuel.bottom -= 25;
  if (Inside(fuel, point)) return GetPipe(FuelPipe);
  const POINT corner = GetRefPoint() + POINT{20, 30};
  if (Inside({corner.x, corner.y, corner.x + 20, corner.y + 20}, point)) return GetPipe(Exhaust);
  return this;
}

TApparatus* TGasTurbine::ComponentWithOutlet(POINT) { return GetApparatus(Stack); }

std::string TGasTurbine::PartInWords(const ovista::TCirraDoc& part) const {
  // The stand-in steam cycle the engine calculates the machine with is one
  // thing to the user, whichever of its parts a message names.
  static constexpr const char* PartNames[PartCount] = {"air inlet",   "compressor",         "fuel inlet",
                                                       "combustor",   "turbine",            "stack",
                                                       "inner cycle", "inner cycle",        "inner cycle",
                                                       "generator"};
  static constexpr const char* LineNames[LineCount] = {"air",         "compressed air", "fuel",
                                                       "flue gas",    "exhaust",        "inner cycle",
                                                       "inner cycle", "compressor shaft", "generator shaft"};
  const std::string machine = "gas turbine " + std::to_string(GetNumber());
  for (unsigned i = 0; i < PartCount; ++i)
    if (static_cast<const ovista::TCirraDoc*>(GetApparatus(i)) == &part) return machine + " (" + PartNames[i] + ")";
  for (unsigned i = 0; i < LineCount; ++i)
    if (static_cast<const ovista::TCirraDoc*>(GetPipe(i)) == &part) return machine + " (" + LineNames[i] + ")";
  return machine;
}

const std::string& TGasTurbine::GetLibrary() {
  if (LibraryName.empty()) LibraryName = TGasTurbineLibrary::kDefaultName;
  return LibraryName;
}

std::string TGasTurbine::GetModelName() {
  if (NamedLibrary == GetLibrary() && NamedId == GetSubtype()) return ModelName;
  const TGasTurbineLibrary library(GetLibrary());
  if (const TGTLibObject* model = library.FindById(GetSubtype()))
    TakeModel(GetLibrary(), *model);
  else
    ModelName.clear();
  NamedLibrary = GetLibrary();
  NamedId = GetSubtype();
  return ModelName;
}

void TGasTurbine::TakeModel(const std::string& library, const TGTLibObject& model) {
  NamedLibrary = library;
  NamedId = model.GetId();
  FuelOilFlag = model.IsLiquidFuel();
  ModelName = model.NameText();
}

void TGasTurbine::LinkResult(nerida::TAResult* result) {
  CombinedResult = result;
  TApparatus::LinkResult(result);
}

void TGasTurbine::AnalyseProcesses() {
  nerida::TCalculationResults* results = GetCalcResults();
  if (!results || !CombinedResult) return;
  namespace lookup = nerida::lookup;
  const auto part = [&](Part index) { return results->Get(lookup::kApparatus, GetApparatus(index)->GetNumber()); };
  const auto line = [&](Line index) { return results->Get(lookup::kPipe, GetPipe(index)->GetNumber()); };
  nerida::TAResult* own = CombinedResult;

  const double power = NormalSlots[ElPower].GetValue();
  SetText(own, code::kApparatusName, GetModelName());
  double s321 = 0, s402 = 0, s403 = 0;
  for (unsigned i = AirSource; i <= Stack; ++i) {
    // Its air and fuel sources are the plant's border: the exergy they
    // bring in is the machine's intake, so that its exergy in less out is
    // what its air and fuel bring less what its exhaust carries out.
    if (i != AirSource && i != FuelSource) s321 += FloatOf(part(static_cast<Part>(i)), code::kExergyLoss);
    s402 += FloatOf(part(static_cast<Part>(i)), code::kBalanceHigherHeatingValue);
    s403 += FloatOf(part(static_cast<Part>(i)), code::kBalanceLowerHeatingValue);
  }
  for (unsigned i = AirPipe; i <= Exhaust; ++i) {
    s321 += FloatOf(line(static_cast<Line>(i)), code::kExergyLoss);
    s402 += FloatOf(line(static_cast<Line>(i)), code::kEnergyLost);
    s403 += FloatOf(line(static_cast<Line>(i)), code::kBalanceLowerHeatingValue);
  }
  SetFloat(own, code::kExergyLoss, s321);
  SetFloat(own, code::kBalanceHigherHeatingValue, s402);
  SetFloat(own, code::kBalanceLowerHeatingValue, s403);
  // Energy in with air and fuel, out with the exhaust and as power.
  const double air = FloatOf(line(AirPipe), code::kEnergyFlow);
  const double fuel = FloatOf(line(FuelPipe), code::kEnergyFlow);
  const double exhaust = FloatOf(line(Exhaust), code::kEnergyFlow, 1);
  const double in = air + fuel;
  const double out = exhaust + power;
  // Its power at the shaft, as a turbine's is given: what the generator
  // makes over its efficiency.
  nerida::TAResult* generator = results->Get(lookup::kGenerator, -GetApparatus(Generator)->GetNumber());
  const double generatorEfficiency = FloatOf(generator, code::kElectricalEfficiency);
  const double shaft = generatorEfficiency > 0 ? power / (generatorEfficiency / 100) : power;
  // Its exergy efficiencies as the exergy table gives a turbine's: 1 that
  // power over the exergy its streams give up (what its air and fuel bring
  // less what its exhaust carries out), 2 what leaves (exhaust and power)
  // over what comes in; not given without exergy values (a plant without
  // an environment).
  const double exergyIn = FloatOf(line(AirPipe), code::kExergyFlow) + FloatOf(line(FuelPipe), code::kExergyFlow);
  const double exergyOut = FloatOf(line(Exhaust), code::kExergyFlow, 1);
  const double efficiency1 = exergyIn - exergyOut > 0 ? shaft / (exergyIn - exergyOut) * 100 : kNotGiven;
  const double efficiency2 = exergyIn > 0 ? (exergyOut + shaft) / exergyIn * 100 : kNotGiven;
  SetFloat(own, code::kExergyEfficiency1, efficiency1);
  SetFloat(own, code::kExergyEfficiency2, efficiency2);
  SetFloat(own, code::kEnergyBalance, in - out);
  SetFloat(own, code::kGeneratorPower, power);
  SetFloat(own, code::kHeatRate, NormalSlots[HeatRate].GetValue());
  SetFloat(own, code::kPressureRatio, NormalSlots[PrRatio].GetValue());
  nerida::TAResult* fuelSource = part(FuelSource);
  const double fuelHeat = FloatOf(fuelSource, code::kHeatSupplied);
  SetFloat(own, code::kHeatSupplied, fuelHeat);
  // The fuel source's heating value is its fuel's, which the source works
  // out only after this: its parts hear of the results after the gas
  // turbine does.
  SetFloat(own, code::kFuelLowerHeatingValue, apparatus::kinds::GasLowerHeatingValue(*results, line(FuelPipe)));
  // Without fuel heat the efficiency is not known.
  SetFloat(own, code::kElectricalEfficiency, fuelHeat != 0 ? power / fuelHeat * 100 : kNotGiven);
  SetText(own, code::kAirMedium, TextOf(line(AirPipe), code::kMedium));
  SetText(own, code::kFuelMedium, TextOf(line(FuelPipe), code::kMedium));
  SetText(own, code::kFlueGasMedium, TextOf(line(Exhaust), code::kMedium));

  // The dummy turbine's row stands for the whole machine in the tables: it
  // is no longer a part's, and its type keeps it out of the turbines'.
  nerida::TAResult* machine = part(DummyExpand);
  if (machine) machine->SetOwnerCompound(0);
  SetInt(machine, code::kNumber, GetNumber());
  SetText(machine, code::kApparatusName, "Gas Turbine");
  SetInt(machine, code::kApparatusType, kResultType);
  SetFloat(machine, code::kExergyLoss, s321);
  SetFloat(machine, code::kBalanceHigherHeatingValue, s402);
  SetFloat(machine, code::kBalanceLowerHeatingValue, s403);
  SetFloat(machine, code::kEnergyBalance, power + in - out);
  // Its power at the shaft, and the generator's, the machine's output.
  SetFloat(machine, code::kTurbinePower, shaft);
  PutFloat(machine, code::kGeneratorPower, power);
  // What the whole machine burns: its fuel source is inside it.
  PutFloat(machine, code::kHeatSupplied, fuelHeat);
  if (const double fuelExergy = FloatOf(fuelSource, code::kFuelExergyFlow); fuelExergy != 0)
    PutFloat(machine, code::kFuelExergyFlow, fuelExergy);
  SetFloat(machine, code::kExergyEfficiency1, efficiency1);
  SetFloat(machine, code::kExergyEfficiency2, efficiency2);

  const auto label = [&](nerida::TAResult* result, const char* name) {
    if (name) SetText(result, code::kApparatusName, name);
    SetInt(result, code::kApparatusType, kResultType);
  };
  label(fuelSource, "Fuel (GT)");
  label(part(AirSource), "Air (GT)");
  label(part(Stack), "Fluegas (GT)");
  label(part(DummySource), nullptr);
  label(part(DummyStack), nullptr);
  SetFloat(generator, code::kGeneratorPower, power);
  PutText(generator, code::kApparatusName, "Gas Turbine");
  PutText(generator, code::kApparatusType, std::to_string(formats::kCompoundApparatusType));
}

void TGasTurbine::Streamer::Write(pstream::opstream& os) const {
  const TGasTurbine& gt = GetObject();
  pstream::writeBase<TCompoundedApparatus>(os, gt);
  os.writeString(gt.LibraryName);
}

void TGasTurbine::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TGasTurbine& gt = GetObject();
  pstream::readBase<TCompoundedApparatus>(is, gt);
  gt.LibraryName = is.readString();
}

}  // namespace corvane::gasturbine
