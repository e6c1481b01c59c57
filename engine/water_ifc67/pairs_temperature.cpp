// The pair routines on temperature with volume, enthalpy, internal energy
// or entropy. All four run one region decision at the given T: the
// saturation line from regions 1 and 2 up to 350 °C and from region 3
// above, then the boundary of region 2 up to 590 °C. They differ in their
// region functions, in the ties and margins of the tests, in the start
// values of the searches and in the states they refuse (the traits below).
#include "runtime/format.h"
#include "runtime/numeric.h"
#include "water_ifc67/boundary.h"
#include "water_ifc67/control.h"
#include "water_ifc67/energies.h"
#include "water_ifc67/iterate.h"
#include "water_ifc67/pairs.h"
#include "water_ifc67/reduced.h"
#include "water_ifc67/regions.h"
#include "water_ifc67/saturation.h"
#include "water_ifc67/volumes3.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;

constexpr double kVolume3Low = 0.001314782578;
constexpr double kVolume3High = 0.008799105448;
constexpr double kTripleP = 0.006112444;

struct Starts {
  double first, second;
};

// VAPOROOT on f(x, T) = target from two start values.
template <class F>
double root(F f, double t, double target, Starts s, double tol) {
  double x1 = s.first, x2 = s.second;
  return VAPOROOT(f, t, target, x1, x2, tol);
}

// The state is refused: one line on the library's message unit, counted
// nowhere.
bool refuse(const char* format, double t, double y) {
  corvane::runtime::write_fmt(VAPOCTL.message_unit, format, t, y);
  return true;
}

// Traits: f1, f2 at (p, T) and f3 at (v, T) of the given quantity;
// region1(d) and wet(d) on d = y − y' and d = y − y'' up to 350 °C;
// region3(y, y_L) against the quantity on the region-2 boundary; the start
// values of the searches. kGivenVolume: the given value is already region
// 3's own first member, so sub-regions 3 and 4 need no search.
struct Volume {
  static constexpr bool kGivenVolume = true;
  static bool refused(double, double) { return false; }
  static double f1(const double& p, const double& t) { return VAPOV1(p, t); }
  static double f2(const double& p, const double& t) { return VAPOV2(p, t); }
  static double f3(const double& v, const double& /*t*/) { return v; }
  static bool region1(double d) { return d < 0.0; }
  static bool wet(double d) { return d <= 0.0; }
  static bool wet_above_350(double t) { return t <= ifc67::kCritTC; }
  // Region 3 only below v_L by about 0.05 % of their mean.
  static bool region3(double v, double vl) { return (v - vl) * 20000.0 / (vl + v) <= -5.0; }
  // From the triple-point pressure: steam volumes grow as 1/p, and a
  // search that starts above the pressure it looks for runs off to
  // negative pressures.
  static Starts steam_low(double ps) { return {kTripleP, ps}; }
  static Starts steam_high(double top) { return {top, 0.00611244}; }
};

struct Enthalpy {
  static constexpr bool kGivenVolume = false;
  // Liquid enthalpies hardly depend on the pressure: refused up to 350 °C.
  static bool refused(double t, double h) {
    return h <= 1400.0 &&
           refuse("(1X,' SUB-REGION CAN NOT BE CALCULATED IN THIS STATE ',' T=',1PD16.9,"
                  "' H=',1PD16.9)",
                  t, h);
  }
  static double f1(const double& p, const double& t) { return VAPOH1(p, t); }
  static double f2(const double& p, const double& t) { return VAPOH2(p, t); }
  static double f3(const double& v, const double& t) { return VAPOH3(v, t); }
  static bool region1(double d) { return d <= 0.0; }
  static bool wet(double d) { return d <= 0.0; }
  static bool wet_above_350(double t) { return t <= ifc67::kCritTC; }
  static bool region3(double h, double hl) { return h - hl <= f32(0.2); }
  static Starts steam_low(double ps) { return {0.01, ps}; }
  static Starts steam_high(double top) { return {top, 0.001}; }
  static Starts liquid3(double) { return {kVolume3Low, ifc67::kCritV}; }
  static Starts vapour3(double) { return {kVolume3High, 0.00137}; }
};

