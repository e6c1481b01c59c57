// GASDATA: the species database, loaded once per run from the species
// file (unit 4, INFILE2) and read-only afterwards.
//
// A species' position is its place in the file, counted from 1; the
// arrays are indexed from 0, so position p lives at index p - 1. Slots
// above NSPEC stay empty (zero, blank names).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/runtime/text.h"

namespace vorcalc {

inline constexpr int kMaxSpecies = 100;
inline constexpr double kGasConstant = 8.3143;         // J/(mol K)
inline constexpr double kReferencePressure = 1.01325;  // bar, of the entropies
inline constexpr double kRangeSwitch = 1000.0;         // K, between the two sets

// Temperature ranges of COEF: range 1 above 1000 K, range 2 up to 1000 K.
inline constexpr int kRangeHigh = 0;
inline constexpr int kRangeLow = 1;

using SpeciesName = corvane::runtime::Text<8>;
using ElementSymbol = corvane::runtime::Text<2>;

// Positions found by name, kept by the name's eight blank-padded
// characters read as one word (open addressing; a free slot holds
// position 0). No more than the table's names are ever kept.
struct FoundPositions {
  static constexpr int kSlotBits = 8;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  std::array<std::uint64_t, kSlots> names{};
  std::array<std::int32_t, kSlots> positions{};
};

// A number for each content the table takes (see GasData::edition), never
// the same twice in a process.
std::uint64_t new_gas_table_edition();

struct GasData {
  // COEF(k, j, i): coefficient a_j of range k of species i, k fastest.
  std::array<std::array<std::array<double, 2>, 7>, kMaxSpecies> COEF{};
  // SPDAT(i, c), species fastest: 1 molar mass (kg/mol), 2 Lennard-Jones
  // sigma (angstrom), 3 epsilon/k (K); sigma or epsilon 0 = no transport data.
  std::array<std::array<double, kMaxSpecies>, 3> SPDAT{};
  std::array<SpeciesName, kMaxSpecies> SPNAME{};
  // Element slots 1 to 4 of each species; an empty slot holds "0" and 0.
  std::array<std::array<ElementSymbol, 4>, kMaxSpecies> SPELEM{};
  std::array<std::array<std::int32_t, 4>, kMaxSpecies> SPATOM{};
  std::int32_t NSPEC = 0;
  std::int32_t GASLOD = 0;  // logical, true = -1
  // Positions already found by name (species_position): a mixture's
  // property iterations ask for the same few names many thousand times,
  // each a search of the whole table by text. A position is taken from
  // here only while the table still holds that name there.
  FoundPositions found_positions;
  // Which content the table holds, so that what was computed from it can be
  // known current by one comparison instead of the table's bytes against a
  // copy. A table made afresh (GasData{}) comes with an edition of its own,
  // a copy carries its source's; whoever writes the table in place (the
  // loader, a test) takes a new one with changed().
  std::uint64_t edition = new_gas_table_edition();

  void changed() { edition = new_gas_table_edition(); }

  double molar_mass(int position) const { return SPDAT[0][position - 1]; }
  double sigma(int position) const { return SPDAT[1][position - 1]; }
  double epsilon(int position) const { return SPDAT[2][position - 1]; }
};

extern GasData GASDATA;

}  // namespace vorcalc
