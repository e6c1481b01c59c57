#include "engine/refmix/csd_phase.h"

#include <cmath>
#include <limits>

#include "engine/refmix/csdmix.h"
#include "engine/refmix/refusal.h"
#include "engine/refmix/state.h"

namespace vorcalc::refmix {

namespace {

constexpr double kPairReference = 273.15;  // K, of the interaction parameters
// The liquid-side search starts here, in units of b/4 (about 3b).
constexpr double kLiquidStart = 12.02727222442627;
constexpr int kBisections = 19;
constexpr double kLargestVolume = 1000.0;  // m3/kmol

// (dp/dV)_T of the CSD equation.
double slope(double V, double A, double B, double RT) {
  const double d = B / 4.0;
  const double vd = V - d;
  const double V2 = V * V, d2 = d * d;
  const double repulsion =
      RT * (V2 * V2 + 4 * d * V2 * V + 4 * d2 * V2 - 4 * d2 * d * V + d2 * d2) / (vd * vd * vd * vd);
  return (A * (2 * V + B) / ((V + B) * (V + B)) - repulsion) / (V * V);
}

}  // namespace

double CSDFUG(const double& T, const Composition& X, const std::int32_t& I, const double& V,
              const double& A, const double& B, const Composition& AI, const Composition& BI,
              const PairTable& F0) {
  const int nc = component_count();
  if (I < 1 || I > nc) {
    refuse_slot("CSDFUG", I);
    return std::numeric_limits<double>::quiet_NaN();
  }
  const int i = I - 1;
  double sum = 0;
  for (int j = 0; j < nc; ++j) {
    const double aij = j == i ? AI[i]
                              : std::sqrt(AI[i] * AI[j]) *
                                    (1.0 - F0(I, j + 1) -
                                     REFMIX.SETUP.FIJ1(I, j + 1) * (T - kPairReference));
    sum += X[j] * aij;
  }
  const double w = 4 * V - B;
  const double hard_sphere = (BI[i] * 8 * V * (8 * V - B) / w + B * (16 * V - 3 * B)) / (w * w);
  const double attraction =
      (std::log((V + B) / V) * (2 * sum - A * BI[i] / B) + A * BI[i] / (V + B)) / (RGAS * T * B);
  return -std::log(V) + hard_sphere - attraction;
}

void CSDSPN(const double& T, const double& A, const double& B, double& VL, double& VV, double& PL,
            double& PV) {
  const double RT = RGAS * T;
  const double d = B / 4.0;
  const double liquid_start = kLiquidStart * d;

  // Liquid side: from about 3b towards b/4 while the equation is unstable.
  double v = liquid_start, previous = 0;
  for (int k = 0; k < ITMAX && slope(v, A, B, RT) > 0; ++k) {
    previous = v;
    v = (v + d) / 2.0;
  }
  double lower = v, upper = previous;
  for (int k = 0; k < kBisections; ++k) {
    const double mid = (lower + upper) / 2.0;
    (slope(mid, A, B, RT) < 0 ? lower : upper) = mid;
  }
  VL = (lower + upper) / 2.0;

  // Vapour side: from 2a/RT outwards while the equation is unstable.
  v = 2.0 * A / RT;
  previous = liquid_start;
  for (int k = 0; k < ITMAX && slope(v, A, B, RT) > 0; ++k) {
    previous = v;
    v *= 2.0;
  }
  lower = previous;
  upper = v;
  for (int k = 0; k < kBisections; ++k) {
    const double mid = std::fmin((lower + upper) / 2.0, kLargestVolume);
    (slope(mid, A, B, RT) < 0 ? upper : lower) = mid;
  }
  VV = std::fmin((lower + upper) / 2.0, kLargestVolume);

  PL = csd_pressure(T, VL, A, B);
  PV = csd_pressure(T, VV, A, B);
}

}  // namespace vorcalc::refmix
