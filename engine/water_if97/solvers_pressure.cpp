// The solvers given the pressure and one more property y (s, h, u or v).
// They share one frame: region 5 when y at 1073.15 K on the region 2
// equation is reached; below 16.5291643 MPa the saturation line splits
// regions 1, 4 and 2; above it region 1 up to 623.15 K, then region 2
// beyond the 2-3 boundary and region 3 (with region 4 inside the dome below
// the critical pressure) before it.
#include "engine/water_if97/solvers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/water_if97/backward1.h"
#include "engine/water_if97/backward2.h"
#include "engine/water_if97/boundaries.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/families.h"
#include "engine/water_if97/inverse3.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/roots.h"
#include "engine/water_if97/saturation.h"

namespace vorcalc {
namespace {

using if97::PhaseFn;

// A region 3 state of the isobar with its property y: a known end of the
// stretch searched.
struct End3 {
  double v;
  double T;
  double y;
};

// What a pressure-based solver adds to its property's equations.
struct Family {
  if97::Family eq;
  // T of region 1 from (p, y), up to t_high.
  double (*t1)(double p, double y, double t_high, double tol);
  // Where there is a backward equation: true with T when (p, y) is
  // certainly region 1 below t_high.
  bool (*below1)(double p, double y, double t_high, double tol, double& t);
  // T of region 2 from (p, y), searched up from t_low where it is searched.
  double (*t2)(double p, double y, double t_low, double tol);
  double t_liquid;  // upper end of the liquid-like region 3 search above the critical pressure
  // y of region 2 at 1073.15 K falls with the pressure: below its value at
  // 100 MPa (rounded down) no state is region 5, and the test needs no
  // evaluation.
  double y5_floor;
  Caloric3 caloric;  // the property of the region 3 Newton steps (v needs none)
};

// The region 3 ends that regions 1 and 2 give approximately: the state of
// the isobar at the 1-3 boundary and at the 2-3 boundary temperature.
End3 liquid_end13(const Family& f, double p) { return {V1PT(p, C97T13()), C97T13(), f.eq.y1(p, C97T13())}; }
// y23 is y2(p, t23), which the caller has evaluated to place the state.
End3 vapour_end23(double p, double t23, double y23) { return {V2PT(p, t23), t23, y23}; }

// y of region 3 at the critical point, the same for every call: evaluated
// once per property (the volume needs none).
double critical_y(const Family& f) {
  static const std::array<double, 3> y{H3VT(C97VC(), C97TC()), S3VT(C97VC(), C97TC()), U3VT(C97VC(), C97TC())};
  return y[static_cast<std::size_t>(f.caloric)];
}

double rootdx(PhaseFn f, double data, double target, double x1, double x2, double tol) {
  return ROOTDX(f, data, target, x1, x2, tol);
}

// Region 3 on one side of the saturation line or of the critical volume:
// T in [t1, t2] between the known ends lo and hi, the volume from starts on
// that side. Newton steps from the state interpolated in y between the ends
// find the state the nested search defines, to its tolerances; where they
// do not, the nested search runs.
void region3_side(const Family& f, double p, double y, const Box3& box, End3 lo, End3 hi, VolumeStarts starts,
                  double tol, double& a, double& b) {
  const double w = std::clamp((y - lo.y) / (hi.y - lo.y), 0.0, 1.0);
  a = lo.v + w * (hi.v - lo.v);
  b = lo.T + w * (hi.T - lo.T);
  if (newton3(f.caloric, p, y, box, tol, a, b)) return;
  double t1 = box.t1;
  double t2 = box.t2;
  ROOT2D(f.eq.y3, y, P3VT, p, starts.v1, starts.v2, t1, t2, tol);
  a = starts.v1;
  b = t1;
}

// The region 3 state of a given volume: T on the isobar, no nested search.
void volume3_side(double p, double v, double t1, double t2, double tol, double& a, double& b) {
  a = v;
  b = rootdx(P3VT, v, p, t1, t2, tol);
}

void solve(const Family& f, double p, double y, double tol, double& a, double& b, std::int32_t& region,
           const IsobarTop& top = {}) {
  a = 0.0;
  b = 0.0;
  region = 6;
  if (f.eq.volume && p < C97PMIN()) return;
  const bool top25 = top.known && p > C97P5MX();  // the top is y on the 1073.15 K isotherm
  if (y >= f.y5_floor && (top25 ? top.y : f.eq.y2(p, C97T25())) <= y) {
    region = 5;
    a = p;
    double t1 = C97T25();
    double t2 = C97T5MX();
    b = top.known && !top25 ? rootdx_known_end(f.eq.y5, p, y, t1, t2, top.y, tol) : rootdx(f.eq.y5, p, y, t1, t2, tol);
  } else if (C97PMIN() <= p && p <= C97PS623()) {
    const double ts = TS4P(p);
    if (double t = 0.0; f.below1 != nullptr && f.below1(p, y, ts, tol, t)) {
      region = 1;
      a = p;
      b = t;
      return;
    }
    const double yl = f.eq.y1(p, ts);
    if (y < yl) {
      region = 1;
      a = p;
      b = f.t1(p, y, ts, tol);
      return;
    }
    const double yv = f.eq.y2(p, ts);
    if (y > yv) {
      region = 2;
      a = p;
      b = f.t2(p, y, ts, tol);
    } else {
      region = 4;
      a = wet_quality(y, yl, yv);
      b = ts;
    }
  } else if (double t = 0.0; f.below1 != nullptr && f.below1(p, y, C97T13(), tol, t)) {
    region = 1;
    a = p;
    b = t;
  } else if (f.eq.y1(p, C97T13()) > y) {
    region = 1;
    a = p;
    b = f.t1(p, y, C97T13(), tol);
  } else if (C97PS623() < p && p <= C97PC()) {
    // The critical pressure itself is taken with the band below it.
    const double t23 = T23P(p);
    const double y23 = f.eq.y2(p, t23);
    if (y > y23) {
      region = 2;
      a = p;
      b = f.t2(p, y, t23, tol);
      return;
    }
    const double ts = TS4P(p);
    const SaturatedVolumes sat = saturated_volumes3(ts, p, tol);
    const double yl = f.eq.y3(sat.liquid, ts);
    const double yv = f.eq.y3(sat.vapour, ts);
    if (y < yl) {
      region = 3;
      if (f.eq.volume) return volume3_side(p, y, C97T13(), ts, tol, a, b);
      region3_side(f, p, y, {C97T13(), ts, Side3::kLiquid}, liquid_end13(f, p), {sat.liquid, ts, yl}, liquid_starts3(ts),
                   tol, a, b);
    } else if (y > yv) {
      region = 3;
      if (f.eq.volume) return volume3_side(p, y, ts, t23, tol, a, b);
      region3_side(f, p, y, {ts, t23, Side3::kVapour}, {sat.vapour, ts, yv}, vapour_end23(p, t23, y23),
                   vapour_starts3(ts), tol, a, b);
    } else {
      region = 4;
      a = wet_quality(y, yl, yv);
      b = ts;
    }
  } else if (C97PC() < p && p <= C97PMAX()) {
    const double t23 = T23P(p);
    const double y23 = f.eq.y2(p, t23);
    if (y >= y23) {
      region = 2;
      a = p;
      b = f.t2(p, y, t23, tol);
      return;
    }
    region = 3;
    if (f.eq.volume) return volume3_side(p, y, C97T13(), t23, tol, a, b);
    const End3 critical{C97VC(), C97TC(), critical_y(f)};
    if (y < critical.y) {
      // Compressed above the critical pressure, the liquid-like states keep
      // nearly the density of the 1-3 boundary: the steps start from it.
      const End3 liquid = liquid_end13(f, p);
      region3_side(f, p, y, {C97T13(), f.t_liquid, Side3::kEither}, liquid, {liquid.v, critical.T, critical.y},
                   {C97VL0(), C97VC()}, tol, a, b);
    } else {
      region3_side(f, p, y, {C97TC(), t23, Side3::kEither}, critical, vapour_end23(p, t23, y23), {C97VL0(), 0.0072},
                   tol, a, b);
    }
  }
}

// Region 1 from its backward equation, refined by Newton steps on the
// basic equation along the isobar until the residual meets the tolerance of
// the search (evaluated, or bounded by the step's length), which usually
// takes one step. Not met: the search on the basic equation over
// [273.15 K, t_high].
struct Steps1 {
  bool met;
  double t;
  double gap;  // a bound below y1(p, t_high) - y at the state met
};
using Slope1Of = Slope1 (Isobar1::*)(double) const;

// cp of region 1 is above 3.5 kJ/(kg K) everywhere: y1 rises at least at
// that rate (over T for s) from the state met up to t_high.
constexpr double kCp1Low = 3.5;

// Bounds on the curvature of y1 along an isobar in bands of 25 K from
// 273.15 K, about twice the largest |dcp/dT| [kJ/(kg K2)] over region 1 at
// 0 to 100 MPa; for s, d2s/dT2 = (dcp/dT)/T - cp/T2 with cp below 11.
// A Newton step of length dt lands within bound/2 dt2 of y (Taylor), so a
// step that short meets the tolerance without evaluating the state again:
// the step from the backward equation usually is.
constexpr std::array<double, 15> kCurvatureH{0.01,  0.004, 0.002, 0.003, 0.004, 0.006, 0.008, 0.011,
                                             0.016, 0.024, 0.04,  0.075, 0.18,  0.9,   0.9};
double curvature_h(double t) {
  const auto band = static_cast<std::size_t>(std::clamp((t - C97TMIN()) / 25.0, 0.0, 14.0));
  return kCurvatureH[band];
}
double curvature_s(double t) { return curvature_h(t) / C97TMIN() + 11.0 / (C97TMIN() * C97TMIN()); }
using Curvature1 = double (*)(double);

Steps1 newton1(Slope1Of of, Curvature1 curvature, double slope_low, double p, double y, double t, double t_high,
               double tol, double step_limit = std::numeric_limits<double>::infinity()) {
  constexpr int kSteps = 4;
  const double ftol = std::fabs(y * tol);
  const Isobar1 isobar(p);
  t = std::clamp(t, C97TMIN(), t_high);
  for (int k = 0; k < kSteps; ++k) {
    const Slope1 at = (isobar.*of)(t);
    const double d = at.y - y;
    if (ftol > std::fabs(d)) return {true, t, slope_low * (t_high - t) - ftol};
    const double step = d / at.dydt;
    if (std::fabs(step) > step_limit) return {false, t, 0.0};
    const double next = std::clamp(t - step, C97TMIN(), t_high);
    // Half the tolerance covers the rounding of the sums.
    if (next == t - step && std::max(curvature(t), curvature(next)) * step * step < ftol) {
      return {true, next, slope_low * (t_high - next) - ftol};
    }
    t = next;
  }
  return {false, t, 0.0};
}

double t1_ph(double p, double h, double t_high, double tol) {
  const Steps1 steps = newton1(&Isobar1::enthalpy, curvature_h, kCp1Low, p, h, T1PH(p, h), t_high, tol);
  return steps.met ? steps.t : rootdx(H1PT, p, h, C97TMIN(), t_high, tol);
}
double t1_ps(double p, double s, double t_high, double tol) {
  const Steps1 steps = newton1(&Isobar1::entropy, curvature_s, kCp1Low / t_high, p, s, T1PS(p, s), t_high, tol);
  return steps.met ? steps.t : rootdx(S1PT, p, s, C97TMIN(), t_high, tol);
}

// The same steps taken before the region is known: where they meet the
// tolerance clearly below t_high, y lies below y1(p, t_high), the state is
// region 1 and its boundary value need not be evaluated. The steps are
// those t1 takes, so the state is the one it finds. A state of another
// region costs little: the backward equation, valid in region 1 only, puts
// it at or above t_high or a step of more than its permitted error away.
constexpr double kBackwardStep = 0.1;  // [K]

bool below1(Slope1Of of, Curvature1 curvature, double slope_low, double p, double y, double t0, double t_high,
            double tol, double& t) {
  if (!(t0 < t_high)) return false;
  const Steps1 steps = newton1(of, curvature, slope_low, p, y, t0, t_high, tol, kBackwardStep);
  t = steps.t;
  return steps.met && steps.gap > 0.0;
}
bool below1_ph(double p, double h, double t_high, double tol, double& t) {
  return below1(&Isobar1::enthalpy, curvature_h, kCp1Low, p, h, T1PH(p, h), t_high, tol, t);
}
bool below1_ps(double p, double s, double t_high, double tol, double& t) {
  return below1(&Isobar1::entropy, curvature_s, kCp1Low / t_high, p, s, T1PS(p, s), t_high, tol, t);
}

// No backward equation: the search on the basic equation.
double t1_pu(double p, double u, double t_high, double tol) { return rootdx(U1PT, p, u, C97TMIN(), t_high, tol); }
double t1_pv(double p, double v, double t_high, double tol) { return rootdx(V1PT, p, v, C97TMIN(), t_high, tol); }

// Region 2 by the backward equations of its sub-regions.
double backward2_ps(double p, double s) {
  if (p <= 4.0) return T2APS(p, s);
  return s < 5.85 ? T2CPS(p, s) : T2BPS(p, s);
}
double backward2_ph(double p, double h) {
  if (p <= 4.0) return T2APH(p, h);
  if (p <= 6.0) return T2BPH(p, h);
  return h < H2BCP(p) ? T2CPH(p, h) : T2BPH(p, h);
}

// The backward estimate refined by one Newton step on the basic equation
// (dh/dT = cp, ds/dT = cp/T), which removes its permitted error of up to
// some 25 mK. A state given as superheated vapour stays one: T never falls
// below t_low, the saturation or the 2-3 boundary temperature, where
// evaluating the state again would give liquid.
double t2_ps(double p, double s, double t_low, double) {
  const double t = backward2_ps(p, s);
  return std::max(t_low, t + t * (s - S2PT(p, t)) / CP2PT(p, t));
}
double t2_ph(double p, double h, double t_low, double) {
  const double t = backward2_ph(p, h);
  return std::max(t_low, t + (h - H2PT(p, t)) / CP2PT(p, t));
}

// Region 2 by a search on its basic equation up to the region 5 boundary.
double t2_pu(double p, double u, double t_low, double tol) { return rootdx(U2PT, p, u, t_low, C97T25(), tol); }
double t2_pv(double p, double v, double t_low, double tol) { return rootdx(V2PT, p, v, t_low, C97T25(), tol); }

constexpr Family kEntropy{if97::kEntropy, t1_ps, below1_ps, t2_ps, 763.15, 6.04, Caloric3::kEntropy};
constexpr Family kEnthalpy{if97::kEnthalpy, t1_ph, below1_ph, t2_ph, 733.15, 3715.0, Caloric3::kEnthalpy};
constexpr Family kEnergy{if97::kEnergy, t1_pu, nullptr, t2_pu, 751.3, 3281.0, Caloric3::kEnergy};
constexpr Family kVolume{if97::kVolume, t1_pv, nullptr, t2_pv, 0.0, 0.0043, Caloric3::kEnthalpy};

}  // namespace

void ST97PS(double p, double s, double tol, double& a, double& b, std::int32_t& region) {
  solve(kEntropy, p, s, tol, a, b, region);
}
void ST97PH(double p, double h, double tol, double& a, double& b, std::int32_t& region) {
  solve(kEnthalpy, p, h, tol, a, b, region);
}
void ST97PU(double p, double u, double tol, double& a, double& b, std::int32_t& region) {
  solve(kEnergy, p, u, tol, a, b, region);
}
void ST97PV(double p, double v, double tol, double& a, double& b, std::int32_t& region) {
  solve(kVolume, p, v, tol, a, b, region);
}

void st97p_known_top(char property, double p, double y, double tol, const IsobarTop& top, double& a, double& b,
                     std::int32_t& region) {
  switch (property) {
    case 'v':
      return solve(kVolume, p, y, tol, a, b, region, top);
    case 'h':
      return solve(kEnthalpy, p, y, tol, a, b, region, top);
    case 's':
      return solve(kEntropy, p, y, tol, a, b, region, top);
    case 'u':
      return solve(kEnergy, p, y, tol, a, b, region, top);
    default:
      return;
  }
}

}  // namespace vorcalc
