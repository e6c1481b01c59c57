// The apparatus-type registry: one row per TYPE with everything the engine
// knows about the type, so that adding a model means adding its row. The
// solver declares the row and reads it; the apparatus library fills the
// table (apparatus/registry.cpp), the only place that names the routines
// of every type. A type without a row is not built: a data set that uses it
// gets error 1.24 at input and never reaches the calculation.
//
// The default name of a type is the shared one of formats/apparatus.h (the
// front end shows the same names); the row holds everything else.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/runtime/text.h"
#include "shared/formats/apparatus.h"
#include "engine/medium/medium_codes.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// What the defaults routine of a type receives: the freshly read &APDATA
// record (50 items, energy-equation code, name, number, 8-character kind
// text), which it completes in place.
struct ApdataDefaults {
  std::int32_t type;
  std::span<double, 50> items;
  std::int32_t& eeqcod;
  corvane::runtime::Text<12>& name;
  std::int32_t no;
  corvane::runtime::Text<8>& kind;
};
using DefaultsRoutine = void (*)(const ApdataDefaults& record);

// The composition stage of a reacting or separating apparatus.
using CompositionStage = void (*)(std::int32_t position, StageLists& s, PassData& d);
// The type's own table in the listing after convergence, of the apparatus
// of the type it is handed (its row's).
using ResultPrinter = void (*)(std::int32_t type);

// Which automatic energy equation the type brings to the mass-flow system.
enum class AutomaticEnergy : std::uint8_t { None, Always, WhenCodeOne };

// Which fixed mass equations the type brings (the equation numbers stand in
// its items IMEQ and, for the combustor, IMEQ2), and with them the given
// values that fix them: the count of equations names those of the plant
// to remove or to give.
enum class FixedEquations : std::uint8_t {
  None,
  One,              // one equation, its number in IMEQ
  OneUnlessCgrati,  // one equation unless CGRATI is given
  Combustor,        // the air ratio (IMEQ2: EEQCOD 1, or LAMBDA with EEQCOD 2) and the fuel (IMEQ)
  Valve,            // the given mass or volume flow (RMASS, RVOL or RVOLN of one pipe)
  Reformer,         // the steam over the fuel (SFRATI)
  Gasifier,         // the reformer's, the oxidant over the fuel (OFRATI or ESTOFR) and the ash
  FuelCell,         // the fuel's and, with UOX, the oxidant's flow through the cell; POWER
};

// How many media the type joins: one, two, or two when all six of its
// connections are used (the fuel cell).
enum class Media : std::uint8_t { One, Two, TwoWhenSixPipes };

// When the composition stage runs instead of mixing by moles: always, for
// a pipe whose start code is 4 or above 4, or when the side's first inlet
// is not a side-1 pipe.
enum class StageWhen : std::uint8_t { Always, StartCodeFour, StartCodeAboveFour, InletNotSideOne };

// How the mass-fraction pass (working pairs) carries the fraction through
// the apparatus.
enum class MassFraction : std::uint8_t {
  NotCarried,          // no rule: reported as no match
  FromInlet,           // the pipe takes its first inlet's fraction
  EveryOutlet,         // every outlet takes the first inlet's fraction
  Mixed,               // the outlets take the mixture of the inlets
  SideOneOrMixed,      // side 1 from its inlet, side 2 mixed
  SideOneOnly,         // side 1 from its inlet, side 2 not carried
  Drum,                // the drum's own split of water and steam
};

// What the type's shaft does: a turbine gives power, a pump or a
// compressor takes it (a driven machine: a motor's or a drive train's).
enum class Shaft : std::uint8_t { None, Gives, Takes };

// How the type's heat-temperature profile (the Q,T diagram of the export)
// is drawn.
enum class Profile : std::uint8_t {
  None,        // no diagram
  Mixing,      // the inflows heated against those cooled to the one outlet
  TwoSides,    // side 1 against side 2, with terminal differences
  SinkSource,  // a stack against the environment, or one stream on both sides
};

