// The energy equations that the readers of the data set append after those
// of the equation set-up (production functions, turbine-driven machines):
// each is one further column of EQMAT (WorkArea::equation_store()) over the
// NLIN pipes with its right-hand side in EQRHS, numbered on from NENEQ.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorcalc {

// Raises NENEQ for one more energy equation of a record of &`group` and
// returns its column of EQMAT; 0, with a counted error and NENEQ as it
// was, when the equation store has no room for it.
std::int32_t next_energy_column(std::string_view group);

// The right-hand side of the energy equation in column e.
double& energy_rhs(std::int32_t e);

}  // namespace vorcalc
