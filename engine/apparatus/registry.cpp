// The apparatus-type table: one row per built TYPE, the only place that
// names every type's routines, which each model declares in its header. A
// new model adds its row and its header here.
#include <algorithm>
#include <array>

#include "engine/apparatus/boiler.h"
#include "engine/apparatus/combustor.h"
#include "engine/apparatus/compressor.h"
#include "engine/apparatus/condenser.h"
#include "engine/apparatus/deaerator.h"
#include "engine/apparatus/drum.h"
#include "engine/apparatus/flashed_heater.h"
#include "engine/apparatus/furnace.h"
#include "engine/apparatus/gasifier.h"
#include "engine/apparatus/heat_exchanger.h"
#include "engine/apparatus/moisture_separator.h"
#include "engine/apparatus/node.h"
#include "engine/apparatus/pf_saturator.h"
#include "engine/apparatus/pump.h"
#include "engine/apparatus/reactor.h"
#include "engine/apparatus/saturator.h"
#include "engine/apparatus/separator.h"
#include "engine/apparatus/sink.h"
#include "engine/apparatus/turbine.h"
#include "engine/apparatus/valve.h"
#include "engine/electrochem/fuel_cell_composition.h"
#include "engine/electrochem/fuel_cell_defaults.h"
#include "engine/electrochem/fuel_cell_old.h"
#include "engine/electrochem/fuel_cell_pass.h"
#include "engine/electrochem/fuel_cell_results.h"
#include "engine/electrochem/reformer.h"
#include "shared/formats/apparatus.h"
#include "engine/base/cyccom.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using Row = ApparatusTypeRow;
using AE = AutomaticEnergy;
using FE = FixedEquations;
using MF = MassFraction;
using EX = Exchange;
using PW = PressureWay;
using XR = ExergyRule;
using DP = DesignPoint;

// Returns its argument unchanged at compile time. Every entry of kRows goes through it, so each
// braced list of designated initializers is built as a Row before std::to_array copies it into the
// table.
constexpr Row reg(Row row) { return row; }

// DELE where the model has no place for it: the valve and the separator
// carry their streams' energy through, and a model whose balance with the
// outside is its energy equation (EEQCOD 1) or a balance in its pass
// (EEQCOD 2) has none with EEQCOD 0.
constexpr UnreadItem kDeleNeverRead[] = {{"DELE"}};
// The condenser and moisture-separator rows carry this entry. For them DELE counts as unread only
// under the WithoutEnergyBalance condition, so with an energy balance it stays an item the model
// reads.
constexpr UnreadItem kDeleOnlyWithEnergyBalance[] = {{"DELE", UnreadItem::When::WithoutEnergyBalance}};
// The gasifier's composition stage takes DELE into the reacting matter's
// enthalpy whenever it works TREACT out.
constexpr UnreadItem kDeleOnlyWithEnergyBalanceOrTreact[] = {
    {"DELE", UnreadItem::When::WithoutEnergyBalance, "TREACT"}};