// What crosses the type's boundary besides its pipes, as the end of a run
// judges its energy balance and the entropy it makes.
enum class Exchange : std::uint8_t {
  Closed,        // nothing but its DELE where given: what enters leaves
  Heat,          // heat from or to the outside: its DELE where given, else what its flows give up
  Shaft,         // power through its shaft, the way `shaft` says, and no heat
  PowerAndHeat,  // electric power and heat, both results of the type's own model
  PlantEdge,     // streams enter or leave the plant: judged as Heat where one passes through
};

// How the pressure goes from the type's inlets to its outlets.
enum class PressureWay : std::uint8_t {
  Free,        // where its own data put it
  Losses,      // it only falls, by the type's losses: a given loss (DELP...) is not negative
  Throttles,   // falls or stays from every inlet to every outlet; its losses as above
  Expands,     // falls from every inlet to every outlet
  Compresses,  // rises from every inlet to every outlet: a given POUT lies above PIN
};

// How the exergy efficiency of a type that is neither fired nor moves power
// is formed from its flows' exergies after the solve (a fired type's is its
// gain over the fuel's exergy, a power type's its power against its flows').
enum class ExergyRule : std::uint8_t {
  Transmitted,   // no efficiency of its own: only what leaves over what enters
  HeatTransfer,  // the gaining side's gain over the other side's loss
  Deaerator,     // the colder inflows' gain over what heats them
  Combustor,     // the physical exergy gained over the chemical exergy spent
  Drum,          // what the other streams gain over what the main stream gives up
  Reformer,      // side 2's chemical gain over what side 1 gives up physically
  Gasifier,      // the cold-gas and the product efficiency, both net of the heat carried out
};

// What an apparatus in design mode leaves for a later off-design run: a
// turbine's or a compressor's design data, or an exchanger's kA (&PARTLD).
enum class DesignPoint : std::uint8_t { None, Turbine, Compressor, Exchanger };

// What an apparatus's &GEOMET record describes: a condenser's tubes (its
// heat-transfer area) or a fuel cell's cells.
enum class GeometryData : std::uint8_t { None, CondenserTubes, FuelCell };

// An item of the type's catalogue entry that its model does not read:
// never, or not without an energy balance (EEQCOD 0, where neither an
// energy equation nor a balance in the pass takes the item), and then not
// while `read_without` is given: a value the model works out in its place
// takes the item (the gasifier's TREACT from a balance that holds DELE).
struct UnreadItem {
  enum class When : std::uint8_t { Always, WithoutEnergyBalance };
  std::string_view key;
  When when = When::Always;
  std::string_view read_without{};
};

