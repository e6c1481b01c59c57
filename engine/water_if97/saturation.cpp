#include "engine/water_if97/saturation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/marker.h"
#include "engine/water_if97/families.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"

namespace vorcalc {
namespace {

using if97::PhaseFn;

constexpr int kVolumeIterations = 100;

// One property of the wet state: f1(ps, T) and f2(ps, T) for the phases up
// to 623.15 K, f3(v, T) at the saturated volumes above.
double mixture(double x, double T, double tol, PhaseFn f1, PhaseFn f2, PhaseFn f3) {
  const double ps = PS4T(T);
  double liquid;
  double vapour;
  if (T <= C97T13()) {
    liquid = f1(ps, T);
    vapour = f2(ps, T);
  } else {
    const SaturatedVolumes v = saturated_volumes3(T, ps, tol);
    liquid = f3(v.liquid, T);
    vapour = f3(v.vapour, T);
  }
  return liquid + x * (vapour - liquid);
}

// cp or w of a saturated end state.
double saturated(double x, double T, double tol, PhaseFn f1, PhaseFn f2, PhaseFn f3) {
  const bool liquid = x <= 0.000001;
  if (!liquid && x < 0.999999) return UNDEF();
  if (T > C97T13()) return f3(V4TX(x, T, tol), T);
  const double ps = PS4T(T);
  return liquid ? f1(ps, T) : f2(ps, T);
}

// The isotherm of region 3 at one volume, from one pass over the
// equation: the residual P3VT - p, its slope in v, and dp/d(rho) over RT,
// negative inside the spinodals, where the isotherm is unstable.
struct IsothermPoint {
  double g;
  double slope;
  double stability;
};

IsothermPoint isotherm_point(double v, double T, double p) {
  const double d = DEL3(v);
  const if97::Sums f = PHI3D12(d, TAU3(T));
  const double stability = 2.0 * f.fx + d * f.fxx;
  const double rt = RGAS97() * T * 0.001;
  return {rt * d * f.fx / v - p, -rt * d * stability / (v * v), stability};
}

// A volume between the critical volume and `far` on one side of the
// isotherm's loop, with its residual P3VT - p and the slope there.
struct LoopPoint {
  double v;
  double g;
  double slope;
  bool inside;  // g has the sign of the loop: below p on the liquid side, above it on the vapour side
};

// Below the critical temperature an isotherm of region 3 has three roots at
// a pressure within its loop, and the saturated liquid and vapour are the
// outer two. A point between an outer root and the middle one brackets the
// outer root with the start volume of its side. The critical volume lies
// inside the spinodals; bisection towards the spinodal of the side (the
// loop's extremum there) reaches such a point wherever it exists. Where the
// pressure misses the loop on that side (within a few 1e-5 K of the
// critical temperature the saturation equation passes just above the
// vapour side of the loop) the search ends at the spinodal, the volume
// whose pressure comes closest, so that the phase stays continuous in T.
LoopPoint loop_point(double T, double p, double far, Side side, double tol) {
  const double sign = side == Side::kLiquid ? -1.0 : 1.0;
  double unstable = C97VC();
  double stable = far;
  double v = unstable;
  for (int k = 0; k < kVolumeIterations; ++k) {
    const IsothermPoint at = isotherm_point(v, T, p);
    if (sign * at.g > 0.0) return {v, at.g, at.slope, true};
    if (std::fabs(stable - unstable) <= tol * v) return {v, at.g, at.slope, false};
    if (at.stability < 0.0) {
      unstable = v;
    } else {
      stable = v;
    }
    v = 0.5 * (unstable + stable);
  }
  return {v, 0.0, 0.0, false};
}

// The root of P3VT(v, T) = p between `far` and the loop point `in`, which
// enclose exactly one: Newton steps on the slope of the isotherm from the
// loop point, a step that leaves the bracket or meets an unstable slope
// replaced by halving the bracket, until a step or the bracket is within
// tol of the volume. Near the critical point the isotherm is so flat that a
// pressure residual within tol p says nothing about the volume; the steps
// do.
double bracketed_volume(double T, double p, double far, LoopPoint in, double tol) {
  double near_end = in.v;  // the end with the sign of the loop
  double far_end = far;
  double v = in.v;
  double g = in.g;
  double slope = in.slope;
  for (int k = 0; k < kVolumeIterations; ++k) {
    double next = v - g / slope;
    const bool inside = std::min(near_end, far_end) < next && next < std::max(near_end, far_end);
    if (!(slope < 0.0) || !inside) next = 0.5 * (near_end + far_end);
    if (std::fabs(next - v) <= tol * next) return next;
    v = next;
    const IsothermPoint at = isotherm_point(v, T, p);
    if (at.g == 0.0) return v;
    if ((at.g < 0.0) == (in.g < 0.0)) {
      near_end = v;
    } else {
      far_end = v;
    }
    if (std::fabs(far_end - near_end) <= tol * v) return v;
    g = at.g;
    slope = at.slope;
  }
  return v;
}

}  // namespace

VolumeStarts liquid_starts3(double T) { return {C97VL0(), std::min(0.00006 * T - 0.03538, C97VC())}; }
VolumeStarts vapour_starts3(double T) { return {std::max(C97VC(), 0.14675 - 0.000222 * T), C97VV0()}; }

double outer_volume3(double T, double p, Side side, double tol) {
  const double far = side == Side::kLiquid ? C97VL0() : C97VV0();
  const LoopPoint in = loop_point(T, p, far, side, tol);
  return in.inside ? bracketed_volume(T, p, far, in, tol) : in.v;
}

SaturatedVolumes saturated_volumes3(double T, double ps, double tol) {
  return {outer_volume3(T, ps, Side::kLiquid, tol), outer_volume3(T, ps, Side::kVapour, tol)};
}

double H4TX(double x, double T, double tol) { return mixture(x, T, tol, H1PT, H2PT, H3VT); }
double S4TX(double x, double T, double tol) { return mixture(x, T, tol, S1PT, S2PT, S3VT); }
double U4TX(double x, double T, double tol) { return mixture(x, T, tol, U1PT, U2PT, U3VT); }
double V4TX(double x, double T, double tol) { return mixture(x, T, tol, V1PT, V2PT, if97::volume3); }
double CP4TX(double x, double T, double tol) { return saturated(x, T, tol, CP1PT, CP2PT, CP3VT); }
double W4TX(double x, double T, double tol) { return saturated(x, T, tol, W1PT, W2PT, W3VT); }

}  // namespace vorcalc
