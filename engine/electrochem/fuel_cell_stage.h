// What the composition stages of the two fuel-cell models share: the
// cell's species, the cooling gas carried past the cell, the pre-reforming
// of the anode gas into the cell's equilibrium entry, and the utilisation
// per pass of a cell with a recycle loop.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shared/formats/apparatus.h"
#include "engine/base/item_table.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The data items of the fuel cell that the stages read and write.
namespace cell_items {
consteval std::int32_t slot(std::string_view name) { return item_slot(corvane::formats::kFuelCell, name); }
inline constexpr std::int32_t kPreact = slot("PREACT"), kTreact = slot("TREACT"), kUfl = slot("UFL"),
                              kUox = slot("UOX"), kIpufl = slot("IPUFL"), kIpuox = slot("IPUOX"),
                              kPfcell = slot("PFCELL"), kTfcell = slot("TFCELL"), kIccufl = slot("ICCUFL"),
                              kUflall = slot("UFLALL"), kTh2oos = slot("TH2OOS"), kRma1 = slot("RMA1"),
                              kRma2 = slot("RMA2"), kRmk = slot("RMK"), kOfrat = slot("OFRAT"),
                              kUflPass = slot("(UFL)"), kUoxPass = slot("(UOX)"), kUc = slot("(UC)"),
                              kEstmfl = slot("ESTMFL"), kEstmox = slot("ESTMOX"), kEstufl = slot("ESTUFL"),
                              kEstuox = slot("ESTUOX"), kXshift = slot("XSHIFT");
}  // namespace cell_items

// The mark of the anode's pipes at the cell.
inline constexpr std::int32_t kAnodeCode = 2;

// The species of the cell's reactions and of its reforming equilibrium, in
// this order; the first iteration adds those the component list lacks.
inline constexpr std::array<std::string_view, 12> kFuelCellSpecies = {"H2", "CH4", "H2S", "H2O",  "CO",  "CO2",
                                                                      "N2", "AR",  "HCL", "C(S)", "SO2", "O2"};

// Whether the stage was called for the cooling side of the cell at
// `position` (its inlet handed over is the cell's side-1 inlet). A gas
// mixture is then carried to the side-1 outlet unchanged, with its molar
// mass; any other medium is left alone.
bool carried_cooling_gas(std::int32_t position, const StageLists& s, Pipes pipes, ApparatusTable apps);

// The gas of pipe `inlet` at chemical equilibrium over the cell's species
// at T (degrees C) and p (bar), written into the cell's entry `entry` (from
// 1) of the equilibrium table. From the second main iteration on the
// search starts from the entry's previous gas and mole ratio. Returns the
// moles of equilibrium gas per mole of inlet gas, which the entry keeps.
double reform_into_entry(std::int32_t no, std::int32_t entry, std::int32_t inlet, double T, double p, Pipes pipes,
                         ReactingTables& reacting, RunCounts& counts, const IterationControl& run);

// The part of the gas leaving the cell that leaves the recycle loop,
// 1 - (m_in - m_v) / m_out, with m_in the flow into the cell, m_v the flow
// through the pipe outside the loop to which the overall utilisation
// refers, and m_out the flow out of the cell.
inline double loop_exit_share(double m_in, double m_v, double m_out) { return 1.0 - (m_in - m_v) / m_out; }

// The utilisation per pass of a cell whose overall utilisation refers to
// the reactant entering the loop: `share` is that reactant per mole of the
// reactant entering the cell.
inline double per_pass(double overall, double share, double exit_share) {
  return 1.0 - (1.0 - overall) * share / exit_share;
}

// A utilisation per pass checked against what it can be: outside 0 to 1,
// or above the overall one. The value used is the estimate when one is
// given, else the overall value when outside 0 to 1 (no utilisation can
// lie there), else the calculated one.
struct CheckedPerPass {
  enum class Finding { Plausible, OutsideUnit, AboveOverall } finding = Finding::Plausible;
  double used = 0.0;
};
CheckedPerPass checked_per_pass(double value, double overall, double estimate);

}  // namespace vorcalc
