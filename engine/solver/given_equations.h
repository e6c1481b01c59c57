// The given values behind the mass-flow equations, named for the person
// who gave them: when the count does not match the pipes, the message
// says which values of this plant to remove (too many equations) or which
// could be given (too few).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/equation_columns.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// What the count knows of the plant's equations beyond the apparatus data:
// the store EQMAT (a column of NLIN coefficients per equation), each
// apparatus's mass-equation column APENEQ (0 for a sink without one) and
// the number of explicit energy equations with the production functions
// among them (the rest are drive trains' surplus powers).
struct EquationSources {
  const EquationColumns* EQMAT = nullptr;
  std::span<const std::int32_t> APENEQ;
  std::int32_t NLIN = 0, explicit_energy = 0, production_functions = 0;
};

// One line a given value whose removal takes one equation away, in the
// order of the apparatus, then the production functions and drive trains.
std::vector<std::string> removable_values(ApparatusTable apps, const EquationSources& s);

// One line a value this plant does not give yet that would add one
// equation, in the order of the apparatus.
std::vector<std::string> values_to_give(ApparatusTable apps, const EquationSources& s);

}  // namespace vorcalc
