#include "engine/water_ifc67/saturation.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/numeric.h"
#include "engine/water_ifc67/control.h"
#include "engine/water_ifc67/iterate.h"
#include "engine/water_ifc67/reduced.h"
#include "engine/water_ifc67/regions.h"
#include "engine/water_ifc67/saturation_line.h"

namespace vorcalc {

namespace {

constexpr double kTripleP = 0.006112444;

// The range check of the saturation pressure: above the critical
// temperature a code-2 report.
bool psat_in_range(double t) {
  if (t > ifc67::kCritTC) {
    VAPOERR("VAPO$PT", 2, t);
    return false;
  }
  return true;
}

// Start correlation of the Newton search: Chebyshev series in the scaled
// pressure.
constexpr double kTsnStart[] = {1.52264682686,      -0.682309517937,    0.164114951723,
                                -0.00202321648831,  -0.00192391110748,  -0.000574549418696,
                                6.84115542402e-05,  3.36500068426e-05,  -1.23422483951e-05,
                                1.48265501702e-06,  -1.02116445578e-06, -4.09080904092e-06};

double tsn_start(double p) {
  const double x = std::pow(std::log(243.3196 / p), corvane::runtime::f32(0.4));
  const double z = (x - 1.48047125) / (-1.089944006);
  double tm = 1.0, tn = z;
  double s = kTsnStart[0] + kTsnStart[1] * z;
  for (int n = 2; n < 12; ++n) {
    const double next = 2.0 * z * tn - tm;
    tm = tn;
    tn = next;
    s += kTsnStart[n] * tn;
  }
  return ifc67::kCritT / s - ifc67::kKelvin;
}

}  // namespace

double VAPO_PT(const double& t) { return psat_in_range(t) ? ifc67::psat_k(t) : 0.0; }

double VAPO_PTD(const double& t) {
  if (!psat_in_range(t)) return 0.0;
  const double ps = ifc67::psat_k(t);
  VAPOCACHE.dpsat = ifc67::dpsat_k(t, ps);
  return ps;
}

double VAPOTSAT(const double& p) {
  if (p > ifc67::kCritP || p < kTripleP) VAPOERR("VAPOTSAT", 1, p);
  // An iterate beyond the critical temperature (only for p above it) is
  // reported and keeps the previous saturation pressure of the search.
  double last = 0.0;
  auto g = [&](double t) {
    if (psat_in_range(t)) last = ifc67::psat_k(t);
    return last - p;
  };
  const double eps = std::fabs(p * 1e-12);
  double t1 = 0.01, t2 = ifc67::kCritTC;
  double g1 = g(t1);
  if (eps > std::fabs(g1)) return t1;
  double g2 = g(t2);
  if (eps > std::fabs(g2)) return t2;
  double t = t1;
  ifc67::falsi_passes<ifc67::ZeroProduct::OtherSide>(g, t1, t2, g1, g2, eps, 1e-12, t);
  // Above the critical pressure the line has no root; the search ends at
  // no usable point, and the critical temperature is the line's end.
  if (p > ifc67::kCritP) return ifc67::kCritTC;
  return t;
}

double VAPOTSN(const double& p) {
  const double tol = p > 220.6318 ? 1e-10 : (p > 186.1581 ? 1e-9 : 1e-4);
  if (p > ifc67::kCritP) {
    VAPOERR("VAPOTSN", 1, p);
    return 0.0;
  }
  double t = p == ifc67::kCritP ? ifc67::kCritTC : std::min(ifc67::kCritTC, tsn_start(p));
  double ps = ifc67::psat_k(t);
  double dps = ifc67::dpsat_k(t, ps);
  VAPOCACHE.dpsat = dps;
  double delta = p - ps;
  t += delta / dps;
  if (std::fabs(delta / p) < tol) return t;
  double damping = 1.0;
  double back = corvane::runtime::f32(0.01);
  for (int pass = 0; pass < 29; ++pass) {
    damping *= corvane::runtime::f32(0.99);
    if (t >= ifc67::kCritTC) {
      back *= corvane::runtime::f32(0.9);
      t -= back;
    }
    if (psat_in_range(t)) {
      ps = ifc67::psat_k(t);
      dps = ifc67::dpsat_k(t, ps);
      VAPOCACHE.dpsat = dps;
    } else {
      ps = 0.0;  // the previous derivative stays
    }
    delta = p - ps;
    t += damping * delta / dps;
    if (std::fabs(delta / p) < tol) return t;
  }
  VAPOERR("VAPOTSN", -1, p);
  return t;
}

}  // namespace vorcalc
