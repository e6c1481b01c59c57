#include "engine/gasmix/gmbrent.h"

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

void warn_mixture_search_limit() {
  corvane::runtime::write_fmt(kUnitMessages, "(/,A,/,A,/)",
                              " 5.02 Warning ---> Brent's method used in GasMix calculations",
                              "                   has reached maximum number of iterations.");
}

double GMBRENT(MixtureFunction f, double p, double target, double& a, double& b, double tol,
               std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  return temperature_search([&](double T) { return f(p, T, names, x, n) - target; }, a, b, tol);
}

}  // namespace vorcalc