// There is one row per TYPE except the fuel cell, which has two rows told apart by model, giving
// 25 rows in all. Fields a row leaves out take the member defaults of ApparatusTypeRow. Each
// defaults lambda adapts the one ApdataDefaults record to its own model's DEF routine, whose
// argument lists differ: only some take r.type, r.no or r.kind. Order matters only where two rows
// share a TYPE, since the search in apparatus_type returns the first match.
constexpr auto kRows = std::to_array<Row>({
    reg({.type = ty::kBoiler, .eeqcod = 0,
         .defaults = [](const ApdataDefaults& r) { DEFBOIL(r.type, r.items, r.eeqcod, r.name, r.no); },
         .pass = CALBOIL, .fraction = MF::FromInlet, .fired = true,
         .exchange = EX::Heat, .pressure = PW::Losses}),
    reg({.type = ty::kReheater, .eeqcod = 0,
         .defaults = [](const ApdataDefaults& r) { DEFBOIL(r.type, r.items, r.eeqcod, r.name, r.no); },
         .pass = CALBOIL, .fraction = MF::FromInlet, .fired = true,
         .exchange = EX::Heat, .pressure = PW::Losses}),
    reg({.type = ty::kTurbine, .eeqcod = 0,
         .defaults = [](const ApdataDefaults& r) { DEFTURB(r.items, r.eeqcod, r.name); },
         .pass = CALTURB, .fraction = MF::EveryOutlet, .shaft = Shaft::Gives,
         .exchange = EX::Shaft, .pressure = PW::Expands, .design = DP::Turbine,
         .stored_first = 1, .user_item = 7}),
    reg({.type = ty::kCondenser, .eeqcod = 1,
         .defaults = [](const ApdataDefaults& r) { DEFCOND(r.items, r.eeqcod, r.name, r.no); },
         .pass = CALCOND, .energy = AE::WhenCodeOne, .media = Media::Two, .fraction = MF::SideOneOrMixed,
         .profile = Profile::TwoSides, .exchanges_heat = true, .pressure = PW::Losses,
         .exergy = XR::HeatTransfer, .design = DP::Exchanger, .condenses_steam = true, .stored_first = 2, .geometry = GeometryData::CondenserTubes,
         .unread = kDeleOnlyWithEnergyBalance}),
    reg({.type = ty::kFlashedHeater, .eeqcod = 1,
         .defaults = [](const ApdataDefaults& r) { DEFFLHT(r.items, r.eeqcod, r.name); },
         .pass = CALFLHT, .energy = AE::Always, .media = Media::Two, .fraction = MF::SideOneOrMixed,
         .profile = Profile::TwoSides, .exchanges_heat = true, .pressure = PW::Losses,
         .exergy = XR::HeatTransfer, .design = DP::Exchanger, .condenses_steam = true, .stored_first = 3,
         .production_idle = true, .user_sides_and_off_design = true}),
    reg({.type = ty::kHeatExchanger, .eeqcod = 2,
         .defaults = [](const ApdataDefaults& r) { DEFHEX(r.items, r.eeqcod, r.name); },
         .pass = CALHEX, .media = Media::Two, .fraction = MF::SideOneOrMixed,
         .profile = Profile::TwoSides, .exchanges_heat = true, .pressure = PW::Losses,
         .exergy = XR::HeatTransfer, .design = DP::Exchanger, .parallel_by_rpsm = true, .stored_first = 4,
         .production_idle = true, .user_sides_and_off_design = true}),
    reg({.type = ty::kDeaerator, .eeqcod = 0,
         .defaults = [](const ApdataDefaults& r) { DEFDEAE(r.items, r.eeqcod, r.name); },
         .pass = CALDEAE, .energy = AE::Always, .fraction = MF::Mixed, .profile = Profile::Mixing,
         .pressure = PW::Losses, .exergy = XR::Deaerator, .condenses_steam = true, .leaves_saturated = true,
         .production_idle = true}),
    reg({.type = ty::kPump, .eeqcod = 0,
         .defaults = [](const ApdataDefaults& r) { DEFPUMP(r.items, r.eeqcod, r.name); },
         .pass = CALPUMP, .fraction = MF::FromInlet, .shaft = Shaft::Takes,
         .exchange = EX::Shaft, .pressure = PW::Compresses, .user_item = 3}),
    reg({.type = ty::kNode, .eeqcod = 2,
         .defaults = [](const ApdataDefaults& r) { DEFNODE(r.items, r.eeqcod, r.name); },
         .pass = CALNODE, .fraction = MF::Mixed, .profile = Profile::Mixing, .pressure = PW::Losses,
         .junction = true, .first_flows_given = true, .production_idle = true,
         .unbalanced_warning = " balance for node (EEQCOD=2)"}),
    reg({.type = ty::kSinkSource, .eeqcod = 0,
         .defaults = [](const ApdataDefaults& r) { DEFSINK(r.items, r.eeqcod, r.name, r.no); },
         .pass = CALSINK, .fraction = MF::FromInlet, .profile = Profile::SinkSource,
         .exchange = EX::PlantEdge}),
    reg({.type = ty::kNodeWithEnergy, .eeqcod = 1,
         .defaults = [](const ApdataDefaults& r) { DEFNODEE(r.items, r.eeqcod, r.name); },
         .pass = CALNODEE, .energy = AE::Always, .fraction = MF::Mixed, .profile = Profile::Mixing,
         .pressure = PW::Losses, .junction = true, .production_idle = true,
         .unbalanced_warning = " balance for node (EEQCOD=1)", .balance_net_of_dele = true}),
    reg({.type = ty::kHeatExchangerWithEnergy, .eeqcod = 1,
         .defaults = [](const ApdataDefaults& r) { DEFHEXE(r.items, r.eeqcod, r.name); },
         .pass = CALHEXE, .media = Media::Two, .fraction = MF::SideOneOrMixed,
         .profile = Profile::TwoSides, .exchanges_heat = true, .pressure = PW::Losses,
         .exergy = XR::HeatTransfer, .design = DP::Exchanger, .parallel_by_rpsm = true, .radiation_furnace = true, .stored_first = 5, .needs_production_function = true, .user_sides_and_off_design = true}),
    reg({.type = ty::kCombustor, .eeqcod = 2,
         .defaults = [](const ApdataDefaults& r) { DEFCOMB(r.items, r.eeqcod, r.name); },
         .pass = CALCOMB, .composition = CMCOMB, .fixed = FE::Combustor, .reacting = true,
         .exchange = EX::Heat, .pressure = PW::Losses, .exergy = XR::Combustor, .medium = MediumChange::Burns}),
    reg({.type = ty::kValve, .eeqcod = 2,
         .defaults = [](const ApdataDefaults& r) { DEFVALV(r.items, r.eeqcod, r.name); },
         .pass = CALVALV, .fixed = FE::Valve, .fraction = MF::Mixed, .profile = Profile::Mixing,
         .pressure = PW::Throttles, .junction = true, .unbalanced_warning = " balance for valve ",
         .unread = kDeleNeverRead}),
    reg({.type = ty::kDrum, .eeqcod = 1,
         .defaults = [](const ApdataDefaults& r) { DEFDRUM(r.items, r.eeqcod, r.name); },
         .pass = CALDRUM, .energy = AE::Always, .fraction = MF::Drum, .pressure = PW::Losses, .exergy = XR::Drum,
         .leaves_saturated = true}),
    reg({.type = ty::kReformer, .eeqcod = kReformerEnergyCode,
         .defaults = [](const ApdataDefaults& r) { DEFREFO(r.items, r.eeqcod, r.name, r.no); },
         .pass = CALREFO, .composition = CMREFO, .stage_when = StageWhen::StartCodeFour,
         .energy = AE::WhenCodeOne, .fixed = FE::Reformer, .media = Media::Two, .reacting = true,
         .exchange = EX::Heat, .pressure = PW::Losses, .exergy = XR::Reformer, .user_sides_and_off_design = true}),
    reg({.type = ty::kMoistureSeparator, .eeqcod = 1,
         .defaults = [](const ApdataDefaults& r) { DEFMSEP(r.items, r.eeqcod, r.name); },
         .pass = CALMSEP, .composition = CMMSEP, .stage_when = StageWhen::InletNotSideOne,
         .energy = AE::WhenCodeOne, .fixed = FE::OneUnlessCgrati, .media = Media::Two,
         .fraction = MF::SideOneOnly, .profile = Profile::TwoSides, .exchanges_heat = true, .pressure = PW::Losses,
         .exergy = XR::HeatTransfer, .drains_side_2 = true, .stored_first = 6, .user_sides_and_off_design = true,
         .unread = kDeleOnlyWithEnergyBalance}),
    reg({.type = ty::kGasifier, .eeqcod = 1,
         .defaults = [](const ApdataDefaults& r) { DEFGASF(r.items, r.eeqcod, r.name, r.no); },
         .pass = CALGASF, .composition = CMGASF, .stage_when = StageWhen::StartCodeAboveFour,
         .energy = AE::WhenCodeOne, .fixed = FE::Gasifier, .media = Media::Two,
         .profile = Profile::TwoSides, .reacting = true,
         .exchange = EX::Heat, .pressure = PW::Losses, .exergy = XR::Gasifier, .user_sides_and_off_design = true,
         .medium = MediumChange::GasifiesSide2, .unread = kDeleOnlyWithEnergyBalanceOrTreact}),
    reg({.type = ty::kSeparator, .eeqcod = 2,
         .defaults = [](const ApdataDefaults& r) { DEFSEPA(r.items, r.eeqcod, r.name); },
         .pass = CALSEPA, .composition = CMSEPA, .fixed = FE::One,
         .pressure = PW::Losses, .entropy_judged = false, .medium = MediumChange::SeparatesGas,
         .unread = kDeleNeverRead}),
    reg({.type = ty::kReactor, .eeqcod = 1,
         .defaults = [](const ApdataDefaults& r) { DEFREAC(r.items, r.eeqcod, r.name); },
         .pass = CALREAC, .composition = CMREAC,
         .exchange = EX::Heat, .pressure = PW::Losses}),
    reg({.type = ty::kParallelFlowSaturator, .eeqcod = 2,
         .defaults = [](const ApdataDefaults& r) { DEFPFSAT(r.items, r.eeqcod, r.name); },
         .pass = CALPFSAT, .composition = CMPFSAT, .fixed = FE::One, .ready_on_any_inlet = true,
         .pressure = PW::Losses}),
    reg({.type = ty::kSaturator, .eeqcod = 2,
         .defaults = [](const ApdataDefaults& r) { DEFSATU(r.items, r.eeqcod, r.name); },
         .pass = CALSATU, .composition = CMSATU, .fixed = FE::One, .ready_on_any_inlet = true,
         .pressure = PW::Losses}),
    reg({.type = ty::kCompressor, .eeqcod = 0,
         .defaults = [](const ApdataDefaults& r) { DEFCOMP(r.items, r.kind, r.eeqcod, r.name, r.no); },
         .pass = CALCOMP, .fraction = MF::FromInlet, .shaft = Shaft::Takes,
         .exchange = EX::Shaft, .pressure = PW::Compresses, .design = DP::Compressor}),
    // The old fuel-cell model.
    reg({.type = ty::kFuelCell, .eeqcod = 2,
         .defaults = [](const ApdataDefaults& r) { DEFFCEL(r.items, r.kind, r.eeqcod, r.name); },
         .pass = CALFCEL, .composition = CMFCEL, .results = OUTFCEL, .energy = AE::WhenCodeOne,
         .fixed = FE::FuelCell, .media = Media::TwoWhenSixPipes, .reacting = true,
         .exchange = EX::PowerAndHeat, .pressure = PW::Losses, .name = ty::kOldFuelCellName,
         .geometry = GeometryData::FuelCell, .model = Row::Model::OldFuelCell}),
    // The current fuel-cell model.
    reg({.type = ty::kFuelCell, .eeqcod = 2,
         .defaults = [](const ApdataDefaults& r) { DEFFCEL2(r.items, r.kind, r.eeqcod, r.name, r.no); },
         .pass = CALFCEL2, .composition = CMFCEL2, .results = OUTFCEL, .energy = AE::WhenCodeOne,
         .fixed = FE::FuelCell, .media = Media::TwoWhenSixPipes, .reacting = true,
         .exchange = EX::PowerAndHeat, .pressure = PW::Losses, .geometry = GeometryData::FuelCell,
         .model = Row::Model::NewFuelCell}),
});

