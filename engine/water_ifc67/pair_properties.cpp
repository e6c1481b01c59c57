#include "water_ifc67/pair_properties.h"

#include <algorithm>

#include "water_ifc67/iterate.h"
#include "water_ifc67/pairs.h"
#include "water_ifc67/reduced.h"
#include "water_ifc67/regions.h"
#include "water_ifc67/saturation.h"

namespace vorcalc {

namespace {

struct Values {
  double p, v, h, s;
  double u() const { return h - 100.0 * p * v; }
};

Values wet(const Values& liquid, const Values& vapour, double x) {
  auto mix = [x](double l, double v) { return l + (v - l) * x; };
  return {liquid.p, mix(liquid.v, vapour.v), mix(liquid.h, vapour.h), mix(liquid.s, vapour.s)};
}

// Region 1 or 2 at (p, T), region 3 at (v, T).
Values region1(double p, double t) { return {p, VAPOV1(p, t), VAPOH1(p, t), VAPOS1(p, t)}; }
Values region2(double p, double t) { return {p, VAPOV2(p, t), VAPOH2(p, t), VAPOS2(p, t)}; }
Values region3(double v, double t) { return {VAPOP3(v, t), v, VAPOH3(v, t), VAPOS3(v, t)}; }

// The state a pair routine placed in sub-region r with the pair (a, t);
// a wet state lies on the saturation line at the pressure ps. Its
// saturated volumes on region 3 start from 0.0088 m3/kg on the vapour
// side, not from the upper volume bound the state routine uses.
Values placed(int r, double a, double t, double ps, double tol) {
  switch (r) {
    case 1: return region1(a, t);
    case 2: return region2(a, t);
    case 3:
    case 4: return region3(a, t);
    case 5: {
      double l1 = std::min(6e-5 * t - 0.01899, ifc67::kCritV), l2 = 0.00174;
      const double vl = VAPOROOT(VAPOP3, t, ps, l1, l2, tol);
      double g1 = std::max(0.08611 - 0.000222 * t, ifc67::kCritV), g2 = 0.0088;
      const double vv = VAPOROOT(VAPOP3, t, ps, g1, g2, tol);
      Values liquid = region3(vl, t), vapour = region3(vv, t);
      liquid.p = ps;
      return wet(liquid, vapour, a);
    }
    default: return wet(region1(ps, t), region2(ps, t), a);
  }
}

Values at_ts(double t, double s, double tol) {
  double first = t, second = s;
  const int r = VAPORTS(first, second, tol);
  return placed(r, first, second, r >= 5 ? VAPO_PT(second) : 0.0, tol);
}

Values at_pv(double p, double v, double tol) {
  double first = p, second = v;
  const int r = VAPORPV(first, second, tol);
  return placed(r, first, second, p, tol);
}

}  // namespace

double VAPOHTS(const double& t, const double& s, const double& tol) { return at_ts(t, s, tol).h; }
double VAPOUTS(const double& t, const double& s, const double& tol) { return at_ts(t, s, tol).u(); }

double VAPOHPV(const double& p, const double& v, const double& tol) { return at_pv(p, v, tol).h; }
double VAPOSPV(const double& p, const double& v, const double& tol) { return at_pv(p, v, tol).s; }
double VAPOUPV(const double& p, const double& v, const double& tol) { return at_pv(p, v, tol).u(); }

}  // namespace vorcalc
