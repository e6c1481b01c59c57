// Region 2 (superheated steam): the reduced Gibbs function ζ2(β, θ) of the
// formulation, with X = exp(b·(1 − θ)) and the boundary term in β/β_L.
#pragma once

#include "engine/water_ifc67/boundary.h"
#include "engine/water_ifc67/jet.h"

namespace vorcalc::ifc67 {

inline constexpr double kI1 = 4.260321148;
inline constexpr double kB0 = 1.683599274e1;
inline constexpr double kB0nu[] = {2.856067796e1, -5.438923329e1, 4.330662834e-1,
                                   -6.547711697e-1, 8.565182058e-2};
inline constexpr double kBx = 7.633333333e-1;  // b of X = exp(b(1 − θ))

// Σ_λ B_μλ X^z_μλ for μ = 1..8, with the exponents z_μλ.
struct Term {
  double coef;
  int power;
};
struct Group {
  Term t[3];
  int n;
};
inline constexpr Group kBGroups[8] = {
    {{{6.670375918e-2, 13}, {1.388983801, 3}}, 2},
    {{{8.390104328e-2, 18}, {2.614670893e-2, 2}, {-3.373439453e-2, 1}}, 3},
    {{{4.520918904e-1, 18}, {1.069036614e-1, 10}}, 2},
    {{{-5.975336707e-1, 25}, {-8.847535804e-2, 14}}, 2},
    {{{5.958051609e-1, 32}, {-5.159303373e-1, 28}, {2.075021122e-1, 24}}, 3},
    {{{1.190610271e-1, 12}, {-9.867174132e-2, 11}}, 2},
    {{{1.683998803e-1, 24}, {-5.809438001e-2, 18}}, 2},
    {{{6.552390126e-3, 24}, {5.710218649e-4, 14}}, 2}};
// Denominators of μ = 6..8: β^(−x_μ) + Σ b_μλ X^y_μλ.
inline constexpr int kXmu[3] = {4, 5, 6};
inline constexpr Group kbGroups[3] = {{{{4.006073948e-1, 14}}, 1},
                                      {{{8.636081627e-2, 19}}, 1},
                                      {{{-8.532322921e-1, 54}, {3.460208861e-1, 27}}, 2}};
inline constexpr double kB9[] = {1.936587558e2, -1.388522425e3, 4.126607219e3, -6.508211677e3,
                                 5.745984054e3, -2.693088365e3, 5.235718623e2};

template <bool S>
Jet<S> group_sum(const Group& g, const Jet<S>& x) {
  Jet<S> r;
  for (int i = 0; i < g.n; ++i) r = r + g.t[i].coef * pown(x, g.t[i].power);
  return r;
}

template <class Guard, bool S>
Jet<S> zeta2(const Jet<S>& beta, const Jet<S>& theta) {
  const Jet<S> x = exp(kBx * (1.0 - theta));
  Jet<S> poly = kB0nu[4];  // Σ B0ν θ^(ν−1), ν = 1..5
  for (int nu = 3; nu >= 0; --nu) poly = poly * theta + kB0nu[nu];

  Jet<S> z = kI1 * theta * ln<Guard>(beta) + kB0 * theta * (1.0 - ln<Guard>(theta)) + poly;
  Jet<S> bmu = beta;
  for (int mu = 0; mu < 5; ++mu) {
    z = z - bmu * group_sum(kBGroups[mu], x);
    bmu = bmu * beta;
  }
  for (int mu = 5; mu < 8; ++mu) {
    z = z - group_sum(kBGroups[mu], x) /
                (pown(beta, -kXmu[mu - 5]) + group_sum(kbGroups[mu - 5], x));
  }
  Jet<S> b9 = kB9[6];
  for (int l = 5; l >= 0; --l) b9 = b9 * x + kB9[l];
  return z + beta * pown(beta / beta_l(theta), 10) * b9;
}

}  // namespace vorcalc::ifc67
