// The species database: loading and name lookups, molar masses of
// species and mixtures.
//
// Names compare as blank-padded texts (trailing blanks do not count), case
// significant, positions searched from 1 upwards, first match wins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/gasmix/gasdata.h"
#include "platform/runtime/text.h"

namespace vorcalc {

// Loads GASDATA from unit 4 once per run; later calls do nothing. A file
// that is missing, empty, malformed or ends inside a species is a run-time
// input error: message, counted error, immediate stop.
void GASRD();

// Loads the database when needed, returns NSPEC in `count` and copies all
// 100 name slots into `names` (100 texts of `length` characters, back to
// back), padded with blanks or cut.
void SPLIST(std::int32_t& count, std::span<char> names, std::size_t length);

// True when the name is one of the database's species; loads when needed.
bool SPKNWN(std::string_view name);

// Stores the position of names(k) (k from 1) into index(k); leaves it as it
// was when the name is absent. Does not load.
void SPINDX(std::int32_t k, std::span<const SpeciesName> names, std::span<std::int32_t> index);

// Position of a name, 0 when absent.
int species_position(std::string_view name);
// The same of a name in its eight blank-padded characters, as a list of
// components holds it: what the mixtures' properties look up at every
// question, with no trimming and padding first.
int padded_species_position(const SpeciesName& name);

// Molar mass of one species in kg/mol; 0 for a name the database lacks.
double SPMM(std::string_view name);

// Phase letter from the name: "S" for a trailing "(S)", "L" for "(L)",
// otherwise "G". Inline: a mixture asks for each component's phase at
// every question, and a name of the table's eight characters then costs a
// few comparisons.
inline char SPPHAS(std::string_view name) {
  const std::string_view t = corvane::runtime::trimmed(name);
  const std::size_t n = t.size();
  if (n < 3 || t[n - 3] != '(' || t[n - 1] != ')') return 'G';
  return t[n - 2] == 'S' || t[n - 2] == 'L' ? t[n - 2] : 'G';
}

// Molar mass of composition row `pipe` (from 1) of a matrix with nlin + 7
// rows and one column per component: the sum over the components with a
// positive fraction of fraction times the molar mass of the component's
// database position. A component without a valid position adds nothing.
void MIXMM(std::int32_t pipe, std::span<const double> compositions,
           std::span<const std::int32_t> positions, std::int32_t nlin, std::int32_t ncomp,
           std::span<double> molar_masses);

// Molar mass of a mixture given by names and fractions; every fraction
// counts, whatever its sign; names the database lacks add nothing.
double MOLMAS(std::int32_t n, std::span<const SpeciesName> names, std::span<const double> fractions);

}  // namespace vorcalc
