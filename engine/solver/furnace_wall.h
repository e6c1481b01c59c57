// The wall temperature of radiation furnaces (type 12) in off-design
// runs: estimated in every main iteration from the furnace's side-1
// stream where &TERLIN did not give it.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// TERTAB: NMTERL &TERLIN records of four reals by columns (1 apparatus
// number, 3 wall temperature TP). A TP not given, or one estimated
// before, becomes the mean of the start temperature of the furnace's
// first side-1 outlet and the end temperature of its first side-1 inlet.
void WALLEST(std::span<const double> PIPT, std::int32_t NLIN, std::span<const std::int32_t> APSID1,
             std::int32_t NAPP, std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> APTYPE,
             std::span<const std::int32_t> APNUM, std::span<double> TERTAB, std::int32_t NMTERL);

// The same on the run's own control block and work array.
void WALLEST();

}  // namespace vorcalc
