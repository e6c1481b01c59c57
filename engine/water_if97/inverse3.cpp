#include "engine/water_if97/inverse3.h"

#include <algorithm>
#include <cmath>

#include "engine/water_if97/limits.h"
#include "engine/water_if97/region3.h"

namespace vorcalc {
namespace {

// Quadratic convergence from a start inside the box needs some 3 to 6
// steps; a start that needs more is better served by the bracket search.
constexpr int kSteps = 16;

// The residuals p - p_given and y - y_given with their derivatives in delta
// (d) and tau (t).
struct Residuals {
  double p, pd, pt;
  double y, yd, yt;
};

Residuals residuals(Caloric3 given, double delta, double tau, double p, double y) {
  const if97::Sums f = PHI3ALL(delta, tau);
  const double rtc = RGAS97() * C97TC();
  // p = rho R T delta phi_delta with rho = 322 delta kg/m3, T = Tc/tau, in MPa.
  const double k = 322.0 * rtc * 0.001;
  Residuals r{};
  r.p = k * delta * delta * f.fx / tau - p;
  r.pd = k * (2.0 * delta * f.fx + delta * delta * f.fxx) / tau;
  r.pt = k * delta * delta * (tau * f.fxy - f.fx) / (tau * tau);
  switch (given) {
    case Caloric3::kEnthalpy:  // h = R Tc (phi_tau + delta phi_delta / tau)
      r.y = rtc * (f.fy + delta * f.fx / tau) - y;
      r.yd = rtc * (f.fxy + (f.fx + delta * f.fxx) / tau);
      r.yt = rtc * (f.fyy + delta * (tau * f.fxy - f.fx) / (tau * tau));
      break;
    case Caloric3::kEntropy:  // s = R (tau phi_tau - phi)
      r.y = RGAS97() * (tau * f.fy - f.f) - y;
      r.yd = RGAS97() * (tau * f.fxy - f.fx);
      r.yt = RGAS97() * tau * f.fyy;
      break;
    case Caloric3::kEnergy:  // u = R Tc phi_tau
      r.y = rtc * f.fy - y;
      r.yd = rtc * f.fxy;
      r.yt = rtc * f.fyy;
      break;
  }
  return r;
}

}  // namespace

bool newton3(Caloric3 given, double p, double y, const Box3& box, double tol, double& v, double& T) {
  const double ptol = std::fabs(p * std::pow(tol, 1.25));
  const double ytol = std::fabs(y * tol);
  const double tau_low = C97TC() / box.t2;
  const double tau_high = C97TC() / box.t1;
  double delta = DEL3(v);
  double tau = TAU3(T);
  for (int k = 0; k < kSteps; ++k) {
    const Residuals r = residuals(given, delta, tau, p, y);
    if (std::fabs(r.p) < ptol && std::fabs(r.y) < ytol) {
      v = 1.0 / (322.0 * delta);
      T = C97TC() / tau;
      return r.pd > 0.0;
    }
    const double det = r.pd * r.yt - r.pt * r.yd;
    if (!std::isfinite(det) || det == 0.0) return false;
    const double dd = (r.y * r.pt - r.p * r.yt) / det;
    const double dt = (r.p * r.yd - r.y * r.pd) / det;
    // Stay in the box and on the box's side of the critical density; a
    // step of the density by more than a factor 2 is cut to it.
    delta = std::clamp(delta + dd, 0.5 * delta, 2.0 * delta);
    if (box.side == Side3::kLiquid) delta = std::max(delta, 1.0);
    if (box.side == Side3::kVapour) delta = std::min(delta, 1.0);
    tau = std::clamp(tau + dt, tau_low, tau_high);
  }
  return false;
}

}  // namespace vorcalc
