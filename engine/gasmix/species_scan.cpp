/*
 * Removes the candidate species that hold an element no feed species brings, then packs the
 * elements still in play to the front of the list. Both matrices are stored by columns, one column
 * of nel rows per species, so element i of species j is at i + j * nel. The candidate pass runs
 * first, so removed candidates no longer keep their elements in play. SPSCAN fills the matrices
 * and the element list before it prunes.
 */
#include "engine/gasmix/species_scan.h"

#include <algorithm>
#include <cstddef>

namespace vorcalc {

namespace {

// A negative count from the caller acts as zero, so loops over it do nothing.
std::size_t count(std::int32_t n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// Whether row i of the nel x n matrix e holds a nonzero count.
bool row_has(std::span<const std::int32_t> e, std::size_t nel, std::size_t n, std::size_t i) {
  for (std::size_t j = 0; j < n; ++j) {
    if (e[i + j * nel] != 0) return true;
  }
  return false;
}

// Moves row `from` of the nel x n matrix e to row `to` and zeroes it.
void move_row(std::span<std::int32_t> e, std::size_t nel, std::size_t n, std::size_t from,
              std::size_t to) {
  for (std::size_t j = 0; j < n; ++j) {
    e[to + j * nel] = e[from + j * nel];
    e[from + j * nel] = 0;
  }
}

}  // namespace

void prune_species_elements(std::span<corvane::runtime::Text<8>> candidates, std::int32_t& ncand,
                            std::int32_t nfeed, std::span<corvane::runtime::Text<2>> symbols,
                            std::span<std::int32_t> E1, std::span<std::int32_t> E2,
                            std::span<const double> amounts, std::int32_t& nact,
                            std::int32_t NEL) {
  const std::size_t nel = count(NEL), nf = count(nfeed);
  std::size_t nc = count(ncand);

  // With no feed species, no row of E2 has a count, so every candidate that holds any element is
  // removed.
  for (std::size_t i = 0; i < nel; ++i) {
    if (row_has(E2, nel, nf, i)) continue;
    // From the back, so that the candidates still to be looked at keep
    // their places when one is removed.
    for (std::size_t j = nc; j-- > 0;) {
      if (E1[i + j * nel] == 0) continue;
      // Names and E1 columns after j move one place down; the last column they vacate is cleared
      // below.
      std::copy(candidates.begin() + static_cast<std::ptrdiff_t>(j + 1),
                candidates.begin() + static_cast<std::ptrdiff_t>(nc),
                candidates.begin() + static_cast<std::ptrdiff_t>(j));
      std::copy(E1.begin() + static_cast<std::ptrdiff_t>((j + 1) * nel),
                E1.begin() + static_cast<std::ptrdiff_t>(nc * nel),
                E1.begin() + static_cast<std::ptrdiff_t>(j * nel));
      --nc;
      candidates[nc] = corvane::runtime::Text<8>("XX");
      std::fill_n(E1.begin() + static_cast<std::ptrdiff_t>(nc * nel), nel, 0);
    }
  }
  ncand = static_cast<std::int32_t>(nc);

  // Any nonzero amount among the first nfeed counts, whichever feed species it belongs to.
  const bool fed = std::any_of(amounts.begin(), amounts.begin() + static_cast<std::ptrdiff_t>(nf),
                               [](double a) { return a != 0.0; });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < nel; ++i) {
    if (!row_has(E1, nel, nc, i) && !(fed && row_has(E2, nel, nf, i))) continue;
    // kept never exceeds i, so a row only moves forward onto a row already read; a dropped row
    // that nothing later lands on keeps its symbol and rows.
    if (kept != i) {
      symbols[kept] = symbols[i];
      symbols[i] = corvane::runtime::Text<2>("XX");
      // Only the nc remaining candidate columns move; the columns of removed candidates were
      // already zeroed.
      move_row(E1, nel, nc, i, kept);
      move_row(E2, nel, nf, i, kept);
    }
    ++kept;
  }
  nact = static_cast<std::int32_t>(kept);
}

void SPSCAN(std::span<SpeciesName> species, std::int32_t& nspec, std::span<const SpeciesName> components,
            std::int32_t ncomp, std::span<ElementSymbol, kMaxElements> elements, std::int32_t& nelem,
            std::span<std::int32_t> species_counts, std::span<std::int32_t> component_counts,
            std::span<const double> amounts, std::int32_t& m) {
  // The count matrices and the element list must be filled before pruning reads them; pruning then
  // covers all kMaxElements rows.
  ELMMAT(species, nspec, species_counts);
  ELMMAT(components, ncomp, component_counts);
  ELMDB(elements, nelem);
  prune_species_elements(species, nspec, ncomp, elements, species_counts, component_counts, amounts, m,
                         kMaxElements);
}

}  // namespace vorcalc
