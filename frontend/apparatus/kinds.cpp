/*
 * Describes every apparatus kind in one compile-time table, with one row per diagram type. Each
 * row ties the type to its class name, factory, stream class entry, engine type, dialog factory
 * and template, palette tool, help data and flags. Lookups scan the table in row order by diagram
 * type, class name or engine type; tool lookup uses an array indexed by tool that is built from
 * the table at compile time, because rows are not in tool order. The predicates read a single row
 * and answer false (or None) for a type without a row. Several rows share an engine type, so the
 * order of the rows decides which row an engine-type lookup finds.
 */
#include "frontend/apparatus/kinds.h"

#include <algorithm>
#include <array>

#include "frontend/apparatus/apparatus_dialog.h"
#include "frontend/apparatus/base_app.h"
#include "frontend/apparatus/block.h"
#include "frontend/apparatus/boiler.h"
#include "frontend/apparatus/combustor.h"
#include "frontend/apparatus/compressor.h"
#include "frontend/apparatus/compressor_dialog.h"
#include "frontend/apparatus/condensor.h"
#include "frontend/apparatus/cycle_stack.h"
#include "frontend/apparatus/deaerator.h"
#include "frontend/apparatus/drum.h"
#include "frontend/apparatus/electromotor.h"
#include "frontend/apparatus/flashed_heater.h"
#include "frontend/apparatus/fuel_cell.h"
#include "frontend/apparatus/fuel_cell_dialog.h"
#include "frontend/apparatus/gasifier.h"
#include "frontend/apparatus/generator.h"
#include "frontend/apparatus/heat_sink.h"
#include "frontend/apparatus/heatexchanger.h"
#include "frontend/apparatus/heatexchanger_dialog.h"
#include "frontend/apparatus/junction.h"
#include "frontend/apparatus/moisture_separator.h"
#include "frontend/apparatus/non_reacting_dialog.h"
#include "frontend/apparatus/pump.h"
#include "frontend/apparatus/reactor.h"
#include "frontend/apparatus/reformer.h"
#include "frontend/apparatus/reheater.h"
#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/apparatus/saturator.h"
#include "frontend/apparatus/scrubber.h"
#include "frontend/apparatus/separator.h"
#include "frontend/apparatus/sink_source.h"
#include "frontend/apparatus/turbine.h"
#include "frontend/apparatus/turbine_dialog.h"
#include "frontend/apparatus/valve.h"
#include "platform/pstream/registry.h"

