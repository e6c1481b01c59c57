// What the pass routines of the apparatus share: the pipes of one side of
// an apparatus, its data items, the levels of a pipe end and the entry of a
// reacting apparatus.
#pragma once

#include <cstdint>

#include "engine/base/pipehelp.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// Whether pipe k has a fixed temperature, quality or enthalpy at end j.
bool fixed_state(Pipes pipes, std::int32_t k, std::int32_t j);

// The enthalpy rise from inlet pipe `in` to outlet pipe `out` that takes
// the energy flow `dele` (kW leaving the stream) out of the outlet flow
// `m`: by that flow alone in the first main iteration, then by the energy
// balance about the outlet's enthalpy when it is known, else the inlet's.
// The caller rules out a zero `m`, and a zero inlet flow where it divides.
double rise_from_energy(Pipes pipes, const IterationControl& run, std::int32_t in, std::int32_t out, double m,
                        double dele);

// The entry of apparatus number `no` in the table of the reacting
// apparatus (1-based), 0 when it has none.
std::int32_t reacting_entry(std::int32_t no, const ReactingTables& reacting, const RunCounts& counts);

// Compares the two known end pressures of pipe k with the rule of its
// pressure-loss code: warning 4.39 (written and counted) when they differ
// by 0.01 bar or more. The passes never call it, since they carry a pressure
// along a pipe only to an end still open; it checks a plant's pipes from
// outside.
void check_pipe_pressures(std::int32_t k, Pipes pipes);

}  // namespace vorcalc