// The passes ask for a row at every visit: the rows of a single model are
// found by TYPE at once.
constexpr auto kByType = [] {
  // There is one slot per TYPE from 0 to kLastApparatusType, so a TYPE indexes it directly. Slot 0
  // and every TYPE without a Model::Any row stay null.
  std::array<const Row*, ty::kLastApparatusType + 1> index{};
  // Only rows for any model are indexed. Both fuel-cell rows name a model, so the kFuelCell slot
  // stays null and that TYPE is left to the search in apparatus_type, which consults NEWFCM at
  // each call. If two Any rows shared a TYPE, the later one would overwrite the earlier.
  for (const Row& r : kRows)
    if (r.model == Row::Model::Any) index[static_cast<std::size_t>(r.type)] = &r;
  return index;
}();

// Holds rows added by a ScopedApparatusTypes object for its lifetime and is empty otherwise. These
// rows are searched last, so one is reached only for a TYPE that neither kByType nor a matching
// kRows row answers.
std::span<const Row> extra_rows;

// Decides whether a row belongs to the fuel-cell model chosen by the global NEWFCM flag. The old
// model's row fits when NEWFCM is false and the current model's row when it is true; a Model::Any
// row always fits, through the break and the final return.
bool model_matches(const Row& row) {
  switch (row.model) {
    case Row::Model::OldFuelCell: return !NEWFCM;
    case Row::Model::NewFuelCell: return NEWFCM;
    case Row::Model::Any: break;
  }
  return true;
}

}  // namespace

