// A component's own liquid viscosity and conductivity correlations.
#include <cmath>

#include "engine/refmix/state.h"
#include "engine/refmix/transport.h"
#include "engine/base/marker.h"

namespace vorcalc::refmix {
namespace {

constexpr int kTmin = 5, kTmax = 6;
// Below its range the viscosity follows a fluidity line in T (the
// exponent and the slope 233 K of the extrapolation).
constexpr double kFluidityExponent = 0.2661, kFluiditySlope = 233;
constexpr double kNoCorrelation = 1e-6;

bool valid_slot(std::int32_t i) { return i >= 1 && i <= kMaxComponents; }

// A record without the correlation holds the not-given marker.
bool given(const std::array<double, 7>& a) {
  for (double v : a)
    if (!ISDEF(v)) return false;
  return true;
}

// 10^7 exp(A + B/T + C ln T + D T^E): Pa s as micropoise.
double viscosity_correlation(const std::array<double, 7>& a, double t) {
  return 1e7 * std::exp(a[0] + a[1] / t + a[2] * std::log(t) + a[3] * std::pow(t, a[4]));
}

}  // namespace

double ETALK(const std::int32_t& I, const double& T, std::int32_t& IFLAG) {
  IFLAG = 1;
  if (!valid_slot(I)) return 0;
  const auto& a = REFMIX.CMP.ETAK[I - 1];
  if (!given(a) || std::abs(a[0]) + std::abs(a[1]) + std::abs(a[2]) < kNoCorrelation) return 0;
  const double tmin = a[kTmin], tmax = a[kTmax];
  if (T < tmin) {
    const double eta_c = 1e-4 * viscosity_correlation(a, tmin);  // mPa s
    const double bracket = (T - tmin) / kFluiditySlope + std::pow(eta_c, -kFluidityExponent);
    // Far below the range the fluidity line has no real value.
    if (bracket <= 0) return 0;
    IFLAG = 0;
    return 1e4 * std::pow(bracket, -1 / kFluidityExponent);
  }
  IFLAG = T > tmax ? 2 : 0;
  return viscosity_correlation(a, T > tmax ? tmax : T);
}

double LAMLK(const std::int32_t& I, const double& T, std::int32_t& IFLAG) {
  IFLAG = 1;
  if (!valid_slot(I)) return 0;
  const auto& a = REFMIX.CMP.TCNK[I - 1];
  if (!given(a) || std::abs(a[0]) + std::abs(a[1]) < kNoCorrelation) return 0;
  const double tmax = a[kTmax];
  IFLAG = T > tmax ? 2 : 0;
  const double t = T > tmax ? tmax : T;
  return 1000 * (a[0] + t * (a[1] + t * (a[2] + t * (a[3] + t * a[4]))));
}

}  // namespace vorcalc::refmix
