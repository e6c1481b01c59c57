// The element list of the species database: element symbols in the order
// of their first appearance in the file (species in file order, slots 1 to
// 4 within a species). The oxygen balance and the heating values address
// elements by their position in this list.
#pragma once

#include <cstdint>
#include <span>

#include "engine/gasmix/gasdata.h"

namespace vorcalc {

inline constexpr int kMaxElements = 25;

// Fills `list` (25 symbols; empty slots "X ") and `count` from the loaded
// database. A species' slots end at the symbol "0" or "00"; a 26th distinct
// element is dropped.
void ELMDB(std::span<ElementSymbol, kMaxElements> list, std::int32_t& count);

// The element-count matrix of n named species over the element list:
// counts(e, j) (25 x n, element fastest) the atoms of element e in species
// j. A name the database lacks keeps a zero column; a name given twice is
// counted at its first place only.
void ELMMAT(std::span<const SpeciesName> names, std::int32_t n, std::span<std::int32_t> counts);

}  // namespace vorcalc
