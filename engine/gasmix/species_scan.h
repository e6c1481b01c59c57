// The species and element scan ahead of a chemical equilibrium: candidate
// species that hold an element no feed species brings are dropped, and the
// elements still in play are compacted to the front of the element list.
#pragma once

#include <cstdint>
#include <span>

#include "engine/gasmix/elements.h"
#include "platform/runtime/text.h"

namespace vorcalc {

// The scan on element-count matrices already filled: E1 (NEL x ncand,
// candidates) and E2 (NEL x nfeed, feed species), both stored by columns
// with leading dimension NEL, element rows in the order of `symbols` (NEL
// symbols).
// 1. For each element no feed species contains, every candidate containing
//    it is removed: later names and columns move up, the freed last name
//    becomes "XX" and the freed last column 0, ncand falls.
// 2. An element stays when a remaining candidate contains it, or when a
//    feed species contains it and some feed amount is nonzero; staying
//    elements move to positions 1..nact with their symbol and both rows,
//    leaving "XX" and zero rows behind.
void prune_species_elements(std::span<corvane::runtime::Text<8>> candidates, std::int32_t& ncand,
                            std::int32_t nfeed, std::span<corvane::runtime::Text<2>> symbols,
                            std::span<std::int32_t> E1, std::span<std::int32_t> E2,
                            std::span<const double> amounts, std::int32_t& nact,
                            std::int32_t NEL);

// The whole scan from the names: the element list of the database
// (`elements`, `nelem`), the element-count matrices of the candidate species
// (`species_counts`, 25 x nspec) and of the components (`component_counts`,
// 25 x ncomp), then the pruning above over the 25 element rows; m returns
// the number of elements still in play.
void SPSCAN(std::span<SpeciesName> species, std::int32_t& nspec, std::span<const SpeciesName> components,
            std::int32_t ncomp, std::span<ElementSymbol, kMaxElements> elements, std::int32_t& nelem,
            std::span<std::int32_t> species_counts, std::span<std::int32_t> component_counts,
            std::span<const double> amounts, std::int32_t& m);

}  // namespace vorcalc
