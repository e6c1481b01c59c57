// The extra mass-flow equation that a valve or a sink/source owns: a flow
// fixed absolutely (right-hand side) or as a ratio to a reference pipe
// (minus the ratio as that pipe's coefficient), by mass or by volume.
#pragma once

#include <cstdint>

#include "engine/passkit/views.h"

namespace vorcalc {

struct FlowEquation {
  std::int32_t row = 0;   // the equation, 1-based
  std::int32_t ref = 0;   // the reference pipe's position, 0 for none
  std::int32_t size = 0;  // the store's rows and columns: the pipes
};

// The equation `row` with reference pipe `ref`; both index the equation
// store, so a row or pipe outside it is reported (with the apparatus
// number) and counted, and false returned.
bool flow_equation_rows(std::int32_t no, std::int32_t ref, std::int32_t row, Pipes pipes, FlowEquation& eq);

// A mass flow, or its ratio to the reference pipe's flow.
void set_flow(const FlowEquation& eq, double value, const EquationStore& store);

// A volume flow at end `end` of `pipe` (its state there, or at normal
// conditions, 1.01325 bar and 0 degrees Celsius), or its ratio to the
// volume flow at the reference pipe's start. A specific volume that is
// not positive counts as 1.
void set_volume_flow(const FlowEquation& eq, double value, std::int32_t pipe, std::int32_t end, bool normal,
                     Pipes pipes, const EquationStore& store);

}  // namespace vorcalc
