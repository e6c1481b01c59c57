// What the old fuel-cell model's routines share: the cell kinds, the
// positions of the reacting species in the component list, and the work
// rows of the composition table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "engine/gasmix/gasdata.h"

namespace vorcalc {

enum class CellKind : std::int32_t {
  Sofc = 1,
  SofcIir,
  SofcDir,
  Mcfc,
  McfcIir,
  McfcDir,
  PhosphoricAcid,
  SolidPolymer,
  Alkaline,
};

constexpr bool is_oxide_ion(CellKind k) { return k >= CellKind::Sofc && k <= CellKind::SofcDir; }
constexpr bool is_carbonate(CellKind k) { return k >= CellKind::Mcfc && k <= CellKind::McfcDir; }
constexpr bool is_low_temperature(CellKind k) { return k >= CellKind::PhosphoricAcid; }
constexpr bool is_indirect_internal(CellKind k) { return k == CellKind::SofcIir || k == CellKind::McfcIir; }
constexpr bool is_direct_internal(CellKind k) { return k == CellKind::SofcDir || k == CellKind::McfcDir; }

// The components the electrode reactions move (0 where the list lacks
// one; a name listed twice counts at its last place).
struct CellSpecies {
  std::int32_t O2 = 0, H2 = 0, CO = 0, H2O = 0, CO2 = 0, CH4 = 0, CS = 0;
};

inline CellSpecies cell_species(std::span<const SpeciesName> names, std::int32_t ncomp) {
  CellSpecies s;
  const std::pair<std::string_view, std::int32_t*> wanted[] = {{"O2", &s.O2},   {"H2", &s.H2},   {"CO", &s.CO},
                                                               {"H2O", &s.H2O}, {"CO2", &s.CO2}, {"CH4", &s.CH4},
                                                               {"C(S)", &s.CS}};
  for (std::int32_t c = 1; c <= ncomp; ++c)
    for (const auto& [name, position] : wanted)
      if (names[static_cast<std::size_t>(c - 1)] == name) *position = c;
  return s;
}

// Rows of the composition table ((NLIN + 7) x MAXCOM, by columns): a
// pipe's row, and the cell's four work rows after the pipes.
struct CellRows {
  std::span<double> table;
  std::int32_t nlin = 0, ncomp = 0;

  std::int32_t anode_inlet() const { return nlin + 1; }
  std::int32_t cathode_inlet() const { return nlin + 2; }
  std::int32_t local_anode() const { return nlin + 3; }
  std::int32_t local_cathode() const { return nlin + 4; }

  double& cell(std::int32_t row, std::int32_t c) const {
    return table[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(nlin + 7) +
                 static_cast<std::size_t>(row - 1)];
  }
  // A component the list lacks reads as 0 and is not written.
  double get(std::int32_t row, std::int32_t c) const { return c > 0 ? cell(row, c) : 0.0; }
  void set(std::int32_t row, std::int32_t c, double v) const {
    if (c > 0) cell(row, c) = v;
  }
  void copy(std::int32_t from, std::int32_t to) const {
    for (std::int32_t c = 1; c <= ncomp; ++c) cell(to, c) = cell(from, c);
  }
  // Divides the row by its sum and returns the sum.
  double normalise(std::int32_t row) const {
    double sum = 0.0;
    for (std::int32_t c = 1; c <= ncomp; ++c) sum += cell(row, c);
    for (std::int32_t c = 1; c <= ncomp; ++c) cell(row, c) /= sum;
    return sum;
  }
};

}  // namespace vorcalc
