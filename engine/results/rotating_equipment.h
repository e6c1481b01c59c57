// The listing table of the rotating equipment: isentropic and mechanical
// efficiencies of every turbine, pump and compressor, and the exhaust
// loss of a turbine.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// The apparatus types hold type codes (TYPE x 10 plus the sub-class),
// APNAMS NAPP names of 12 characters; a turbine keeps its exhaust loss as
// the enthalpy drop of its outlet, and of several outlets with a loss the
// one of the lowest start pressure counts. Starts a new page even when
// nothing follows.
void OUTROT(Pipes pipes, ApparatusTable apps, std::span<const char> APNAMS);

}  // namespace vorcalc
