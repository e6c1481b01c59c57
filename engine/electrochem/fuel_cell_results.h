// The fuel cell of the current model (TYPE 21): the names of its kinds and
// flow arrangements, and its table in the listing after convergence.
//
// Kind codes, as the &GEODAT check writes them: 1 "SOFC-ER", 2 "SOFC-IIR",
// 3 "SOFC-DIR", 4 "MCFC-ER", 5 "MCFC-IIR", 6 "MCFC-DIR", 7 "PAFC",
// 8 "SPFC", 9 "AFC", 10 "DCFC"; 0 when the record names no valid kind.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/gasmix/gasdata.h"
#include "platform/runtime/text.h"

namespace vorcalc {

using FuelCellKind = corvane::runtime::Text<8>;

inline constexpr std::int32_t kFuelCellKinds = 10;

// The kind name of `code`; blanks for a code outside 1..10, so that no
// kind rule ever matches a cell whose kind was refused.
FuelCellKind FCKNAM(std::int32_t code);

// The flow arrangement: 0 "CO-FLOW", 1 "COUNTER-FLOW", 2 "CROSS-FLOW";
// blanks for any other code.
corvane::runtime::Text<12> FLOWNM(std::int32_t code);

// The reforming of kind `code`: "INDIRECT INTERNAL" (2, 5), "DIRECT
// INTERNAL" (3, 6), "EXTERNAL" for every other code.
corvane::runtime::Text<17> FCREFN(std::int32_t code);

// What the table reads: the TYPE whose cells it lists, the apparatus arrays
// (NAPP rows: the type codes TYPE x 10 + subtype that post-processing
// holds, a fuel cell 210; the data items column by column), the &GEODAT
// tables (NUMGEO rows), the pipe connection table and pressures (NLIN
// rows, start and end), and the pipe compositions (NLIN + 7 rows, one
// column per component).
struct FuelCellTableData {
  std::int32_t type = 0;
  std::int32_t napp = 0, numgeo = 0, nlin = 0, ncomp = 0;
  std::span<const std::int32_t> aptype, apnum;
  std::span<const double> apdat;
  std::span<const std::int32_t> geono, geoint;
  std::span<const double> georea;
  std::span<const std::int32_t> pipcon;
  std::span<const double> pipp, pipcmp;
  std::span<const SpeciesName> compnm;
};

// The stack block of a cell's table, as format pieces: the heading lines,
// the stack voltage and current, the DC and the AC power (the last closes
// the format). The voltage and current rows appear for more than one
// cell, the DC power where it differs from the AC power; a block without
// the DC power but with the stack rows opens with two empty lines, every
// other with one.
struct StackRows {
  std::string_view stack, series, dc, ac;
};
void write_stack(const StackRows& rows, std::int32_t ncell, double voltage, double current, double dc, double ac);

// The block "DATA FOR FUEL CELLS" of every fuel cell, in input order: kind,
// reforming and flow, the cell and stack data, the utilisations and the
// safety factors against carbon deposition at the anode inlet and outlet.
void OUTFCEL(const FuelCellTableData& t);
// The same on the run's own arrays, of the cells of `type`: the type's
// result printer.
void OUTFCEL(std::int32_t type);

// The older model's table of its fuel cells (TYPE 21, subtype 0): the
// same blocks with its own kind texts, the cell area as given, the stack
// current CDENS ACELL / NCELL, and no utilisations on the user's basis,
// which that model never computes. No stage of a run calls it; the
// listing shows every fuel cell through OUTFCEL.
void FCRES1(const FuelCellTableData& t);

}  // namespace vorcalc
