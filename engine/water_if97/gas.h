// The Gibbs free energy of the steam-like regions of IAPWS-IF97 (region 2,
// the metastable-vapour region and region 5): an ideal-gas part
// ln pi + sum n0 tau^J0 and a residual part sum n pi^I (tau - shift)^J, with
// pi = p/1 MPa and tau = T*/T. The three regions differ only in their tables,
// T* and shift; the property relations here serve all of them, each a
// template on its region, so that the sums are written out with the
// table's exponents as constants.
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
template <const GasRegion& g, unsigned W>
Sums ideal(double pi, double tau) {
  Sums s = fixed_sum<W & (kF | kFy | kFyy), g.ideal.size()>(g.ideal.data(), pi, tau);
  if constexpr ((W & kF) != 0) s.f += std::log(pi);
  if constexpr ((W & kFx) != 0) s.fx = 1.0 / pi;
  if constexpr ((W & kFxx) != 0) s.fxx = -1.0 / (pi * pi);
  return s;
}

template <const GasRegion& g, unsigned W>
Sums residual(double pi, double tau) {
  return fixed_sum<W, g.residual.size()>(g.residual.data(), pi, tau - g.shift);
}

// Dimensionless combinations: pv/(RT), u/(RT), s/R, h/(RT), cp/R, cv/R,
// w^2/(RT) and the isentropic exponent w^2/(pv).
template <const GasRegion& g>
double pvrt(double pi, double tau) {
  return pi * (1.0 / pi + residual<g, kFx>(pi, tau).fx);
}
template <const GasRegion& g>
double urt(double pi, double tau) {
  const double o = ideal<g, kFy>(pi, tau).fy;
  const Sums r = residual<g, kFx | kFy>(pi, tau);
  return tau * (o + r.fy) - pi * (1.0 / pi + r.fx);
}
template <const GasRegion& g>
double sr(double pi, double tau) {
  const Sums o = ideal<g, kF | kFy>(pi, tau);
  const Sums r = residual<g, kF | kFy>(pi, tau);
  return tau * (o.fy + r.fy) - (o.f + r.f);
}
template <const GasRegion& g>
double hrt(double pi, double tau) {
  return tau * (ideal<g, kFy>(pi, tau).fy + residual<g, kFy>(pi, tau).fy);
}
template <const GasRegion& g>
double cpr(double pi, double tau) {
  return -tau * tau * (ideal<g, kFyy>(pi, tau).fyy + residual<g, kFyy>(pi, tau).fyy);
}

// The sums that cv, w and the isentropic exponent need.
struct Compressibility {
  double a;     // 1 + pi (gr_pi - tau gr_pitau)
  double pgp;   // pi gr_pi
  double ppgpp; // pi^2 gr_pipi
  double tt;    // tau^2 (g0_tautau + gr_tautau)
};
template <const GasRegion& g>
Compressibility compressibility(double pi, double tau) {
  const double o = ideal<g, kFyy>(pi, tau).fyy;
  const Sums r = residual<g, kFx | kFxx | kFyy | kFxy>(pi, tau);
  return {1.0 + pi * (r.fx - tau * r.fxy), pi * r.fx, pi * pi * r.fxx, tau * tau * (o + r.fyy)};
}
template <const GasRegion& g>
double cvr(double pi, double tau) {
  const Compressibility c = compressibility<g>(pi, tau);
  return -c.tt - c.a * c.a / (1.0 - c.ppgpp);
}
template <const GasRegion& g>
double w2rt(double pi, double tau) {
  const Compressibility c = compressibility<g>(pi, tau);
  return (1.0 + 2.0 * c.pgp + c.pgp * c.pgp) / ((1.0 - c.ppgpp) + c.a * c.a / c.tt);
}
template <const GasRegion& g>
double kap(double pi, double tau) {
  const Compressibility c = compressibility<g>(pi, tau);
  return (1.0 + c.pgp) / (1.0 + c.a * c.a / c.tt - c.ppgpp);
}

// Properties from p [MPa] and T [K].
template <const GasRegion& g>
double gas_v(double p, double T) {
  return RGAS97() * T * pvrt<g>(p, g.tstar / T) / p * 0.001;
}
template <const GasRegion& g>
double gas_h(double p, double T) {
  return RGAS97() * T * hrt<g>(p, g.tstar / T);
}
template <const GasRegion& g>
double gas_u(double p, double T) {
  return RGAS97() * T * urt<g>(p, g.tstar / T);
}
template <const GasRegion& g>
double gas_s(double p, double T) { return RGAS97() * sr<g>(p, g.tstar / T); }
template <const GasRegion& g>
double gas_cp(double p, double T) { return RGAS97() * cpr<g>(p, g.tstar / T); }
template <const GasRegion& g>
double gas_cv(double p, double T) { return RGAS97() * cvr<g>(p, g.tstar / T); }
template <const GasRegion& g>
double gas_w(double p, double T) {
  return std::sqrt(1000.0 * RGAS97() * T * w2rt<g>(p, g.tstar / T));
}
template <const GasRegion& g>
double gas_kap(double p, double T) { return kap<g>(p, g.tstar / T); }

}  // namespace vorcalc::if97
