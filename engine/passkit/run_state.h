// What one run keeps from its start to its end, and no longer: the values
// that routines carry from one call to the next within a run. They live
// here together, and the run driver resets them together before a run
// reads its data set, so that runs one after another in one process never
// see each other's values.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/text.h"
#include "shared/formats/result_codes.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The wall temperature of radiation furnaces: a given one was found
// (nothing more to do), an estimate has been made.
struct WallEstimate {
  bool done = false;
  bool estimated = false;
};

// The sought temperature of one condenser's heat-resistance iteration,
// the one before, and the function value there.
struct CondenserHistory {
  double T = 0.0, T_before = 0.0, g = 0.0;
};

// The lists of &USUBRT (their given numbers), read at the first main
// iteration of a run.
struct UserRoutineLists {
  bool read = false;
  std::vector<std::int32_t> apparatus, pipes, dummies;
};

// What a saturator carries from one main iteration to the next: the
// saturator (TYPE 28) the mass flow of the pipe its energy balance
// completed; the parallel-flow saturator (TYPE 25) whether its iteration
// ended with all the water evaporated, the gas-to-water flow ratio then,
// and the gas outlet's water fraction of the first main iteration.
struct SaturatorMemory {
  bool balanced = false;
  double balance_flow = 0.0;
  bool all_evaporated = false;
  double flow_ratio = 0.0, first_fraction = 0.0;
};

// What a fuel cell (current model) was given of the values its final pass
// writes back: POWER, (UOX) and RCELL, VCELL, CDENS, ACELL of its &GEODAT
// row (`geo`, from 1), kept from the first evaluation of a run.
struct FuelCellInputs {
  std::int32_t position = 0, geo = 0;
  double power = 0.0, uox = 0.0;
  std::array<double, 4> cell{};
};

// A compound apparatus: its number and name on the user's scheme, and the
// positions of the apparatus within its border (from 1).
struct CompoundApparatus {
  std::int32_t number = 0;
  corvane::runtime::Text<12> name;
  std::vector<std::int32_t> parts;
};

// The compound (index from 1 into `compounds`) whose parts hold apparatus
// position v, 0 for none.
std::int32_t compound_of(std::span<const CompoundApparatus> compounds, std::int32_t v);

// One row of the listing's exergy table as the listing books it, so that
// the export carries the engine's own figures: `section` 1 for an
// apparatus or compound, 2 for a pipe, 3 for a medium to or from the
// environment; the number, name ("PIPE" for a pipe) and TYPE (0 for a
// pipe); TOTAL, POWER/HEAT and LOSSES in kW; the loss's share and the two
// efficiencies in per cent; and the TOTAL of the "1)" row from the states.
// A value the listing prints as "-", or a "1)" row it does not print, is
// the not-given marker. `booking` says how a stream at the plant's border
// is booked (brought in, lost or delivered), so that a reader draws it so
// rather than guess it from the figures' signs.
struct ExergyRow {
  std::int32_t section = 0, number = 0;
  corvane::runtime::Text<12> name;
  std::int32_t type = 0;
  double total = 0.0, power = 0.0, loss = 0.0, share = 0.0;
  double efficiency1 = 0.0, efficiency2 = 0.0, balance = 0.0;
  corvane::formats::BorderBooking booking = corvane::formats::BorderBooking::None;
};

struct RunState {
  double grid_frequency = 50.0;             // Hz (FREQ of &CYCLE): turbine corrections 7 and 8
  bool energy_balance_headed = false;       // the energy balance's full header is written
  bool system_equations_printed = false;    // the first mass-flow system is printed
  WallEstimate WALLST;                      // radiation furnaces in off-design runs
  std::vector<CondenserHistory> condenser;  // by apparatus position, from 0
  corvane::runtime::Text<8> COKIND;         // the kind of the compressor passed last
  // The working sets of the two heat-exchanger end routines: an end whose
  // level is not above 1 keeps what an earlier call left.
  ExchangerEnds four_pipe_ends;       // HX4STA
  ExchangerEnds exchanger_equations;  // HEXEQS
  UserRoutineLists user_lists;        // RDUSUB
  std::vector<SaturatorMemory> saturators;  // by apparatus position, from 0
  std::vector<FuelCellInputs> fuel_cells;
  // The server's fluids estimated from their critical constants whose
  // approximation the run has named (the &MEDIUM reader): each once.
  std::vector<std::string> estimates_named;
  // The positions of the apparatus that the production functions (&PROFUN)
  // name: what a stream taken through one of them carries out of the plant
  // is the plant's product.
  std::vector<std::int32_t> producers;
  // The compound apparatus (&COMPND): one symbol of the user's scheme whose
  // parts the plant's apparatus are; the exergy tables book each as one.
  std::vector<CompoundApparatus> compounds;
  // The exergy table's booking for the export: the plant's exergy brought
  // in and lost (kW) and, by apparatus position (from 0), the sinks that
  // take its product out; empty before the exergy stage ran.
  double exergy_input = 0.0, exergy_loss = 0.0;
  std::vector<bool> exergy_product;
  // The exergy table's rows for the export, in the listing's order; empty
  // before the table was worked out.
  std::vector<ExergyRow> exergy_rows;
};
extern RunState RUNST;

// Starts a run afresh: the run state above, the IFC-67 library's error
// count (its message and stop limits count per run), the species table
// (read again from the run's own species file when first needed), and the
// reference offsets that tie the water of gas mixtures and fuels to the
// species scale on the run's own formulation.
void reset_run_state();

}  // namespace vorcalc
