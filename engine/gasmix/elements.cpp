#include "engine/gasmix/elements.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace vorcalc {

namespace {

// The list follows from the table's element slots alone, and the
// equilibria ask for it at every call: kept with a copy of the slots it
// came from, it is taken again while the table holds the same slots (one
// comparison of their bytes against a pass over every species' slots).
struct KeptList {
  std::int32_t species = -1;
  decltype(GasData::SPELEM) slots{};
  std::array<ElementSymbol, kMaxElements> list{};
  std::int32_t count = 0;

  bool holds() const {
    return species == GASDATA.NSPEC && std::memcmp(&slots, &GASDATA.SPELEM, sizeof slots) == 0;
  }
};
constinit KeptList kept_list;  // made when loaded: see GASDATA

// ELMMAT's matrices of the name lists asked lately. The equilibria ask for
// the same lists at every call, and each matrix is a pass over the whole
// table; a matrix follows from the list and the table's names, element
// slots and atom counts alone, so the matrices are kept with a copy of
// those and all forgotten when the table holds others.
struct KeptMatrices {
  struct Matrix {
    std::vector<SpeciesName> names;
    std::vector<std::int32_t> counts;
  };
  std::int32_t species = -1;
  decltype(GasData::SPNAME) names{};
  decltype(GasData::SPELEM) slots{};
  decltype(GasData::SPATOM) atoms{};
  std::array<Matrix, 8> matrices;
  std::size_t next = 0;

  bool holds_table() const {
    return species == GASDATA.NSPEC && std::memcmp(&names, &GASDATA.SPNAME, sizeof names) == 0 &&
           std::memcmp(&slots, &GASDATA.SPELEM, sizeof slots) == 0 &&
           std::memcmp(&atoms, &GASDATA.SPATOM, sizeof atoms) == 0;
  }
  void take_table() {
    species = GASDATA.NSPEC;
    names = GASDATA.SPNAME;
    slots = GASDATA.SPELEM;
    atoms = GASDATA.SPATOM;
    matrices = {};
    next = 0;
  }
  const Matrix* find(std::span<const SpeciesName> wanted) const {
    for (const Matrix& m : matrices)
      if (!m.counts.empty() && std::ranges::equal(m.names, wanted)) return &m;
    return nullptr;
  }
  void keep(std::span<const SpeciesName> wanted, std::span<const std::int32_t> counts) {
    matrices[next] = {{wanted.begin(), wanted.end()}, {counts.begin(), counts.end()}};
    next = (next + 1) % matrices.size();
  }
};
constinit KeptMatrices kept_matrices;

}  // namespace

// Symbols and names compare as their blank-padded characters, which texts
// of one length do inline.
void ELMDB(std::span<ElementSymbol, kMaxElements> list, std::int32_t& count) {
  if (kept_list.holds()) {
    std::copy(kept_list.list.begin(), kept_list.list.end(), list.begin());
    count = kept_list.count;
    return;
  }
  const ElementSymbol empty("X "), none("0 "), zeros("00");
  for (auto& symbol : list) symbol = empty;
  count = 0;
  for (int i = 0; i < GASDATA.NSPEC; ++i) {
    for (const ElementSymbol& symbol : GASDATA.SPELEM[static_cast<std::size_t>(i)]) {
      if (symbol == none || symbol == zeros) break;
      for (auto& slot : list) {
        if (slot == symbol) break;
        if (slot == empty) {
          slot = symbol;
          ++count;
          break;
        }
      }
    }
  }
  kept_list = {GASDATA.NSPEC, GASDATA.SPELEM, {}, count};
  std::copy(list.begin(), list.end(), kept_list.list.begin());
}

void ELMMAT(std::span<const SpeciesName> names, std::int32_t n, std::span<std::int32_t> counts) {
  const auto columns = static_cast<std::size_t>(std::max(n, 0));
  const auto wanted = names.first(columns);
  const auto matrix = counts.first(kMaxElements * columns);
  KeptMatrices& kept = kept_matrices;
  if (!kept.holds_table()) kept.take_table();
  if (const KeptMatrices::Matrix* m = kept.find(wanted)) {
    std::ranges::copy(m->counts, matrix.begin());
    return;
  }
  std::array<ElementSymbol, kMaxElements> list;
  std::int32_t elements = 0;
  ELMDB(list, elements);
  std::ranges::fill(matrix, 0);
  // Past its first `elements` symbols the list holds only the empty one,
  // which a slot's symbol matches only when it is that symbol itself: so
  // the search of the rest is skipped for any other. Of two slots with one
  // element, the later one's count stands.
  const ElementSymbol empty("X ");
  for (int i = 0; i < GASDATA.NSPEC; ++i) {
    const auto species = static_cast<std::size_t>(i);
    const auto first = std::find(wanted.begin(), wanted.end(), GASDATA.SPNAME[species]);
    if (first == wanted.end()) continue;
    const auto j = static_cast<std::size_t>(first - wanted.begin());
    for (std::size_t s = 0; s < 4; ++s) {
      const ElementSymbol& symbol = GASDATA.SPELEM[species][s];
      const std::size_t searched = symbol == empty ? list.size() : static_cast<std::size_t>(elements);
      for (std::size_t e = 0; e < searched; ++e)
        if (symbol == list[e]) counts[j * kMaxElements + e] = GASDATA.SPATOM[species][s];
    }
  }
  kept.keep(wanted, matrix);
}

}  // namespace vorcalc
