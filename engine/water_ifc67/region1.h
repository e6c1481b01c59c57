// Region 1 (compressed water up to 350 °C): the reduced Gibbs function
// ζ1(β, θ) of the formulation. Volume, enthalpy, entropy and heat capacity
// are its derivatives (see regions.cpp).
#pragma once

#include "engine/water_ifc67/jet.h"

namespace vorcalc::ifc67 {

inline constexpr double kA[] = {
    6.824687741e3,  -5.422063673e2, -2.096666205e4, 3.941286787e4,  -6.733277739e4,
    9.902381028e4,  -1.093911774e5, 8.590841667e4,  -4.511168742e4, 1.418138926e4,
    -2.017271113e3, 7.982692717,    -2.616571843e-2, 1.522411790e-3, 2.284279054e-2,
    2.421647003e2,  1.269716088e-10, 2.074838328e-7, 2.174020350e-8, 1.105710498e-9,
    1.293441934e1,  1.308119072e-5, 6.047626338e-14};

// a1 .. a12 (kA1[0] is a1).
inline constexpr double kA1[] = {8.438375405e-1, 5.362162162e-4, 1.72,       7.342278489e-2,
                                 4.975858870e-2, 6.537154300e-1, 1.150e-6,   1.5108e-5,
                                 1.4188e-1,      7.002753165,    2.995284926e-4, 2.040e-1};

template <class Guard, bool S>
Jet<S> zeta1(const Jet<S>& beta, const Jet<S>& theta) {
  const auto& A = kA;
  auto a = [](int i) { return kA1[i - 1]; };
  const Jet<S> th2 = theta * theta;
  // Auxiliary functions Y(θ) and Z(β, θ).
  const Jet<S> y = 1.0 - a(1) * th2 - a(2) * pown(theta, -6);
  const Jet<S> z = y + sqrt<Guard>(a(3) * y * y - 2.0 * a(4) * theta + 2.0 * a(5) * beta);

  Jet<S> poly = A[10];  // Σ Aν θ^(ν−1), ν = 1..10
  for (int nu = 9; nu >= 1; --nu) poly = poly * theta + A[nu];

  const Jet<S> lin = A[12] + A[13] * theta + A[14] * th2 + A[15] * pown(a(6) - theta, 10) +
                     A[16] / (a(7) + pown(theta, 19));
  const Jet<S> b2 = beta * beta;
  const Jet<S> b3 = b2 * beta;
  return A[0] * theta * (1.0 - ln<Guard>(theta)) + poly +
         A[11] * pow(z, 12.0 / 17.0) * ((17.0 / 29.0) * z - (17.0 / 12.0) * y) + lin * beta -
         (A[17] * beta + A[18] * b2 + A[19] * b3) / (a(8) + pown(theta, 11)) -
         A[20] * pown(theta, 18) * (a(9) + th2) * (pown(a(10) + beta, -3) + a(11) * beta) +
         A[21] * (a(12) - theta) * b3 + A[22] * pown(theta, -20) * b2 * b2;
}

}  // namespace vorcalc::ifc67
