/*
 * Finds species by name in the loaded GASDATA table and sums the molar masses of mixtures from it.
 * Every name lookup goes through padded_species_position. It keeps name-to-position pairs in a
 * fixed open-addressed table inside GASDATA, checks each kept position against the current name
 * list before using it, and otherwise falls back to a linear search. SPLIST and SPKNWN call GASRD
 * first; the other lookups use whatever table is loaded.
 */
#include "engine/gasmix/species.h"

#include <cstring>
#include <string>

#include "platform/runtime/text.h"

namespace vorcalc {

using corvane::runtime::assign_text;
using corvane::runtime::same_text;
using corvane::runtime::trimmed;

namespace {

// Scans from the first slot, so the first of several equal names wins; returns the 1-based
// position, or 0 when no name matches.
int search(std::string_view key) {
  for (int i = 0; i < GASDATA.NSPEC; ++i)
    if (same_text(GASDATA.SPNAME[static_cast<std::size_t>(i)].view(), key)) return i + 1;
  return 0;
}

}  // namespace

int species_position(std::string_view name) {
  const std::string_view key = trimmed(name);
  // No name of the table has more than eight characters.
  if (key.size() > SpeciesName::size()) return 0;
  return padded_species_position(SpeciesName(key));
}

int padded_species_position(const SpeciesName& padded) {
  std::uint64_t word = 0;
  // The first eight padded characters become one 64-bit key; the top kSlotBits bits of the key
  // times the constant pick the first slot to probe.
  std::memcpy(&word, padded.chars.data(), sizeof word);
  FoundPositions& found = GASDATA.found_positions;
  // The name's own slot, else the free one where it goes; none when full.
  std::size_t slot = (word * 0x9E3779B97F4A7C15ULL) >> (64 - FoundPositions::kSlotBits);
  std::size_t probes = 0;
  // Linear probing stops at an empty slot, at the slot holding this key, or after kSlots probes;
  // in that last case every slot holds another name and nothing is kept.
  while (found.positions[slot] != 0 && found.names[slot] != word && ++probes < FoundPositions::kSlots)
    slot = (slot + 1) % FoundPositions::kSlots;
  const bool kept = probes < FoundPositions::kSlots;
  const int position = kept ? found.positions[slot] : 0;
  // A kept position counts only when it is in range and the table's name there has the same
  // characters, so entries left from an earlier table are searched again.
  if (position != 0 && position <= GASDATA.NSPEC &&
      GASDATA.SPNAME[static_cast<std::size_t>(position - 1)].chars == padded.chars)
    return position;
  const int searched = search(padded.trim());
  // Only names that are found are kept; an absent name is searched again on every call.
  if (searched != 0 && kept) found.names[slot] = word, found.positions[slot] = searched;
  return searched;
}

void SPLIST(std::int32_t& count, std::span<char> names, std::size_t length) {
  GASRD();
  count = GASDATA.NSPEC;
  for (std::size_t i = 0; i < kMaxSpecies; ++i)
    assign_text(names.subspan(i * length, length), GASDATA.SPNAME[i].view());
}

bool SPKNWN(std::string_view name) {
  GASRD();
  return species_position(name) != 0;
}

void SPINDX(std::int32_t k, std::span<const SpeciesName> names, std::span<std::int32_t> index) {
  const std::size_t at = static_cast<std::size_t>(k - 1);
  if (const int position = species_position(names[at].view()); position != 0)
    index[at] = position;
}

double SPMM(std::string_view name) {
  const int position = species_position(name);
  return position == 0 ? 0.0 : GASDATA.molar_mass(position);
}

void MIXMM(std::int32_t pipe, std::span<const double> compositions,
           std::span<const std::int32_t> positions, std::int32_t nlin, std::int32_t ncomp,
           std::span<double> molar_masses) {
  // The matrix is by columns with nlin + 7 rows, so the fraction of component k for pipe p is at k
  // * rows + p - 1; with nlin = 3 and pipe 2, component k = 1 is at index 11.
  const std::size_t rows = static_cast<std::size_t>(nlin) + 7;
  const std::size_t row = static_cast<std::size_t>(pipe - 1);
  double sum = 0.0;
  // A negative ncomp counts as no components and leaves a molar mass of 0.
  for (std::size_t k = 0; k < static_cast<std::size_t>(ncomp < 0 ? 0 : ncomp); ++k) {
    const double fraction = compositions[k * rows + row];
    const std::int32_t position = positions[k];
    if (fraction > 0.0 && position >= 1 && position <= GASDATA.NSPEC)
      sum += fraction * GASDATA.molar_mass(position);
  }
  molar_masses[row] = sum;
}

double MOLMAS(std::int32_t n, std::span<const SpeciesName> names, std::span<const double> fractions) {
  double sum = 0.0;
  // An absent component (often one without a name) adds nothing: it is
  // not looked up.
  for (std::size_t i = 0; i < static_cast<std::size_t>(n < 0 ? 0 : n); ++i)
    if (fractions[i] != 0.0) sum += fractions[i] * SPMM(names[i].view());
  return sum;
}

}  // namespace vorcalc
