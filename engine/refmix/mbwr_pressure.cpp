// The MBWR pressure function with its derivative and Gibbs function.
#include <cmath>

#include "engine/refmix/mbwr.h"
#include "engine/refmix/mbwr_equation.h"
#include "engine/refmix/mbwr_terms.h"
#include "platform/runtime/numeric.h"

namespace vorcalc::refmix {

namespace {

// The near-critical vapour start of the saturation applies from these T/Tc.
constexpr double kNearCriticalReference = corvane::runtime::f32(0.95);
constexpr double kNearCriticalOwn = corvane::runtime::f32(0.85);

void compute_terms(const MbwrBlock& m, double T, MbwrPressureTerms& t) {
  t.a = mbwr_coefficients(m, T).a;
  const double rt = m.Rm * T;
  for (int n = 2; n <= 9; ++n) t.c[n - 2] = t.a[n - 1] / ((n - 1) * rt);
  const double g = 1.0 / m.gamma;
  const double* a = &t.a[9];  // a10..a15
  t.e[0] = (a[0] + a[1] * g + 2 * a[2] * g * g + 6 * a[3] * g * g * g +
            24 * a[4] * g * g * g * g + 120 * a[5] * g * g * g * g * g) /
           rt;
  t.e[1] = (a[1] + 2 * a[2] * g + 6 * a[3] * g * g + 24 * a[4] * g * g * g +
            120 * a[5] * g * g * g * g) /
           rt;
  t.e[2] = (2 * a[2] + 6 * a[3] * g + 24 * a[4] * g * g + 120 * a[5] * g * g * g) / (2 * rt);
  t.e[3] = (6 * a[3] + 24 * a[4] * g + 120 * a[5] * g * g) / (6 * rt);
  t.e[4] = (24 * a[4] + 120 * a[5] * g) / (24 * rt);
  t.e[5] = 120 * a[5] / (120 * rt);
  t.T = T;
}

}  // namespace

MbwrEquation reference_equation() {
  return {REFMIX.MBWR0, REFMIX.KEPT.mbwrpd, REFMIX.KEPT.sat0, kNearCriticalReference, "SAT0"};
}

MbwrEquation own_equation() {
  return {REFMIX.MBWRF, REFMIX.KEPT.mbwrow, REFMIX.KEPT.satf, kNearCriticalOwn, "SATF"};
}

void mbwr_pressure(const MbwrEquation& eq, double rho, double T, double& P, double& dpdrho,
                   double& G) {
  const MbwrBlock& m = eq.block;
  MbwrPressureTerms& t = eq.terms;
  if (T != t.T) compute_terms(m, T, t);
  const auto& a = t.a;

  const double u = rho * rho;
  const double E = std::exp(-m.gamma * u);
  double poly = a[8], dpoly = 9 * a[8], cpoly = t.c[7];
  for (int n = 8; n >= 1; --n) {
    poly = poly * rho + a[n - 1];
    dpoly = dpoly * rho + n * a[n - 1];
  }
  for (int i = 6; i >= 0; --i) cpoly = cpoly * rho + t.c[i];  // sum c_n rho^(n-2)
  double ex = a[14], dex = 0, J = t.e[5];
  for (int k = 4; k >= 0; --k) {
    ex = ex * u + a[9 + k];
    J = J * u + t.e[k];
  }
  double rk = u;  // rho^(2k+2)
  for (int k = 0; k < 6; ++k) {
    dex += a[9 + k] * rk * ((2 * k + 3) - 2.0 * m.gamma * u);
    rk *= u;
  }
  P = poly * rho + E * rho * u * ex;
  if (P == 0) P = 1e-34;
  dpdrho = dpoly + E * dex;
  const double rt = m.Rm * T;
  G = rt * (cpoly * rho - 1 - (E * J - t.e[0]) / (2 * m.gamma) + std::log(rho * rt) + P / (rho * rt));
}

void MBWRPD(double& P, const double& RHO, const double& T, double& DPDRHO, double& G) {
  mbwr_pressure(reference_equation(), RHO, T, P, DPDRHO, G);
}

void MBWROW(double& P, const double& RHO, const double& T, double& DPDRHO, double& G) {
  mbwr_pressure(own_equation(), RHO, T, P, DPDRHO, G);
}

}  // namespace vorcalc::refmix
