// Main processing: the optimiser runs first; unless it aborted, one final
// calculation follows with the optimisation switched off. The optimiser
// (optimiser.h, quasi_newton.h) varies the &OPTI items; the main
// iteration's hooks: prescribed_flow.h, user_calls.h, control_loops.h.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

void MAINPR(std::int32_t napp, std::span<std::int32_t> apnum, std::span<std::int32_t> aptype);
// The hook between post-processing and export.
void POSTHK();

// Optimisation: OPTDRV reads &OPTI and, when the data set asks for it,
// runs the minimiser over its N scaled variables, printing the optimum;
// XOPT receives the scaled optimum (N 0: no optimisation). OBJFUN is one
// main calculation at X; while the optimisation is active F is the
// negated, rounded objective, and a calculation that counted errors sets
// ABORTF.
void OPTDRV(std::int32_t napp, std::span<std::int32_t> apnum, std::span<std::int32_t> aptype, std::int32_t& n,
            std::span<double> xopt);
void OBJFUN(std::int32_t& n, std::span<double> x, double& f);
// Reports one evaluation: X the scaled variables, F the rounded objective;
// `first` starts the listing's table of evaluations.
void OPTREP(std::span<const std::int32_t> APNUM, std::span<const std::int32_t> APTYPE, std::int32_t NAPP,
            bool first, std::int32_t n, std::span<const double> x, double f);


}  // namespace vorcalc
