// The solvers given the temperature and one more property y (p, s, h, u or
// v). Each band of T has its regions; the searched variable is the pressure
// in regions 1, 2 and 5 and the volume in region 3, and b is always T.
#include "engine/water_if97/solvers.h"

#include <cmath>

#include "engine/water_if97/boundaries.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/families.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/roots.h"
#include "engine/water_if97/saturation.h"
#include "engine/water_if97/volume3.h"

namespace vorcalc {
namespace {

using if97::Family;
using if97::PhaseFn;

double rootxd(PhaseFn f, double data, double target, double x1, double x2, double tol) {
  return ROOTXD(f, data, target, x1, x2, tol);
}

// The region 3 volume of (T, y) searched between v1 and v2.
double volume3(const Family& f, double T, double y, double v1, double v2, double tol) {
  return f.volume ? y : rootxd(f.y3, T, y, v1, v2, tol);
}

void solve(const Family& f, double T, double y, double tol, double& a, double& b, std::int32_t& region) {
  a = 0.0;
  b = T;
  region = 6;
  if (C97TMIN() <= T && T <= C97T13()) {
    const double ps = PS4T(T);
    const double yl = f.y1(ps, T);
    const double yv = f.y2(ps, T);
    if (y < yl) {
      region = 1;
      a = rootxd(f.y1, T, y, ps, C97PMAX(), tol);
    } else if (y > yv) {
      region = 2;
      a = rootxd(f.y2, T, y, C97PMIN(), ps, tol);
    } else {
      region = 4;
      a = wet_quality(y, yl, yv);
    }
  } else if (C97T13() < T && T <= C97TC()) {
    const double p23 = P23T(T);
    if (y >= f.y2(p23, T)) {
      region = 2;
      a = rootxd(f.y2, T, y, C97PMIN(), p23, tol);
      return;
    }
    const SaturatedVolumes sat = saturated_volumes3(T, PS4T(T), tol);
    const double yl = f.y3(sat.liquid, T);
    const double yv = f.y3(sat.vapour, T);
    if (y < yl) {
      region = 3;
      a = volume3(f, T, y, C97VL0(), sat.liquid, tol);
    } else if (y > yv) {
      region = 3;
      a = volume3(f, T, y, sat.vapour, C97VV0(), tol);
    } else {
      region = 4;
      a = wet_quality(y, yl, yv);
    }
  } else if (C97TC() < T && T <= C97T23MX()) {
    const double p23 = P23T(T);
    if (y < f.y2(p23, T)) {
      region = 3;
      a = volume3(f, T, y, C97VL0(), C97VV0(), tol);
    } else {
      region = 2;
      a = rootxd(f.y2, T, y, C97PMIN(), p23, tol);
    }
  } else if (C97T23MX() < T && T <= C97T25()) {
    region = 2;
    a = rootxd(f.y2, T, y, C97PMIN(), C97PMAX(), tol);
  } else if (C97T25() < T && T <= C97T5MX()) {
    region = 5;
    a = rootxd(f.y5, T, y, C97PMIN(), C97P5MX(), tol);
  }
}

}  // namespace

void st97pt_boundaries(double p, double T, double tol, double& a, double& b, std::int32_t& region) {
  a = 0.0;
  b = T;
  region = 6;
  // The bands of T in rising order, each above the one before; the bands
  // above 863.15 K are ST97PT's own.
  if (!(C97TMIN() <= T)) return;
  if (T <= C97TC()) {
    const double ps = PS4T(T);
    if (std::fabs(p - ps) < tol * p) {
      region = 4;  // saturated liquid
    } else if (T <= C97T13()) {
      region = p > ps ? 1 : 2;
      a = p;
    } else if (p > ps) {
      region = 3;
      a = outer_volume3(T, p, Side::kLiquid, tol);
    } else if (p > P23T(T)) {
      region = 3;
      a = outer_volume3(T, p, Side::kVapour, tol);
    } else {
      region = 2;
      a = p;
    }
  } else if (T <= C97T23MX()) {
    if (p < P23T(T)) {
      region = 2;
      a = p;
    } else {
      region = 3;
      a = volume3_above_critical(p, T, tol);
    }
  }
}

void ST97TS(double T, double s, double tol, double& a, double& b, std::int32_t& region) {
  solve(if97::kEntropy, T, s, tol, a, b, region);
}
void ST97TH(double T, double h, double tol, double& a, double& b, std::int32_t& region) {
  if (C97TMIN() <= T && T <= C97T13() && h <= 1400.0) {
    a = 0.0;
    b = T;
    region = 7;
    return;
  }
  solve(if97::kEnthalpy, T, h, tol, a, b, region);
}
void ST97TU(double T, double u, double tol, double& a, double& b, std::int32_t& region) {
  solve(if97::kEnergy, T, u, tol, a, b, region);
}
void ST97TV(double T, double v, double tol, double& a, double& b, std::int32_t& region) {
  solve(if97::kVolume, T, v, tol, a, b, region);
}

}  // namespace vorcalc
