// Region 3 (near-critical states, 350 °C to 590 °C): the reduced Helmholtz
// function ψ3(χ, θ) of the formulation. The terms in y = (1 − θ)/(1 − θ1)
// belong only below the critical temperature and volume (θ < 1, χ < 1).
#pragma once

#include <cstddef>

#include "engine/water_ifc67/jet.h"

namespace vorcalc::ifc67 {

// C00 .. C012; C11 .. C17; C21 .. C28; C31 .. C310.
inline constexpr double kC0[] = {-6.839900,      -1.722604200e-2, -7.771750390,   4.204607520,
                                 -2.768070380,   2.104197070,     -1.146495880,   2.231380850e-1,
                                 1.162503630e-1, -8.209005440e-2, 1.941292390e-2, -1.694705760e-3,
                                 -4.311577033};
inline constexpr double kC1[] = {7.086360850e-1, 1.236794550e1,   -1.203890040e1, 5.404374220,
                                 -9.938650430e-1, 6.275231820e-2, -7.747430160};
inline constexpr double kC2[] = {-4.298850920, 4.314305380e1, -1.416193130e1, 4.041724590,
                                 1.555463260,  -1.665689350,  3.248811580e-1, 2.936553250e1};
inline constexpr double kC3[] = {7.948418420e-6, 8.088597470e1, -8.361533800e1, 3.586365170e1,
                                 7.518959540,    -1.261606400e1, 1.097174620,    2.121454920,
                                 -5.465295660e-1, 8.328754130};
inline constexpr double kC40 = 2.759717760e-6;
inline constexpr double kC41 = -5.090739850e-4;
inline constexpr double kC50 = 2.106363320e2;
inline constexpr double kC6[] = {5.528935335e-2, -2.336365955e-1, 3.697071420e-1, -2.596415470e-1,
                                 6.828087013e-2};
inline constexpr double kC7[] = {-2.571600553e2, -1.518783715e2, 2.220723208e1,
                                 -1.802039570e2, 2.357096220e3,  -1.462335698e4,
                                 4.542916630e4,  -7.053556432e4, 4.381571428e4};
inline constexpr double kD3[] = {-1.717616747, 3.526389875, -2.690899373, 9.070982605e-1,
                                 -1.138791156e-1};
inline constexpr double kD4[] = {1.301023613, -2.642777743, 1.996765362, -6.661557013e-1,
                                 8.270860589e-2};
inline constexpr double kD5[] = {3.426663535e-4, -1.236521258e-3, 1.155018309e-3};
inline constexpr double kTheta1 = 0.9626911787424688;  // (350 + 273.15)/647.3

// c_1·χ + Σ_{ν=2..n} c_ν·χ^(1−ν) + c_{n+1}·ln χ, the bracket of each power of (θ − 1).
template <bool S, std::size_t N>
Jet<S> chi_series(const double (&c)[N], const Jet<S>& chi, const Jet<S>& inv, const Jet<S>& lnchi) {
  Jet<S> r;
  for (std::size_t i = N - 2; i >= 1; --i) r = (r + c[i]) * inv;
  return c[0] * chi + r + c[N - 1] * lnchi;
}

template <class Guard, bool S>
Jet<S> psi3(const Jet<S>& chi, const Jet<S>& theta) {
  const Jet<S> inv = 1.0 / chi;
  const Jet<S> lnchi = ln<Guard>(chi);
  const Jet<S> t1 = theta - 1.0;

  Jet<S> s0;  // Σ_{ν=2..11} C0ν χ^(1−ν)
  for (int nu = 11; nu >= 2; --nu) s0 = (s0 + kC0[nu]) * inv;
  Jet<S> psi = kC0[0] + kC0[1] * chi + s0 + kC0[12] * lnchi;
  psi = psi + t1 * (chi_series(kC1, chi, inv, lnchi) +
                    t1 * (chi_series(kC2, chi, inv, lnchi) + t1 * chi_series(kC3, chi, inv, lnchi)));
  psi = psi + t1 * pown(theta, -23) * (kC40 + kC41 * pown(inv, 5));
  psi = psi + kC50 * theta * ln<Guard>(theta);

  const Jet<S> ith = 1.0 / theta;
  Jet<S> c6 = kC6[4];
  for (int nu = 3; nu >= 0; --nu) c6 = c6 * ith + kC6[nu];
  psi = psi + pown(chi, 6) * ith * ith * c6;

  Jet<S> c7 = kC7[8];
  for (int nu = 7; nu >= 0; --nu) c7 = c7 * t1 + kC7[nu];
  psi = psi + t1 * c7;

  if (theta.v < 1.0 && chi.v < 1.0) {
    const Jet<S> y = (1.0 - theta) / (1.0 - kTheta1);
    Jet<S> d3 = kD3[4], d4 = kD4[4];
    for (int nu = 3; nu >= 0; --nu) {
      d3 = d3 * inv + kD3[nu];
      d4 = d4 * inv + kD4[nu];
    }
    const Jet<S> y3 = pown(y, 3);
    psi = psi + y3 * (d3 + y * d4);
    // Below y = 0.01 the y^32 term lies far under the rounding of the others.
    if (y.v >= 0.01) psi = psi + pown(y, 32) * (kD5[0] + chi * (kD5[1] + kD5[2] * chi));
  }
  return psi;
}

}  // namespace vorcalc::ifc67
