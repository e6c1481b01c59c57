// The numbers the solver and the apparatus models exchange through the
// work array, by name: pass statuses, knowledge levels of pipe-end states,
// settling statuses of compositions and mass fractions, the columns of the
// connection table and the two ends of a pipe. The apparatus TYPE numbers
// are the shared ones of formats/apparatus.h.
#pragma once

#include <cstdint>

#include "shared/formats/apparatus.h"

namespace vorcalc {

// A pass routine's status cell (APSTAT): every apparatus starts a pass not
// visited; a routine lowers its status as it completes its pipes and sets
// it to kComplete when it has contributed all it can. The pass sums the
// statuses: a sweep that lowers the sum made progress.
inline constexpr std::int32_t kNotVisited = 99;   // before the routine's first visit
inline constexpr std::int32_t kVisited = 8;       // visited, pressures still open
inline constexpr std::int32_t kPressuresSet = 7;  // pressures set, states still open
inline constexpr std::int32_t kComplete = 0;

// The knowledge level of a pressure, enthalpy, temperature or quality at a
// pipe end (KNWP, KNWH, KNWT, KNWX): computed or fixed counts as known.
inline constexpr std::int32_t kLevelUnknown = 0, kLevelEstimated = 1, kLevelComputed = 2, kLevelFixed = 3;
constexpr bool known_level(std::int32_t level) { return level >= kLevelComputed; }

// The settling status of a pipe's composition (CMPSTA) or mass fraction
// (XISTA) in its pass.
inline constexpr std::int32_t kSettleUnknown = 0, kSettleCalculated = 2, kSettleGiven = 3, kSettleEstimate = 4,
                              kSettleOverEstimate = 5;

// The columns of the connection table PIPCON (NLIN x 4): the apparatus the
// pipe leaves and the one it enters, and the link codes at its start and
// its end.
inline constexpr std::int32_t kFromApparatus = 1, kToApparatus = 2, kStartCode = 3, kEndCode = 4;

// The ends of a pipe, the second index of the pipe-state tables.
inline constexpr std::int32_t kPipeStart = 1, kPipeEnd = 2;

// The highest TYPE number.
inline constexpr std::int32_t kLastType = corvane::formats::kLastApparatusType;

}  // namespace vorcalc
