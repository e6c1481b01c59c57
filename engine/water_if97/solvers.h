// The direct state solvers of IAPWS-IF97: from a pair of given values that
// contains the pressure p [MPa], the temperature T [K] or the vapour
// fraction x, the region and the state pair (a, b) in which that region's
// equations are written:
//   region 1, 2, 5: (p, T); region 3: (v [m3/kg], T); region 4: (x, T_s);
//   region 6: no state, (0, 0), or (0, T) for the solvers given T;
//   region 7: refused by ST97TH (liquid below 623.15 K with h <= 1400 kJ/kg),
//             (0, T);
//   region 0: refused by ST97VX (v below the critical volume), (x, marker).
// Each solver is named after its given pair, first given value first; tol is
// the relative tolerance of its searches (1e-8 from the property interface).
// The solvers check no range; the range checks do.
#pragma once

#include <cstdint>

#include "engine/water_if97/limits.h"

namespace vorcalc {

// ST97PT up to the top of the 2-3 boundary, where p decides the region.
void st97pt_boundaries(double p, double T, double tol, double& a, double& b, std::int32_t& region);

// Inline: above the top of the 2-3 boundary T alone decides the region, and
// the many (p, T) requests of a plant's hot end need no call there.
inline void ST97PT(double p, double T, double tol, double& a, double& b, std::int32_t& region) {
  if (!(T > C97T23MX())) return st97pt_boundaries(p, T, tol, a, b, region);
  b = T;
  if (T <= C97T25()) {
    region = 2;
    a = p;
  } else if (T <= C97T5MX()) {
    region = 5;
    a = p;
  } else {
    region = 6;
    a = 0.0;
  }
}
void ST97PS(double p, double s, double tol, double& a, double& b, std::int32_t& region);
void ST97PH(double p, double h, double tol, double& a, double& b, std::int32_t& region);
void ST97PU(double p, double u, double tol, double& a, double& b, std::int32_t& region);
void ST97PV(double p, double v, double tol, double& a, double& b, std::int32_t& region);

// The top of an isobar's range as a range test evaluated it: y on the
// 1073.15 K isotherm above 10 MPa, on the 2273.15 K isotherm up to 10 MPa.
// The solvers of the pairs with p take it rather than evaluate it again.
struct IsobarTop {
  bool known = false;
  double y = 0.0;
};

// ST97PV, ST97PH, ST97PS or ST97PU by the given property's letter (v, h, s
// or u), with the top of the isobar's range known where `top` says so.
void st97p_known_top(char property, double p, double y, double tol, const IsobarTop& top, double& a, double& b,
                     std::int32_t& region);

void ST97TS(double T, double s, double tol, double& a, double& b, std::int32_t& region);
void ST97TH(double T, double h, double tol, double& a, double& b, std::int32_t& region);
void ST97TU(double T, double u, double tol, double& a, double& b, std::int32_t& region);
void ST97TV(double T, double v, double tol, double& a, double& b, std::int32_t& region);

void ST97PX(double p, double x, double& a, double& b, std::int32_t& region);
void ST97TX(double T, double x, double& a, double& b, std::int32_t& region);
void ST97VX(double v, double x, double tol, double& a, double& b, std::int32_t& region);
void ST97SX(double s, double x, double tol, double& a, double& b, std::int32_t& region);

// The vapour fraction of a wet state whose property y lies between its
// saturated liquid value yl and vapour value yv; 0 where the two coincide
// (at the critical point).
double wet_quality(double y, double yl, double yv);

}  // namespace vorcalc
