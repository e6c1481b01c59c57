// A row of the composition table as the cells' balances work on it: a
// vector over the components, read and written back.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/passkit/views.h"

namespace vorcalc {

// The mole fractions of composition row `row` (a pipe, or one of the work
// rows after the pipes), one per component.
std::vector<double> composition_row(Pipes pipes, std::int32_t row);

// Writes x as the composition of row `row`, with its molar mass.
void set_composition_row(Pipes pipes, std::int32_t row, std::span<const double> x);

}  // namespace vorcalc