// How the heat-temperature profile draws a side where one stream heated or
// cooled along the exchanged heat would draw it wrong.
struct ApparatusTypeRow {
  std::int32_t type = 0;
  std::int32_t eeqcod = 0;  // default energy-equation code
  DefaultsRoutine defaults = nullptr;
  PassRoutine pass = nullptr;
  CompositionStage composition = nullptr;
  StageWhen stage_when = StageWhen::Always;
  ResultPrinter results = nullptr;
  AutomaticEnergy energy = AutomaticEnergy::None;
  FixedEquations fixed = FixedEquations::None;
  Media media = Media::One;
  MassFraction fraction = MassFraction::NotCarried;
  Shaft shaft = Shaft::None;
  Profile profile = Profile::None;
  // Two sides exchanging heat across a wall: the type has terminal
  // temperature differences and a line in the heat-exchanging equipment.
  bool exchanges_heat = false;
  // Burns a fuel: the heat it takes in is its heat over its efficiency
  // ETHAB, the exergy it takes in its fuel's (EXFUEL times DELM).
  bool fired = false;
  bool reacting = false;             // keeps an equilibrium between main iterations
  bool ready_on_any_inlet = false;   // composition settles once one inlet is known
  Exchange exchange = Exchange::Closed;
  PressureWay pressure = PressureWay::Free;
  // The entropy its flows make is judged at the end of a run; not for a
  // model that takes out work the plant does not pay for (the ideal
  // separator parts a mixture into pure streams without any).
  bool entropy_judged = true;
  ExergyRule exergy = ExergyRule::Transmitted;
  DesignPoint design = DesignPoint::None;
  // What the passes and the models' shared code ask of a type beyond its
  // routines: said here once, so that code shared by several models reads
  // the row instead of telling types apart.
  // Steam condenses on its side 2 (the condenser's and the feed heaters'
  // shell, the deaerator's spray): the steam inlet counts at most at its
  // saturation temperature.
  bool condenses_steam = false;
  // Side 2 parts a condensate drain (link code 2) from the gas it cools.
  bool drains_side_2 = false;
  // Runs in parallel flow when its RPSM is negative: its terminal
  // differences pair the inlets and the outlets.
  bool parallel_by_rpsm = false;
  // A radiation furnace when a &TERLIN record names it, its side 2 the flue
  // gas; its &PARTLD then gives the radiation constant (CSTR) instead of kA.
  bool radiation_furnace = false;
  // Its outlets leave saturated (the drum's water and steam, the
  // deaerator's water): a working pair after it is a two-phase mixture.
  bool leaves_saturated = false;
  // A junction of streams (the nodes, the valve): it mixes its inflows and
  // parts the mixture among its outlets, so that an outlet given a quality
  // is saturated at its side-2 inlet's state.
  bool junction = false;
  // The first main iteration takes its pipes' mass flows from its items
  // RMASS(1) onwards when the first is given (the node's estimates).
  bool first_flows_given = false;
  // The model's own default name where it differs from the type's (the old
  // fuel-cell model's).
  std::string_view name{};
  // What input and the listings do with the type beyond the pass, so that
  // the readers and tables ask the row and not a list of TYPEs. Input moves
  // the types with a `stored_first` rank to the front in rank order (the
  // turbine tables index the first positions, the exchangers' tables those
  // after the turbines); 0 leaves the type where the data set puts it.
  std::uint8_t stored_first = 0;
  GeometryData geometry = GeometryData::None;
  // Every apparatus of the type is to be named in a &PROFUN record.
  bool needs_production_function = false;
  // It adds no power or heat that a &PROFUN record could ask of it: a
  // record that names only such apparatus gets error 1.53.
  bool production_idle = false;
  // The item a user routine (APSUB) is handed beside the pipes, and may
  // change: the turbine's ETHAI, the pump's DELP; 0 for none (exchangers
  // are handed their off-design data instead).
  std::int8_t user_item = 0;
  // Handed to a user routine with the pipes of its side 1, then side 2,
  // whatever its number of media, and its off-design triple as the extra
  // values (the exchangers and their kin).
  bool user_sides_and_off_design = false;
  // A junction whose energy balance should close: the end of a run warns
  // with this text where it does not, net of DELE where the model takes
  // one (the node with energy).
  std::string_view unbalanced_warning{};
  bool balance_net_of_dele = false;
  MediumChange medium = MediumChange::None;  // what it does to its streams' medium
  // The fuel cell has two models, chosen by the run's model switch (NEWFCM);
  // each brings its own row.
  enum class Model : std::uint8_t { Any, OldFuelCell, NewFuelCell } model = Model::Any;
  // Items its data may give that its model does not read: input names each
  // one given and drops it, so that no result is judged by it either.
  std::span<const UnreadItem> unread{};
};

// A row the run can use: its defaults and pass routines, and the
// composition stage of a reacting type.
constexpr bool complete(const ApparatusTypeRow& row) {
  return row.defaults != nullptr && row.pass != nullptr && (!row.reacting || row.composition != nullptr);
}

// Whether an apparatus of `row`'s type with energy-equation code `eeqcod`
// brings an automatic energy equation.
constexpr bool automatic_energy_equation(const ApparatusTypeRow* row, std::int32_t eeqcod) {
  if (row == nullptr) return false;
  return row->energy == AutomaticEnergy::Always || (row->energy == AutomaticEnergy::WhenCodeOne && eeqcod == 1);
}

