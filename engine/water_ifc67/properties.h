// The derived properties of the characteristic functions, in engineering
// units: from the Gibbs function ζ(β, θ) of regions 1 and 2 the volume,
// enthalpy, entropy and heat capacity at (p, T); from the Helmholtz function
// ψ(χ, θ) of region 3 the pressure, enthalpy, entropy and heat capacity at
// (v, T). The additive constants of the reduced enthalpy and entropy are the
// caller's (each edition of the library has its own).
#pragma once

#include "engine/water_ifc67/jet.h"
#include "engine/water_ifc67/reduced.h"

namespace vorcalc::ifc67 {

struct AdditiveConstants {
  double enthalpy;  // added to the reduced enthalpy ε
  double entropy;   // added to the reduced entropy σ
};

struct StateProps {
  double a;  // v (Gibbs) or p (Helmholtz)
  double h, s;
};

template <bool S>
using CharacteristicFunction = Jet<S> (*)(const Jet<S>&, const Jet<S>&);

// χ = ζ_β, ε = ζ − θ·ζ_θ, σ = −ζ_θ.
inline StateProps gibbs_props(CharacteristicFunction<false> zeta, double p, double t,
                              const AdditiveConstants& zero) {
  const double th = theta_of(t);
  const Jet<false> z = zeta(Jet<false>::var_x(p / kCritP), Jet<false>::var_y(th));
  return {kCritV * z.x, kEnthalpyScale * (z.v - th * z.y + zero.enthalpy),
          kEntropyScale * (-z.y + zero.entropy)};
}

// c_p = −θ·ζ_θθ.
inline double gibbs_cp(CharacteristicFunction<true> zeta, double p, double t) {
  const double th = theta_of(t);
  const Jet<true> z = zeta(Jet<true>::var_x(p / kCritP), Jet<true>::var_y(th));
  return kEntropyScale * (-th * z.yy);
}

// β = −ψ_χ, σ = −ψ_θ, ε = ψ + θ·σ + χ·β.
inline StateProps helmholtz_props(CharacteristicFunction<false> psi, double v, double t,
                                  const AdditiveConstants& zero) {
  const double th = theta_of(t);
  const double chi = v / kCritV;
  const Jet<false> f = psi(Jet<false>::var_x(chi), Jet<false>::var_y(th));
  const double beta = -f.x;
  const double sigma = -f.y;
  return {kCritP * beta, kEnthalpyScale * (f.v + th * sigma + chi * beta + zero.enthalpy),
          kEntropyScale * (sigma + zero.entropy)};
}

// c_p = c_v + θ·β_θ²/(−β_χ) with c_v = −θ·ψ_θθ.
inline double helmholtz_cp(CharacteristicFunction<true> psi, double v, double t) {
  const double th = theta_of(t);
  const Jet<true> f = psi(Jet<true>::var_x(v / kCritV), Jet<true>::var_y(th));
  return kEntropyScale * (-th * f.yy + th * f.xy * f.xy / f.xx);
}

}  // namespace vorcalc::ifc67
