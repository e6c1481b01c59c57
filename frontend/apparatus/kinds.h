// The table of the front end's apparatus kinds: one row per diagram type
// with everything the rest of the front end knows of a kind (its class and
// how it is made, the engine TYPE it is written as, the dialog the scheme
// opens for it, its place on the palette, whether its symbol turns, its
// help topics and page, its media and whether it keeps a chemical
// equilibrium). The library registers the built rows, the
// palette, the dialogs and the data-set writer read them; no other place
// holds these facts. Adding a kind is: its row filled (kinds.cpp), its
// class, its dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "shared/formats/apparatus.h"

namespace corvane::gui {
class TResId;
class TWindow;
}  // namespace corvane::gui

namespace corvane::ovista {
class TCirraDoc;
}

namespace corvane::pstream {
struct ClassEntry;
struct TPoint;
}  // namespace corvane::pstream

namespace corvane::apparatus {

class TApparatus;
class TApparatusArray;
class TApparatusDialog;

// The front end's own type numbers of its kinds, as documents store them.
namespace DiagramType {
inline constexpr int Boiler = 1, Reheater = 2, SmallTurbine = 3, Turbine = 4, Condenser = 5, FlashedHeater = 6;
inline constexpr int HeatExchanger = 7, Deaerator = 8, Pump = 9, Node = 10, SinkSource = 11, HeatSink = 12;
inline constexpr int Combustor = 13, Valve = 14, Drum = 15, Reformer = 16, FuelCell = 17, MoistureSeparator = 18;
inline constexpr int Gasifier = 19, Scrubber = 20, Separator = 21, Reactor = 22, Saturator = 23, Compressor = 24;
inline constexpr int Generator = 25, Electromotor = 26, CycleStack = 27, GasTurbine = 28, BaseApp = 29;
inline constexpr int Block = 30, SankeyBox = 31;
}  // namespace DiagramType

// The apparatus palette's tools: indexes 0 to kToolCount - 1, one row each.
inline constexpr int kToolCount = 30;
inline constexpr int kNoTool = -1;

// An apparatus of the kind as the document places one: constructor,
// `init`, `SetupResults`.
using TKindFactory = TApparatus* (*)(ovista::TCirraDoc* parent, pstream::TPoint refPoint, int number);
// The kind's class as the persistent stream knows it, under the name given.
using TStreamClass = pstream::ClassEntry (*)(std::string name);
// The kind's input dialog on the template.
using TDialogFactory = std::unique_ptr<TApparatusDialog> (*)(gui::TWindow* parent, gui::TResId resId,
                                                             TApparatus* apparatus, TApparatusArray* array);

// The topic of the pages the chemical-equilibrium kinds share for their
// sets of non-reacting components; it has a help page of its own.
inline constexpr int kNonReactingHelpContext = 98;

// Help topics of the dialog's pages; 0 is none. Each topic but the shared
// one above opens the kind's own page in the help folder.
struct THelpContexts {
  int Normal = 0;
  int OffDesign = 0;
  int Geometry = 0;
  const char* Page = nullptr;
};

// Whether the engine gets a second medium number for the kind: never,
// always, or from the fuel cell's cell type kFirstTwoMediaCellType on.
enum class TMedia : std::uint8_t { One, Two, ByCellType };
inline constexpr int kFirstTwoMediaCellType = 6;

// What the kind is to the cycle its pipes form: a driven machine (a pump,
// a compressor) or the plant's edge (a sink or source, whose streams enter
// or leave the plant); the engine drops the mass equation of one of them
// to close a cycle.
enum class TCycleRole : std::uint8_t { None, DrivenMachine, PlantEdge };

// A kind without a furnace among its subtypes.
inline constexpr int kNoFurnace = -1;

struct TKindRow {
  int Type = 0;  // diagram type
  // The class the palette's tool makes; registered with the persistent
  // stream under this name.
  const char* ClassName = nullptr;
  // Both none while the kind is not built yet (or is built by a library
  // above this one, which registers it itself).
  TKindFactory Make = nullptr;
  TStreamClass StreamClass = nullptr;
  // formats::ApparatusType of the &APDATA record; 0 for a kind that writes
  // none of its own (electric machines, the gas turbine's components write
  // theirs).
  int EngineType = 0;
  // The TYPE instead when the first normal value asks for an energy
  // equation (node and heat exchanger); 0 for none.
  int EngineTypeWithEnergy = 0;
  // None: "ApparatusDlgSmall" for at most 12 normal slots, else
  // "ApparatusDlgBig".
  const char* DialogTemplate = nullptr;
  // None: the dialog comes with the kind from a library above, through
  // the scheme's kind dialog.
  TDialogFactory Dialog = nullptr;
  // That dialog offers the plant's pipes and the apparatus's inlets and
  // outlets (the valve's reference pipe and flows).
  bool DialogTakesPipes = false;
  bool FixedSymbol = false;  // the symbol never turns
  int Tool = kNoTool;        // index on the apparatus palette
  // The palette tool's hint where the kind's default name does not tell it
  // from another tool's (both turbines are named "Turbine").
  const char* ToolHint = nullptr;
  THelpContexts Help{};
  TMedia Media = TMedia::One;
  // Generators and electromotors: numbered from -1 down, no &APDATA.
  bool Electric = false;
  // The electric machine that gives power to the grid (the generator), as
  // against one that takes it (the electromotor): the results hold it
  // among the generators, the data set names it in its drive train.
  bool Generator = false;
  // Drawn only: the engine has no model of the kind, so it writes no
  // &APDATA and does not count among the plant's apparatus.
  bool DrawingOnly = false;
  // Keeps a chemical equilibrium between the engine's iterations, so it
  // takes a place of &CYCLE NUMCEC.
  bool ChemicalEquilibrium = false;
  // What the engine does with the kind's TYPE that the scheme and the data
  // set must know beforehand: its role in a cycle (the run checks, the
  // plant's border, its sources), and whether the engine keeps a turbine's
  // tables for it (counted in &CYCLE NTURB).
  TCycleRole CycleRole = TCycleRole::None;
  bool TurbineTables = false;
  // The key under which the records name the kind's subtype (FCTYPE,
  // COTYPE); none for a kind whose subtype they name otherwise or not.
  const char* SubtypeKey = nullptr;
  // The SUBTYP the kind writes under an engine TYPE it shares with
  // another kind (the heat sink's under the sink or source's); 0 for none.
  int EngineSubtype = 0;
  // The subtype whose model is a radiation furnace: its geometry goes to
  // &TERLIN, its off-design values from kFirstFurnaceItem on are its own,
  // and it takes the TYPE with the energy equation. kNoFurnace for none.
  int FurnaceSubtype = kNoFurnace;
  // The side whose pipes the apparatus may go without (the heat-exchange
  // side of the gasifier and the fuel cell); 0 for none.
  int OptionalSide = 0;

