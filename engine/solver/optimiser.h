// The optimisation input &OPTI: up to ten apparatus data items that the
// optimiser varies so that the system efficiency (or the user's function
// FUNCOP) becomes largest. RDOPTI reads and completes the group, OPTCHK
// checks it; the driver OPTDRV, the objective OBJFUN and the report of one
// evaluation OPTREP are declared with main processing (mainpr.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/runtime/text.h"

namespace vorcalc {

struct OptiInput {
  static constexpr std::int32_t kMaxVar = 10, kCycles = 2;
  std::int32_t NVAR = 0;
  std::array<std::int32_t, kMaxVar> APNO{}, DATCOD{};
  std::array<double, kMaxVar> LOWBND{}, UPPBND{}, STVAL{};  // UPPBND, when given, scales its variable
  std::array<std::int32_t, kCycles> NROUND{};               // decimals of the objective per cycle
  std::int32_t NFUNCT = 0;                                  // 0: system efficiency; else FUNCOP
  std::int32_t NOPTCY = 0;                                  // cycles; 0: no &OPTI
  std::int32_t BNDTYP = 0;
  std::int32_t METHOD = 1;  // 2: the alternative report of the minimiser's outcome
  std::array<corvane::runtime::Text<8>, kMaxVar> DATVAR{};
};

// Reads &OPTI (NOPTCY 0 when the data set has none), completes it and
// turns each DATVAR into its data-item slot. Errors stop the run after
// the stop message; nothing is calculated then.
void RDOPTI(std::span<const std::int32_t> APNUM, std::int32_t NAPP, std::span<const std::int32_t> APTYPE,
            OptiInput& in);
// Checks and corrects the input; nerr counts the errors (each also counted
// engine-wide). Warnings correct NROUND and NOPTCY.
void OPTCHK(std::span<const std::int32_t> APNUM, std::int32_t NAPP, OptiInput& in, std::int32_t maxvar,
            std::int32_t& nerr);

}  // namespace vorcalc
