#include "engine/base/guarded.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

namespace {

void warn_negative(const char* function) {
  corvane::runtime::write_list(kUnitMessages, " *** WARNING: ", function, " number ***");
}

}  // namespace

// ln 0 and log10 0 give minus infinity, which the warning announces.
double SAFLN(const double& x) {
  if (x <= 0.0) warn_negative("natural logarithm of a negative");
  return std::log(std::fabs(x));
}

double SAFLOG(const double& x) {
  if (x <= 0.0) warn_negative("10-logarithm of a negative");
  return std::log10(std::fabs(x));
}

double SAFSQR(const double& x) {
  if (x < 0.0) warn_negative("square root of a negative");
  return std::sqrt(std::fabs(x));
}

double SAFPOW(const double& x) {
  if (x > 225.0) {
    corvane::runtime::write_list(kUnitMessages, " *** WARNING: exponentiation to the power ", x, " ***");
    return 1.0;
  }
  return std::exp(x);
}

}  // namespace vorcalc
