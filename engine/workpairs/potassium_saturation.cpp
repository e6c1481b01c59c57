#include "engine/workpairs/potassium_saturation.h"

#include <algorithm>
#include <cmath>

#include "engine/workpairs/potassium_checks.h"

namespace vorcalc {

using namespace potassium;

// The vapour-pressure correlation gives atmospheres from the Rankine
// temperature.
double PSLKAL(const double& T) {
  TCHKAL(T, "PSLKAL  ");
  const double TR = rankine(T);
  return kBarPerAtmosphere * 1.3408e6 * std::exp(-18717.0 / TR) / std::pow(TR, f32(0.53299));
}

namespace {

// The pressure tolerance grows with the temperature, as the pressure does.
double pressure_tolerance(double T0) {
  if (T0 < 200.0) return 1e-9;
  if (T0 < 300.0) return 1e-8;
  if (T0 < 400.0) return 1e-7;
  if (T0 < 600.0) return 1e-6;
  return 1e-5;
}

}  // namespace

double TSLKAL(const double& p) {
  PCHKAL(p, "TSLKAL  ");
  const double T0 = f32(761.78143) * std::pow(p, f32(0.13142912));
  const double tolerance = pressure_tolerance(T0);
  // The start value is close enough between 400 and 900 degrees for a
  // narrow interval; outside it the root may lie beyond either end, which
  // the regula falsi then extrapolates to.
  const double half = T0 >= 400.0 && T0 <= 900.0 ? 11.0 : 30.0;
  const double Tlo = T0 - half, Thi = T0 + half;
  Bracket b{Tlo, PSLKAL(Tlo) - p, Thi, PSLKAL(Thi) - p};  // evaluated in this order
  for (int step = 0; step < kStepLimit; ++step) {
    // From an interval beside the root the secant can overshoot the range
    // (25 bar: 1309 degrees for a root at 1285); the step stops at its end,
    // where the correlation still holds, instead of failing a valid pressure.
    const double T = std::clamp(b.next(), kTemperatureMin, kTemperatureMax);
    const double f = PSLKAL(T) - p;
    if (std::abs(f) < tolerance) return T;
    b.take(T, f);
  }
  iteration_limit("TSLKAL");
}

}  // namespace vorcalc