namespace corvane::apparatus {

namespace {

namespace D = DiagramType;
namespace ty = formats;

// Each instantiation forwards to NewApparatus for one kind, which gives every row a plain function
// of the same signature.
template <class Kind>
TApparatus* Make(ovista::TCirraDoc* parent, POINT refPoint, int number) {
  return NewApparatus<Kind>(parent, refPoint, number);
}

// A constexpr pointer to the instantiation, so the factory can stand in the constexpr table.
template <class Kind>
constexpr TKindFactory kMake = &Make<Kind>;
// The address of the pstream class entry of the kind, stored in the row for stream registration.
template <class Kind>
constexpr TStreamClass kStream = &pstream::classEntry<Kind>;

// The caller owns the returned dialog through the base-class pointer; the dialog class only has to
// accept these four arguments.
template <class Dialog>
std::unique_ptr<TApparatusDialog> Open(gui::TWindow* parent, gui::TResId resId, TApparatus* apparatus,
                                       TApparatusArray* array) {
  return std::make_unique<Dialog>(parent, resId, apparatus, array);
}

// Rows whose kind has no dialog of its own use the base dialog.
constexpr TDialogFactory kGeneric = &Open<TApparatusDialog>;
// Names of dialog templates; several rows share them.
constexpr const char* kBig = "ApparatusDlgBig";
constexpr const char* kSmall = "ApparatusDlgSmall";

// By diagram type. A row without Make is a tool of the palette whose kind
// is not built yet: it shows an empty frame and places nothing.
constexpr auto kRows = std::to_array<TKindRow>({
    {.Type = D::Boiler, .ClassName = "TBoiler", .Make = kMake<TBoiler>, .StreamClass = kStream<TBoiler>,
     .EngineType = ty::kBoiler, .Dialog = kGeneric, .Tool = 0, .Help = {4, 0, 0, "boiler.html"}},
    {.Type = D::Reheater, .ClassName = "TReheater", .Make = kMake<TReheater>, .StreamClass = kStream<TReheater>,
     .EngineType = ty::kReheater, .Dialog = kGeneric, .Tool = 1, .Help = {5, 0, 0, "reheater.html"}},
    {.Type = D::SmallTurbine, .ClassName = "TSmallTurbine", .Make = kMake<TSmallTurbine>,
     .StreamClass = kStream<TSmallTurbine>, .EngineType = ty::kTurbine, .DialogTemplate = kBig,
     .Dialog = &Open<TTurbineDialog>, .Tool = 2, .ToolHint = "Turbine, small symbol",
     .Help = {6, 105, 0, "turbine.html"}, .TurbineTables = true},
    {.Type = D::Turbine, .ClassName = "TTurbine", .Make = kMake<TTurbine>, .StreamClass = kStream<TTurbine>,
     .EngineType = ty::kTurbine, .DialogTemplate = kBig, .Dialog = &Open<TTurbineDialog>, .Tool = 3,
     .Help = {6, 105, 0, "turbine.html"}, .TurbineTables = true},
    {.Type = D::Condenser, .ClassName = "TCondensor", .Make = kMake<TCondensor>, .StreamClass = kStream<TCondensor>,
     .EngineType = ty::kCondenser, .Dialog = kGeneric, .Tool = 4, .Help = {7, 106, 109, "condenser.html"},
     .Media = TMedia::Two},
    {.Type = D::FlashedHeater, .ClassName = "TFlashedHeater", .Make = kMake<TFlashedHeater>,
     .StreamClass = kStream<TFlashedHeater>, .EngineType = ty::kFlashedHeater, .Dialog = kGeneric, .Tool = 5,
     .Help = {8, 107, 0, "feed-heater.html"}, .Media = TMedia::Two},
    {.Type = D::HeatExchanger, .ClassName = "THeatexchanger", .Make = kMake<THeatexchanger>,
     .StreamClass = kStream<THeatexchanger>, .EngineType = ty::kHeatExchanger,
     .EngineTypeWithEnergy = ty::kHeatExchangerWithEnergy, .DialogTemplate = kBig,
     .Dialog = &Open<THeatexchangerDialog>, .Tool = 6, .Help = {9, 111, 117, "heat-exchanger.html"},
     .Media = TMedia::Two, .FurnaceSubtype = 1},
    {.Type = D::Deaerator, .ClassName = "TDeaerator", .Make = kMake<TDeaerator>, .StreamClass = kStream<TDeaerator>,
     .EngineType = ty::kDeaerator, .Dialog = kGeneric, .FixedSymbol = true, .Tool = 7,
     .Help = {10, 0, 0, "deaerator.html"}},
    {.Type = D::Pump, .ClassName = "TPump", .Make = kMake<TPump>, .StreamClass = kStream<TPump>,
     .EngineType = ty::kPump, .Dialog = kGeneric, .Tool = 8, .Help = {11, 0, 0, "pump.html"},
     .CycleRole = TCycleRole::DrivenMachine},
    {.Type = D::Node, .ClassName = "TJunction", .Make = kMake<TJunction>, .StreamClass = kStream<TJunction>,
     .EngineType = ty::kNode, .EngineTypeWithEnergy = ty::kNodeWithEnergy, .Dialog = kGeneric, .FixedSymbol = true,
     .Tool = 9, .Help = {12, 0, 0, "junction.html"}},
    {.Type = D::SinkSource, .ClassName = "TSinkSource", .Make = kMake<TSinkSource>,
     .StreamClass = kStream<TSinkSource>, .EngineType = ty::kSinkSource, .Dialog = kGeneric, .FixedSymbol = true,
     .Tool = 10, .Help = {13, 0, 0, "sink-source.html"}, .CycleRole = TCycleRole::PlantEdge},
    {.Type = D::HeatSink, .ClassName = "THeatSink", .Make = kMake<THeatSink>, .StreamClass = kStream<THeatSink>,
     .EngineType = ty::kSinkSource, .Dialog = kGeneric, .FixedSymbol = true, .Tool = 11,
     .Help = {14, 0, 0, "heat-sink.html"}, .CycleRole = TCycleRole::PlantEdge, .EngineSubtype = 1},
    {.Type = D::Combustor, .ClassName = "TCombustor3", .Make = kMake<TCombustor3>,
     .StreamClass = kStream<TCombustor3>, .EngineType = ty::kCombustor, .DialogTemplate = kBig,
     .Dialog = &Open<TNonReactingDialog>, .FixedSymbol = true, .Tool = 13,
     .Help = {16, kNonReactingHelpContext, kNonReactingHelpContext, "combustor.html"}, .ChemicalEquilibrium = true},
    {.Type = D::Valve, .ClassName = "TValve", .Make = kMake<TValve>, .StreamClass = kStream<TValve>,
     .EngineType = ty::kValve, .DialogTemplate = "ValveDlg", .DialogTakesPipes = true, .Tool = 14,
     .Help = {17, 0, 0, "valve.html"}},
    {.Type = D::Drum, .ClassName = "TDrum", .Make = kMake<TDrum>, .StreamClass = kStream<TDrum>,
     .EngineType = ty::kDrum, .Dialog = kGeneric, .FixedSymbol = true, .Tool = 15, .Help = {18, 0, 0, "drum.html"}},
    {.Type = D::Reformer, .ClassName = "TReformer", .Make = kMake<TReformer>, .StreamClass = kStream<TReformer>,
     .EngineType = ty::kReformer, .Dialog = kGeneric,
     .FixedSymbol = true, .Tool = 16, .Help = {19, 0, 0, "reformer.html"}, .ChemicalEquilibrium = true},
    {.Type = D::FuelCell, .ClassName = "TFuelcell", .Make = kMake<TFuelcell>, .StreamClass = kStream<TFuelcell>,
     .EngineType = ty::kFuelCell, .DialogTemplate = kBig, .Dialog = &Open<TFuelcellDialog>,
     .FixedSymbol = true, .Tool = 17, .Help = {20, 0, 108, "fuel-cell.html"}, .Media = TMedia::ByCellType,
     .ChemicalEquilibrium = true, .SubtypeKey = "FCTYPE", .OptionalSide = 1},
    {.Type = D::MoistureSeparator, .ClassName = "TMoistureSeparator", .Make = kMake<TMoistureSeparator>,
     .StreamClass = kStream<TMoistureSeparator>, .EngineType = ty::kMoistureSeparator, .Dialog = kGeneric,
     .Tool = 18, .Help = {21, 0, 0, "moisture-separator.html"}, .Media = TMedia::Two},
    {.Type = D::Gasifier, .ClassName = "TGasifier2", .Make = kMake<TGasifier2>, .StreamClass = kStream<TGasifier2>,
     .EngineType = ty::kGasifier, .DialogTemplate = kBig, .Dialog = &Open<TNonReactingDialog>, .Tool = 19,
     .Help = {22, kNonReactingHelpContext, kNonReactingHelpContext, "gasifier.html"}, .Media = TMedia::Two,
     .ChemicalEquilibrium = true, .OptionalSide = 1},
    {.Type = D::Scrubber, .ClassName = "TScrubber", .Make = kMake<TScrubber>, .StreamClass = kStream<TScrubber>,
     .EngineType = ty::kParallelFlowSaturator, .Dialog = kGeneric, .Tool = 20, .Help = {23, 0, 0, "scrubber.html"}},
    {.Type = D::Separator, .ClassName = "TSeparator2", .Make = kMake<TSeparator2>,
     .StreamClass = kStream<TSeparator2>, .EngineType = ty::kSeparator, .DialogTemplate = kBig,
     .Dialog = &Open<TNonReactingDialog>, .Tool = 21,
     .Help = {24, kNonReactingHelpContext, kNonReactingHelpContext, "separator.html"}},
    {.Type = D::Reactor, .ClassName = "TReactor", .Make = kMake<TReactor>, .StreamClass = kStream<TReactor>,
     .EngineType = ty::kReactor, .Dialog = kGeneric,
     .FixedSymbol = true, .Tool = 22, .Help = {25, 0, 0, "reactor.html"}},
    {.Type = D::Saturator, .ClassName = "TSaturator", .Make = kMake<TSaturator>, .StreamClass = kStream<TSaturator>,
     .EngineType = ty::kSaturator, .Dialog = kGeneric, .Tool = 23,
     .Help = {26, 0, 0, "saturator.html"}},
    {.Type = D::Compressor, .ClassName = "TCompressor", .Make = kMake<TCompressor>,
     .StreamClass = kStream<TCompressor>, .EngineType = ty::kCompressor, .DialogTemplate = kSmall,
     .Dialog = &Open<TCompressorDialog>, .Tool = 24, .Help = {27, 110, 0, "compressor.html"},
     .CycleRole = TCycleRole::DrivenMachine, .SubtypeKey = "COTYPE"},
    {.Type = D::Generator, .ClassName = "TGenerator", .Make = kMake<TGenerator>, .StreamClass = kStream<TGenerator>,
     .Dialog = kGeneric, .FixedSymbol = true, .Tool = 25, .Help = {29, 0, 0, "generator.html"}, .Electric = true,
     .Generator = true},
    {.Type = D::Electromotor, .ClassName = "TElectroMotor", .Make = kMake<TElectroMotor>,
     .StreamClass = kStream<TElectroMotor>, .Dialog = kGeneric, .FixedSymbol = true, .Tool = 26,
     .Help = {30, 0, 0, "electromotor.html"}, .Electric = true},
    {.Type = D::CycleStack, .ClassName = "TCycleStack", .Make = kMake<TCycleStack>,
     .StreamClass = kStream<TCycleStack>, .EngineType = ty::kSinkSource, .Dialog = kGeneric, .Tool = 12,
     .Help = {15, 0, 0, "cycle-stack.html"}, .CycleRole = TCycleRole::PlantEdge},
    // Made, registered and edited by the gas-turbine library above this
    // one; its parts write the records.
    {.Type = D::GasTurbine, .ClassName = "TGasTurbine", .Tool = 27, .Help = {28, 0, 0, "gas-turbine.html"}},
    // Drawn only: the generic apparatus, the text block (on the palette
    // after the generic apparatus) and the box of the Sankey diagrams.
    {.Type = D::BaseApp, .ClassName = "TBaseApp", .Make = kMake<TBaseApp>, .StreamClass = kStream<TBaseApp>,
     .Dialog = kGeneric, .Tool = 28, .DrawingOnly = true},
    {.Type = D::Block, .ClassName = "TBlock", .Make = kMake<TBlock>, .StreamClass = kStream<TBlock>,
     .Dialog = kGeneric, .FixedSymbol = true, .Tool = 29, .DrawingOnly = true},
    {.Type = D::SankeyBox, .ClassName = "TSankeyApparatus", .Make = kMake<TSankeyApparatus>,
     .StreamClass = kStream<TSankeyApparatus>, .Dialog = kGeneric, .DrawingOnly = true},
});

// The palette's tools in index order.
constexpr auto kByTool = [] {
  // Rows whose Tool lies outside 0 to kToolCount minus 1 are left out, and slots that no row
  // claims stay null. If two rows claimed one tool, the later row would win. The cycle stack holds
  // tool 12 but sits near the end of the table, which is why this array is built instead of
  // indexing the table.
  std::array<const TKindRow*, kToolCount> tools{};
  for (const TKindRow& row : kRows)
    if (row.Tool >= 0 && row.Tool < kToolCount) tools[static_cast<std::size_t>(row.Tool)] = &row;
  return tools;
}();

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const TKindRow> KindTable() { return kRows; }

const TKindRow* FindKind(int diagramType) {
  // A linear scan that returns the first row of the type, or null when no row has it.
  const auto row = std::ranges::find(kRows, diagramType, &TKindRow::Type);
  return row == kRows.end() ? nullptr : &*row;
}

const TKindRow* FindKindOfClass(std::string_view className) {
  // Names are compared by content. For example, "TCondensor" finds the condenser row even though
  // the diagram type is spelled differently.
  const auto row = std::ranges::find(kRows, className, &TKindRow::ClassName);
  return row == kRows.end() ? nullptr : &*row;
}

const TKindRow* KindOfTool(int tool) {
  // An index out of range and an unclaimed slot both give null.
  return tool >= 0 && tool < kToolCount ? kByTool[static_cast<std::size_t>(tool)] : nullptr;
}

namespace {

// The row's flag; false for a type without a row.
bool RowSays(int diagramType, bool TKindRow::*flag) {
  // The flag is chosen through a pointer to a bool member, so the three predicates below share one
  // lookup.
  const TKindRow* row = FindKind(diagramType);
  return row && row->*flag;
}

}  // namespace

bool IsElectric(int diagramType) { return RowSays(diagramType, &TKindRow::Electric); }
bool IsGenerator(int diagramType) { return RowSays(diagramType, &TKindRow::Generator); }
bool IsDrawingOnly(int diagramType) { return RowSays(diagramType, &TKindRow::DrawingOnly); }

// True only for a known type whose row sets a furnace subtype other than kNoFurnace.
bool HasFurnaceSubtype(int diagramType) {
  const TKindRow* row = FindKind(diagramType);
  return row && row->FurnaceSubtype != kNoFurnace;
}

// Both the type and the subtype must match. For the heat-exchanger row (FurnaceSubtype 1), an
// apparatus of subtype 1 counts as a furnace and any other subtype does not.
bool IsFurnace(const TApparatus& apparatus) {
  const TKindRow* row = FindKind(apparatus.GetType());
  return row && row->FurnaceSubtype != kNoFurnace && apparatus.GetSubtype() == row->FurnaceSubtype;
}

// True for rows that carry a second engine type for the variant with energy, such as the heat
// exchanger and the junction rows.
bool FirstValueChoosesType(int diagramType) {
  const TKindRow* row = FindKind(diagramType);
  return row && row->EngineTypeWithEnergy != 0;
}

// Electric and drawing-only rows write no record, and an unknown type answers false.
bool WritesNoApparatusRecord(int diagramType) {
  const TKindRow* row = FindKind(diagramType);
  return row && (row->Electric || row->DrawingOnly);
}

const TKindRow* FindKindOfEngineType(int engineType) {
  // Engine type 0 is turned away first, so rows that hold 0 in either engine-type field are never
  // found by it.
  if (engineType == 0) return nullptr;
  // The first matching row wins. ty::kSinkSource is shared by the sink-source, heat-sink and
  // cycle-stack rows and finds the sink-source row; ty::kTurbine finds the small-turbine row
  // before the turbine row.
  const auto row = std::ranges::find_if(
      kRows, [&](const TKindRow& r) { return r.EngineType == engineType || r.EngineTypeWithEnergy == engineType; });
  return row == kRows.end() ? nullptr : &*row;
}

TCycleRole CycleRoleOf(int engineType) {
  // An engine type without a row gives None. kSinkSource resolves to the sink-source row and so
  // gives PlantEdge.
  const TKindRow* row = FindKindOfEngineType(engineType);
  return row ? row->CycleRole : TCycleRole::None;
}

bool HasTwoMedia(const TApparatus& apparatus) {
  const TKindRow* row = FindKind(apparatus.GetType());
  if (!row) return false;
  // Two always means two media. ByCellType, used by the fuel cell, decides by subtype: a subtype
  // at or above kFirstTwoMediaCellType has two media, and a lower subtype has one.
  switch (row->Media) {
    case TMedia::Two:
      return true;
    case TMedia::ByCellType:
      return apparatus.GetSubtype() >= kFirstTwoMediaCellType;
    case TMedia::One:
      break;
  }
  // Reached for One and for any value outside the listed cases.
  return false;
}

}  // namespace corvane::apparatus
