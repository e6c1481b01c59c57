#include "engine/gasmix/elements.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace vorcalc {

void ELMDB(std::span<ElementSymbol, kMaxElements> list, std::int32_t& count) {
  const ElementSymbol empty("X ");
  for (auto& symbol : list) symbol = empty;
  count = 0;
  for (int i = 0; i < GASDATA.NSPEC; ++i) {
    for (const ElementSymbol& symbol : GASDATA.SPELEM[static_cast<std::size_t>(i)]) {
      if (symbol.view() == "0 " || symbol.view() == "00") break;
      for (auto& slot : list) {
        if (slot.view() == symbol.view()) break;
        if (slot.view() == empty.view()) {
          slot = symbol;
          ++count;
          break;
        }
      }
    }
  }
}

void ELMMAT(std::span<const SpeciesName> names, std::int32_t n, std::span<std::int32_t> counts) {
  std::array<ElementSymbol, kMaxElements> list;
  std::int32_t elements = 0;
  ELMDB(list, elements);
  const auto columns = static_cast<std::size_t>(std::max(n, 0));
  std::fill_n(counts.begin(), kMaxElements * columns, 0);
  // The names without their blanks, once: each is compared with every
  // species of the table.
  std::vector<std::string_view> wanted(columns);
  for (std::size_t j = 0; j < columns; ++j) wanted[j] = names[j].trim();
  for (int i = 0; i < GASDATA.NSPEC; ++i) {
    const auto species = static_cast<std::size_t>(i);
    const auto first = std::find(wanted.begin(), wanted.end(), GASDATA.SPNAME[species].trim());
    if (first == wanted.end()) continue;
    const auto j = static_cast<std::size_t>(first - wanted.begin());
    for (std::size_t e = 0; e < list.size(); ++e)
      for (std::size_t s = 0; s < 4; ++s)
        if (GASDATA.SPELEM[species][s].view() == list[e].view())
          counts[j * kMaxElements + e] = GASDATA.SPATOM[species][s];
  }
}

}  // namespace vorcalc
