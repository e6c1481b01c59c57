#include "engine/refmix/pseudo_critical.h"

#include <cmath>

#include "engine/refmix/csdmix.h"
#include "engine/refmix/state.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace {

constexpr int kSteps = 20;
constexpr double kStartTemperature = 300.0;  // K, in place of a start value <= 0
constexpr double kTolerance = 0.009999999776482582;  // K, 0.01 in single precision

}  // namespace

CritxSearch critx_search(const Composition& z, double& T) {
  if (T <= 0) T = kStartTemperature;
  CritxSearch s;
  double t1 = T, t2 = 0, d1 = 0;
  bool first = true;  // no estimate yet: the search still stands at t1
  for (s.steps = 1; s.steps <= kSteps; ++s.steps) {
    double& t = first ? t1 : t2;
    CSDMIX(0, t, z, s.a, s.b);
    if (s.b <= 0) {
      t /= 2.0;
      continue;
    }
    const double estimate = kCriticalTemperatureFactor * s.a / (RGAS * s.b);
    const double d = estimate - t;
    if (std::fabs(d) < kTolerance) {
      s.converged = true;
      T = t;
      return s;
    }
    if (first) {
      d1 = d;
      t2 = std::fmin(estimate, 1.5 * t1);
      first = false;
      continue;
    }
    // Two equal differences leave the secant without a slope: the
    // estimate itself is the next step then.
    const double next = d == d1 ? estimate : t2 - (t2 - t1) * d / (d - d1);
    t1 = t2;
    d1 = d;
    t2 = next;
  }
  s.steps = kSteps;
  corvane::runtime::write_fmt(kUnitMessages, "(1X,'*** CRITX DID NOT CONVERGE')");
  T = first ? t1 : t2;
  return s;
}

void CRITX(const Composition& X, double& T, double& PC, double& V3) {
  const SetupArea& setup = REFMIX.SETUP;
  if (setup.NC == 1) {
    T = setup.Tc1;
    PC = setup.Pc1;
    V3 = setup.Vc1;
    return;
  }
  const CritxSearch s = critx_search(X, T);
  PC = kCriticalPressureFactor * s.a / (s.b * s.b);
  V3 = kCriticalVolumeFactor * s.b;
}

}  // namespace vorcalc::refmix
