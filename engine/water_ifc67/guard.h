// The guarded logarithm and square root of the equations: the engine's
// SAFLN and SAFSQR (warning on the message file, counted warning, absolute
// value), with the ordinary argument kept on the inline path. The engine
// leaves the exponential unguarded.
#pragma once

#include <cmath>

#include "engine/base/guarded.h"

namespace vorcalc::ifc67 {

struct EngineGuard {
  static double ln(double x) { return x > 0.0 ? std::log(x) : SAFLN(x); }
  static double sqrt(double x) { return x >= 0.0 ? std::sqrt(x) : SAFSQR(x); }
  static double exp(double x) { return std::exp(x); }
};

}  // namespace vorcalc::ifc67
