// The quasi-Newton minimiser of the optimisation: it minimises a function
// of N variables from function values alone. Gradients come from
// differences (forward first, central once forward differences stop
// making progress); the Hessian approximation B is held as packed L D L'
// factors and updated after every successful step by two rank-one
// modifications, DFP or BFGS by Fletcher's switching rule. Each function
// value may be a whole calculation of a plant, so evaluations are counted
// and the search stops at a fixed maximum.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace vorcalc {

// One evaluation: f at x. Returning false ends the search at once (the
// caller's evaluation failed); the best point so far is kept.
using Objective = std::function<bool(std::span<const double> x, double& f)>;

// Outcomes in IFAIL.
inline constexpr std::int32_t kMinimumFound = 0;
inline constexpr std::int32_t kAccuracyNotReached = 130;
inline constexpr std::int32_t kEvaluationLimit = 131;

// Minimises funct from the start point x (n variables). The accuracy is
// 10 to the power -nround: a step whose largest relative component is
// below it counts as no change. At most maxfn evaluations start a trial
// (a gradient is never cut short, so up to 2n more may follow). Work
// areas: h of n(n+1)/2 (the packed factors), z of n, w of 3n. On return
// x holds the best point found and f its value. Every iteration writes
// its monitor line to the message file.
void QNMIN(const Objective& funct, std::int32_t n, std::int32_t nround, std::int32_t maxfn, std::span<double> x,
           std::span<double> h, std::span<double> z, double& f, std::span<double> w, std::int32_t& ifail);

// Replaces the packed factors of B in h (row i holds L(i,1..i-1), then
// D(i)) by those of B + sigma z z'. z is destroyed, w (n) is work. ir
// counts the positive pivots; a negative ir on entry lets a downdate drop
// the rank by one, which the following update restores. eps_u is used by
// a downdate that would lose positive definiteness.
void LDLUPD(std::span<double> h, std::int32_t n, std::span<double> z, double sigma, std::span<double> w,
            std::int32_t& ir, double eps_u);

}  // namespace vorcalc