struct Energy {
  static constexpr bool kGivenVolume = false;
  static bool refused(double t, double u) {
    return u <= 250.0 &&
           refuse("(1X,' SUB-REGION CANNOT BE CALCULATED IN THIS STATE',' T=',1PD16.9,"
                  "' U=',1PD16.9)",
                  t, u);
  }
  static double f1(const double& p, const double& t) { return VAPOU1(p, t); }
  static double f2(const double& p, const double& t) { return VAPOU2(p, t); }
  static double f3(const double& v, const double& t) { return VAPOU3(v, t); }
  static bool region1(double d) { return d <= 0.0; }
  static bool wet(double d) { return d <= 0.0; }
  // The critical isotherm itself goes to the boundary test.
  static bool wet_above_350(double t) { return t < ifc67::kCritTC; }
  static bool region3(double u, double ul) { return u - ul <= f32(0.2); }
  static Starts steam_low(double ps) { return {ps, kTripleP}; }
  static Starts steam_high(double top) { return {kTripleP, top}; }
  static Starts liquid3(double) { return {kVolume3Low, ifc67::kCritV}; }
  static Starts vapour3(double) { return {kVolume3High, 0.00137}; }
};

struct Entropy {
  static constexpr bool kGivenVolume = false;
  static bool refused(double, double) { return false; }
  static double f1(const double& p, const double& t) { return VAPOS1(p, t); }
  static double f2(const double& p, const double& t) { return VAPOS2(p, t); }
  static double f3(const double& v, const double& t) { return VAPOS3(v, t); }
  static bool region1(double d) { return d <= 0.0; }
  static bool wet(double d) { return d < 0.0; }
  static bool wet_above_350(double t) { return t <= ifc67::kCritTC; }
  static bool region3(double s, double sl) { return s - sl <= f32(0.0002); }
  static Starts steam_low(double ps) { return {kTripleP, ps}; }
  static Starts steam_high(double top) { return {top, kTripleP}; }
  static Starts liquid3(double) { return {ifc67::kCritV, kVolume3Low}; }
  static Starts vapour3(double t) { return {0.00137, 0.01545 - 2.18e-5 * t}; }
};

// The region-3 volume of a state with the given value y at T.
template <class P>
double region3_volume(double y, double t, bool liquid, double tol) {
  if constexpr (P::kGivenVolume) {
    return y;
  } else {
    return root(P::f3, t, y, liquid ? P::liquid3(t) : P::vapour3(t), tol);
  }
}

template <class P>
int temperature_pair(double& t, double& y, double tol) {
  const double temp = t;
  auto placed = [&](int region, double first) {
    t = first;
    y = temp;
    return region;
  };
  if (temp <= 350.0) {
    if (P::refused(temp, y)) return 7;
    const double ps = VAPO_PT(temp);
    const double yl = P::f1(ps, temp);
    if (P::region1(y - yl)) return placed(1, root(P::f1, temp, y, {ps, 1000.0}, tol));
    const double yv = P::f2(ps, temp);
    if (P::wet(y - yv)) return placed(6, (y - yl) / (yv - yl));
    return placed(2, root(P::f2, temp, y, P::steam_low(ps), tol));
  }
  if (P::wet_above_350(temp)) {
    const double ps = VAPO_PT(temp);
    const double yl = P::f3(ifc67::liquid_volume3(temp, ps, tol), temp);
    if (y <= yl) return placed(4, region3_volume<P>(y, temp, true, tol));
    const double yv = P::f3(ifc67::vapour_volume3(temp, ps, tol), temp);
    if (y <= yv) return placed(5, (y - yl) / (yv - yl));
  }
  // Above 590 °C the boundary lies beyond 1000 bar: region 2 at once.
  // Below, region 2 ends at the boundary, and its search starts there: the
  // region-2 equation taken on towards 1000 bar turns back and has roots
  // of its own there.
  double top = 1000.0;
  if (temp <= 590.0) {
    top = ifc67::boundary_pressure(temp);
    if (P::region3(y, P::f2(top, temp))) return placed(3, region3_volume<P>(y, temp, false, tol));
  }
  return placed(2, root(P::f2, temp, y, P::steam_high(top), tol));
}

}  // namespace

int VAPORTV(double& t, double& v, const double& tol) { return temperature_pair<Volume>(t, v, tol); }
int VAPORTH(double& t, double& h, const double& tol) { return temperature_pair<Enthalpy>(t, h, tol); }
int VAPORTU(double& t, double& u, const double& tol) { return temperature_pair<Energy>(t, u, tol); }
int VAPORTS(double& t, double& s, const double& tol) { return temperature_pair<Entropy>(t, s, tol); }

}  // namespace vorcalc
