// Main processing: the optimiser runs first; unless it aborted, one final
// calculation follows with the optimisation switched off. The optimiser
// and the main iteration's hooks that are not built yet are defined in
// neighbours_pending.cpp, where they do nothing. The main iteration's
// hooks: prescribed_flow.h, user_calls.h, control_loops.h.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

void MAINPR(std::int32_t napp, std::span<std::int32_t> apnum, std::span<std::int32_t> aptype);
// The hook between post-processing and export.
void POSTHK();

// Optimisation (driver and objective): OPTDRV runs the optimiser over its
// N variables X; OBJFUN evaluates the objective F, one main calculation.
void OPTDRV(std::int32_t napp, std::span<std::int32_t> apnum, std::span<std::int32_t> aptype, std::int32_t& n,
            std::span<double> x);
void OBJFUN(std::int32_t& n, std::span<double> x, double& f);
// Reports one evaluation; `first` prints the header.
void OPTREP(bool first);


}  // namespace vorcalc
