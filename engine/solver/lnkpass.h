// The pressure-temperature pass: sweeps over the apparatus, alternating
// their direction, and lets each apparatus's pass routine complete what it
// can of its pipes, until every apparatus is complete or no sweep makes
// progress; then takes pressures from saturation conditions where the data
// allow, and lists the pipe ends that stayed unknown (4.01).
#pragma once

#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// `visit` is the pass of one apparatus: the routine of its type, or what a
// test puts in its place.
void LNKPASS(PassData& d, PassRoutine visit = PASSAPP);

// The 4.01 report of the pipe ends that stayed unknown; one counted error
// per incomplete pipe.
void report_incomplete_pipes(Pipes pipes, ApparatusTable apps);

}  // namespace vorcalc
