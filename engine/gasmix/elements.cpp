#include "engine/gasmix/elements.h"

#include <algorithm>
#include <array>
#include <cstring>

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
KeptList kept_list;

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
  std::array<ElementSymbol, kMaxElements> list;
  std::int32_t elements = 0;
  ELMDB(list, elements);
  const auto columns = static_cast<std::size_t>(std::max(n, 0));
  std::fill_n(counts.begin(), kMaxElements * columns, 0);
  const auto wanted = names.first(columns);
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
}

}  // namespace vorcalc
