#include "engine/gasmix/gmbrent.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/roots.h"

namespace vorcalc {

namespace {

bool same_sign(double u, double v) { return (u > 0.0 && v > 0.0) || (u < 0.0 && v < 0.0); }

void warn_iteration_limit() {
  corvane::runtime::write_fmt(kUnitMessages, "(/,A,/,A,/)",
                              " 5.02 Warning ---> Brent's method used in GasMix calculations",
                              "                   has reached maximum number of iterations.");
}

}  // namespace

double GMBRENT(MixtureFunction f, double p, double target, double& a, double& b, double tol,
               std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  const auto g = [&](double T) { return f(p, T, names, x, n) - target; };
  const double fa = g(a);
  if (std::abs(fa) < tol) return a;
  const double fb = g(b);
  if (std::abs(fb) < tol) return b;
  if (same_sign(fa, fb)) return 0.0;
  const auto at = [&](double T, double& fT) { return fT = g(T), true; };
  if (brent_search(at, a, fa, b, fb, tol) == BrentOutcome::Root) return b;
  warn_iteration_limit();
  return 0.0;
}

}  // namespace vorcalc
