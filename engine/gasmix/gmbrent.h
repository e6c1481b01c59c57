// The temperature of a gas mixture from its pressure and its enthalpy or
// entropy: a bracketing root finder of Brent's type on one of the mixture
// functions.
#pragma once

#include <cstdint>
#include <span>

#include "engine/gasmix/gasdata.h"

namespace vorcalc {

// A mixture function of mixture.h: f(p, T, names, fractions, n).
using MixtureFunction = double (*)(double p, double T, std::span<const SpeciesName> names,
                                   std::span<const double> x, std::int32_t n);

// Solves f(p, T, ...) = target for T (degrees Celsius) in [a, b]. A bound
// where f is within tol of the target is returned at once; no sign change
// over the interval gives 0 silently; after 100 evaluations in the loop
// warning 5.02 is written and counted and the result is 0. a and b are
// left as the iteration left them.
double GMBRENT(MixtureFunction f, double p, double target, double& a, double& b, double tol,
               std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n);

}  // namespace vorcalc
