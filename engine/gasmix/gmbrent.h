// The temperature of a gas mixture from its pressure and its enthalpy or
// entropy: a bracketing root finder of Brent's type on one of the mixture
// functions.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "engine/base/roots.h"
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

// Writes warning 5.02, the search's iteration limit.
void warn_mixture_search_limit();

// GMBRENT's search on any g(T), f(p, T) - target of a mixture function
// that takes its mixture in another form.
template <class G>
double temperature_search(G&& g, double& a, double& b, double tol) {
  const double fa = g(a);
  if (std::abs(fa) < tol) return a;
  const double fb = g(b);
  if (std::abs(fb) < tol) return b;
  if ((fa > 0.0 && fb > 0.0) || (fa < 0.0 && fb < 0.0)) return 0.0;
  const auto at = [&](double T, double& fT) { return fT = g(T), true; };
  if (brent_search(at, a, fa, b, fb, tol) == BrentOutcome::Root) return b;
  warn_mixture_search_limit();
  return 0.0;
}

}  // namespace vorcalc
