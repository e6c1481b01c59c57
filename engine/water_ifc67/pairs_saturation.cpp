// The pair routines on pressure and temperature, and on the quality.
#include <cmath>

#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/water_ifc67/boundary.h"
#include "engine/water_ifc67/control.h"
#include "engine/water_ifc67/iterate.h"
#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/reduced.h"
#include "engine/water_ifc67/regions.h"
#include "engine/water_ifc67/saturation.h"

namespace vorcalc {

namespace {

constexpr double kP350 = 165.3512406;  // psat(350 °C)
constexpr double kVolume3Low = 0.001314782578;
constexpr double kVolume3High = 0.008799105448;

// A (p, T) point on the saturation line does not fix the quality: it is
// taken as saturated liquid, the side the single-phase test gives at
// p = psat.
constexpr double kSaturationLineQuality = 0.0;

// The volume of a state of region 3 above the critical temperature. There
// the isotherm falls steadily over the volumes of the region, from far
// above 1000 bar at its lowest volume to below the boundary pressure at its
// highest, so these two bracket the volume of every pressure of the region
// (start values from the saturation side, taken up to 1000 bar, let the
// search run off to negative or absurd volumes). A pressure beyond the
// bracket, above the formulation, writes the library's iteration warning,
// counts an engine warning and gives the nearer end of the bracket.
double supercritical_volume3(double t, double p, double tol) {
  auto g = [t, p](double v) { return VAPOP3(v, t) - p; };
  const double eps = std::fabs(p * tol);
  double v1 = kVolume3Low, v2 = kVolume3High;
  double g1 = g(v1), g2 = g(v2);
  if (std::fabs(g1) <= eps) return v1;
  if (std::fabs(g2) <= eps) return v2;
  double v = v1;
  if (g1 * g2 < 0.0 &&
      ifc67::falsi_passes<ifc67::ZeroProduct::OtherSide>(g, v1, v2, g1, g2, eps, tol, v)) {
    return v;
  }
  ifc67::iteration_warning("VAPOROOT");
  return std::fabs(g1) < std::fabs(g2) ? v1 : v2;
}

}  // namespace

int VAPORPT(double& p, double& t, const double& tol) {
  if (t <= 350.0) {
    const double ps = VAPO_PT(t);
    if (tol * p > std::fabs(p - ps)) {
      p = kSaturationLineQuality;
      return 6;
    }
    if (ps > p) {
      VAPOREG2(p, t);
      return 2;
    }
    VAPOREG1(p, t);
    return 1;
  }
  if (t <= corvane::runtime::f32(374.15)) {
    const double ps = VAPO_PT(t);
    if (tol * p > std::fabs(p - ps)) {
      p = kSaturationLineQuality;
      return 5;
    }
    if (p > ps) {
      double v1 = 6e-5 * t - 0.01899, v2 = kVolume3Low;
      p = VAPOROOT(VAPOP3, t, p, v1, v2, tol);
      return 4;
    }
  }
  if (p / ifc67::kCritP < ifc67::beta_l(ifc67::theta_of(t))) return 2;
  if (t > ifc67::kCritTC) {
    p = supercritical_volume3(t, p, tol);
    return 3;
  }
  double v1 = 5.6e-6 * t - 0.00073, v2 = 0.01545 - 2.18e-5 * t;
  p = VAPOROOT(VAPOP3, t, p, v1, v2, tol);
  return 3;
}

int VAPORPX(double& p, double& x, const double& /*tol*/) {
  if (p > ifc67::kCritP) return 7;
  const double ts = VAPOTSAT(p);
  const int region = p <= kP350 ? 6 : 5;
  p = x;
  x = ts;
  return region;
}

int VAPORTX(double& t, double& x, const double& /*tol*/) {
  if (t > ifc67::kCritTC) return 7;
  const double temp = t;
  t = x;
  x = temp;
  return temp <= 350.0 ? 6 : 5;
}

}  // namespace vorcalc
