#include "engine/water_if97/ranges.h"

#include <array>

#include "engine/water_if97/families.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/pairs.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region5.h"
#include "engine/water_if97/roots.h"
#include "engine/water_if97/saturation.h"
#include "engine/water_if97/solvers.h"
#include "engine/water_if97/state_value.h"

namespace vorcalc {
namespace {

using if97::Family;
using Solver = void (*)(double, double, double, double&, double&, std::int32_t&);

// The overall bounds of each given variable.
struct Bounds {
  double lo;
  double hi;
  bool holds(double z) const { return lo <= z && z <= hi; }
};
constexpr Bounds kP{C97PMIN(), C97PMAX()};
constexpr Bounds kT{C97TMIN(), C97T5MX()};
constexpr Bounds kX{0.0, 1.0};
constexpr Bounds kV{C97VMIN(), C97VMAX()};
constexpr Bounds kH{C97HMIN(), C97HMAX()};
constexpr Bounds kS{C97SMIN(), C97SMAX()};
constexpr Bounds kU{C97UMIN(), C97UMAX()};

// A property with its region equations, bounds and state solvers from p
// and from T.
struct Property {
  Family eq;
  Bounds bounds;
  Solver by_pressure;
  Solver by_temperature;
  bool enthalpy;  // its upper border begins on the 273.15 K isotherm
};
const Property kVolume{if97::kVolume, kV, ST97PV, ST97TV, false};
const Property kEnthalpy{if97::kEnthalpy, kH, ST97PH, ST97TH, true};
const Property kEntropy{if97::kEntropy, kS, ST97PS, ST97TS, false};
const Property kEnergy{if97::kEnergy, kU, ST97PU, ST97TU, false};

struct Solved {
  double a = 0.0;
  double b = 0.0;
  std::int32_t region = 6;
};

Solved solve(Solver f, double x, double y, double tol) {
  Solved s;
  f(x, y, tol, s.a, s.b, s.region);
  return s;
}

// Z of a single-phase state; 0 for the two-phase region and for no state.
double single(const Family& z, const Solved& s) {
  return if97::by_region(z, s.region, s.a, s.b, [](double, double) { return 0.0; }, 0.0);
}

// Values that every isobar's range holds: above the highest value on the
// 273.15 K isotherm and below the lowest on the upper border, over all
// pressures, rounded inwards. They need no border evaluated.
constexpr Bounds kInsideV{0.0010003, 0.0043355};
constexpr Bounds kInsideH{95.39, 3715.18};
constexpr Bounds kInsideS{0.0005, 6.0404};
constexpr Bounds kInsideU{0.3106, 3281.63};

// Between the 273.15 K isotherm and the upper border, the latter at 10 MPa
// when p is at most 10 MPa (up to 2273.15 K) and on the 1073.15 K isotherm
// above.
bool isobar(const Family& z, const Bounds& bz, const Bounds& inside, double p, double value,
            IsobarTop* top = nullptr) {
  if (!kP.holds(p) || !bz.holds(value)) return false;
  // Each border is evaluated only on its side of the inner bounds.
  if (value < inside.lo && !(z.y1(p, C97TMIN()) <= value)) return false;
  if (value <= inside.hi) return true;
  const double upper = p > C97P5MX() ? z.y2(p, C97T25()) : z.y5(p, C97T5MX());
  if (top != nullptr) *top = {true, upper};
  return value <= upper;
}

// The isobar tests of the pairs pv, ph, ps and pu, kPairs[1] to kPairs[4].
struct IsobarRange {
  const Family& z;
  Bounds bounds;
  Bounds inside;
};
const std::array<IsobarRange, 4> kIsobars{{
    {if97::kVolume, kV, kInsideV},
    {if97::kEnthalpy, kH, kInsideH},
    {if97::kEntropy, kS, kInsideS},
    {if97::kEnergy, kU, kInsideU},
}};
static_assert(if97::kPairs[1] == "pv" && if97::kPairs[2] == "ph" && if97::kPairs[3] == "ps" &&
              if97::kPairs[4] == "pu");

// Between the highest pressure of the isotherm and the triple-point
// pressure, where a two-phase state counts as saturated vapour.
bool isotherm(const Property& z, double T, double value, double tol) {
  if (!kT.holds(T) || !z.bounds.holds(value)) return false;
  const double pmax = T <= C97T25() ? C97PMAX() : C97P5MX();
  const double high = single(z.eq, solve(ST97PT, pmax, T, tol));
  const Solved low_state = solve(ST97PT, C97PMIN(), T, tol);
  const double low = if97::by_region(
      z.eq, low_state.region, low_state.a, low_state.b, [&](double, double) { return z.eq.y2(C97PMIN(), T); }, 0.0);
  return high <= value && value <= low;
}

// Z on the upper border of the formulation where Y = g: the 273.15 K
// isotherm for cold liquid enthalpies, then the 100 MPa isobar, the
// 1073.15 K isotherm, the 10 MPa isobar and the 2273.15 K isotherm.
double high_border(const Property& y, const Family& z, double g, double tol) {
  if (y.enthalpy && g <= H1PT(C97PMAX(), C97TMIN())) {
    double p1 = C97PMIN();
    double p2 = C97PMAX();
    return z.y1(ROOTXD(H1PT, C97TMIN(), g, p1, p2, tol), C97TMIN());
  }
  Solved s;
  if (g <= y.eq.y2(C97PMAX(), C97T25())) {
    s = solve(y.by_pressure, C97PMAX(), g, tol);
  } else if (g <= y.eq.y2(C97P5MX(), C97T25())) {
    s = solve(y.by_temperature, C97T25(), g, tol);
  } else if (g <= y.eq.y5(C97P5MX(), C97T5MX())) {
    s = solve(y.by_pressure, C97P5MX(), g, tol);
  } else {
    s = solve(y.by_temperature, C97T5MX(), g, tol);
  }
  return single(z, s);
}

// Z on the lower border where Y = g: the triple-point isobar, a two-phase
// state there being the mixture of its quality; volumes below the liquid's
// at the triple-point pressure lie on the 273.15 K isotherm.
double low_border(const Property& y, const Family& z, double g, double tol) {
  if (y.eq.volume && g < V1PT(C97PMIN(), C97TMIN())) {
    const Solved s = solve(ST97TV, C97TMIN(), g, tol);
    return z.y1(s.a, s.b);
  }
  const Solved s = solve(y.by_pressure, C97PMIN(), g, tol);
  return if97::by_region(
      z, s.region, s.a, s.b,
      [&](double x, double T) {
        const double liquid = z.y1(C97PMIN(), T);
        return liquid + x * (z.y2(C97PMIN(), T) - liquid);
      },
      0.0);
}

// The pairs without p or T: Z between its values at the two border points
// of Y = g; `rising` when Z grows from the low border to the high one.
bool walk(const Property& y, double g, const Property& z, double value, bool rising, double tol) {
  if (!y.bounds.holds(g) || !z.bounds.holds(value)) return false;
  const double high = high_border(y, z.eq, g, tol);
  const double low = low_border(y, z.eq, g, tol);
  return rising ? low <= value && value <= high : high <= value && value <= low;
}

}  // namespace

bool RNGPX(double p, double x) { return kP.holds(p) && p <= C97PC() && kX.holds(x); }
bool RNGTX(double T, double x) { return kT.holds(T) && T <= C97TC() && kX.holds(x); }

bool RNGVX(double v, double x, double tol) {
  if (!(C97VC() <= v && v <= kV.hi) || !kX.holds(x)) return false;
  return v <= std::max(V4TX(x, C97TMIN(), tol), C97VC());
}

bool RNGPV(double p, double v) { return isobar(kIsobars[0].z, kV, kInsideV, p, v); }
bool RNGPH(double p, double h) { return isobar(kIsobars[1].z, kH, kInsideH, p, h); }
bool RNGPS(double p, double s) { return isobar(kIsobars[2].z, kS, kInsideS, p, s); }
bool RNGPU(double p, double u) { return isobar(kIsobars[3].z, kU, kInsideU, p, u); }

bool RNGSX(double s, double x, double tol) {
  if (!kS.holds(s) || !kX.holds(x) || !(s <= 3.47 || s >= 4.63)) return false;
  if (!isotherm(kEntropy, C97TTRP(), s, tol)) return false;
  const Solved at = solve(ST97TS, C97TTRP(), s, tol);
  if (at.region != 4) return false;
  return s < C97SC() ? x <= at.a : at.a <= x;
}

bool RNGTV(double T, double v, double tol) { return isotherm(kVolume, T, v, tol); }
bool RNGTH(double T, double h, double tol) { return isotherm(kEnthalpy, T, h, tol); }
bool RNGTS(double T, double s, double tol) { return isotherm(kEntropy, T, s, tol); }
bool RNGTU(double T, double u, double tol) { return isotherm(kEnergy, T, u, tol); }

bool RNGVH(double v, double h, double tol) { return walk(kEnthalpy, h, kVolume, v, false, tol); }
bool RNGVS(double v, double s, double tol) { return walk(kVolume, v, kEntropy, s, true, tol); }
bool RNGVU(double v, double u, double tol) { return walk(kVolume, v, kEnergy, u, true, tol); }
bool RNGHS(double h, double s, double tol) { return walk(kEnthalpy, h, kEntropy, s, false, tol); }
bool RNGSU(double s, double u, double tol) { return walk(kEnergy, u, kEntropy, s, false, tol); }

namespace {

using Test = bool (*)(double, double, double);

bool pt(double p, double T, double) { return RNGPT(p, T); }
bool pv(double p, double v, double) { return RNGPV(p, v); }
bool ph(double p, double h, double) { return RNGPH(p, h); }
bool ps(double p, double s, double) { return RNGPS(p, s); }
bool pu(double p, double u, double) { return RNGPU(p, u); }
bool px(double p, double x, double) { return RNGPX(p, x); }
bool tx(double T, double x, double) { return RNGTX(T, x); }

// In the order of if97::kPairs.
constexpr std::array<Test, 18> kTests{pt,    pv,    ph,    ps,    pu,    px,    RNGTV, RNGTH, RNGTS,
                                      RNGTU, tx,    RNGVH, RNGVS, RNGVU, RNGVX, RNGHS, RNGSU, RNGSX};

}  // namespace

bool in_range(const if97::PairOf& pair, double value1, double value2, double tol) {
  const Test test = kTests[pair.index];
  return pair.swapped ? test(value2, value1, tol) : test(value1, value2, tol);
}

bool in_range(const if97::PairOf& pair, double value1, double value2, double tol, IsobarTop& top) {
  if (pair.index < 1 || pair.index > kIsobars.size()) return in_range(pair, value1, value2, tol);
  const IsobarRange& r = kIsobars[pair.index - 1];
  return pair.swapped ? isobar(r.z, r.bounds, r.inside, value2, value1, &top)
                      : isobar(r.z, r.bounds, r.inside, value1, value2, &top);
}

void IF97RNG(std::string_view code1, double value1, std::string_view code2, double value2, double tol,
             corvane::runtime::Text<80>& message) {
  const auto pair = if97::find_pair(code1, code2);
  const bool held = pair && in_range(*pair, value1, value2, tol);
  message.assign(held ? "No Errors" : "Values of independents are not in range");
}

}  // namespace vorcalc
