#include "engine/water_if97/compound.h"

#include <algorithm>

#include "engine/water_if97/families.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region5.h"
#include "engine/water_if97/roots.h"
#include "engine/water_if97/saturation.h"
#include "engine/water_if97/solvers.h"
#include "engine/water_if97/state_value.h"

namespace vorcalc {
namespace {

using Solver = void (*)(double, double, double, double&, double&, std::int32_t&);
using WetFn = double (*)(double, double, double);

// The property of the state that `solve` finds from (x, y).
double solved(Solver solve, const if97::Family& f, WetFn wet, double x, double y, double tol) {
  double a = 0.0;
  double b = 0.0;
  std::int32_t region = 6;
  solve(x, y, tol, a, b, region);
  return if97::by_region(f, region, a, b, [&](double q, double T) { return wet(q, T, tol); }, 0.0);
}

// A line of constant y (entropy, or internal energy) given with its
// pressure solver and its region 2 and region 5 equations.
struct Isoline {
  Solver by_pressure;
  double (*y2)(double, double);
  double (*y5)(double, double);
};
constexpr Isoline kIsentrope{ST97PS, S2PT, S5PT};
constexpr Isoline kIsoenergetic{ST97PU, U2PT, U5PT};

double temperature_at(Solver solve, double p, double y, double tol) {
  double a = 0.0;
  double b = 0.0;
  std::int32_t region = 6;
  solve(p, y, tol, a, b, region);
  return b;
}

// T along the line y between its ends on the border of the formulation:
// the 100 MPa, 1073.15 K, 10 MPa and 2273.15 K sides above, the triple-point
// pressure below; then the final state from (T, data).
void along(const Isoline& line, double y, ObjectiveTol objective, double data, double target, Solver final,
           double tol, double& a, double& b, std::int32_t& region) {
  double t_hi = C97T5MX();
  if (line.y2(C97PMAX(), C97T25()) >= y) {
    t_hi = temperature_at(line.by_pressure, C97PMAX(), y, tol);
  } else if (line.y2(C97P5MX(), C97T25()) >= y) {
    t_hi = C97T25();
  } else if (line.y5(C97P5MX(), C97T5MX()) >= y) {
    t_hi = temperature_at(line.by_pressure, C97P5MX(), y, tol);
  }
  double t_lo = std::max(temperature_at(line.by_pressure, C97PMIN(), y, tol), C97TMIN());
  const double T = ROOTXDT(objective, data, target, t_lo, t_hi, tol);
  final(T, data, tol, a, b, region);
}

}  // namespace

double H97PV(double p, double v, double tol) { return solved(ST97PV, if97::kEnthalpy, H4TX, p, v, tol); }
double S97TV(double T, double v, double tol) { return solved(ST97TV, if97::kEntropy, S4TX, T, v, tol); }
double U97TV(double T, double v, double tol) { return solved(ST97TV, if97::kEnergy, U4TX, T, v, tol); }
double H97TS(double T, double s, double tol) { return solved(ST97TS, if97::kEnthalpy, H4TX, T, s, tol); }
double U97TS(double T, double s, double tol) { return solved(ST97TS, if97::kEnergy, U4TX, T, s, tol); }

void ST97VS(double v, double s, double tol, double& a, double& b, std::int32_t& region) {
  along(kIsentrope, s, S97TV, v, s, ST97TV, tol, a, b, region);
}
void ST97VU(double v, double u, double tol, double& a, double& b, std::int32_t& region) {
  along(kIsoenergetic, u, U97TV, v, u, ST97TV, tol, a, b, region);
}
void ST97HS(double h, double s, double tol, double& a, double& b, std::int32_t& region) {
  along(kIsentrope, s, H97TS, s, h, ST97TS, tol, a, b, region);
}
void ST97SU(double s, double u, double tol, double& a, double& b, std::int32_t& region) {
  along(kIsentrope, s, U97TS, s, u, ST97TS, tol, a, b, region);
}

void ST97VH(double v, double h, double tol, double& a, double& b, std::int32_t& region) {
  // Upper end: the highest pressure at which the isochore stays in the
  // formulation, just inside the 1073.15 K isotherm where that cuts it.
  double p_hi = C97PMAX();
  if (V2PT(C97PMAX(), C97T25()) < v) {
    if (V2PT(C97P5MX(), C97T25()) < v) {
      p_hi = C97P5MX();
    } else {
      double p1 = C97P5MX();
      double p2 = C97PMAX();
      p_hi = ROOTXD(V2PT, C97T25(), v, p1, p2, tol) - 100.0 * tol;
    }
  }
  // Lower end: cold liquid compressed to v (2050000 MPa per m3/kg).
  const double v_liquid = V4TX(0.0, C97TMIN(), tol);
  double p_lo = v_liquid > v ? std::max((v_liquid - v) * 2050000.0, C97PMIN()) : C97PMIN();
  if (p_lo < 1.0 && 1.0 < p_hi) {
    if (h > H97PV(1.0, v, tol)) {
      p_lo = 1.0;
    } else {
      p_hi = 1.0;
    }
  }
  const double p = ROOTXDT(H97PV, v, h, p_lo, p_hi, tol);
  ST97PV(p, v, tol, a, b, region);
}

}  // namespace vorcalc