// The complete row of `type` for the run's fuel-cell model; nullptr when
// the type is not built. Defined by the apparatus library with its table.
const ApparatusTypeRow* apparatus_type(std::int32_t type);

// The trait `field` of `type`'s row; its default for a type without a row.
template <typename T>
T trait_of(std::int32_t type, T ApparatusTypeRow::*field) {
  const ApparatusTypeRow* row = apparatus_type(type);
  return row != nullptr ? row->*field : ApparatusTypeRow{}.*field;
}
inline Shaft shaft_of(std::int32_t type) { return trait_of(type, &ApparatusTypeRow::shaft); }
inline Profile profile_of(std::int32_t type) { return trait_of(type, &ApparatusTypeRow::profile); }
inline bool is_heat_exchanging(std::int32_t type) { return trait_of(type, &ApparatusTypeRow::exchanges_heat); }
inline bool is_fired(std::int32_t type) { return trait_of(type, &ApparatusTypeRow::fired); }
inline PressureWay pressure_way_of(std::int32_t type) { return trait_of(type, &ApparatusTypeRow::pressure); }
inline Exchange exchange_of(std::int32_t type) { return trait_of(type, &ApparatusTypeRow::exchange); }
inline ExergyRule exergy_rule_of(std::int32_t type) { return trait_of(type, &ApparatusTypeRow::exergy); }
inline DesignPoint design_point_of(std::int32_t type) { return trait_of(type, &ApparatusTypeRow::design); }
inline GeometryData geometry_of(std::int32_t type) { return trait_of(type, &ApparatusTypeRow::geometry); }
inline bool is_radiation_furnace(std::int32_t type) { return trait_of(type, &ApparatusTypeRow::radiation_furnace); }
// Whether the model of `type` with energy-equation code `eeqcod` reads its
// data item `key`, `given(name)` telling which items its record gives.
inline bool model_reads(std::int32_t type, std::int32_t eeqcod, std::string_view key, const auto& given) {
  const ApparatusTypeRow* row = apparatus_type(type);
  if (row == nullptr) return true;
  return std::ranges::none_of(row->unread, [&](const UnreadItem& u) {
    return u.key == key && (u.when == UnreadItem::When::Always || eeqcod == 0) &&
           (u.read_without.empty() || given(u.read_without));
  });
}
// The plant's edge: sinks and sources, whose streams enter or leave it.
inline bool at_plant_edge(std::int32_t type) { return exchange_of(type) == Exchange::PlantEdge; }

// The types input stores first, in the order of their `stored_first` rank.
inline std::vector<std::int32_t> types_stored_first() {
  std::vector<std::int32_t> types;
  for (std::int32_t type = 1; type <= corvane::formats::kLastApparatusType; ++type)
    if (trait_of(type, &ApparatusTypeRow::stored_first) != 0) types.push_back(type);
  std::ranges::stable_sort(types, {}, [](std::int32_t type) { return trait_of(type, &ApparatusTypeRow::stored_first); });
  return types;
}

// What the type does with power: a machine's shaft gives or takes it, and a
// type that makes electric power and heat (the fuel cell) gives it without one.
constexpr Shaft power_role(const ApparatusTypeRow& row) {
  return row.exchange == Exchange::PowerAndHeat ? Shaft::Gives : row.shaft;
}
inline Shaft power_of(std::int32_t type) {
  const ApparatusTypeRow* row = apparatus_type(type);
  return row != nullptr ? power_role(*row) : Shaft::None;
}

// Adds rows of types this program does not build for the life of the
// object (one at a time), so that tests can drive the solver's rules for
// such types; the table's own rows come first.
class ScopedApparatusTypes {
 public:
  explicit ScopedApparatusTypes(std::span<const ApparatusTypeRow> rows);
  ~ScopedApparatusTypes();
  ScopedApparatusTypes(const ScopedApparatusTypes&) = delete;
  ScopedApparatusTypes& operator=(const ScopedApparatusTypes&) = delete;
};

// Error 1.24: the data set uses a type that is not built in this program
// (counted).
void report_unbuilt_type(std::int32_t no, std::int32_t type);

}  // namespace vorcalc