// Returns the row for TYPE, or nullptr when none fits. A TYPE from 1 to kLastApparatusType with a
// Model::Any row is answered from kByType at once; anything else falls through to a linear search.
// Example: for kFuelCell with NEWFCM false, the kByType slot is null, and the search meets the old
// fuel-cell row first and returns it. With NEWFCM true, that row fails model_matches and the next
// one, the current model's, is returned.
const ApparatusTypeRow* apparatus_type(std::int32_t type) {
  // A TYPE of 0, a negative TYPE or one past kLastApparatusType skips the index and is only
  // searched for.
  if (type >= 1 && type <= ty::kLastApparatusType)
    if (const Row* row = kByType[static_cast<std::size_t>(type)]) return row;
  // A searched row must have the asked TYPE, belong to the chosen fuel-cell model and pass
  // complete. The same test serves both kRows and extra_rows.
  const auto matches = [&](const Row& r) { return r.type == type && model_matches(r) && complete(r); };
  // kRows is searched first, so a built row wins over an extra row of the same TYPE and model.
  if (const auto row = std::ranges::find_if(kRows, matches); row != kRows.end()) return &*row;
  const auto row = std::ranges::find_if(extra_rows, matches);
  // Gives nullptr when neither table has a fitting row, so callers must check the result.
  return row != extra_rows.end() ? &*row : nullptr;
}

// Installs the given rows as extra_rows. The span only views them, so the rows must outlive this
// object.
ScopedApparatusTypes::ScopedApparatusTypes(std::span<const ApparatusTypeRow> rows) { extra_rows = rows; }
// Empties extra_rows rather than restoring what was there before, so only one set of extra rows is
// in force at a time.
ScopedApparatusTypes::~ScopedApparatusTypes() { extra_rows = {}; }

}  // namespace vorcalc
