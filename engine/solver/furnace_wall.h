// The wall temperature of radiation furnaces (type 12) in off-design
// runs: estimated in every main iteration from the furnace's side-1
// stream where &TERLIN did not give it.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// TERTAB: NMTERL &TERLIN records of four reals by columns (1 apparatus
// number, 3 wall temperature TP). A TP not given, or one estimated
// before, becomes the mean of the start temperature of the furnace's
// first side-1 outlet and the end temperature of its first side-1 inlet.
void WALLEST(Pipes pipes, ApparatusTable apps, std::span<double> TERTAB, std::int32_t NMTERL);

// The same on the run's own control block and work array.
void WALLEST();

}  // namespace vorcalc
