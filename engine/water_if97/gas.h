// The Gibbs free energy of the steam-like regions of IAPWS-IF97 (region 2,
// the metastable-vapour region and region 5): an ideal-gas part
// ln pi + sum n0 tau^J0 and a residual part sum n pi^I (tau - shift)^J, with
// pi = p/1 MPa and tau = T*/T. The three regions differ only in their tables,
// T* and shift; the property relations here serve all of them.
#pragma once

#include <cmath>
#include <span>

#include "engine/water_if97/limits.h"
#include "engine/water_if97/terms.h"

namespace vorcalc::if97 {

struct GasRegion {
  std::span<const Term> ideal;  // terms {0, J0, n0}
  std::span<const Term> residual;
  double tstar;  // [K]
  double shift;  // subtracted from tau in the residual part
};

// The ideal-gas part and its derivatives (x = pi, y = tau); its mixed
// derivative is 0.
template <unsigned W>
Sums ideal(const GasRegion& g, double pi, double tau) {
  Sums s = sum_terms<W & (kF | kFy | kFyy)>(g.ideal, pi, tau);
  if constexpr ((W & kF) != 0) s.f += std::log(pi);
  if constexpr ((W & kFx) != 0) s.fx = 1.0 / pi;
  if constexpr ((W & kFxx) != 0) s.fxx = -1.0 / (pi * pi);
  return s;
}

template <unsigned W>
Sums residual(const GasRegion& g, double pi, double tau) {
  return sum_terms<W>(g.residual, pi, tau - g.shift);
}

// Dimensionless combinations: pv/(RT), u/(RT), s/R, h/(RT), cp/R, cv/R,
// w^2/(RT) and the isentropic exponent w^2/(pv).
inline double pvrt(const GasRegion& g, double pi, double tau) {
  return pi * (1.0 / pi + residual<kFx>(g, pi, tau).fx);
}
inline double urt(const GasRegion& g, double pi, double tau) {
  const double o = ideal<kFy>(g, pi, tau).fy;
  const Sums r = residual<kFx | kFy>(g, pi, tau);
  return tau * (o + r.fy) - pi * (1.0 / pi + r.fx);
}
inline double sr(const GasRegion& g, double pi, double tau) {
  const Sums o = ideal<kF | kFy>(g, pi, tau);
  const Sums r = residual<kF | kFy>(g, pi, tau);
  return tau * (o.fy + r.fy) - (o.f + r.f);
}
inline double hrt(const GasRegion& g, double pi, double tau) {
  return tau * (ideal<kFy>(g, pi, tau).fy + residual<kFy>(g, pi, tau).fy);
}
inline double cpr(const GasRegion& g, double pi, double tau) {
  return -tau * tau * (ideal<kFyy>(g, pi, tau).fyy + residual<kFyy>(g, pi, tau).fyy);
}

// The sums that cv, w and the isentropic exponent need.
struct Compressibility {
  double a;     // 1 + pi (gr_pi - tau gr_pitau)
  double pgp;   // pi gr_pi
  double ppgpp; // pi^2 gr_pipi
  double tt;    // tau^2 (g0_tautau + gr_tautau)
};
inline Compressibility compressibility(const GasRegion& g, double pi, double tau) {
  const double o = ideal<kFyy>(g, pi, tau).fyy;
  const Sums r = residual<kFx | kFxx | kFyy | kFxy>(g, pi, tau);
  return {1.0 + pi * (r.fx - tau * r.fxy), pi * r.fx, pi * pi * r.fxx, tau * tau * (o + r.fyy)};
}
inline double cvr(const GasRegion& g, double pi, double tau) {
  const Compressibility c = compressibility(g, pi, tau);
  return -c.tt - c.a * c.a / (1.0 - c.ppgpp);
}
inline double w2rt(const GasRegion& g, double pi, double tau) {
  const Compressibility c = compressibility(g, pi, tau);
  return (1.0 + 2.0 * c.pgp + c.pgp * c.pgp) / ((1.0 - c.ppgpp) + c.a * c.a / c.tt);
}
inline double kap(const GasRegion& g, double pi, double tau) {
  const Compressibility c = compressibility(g, pi, tau);
  return (1.0 + c.pgp) / (1.0 + c.a * c.a / c.tt - c.ppgpp);
}

// Properties from p [MPa] and T [K].
inline double gas_v(const GasRegion& g, double p, double T) {
  return RGAS97() * T * pvrt(g, p, g.tstar / T) / p * 0.001;
}
inline double gas_h(const GasRegion& g, double p, double T) {
  return RGAS97() * T * hrt(g, p, g.tstar / T);
}
inline double gas_u(const GasRegion& g, double p, double T) {
  return RGAS97() * T * urt(g, p, g.tstar / T);
}
inline double gas_s(const GasRegion& g, double p, double T) { return RGAS97() * sr(g, p, g.tstar / T); }
inline double gas_cp(const GasRegion& g, double p, double T) { return RGAS97() * cpr(g, p, g.tstar / T); }
inline double gas_cv(const GasRegion& g, double p, double T) { return RGAS97() * cvr(g, p, g.tstar / T); }
inline double gas_w(const GasRegion& g, double p, double T) {
  return std::sqrt(1000.0 * RGAS97() * T * w2rt(g, p, g.tstar / T));
}
inline double gas_kap(const GasRegion& g, double p, double T) { return kap(g, p, g.tstar / T); }

}  // namespace vorcalc::if97
