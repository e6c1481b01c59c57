// The guarded logarithm, square root and exponential of the library's
// equations. An argument outside the domain sets the status word to 1 and
// counts a refusal; the substitute value keeps the computation going, and
// the generic state routine marks every result that met a refusal (or came
// out as no number at all) as not given, never handing the substitute's
// consequences on as a property.
#pragma once

#include <cmath>

#include "frontend/waterlib/library.h"

namespace corvane::vapo {

// Refusals so far; a caller compares the count before and after a step.
extern unsigned refusals;

inline void refuse() {
  status_word = kStatusArithmetic;
  ++refusals;
}

struct VapoGuard {
  // ln 0 is the overflow value, negated; a negative argument gives 1.
  static double ln(double x) {
    if (x > 0.0) return std::log(x);
    refuse();
    return x == 0.0 ? -HUGE_VAL : 1.0;
  }
  static double sqrt(double x) {
    if (x >= 0.0) return std::sqrt(x);
    refuse();
    return 1.0;
  }
  // Evaluated in extended precision; from 11357 on (beyond even that) 0.
  static double exp(double x) {
    if (x < 11357.0) return static_cast<double>(std::exp(static_cast<long double>(x)));
    refuse();
    return 0.0;
  }
};

}  // namespace corvane::vapo