  bool Built() const { return Make != nullptr; }
};

// Every row, by diagram type.
std::span<const TKindRow> KindTable();
// The row of the diagram type; none for a type without one.
const TKindRow* FindKind(int diagramType);
// The row of the class of that name; none for a class without one (the
// older classes a document converts).
const TKindRow* FindKindOfClass(std::string_view className);
// The row of the apparatus palette's tool; none for an index without one.
const TKindRow* KindOfTool(int tool);
// A generator or an electromotor.
bool IsElectric(int diagramType);
// An electric machine that gives power: a generator.
bool IsGenerator(int diagramType);
// A kind with a furnace among its subtypes; the apparatus of that subtype.
bool HasFurnaceSubtype(int diagramType);
bool IsFurnace(const TApparatus& apparatus);
// Whether the engine reads the kind's first normal value into its TYPE
// (the energy equation of nodes and heat exchangers).
bool FirstValueChoosesType(int diagramType);
// A kind without a model in the engine: no result either.
bool IsDrawingOnly(int diagramType);
// A kind the engine never hears of: electric machines (their drive trains
// name them) and the kinds that are drawn only.
bool WritesNoApparatusRecord(int diagramType);
// Whether the engine gets a second medium number for the apparatus.
bool HasTwoMedia(const TApparatus& apparatus);
// The row of the first kind that writes engine TYPE `engineType`, with or
// without the energy equation; none for a TYPE no kind writes (0, the gas
// turbine's result).
const TKindRow* FindKindOfEngineType(int engineType);
// The role in a cycle of an apparatus of engine TYPE `engineType`.
TCycleRole CycleRoleOf(int engineType);

}  // namespace corvane::apparatus
