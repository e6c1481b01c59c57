// The equation count: the system type of every cycle (&SYSTEM), one mass
// equation removed from each closed cycle, the fixed rows of the square
// mass-flow system, and the check that there are as many equations as
// pipes.
#pragma once

#include <cstdint>
#include <span>

#include "platform/runtime/text.h"
#include "engine/base/equation_columns.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

using CycleType = corvane::runtime::Text<8>;

// Reads &SYSTEM from the data set (unit 9); on success the first NCYCLE
// types go to `systyp`. Errors 1.300 to 1.303 are counted.
void RDSYST(std::int32_t NCYCLE, std::span<CycleType> systyp);

// What the equation set-up left for the count: the cycles, the counts of
// mass, fixed and energy equations, of absorbers and of sinks with a mass
// fraction, the equation store EQMAT, the media of
// each apparatus APMEDL (NAPP x 2) and its mass-equation column APENEQ.
struct EquationSetUp {
  std::int32_t NCYCLE = 1, NMASEQ = 0, NFIXEQ = 0, NENEQ = 0, NABSOR = 0, NSINKW = 0;
  const EquationColumns* EQMAT = nullptr;
  std::span<const std::int32_t> APMEDL, APENEQ;
};

// Fills CYCREM, the rows 1..NMROW of the store's EQBASE and EQBRHS (NLIN
// rows), and the equation numbers in the apparatus items; errors counted.
void EQCOUNT(const EquationSetUp& e, std::span<std::int32_t> CYCREM, std::int32_t& NMROW, ApparatusTable apps,
             EquationStore& equations, std::int32_t NLIN);

}  // namespace vorcalc
