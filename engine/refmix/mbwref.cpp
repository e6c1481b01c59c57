// MBWREF: the residual functions of the MBWR equation, integrated over
// density in closed form, and their mapping onto the fluid or mixture.
#include <array>
#include <cmath>

#include "engine/refmix/mbwr.h"
#include "engine/refmix/mbwr_terms.h"
#include "engine/refmix/state.h"

namespace vorcalc::refmix {

namespace {

// Holds k! for k = 0..5, one entry per exponential term; exponential_integral reads it both at k
// and at j.
constexpr std::array<double, 6> kFactorial = {1, 1, 2, 6, 24, 120};

// With c_k the coefficients of the exponential terms,
//   sum_k c_k int_0^rho r^(2k+1) exp(-gamma r^2) dr
//     = D_0 - exp(-gamma rho^2) sum_j D_j rho^(2j),
//   D_j = sum_{k>=j} c_k k! / (2 j! gamma^(k+1-j)).
void exponential_integral(const std::array<double, 6>& c, double gamma, std::array<double, 6>& D) {
  // The inner loop keeps gk = g^(k+1-j), starting at g for k = j. Example: for j = 0 and a lone
  // c_0, D_0 = c_0/(2 gamma), the integral of r exp(-gamma r^2) from 0 to infinity.
  const double g = 1.0 / gamma;
  for (int j = 0; j < 6; ++j) {
    double sum = 0, gk = g;
    for (int k = j; k < 6; ++k) {
      sum += c[k] * kFactorial[k] * gk;
      gk *= g;
    }
    D[j] = sum / (2.0 * kFactorial[j]);
  }
}

// Fills the temperature cache t for T0. MBWREF reruns this only when T0 differs from t.T0, so
// everything stored here may depend on T0 and the block alone, never on density.
void compute_terms(const MbwrBlock& m, double T0, MbwrefTerms& t) {
  const MbwrCoefficients c = mbwr_coefficients(m, T0);
  t.T0 = T0;
  t.a = c.a;
  t.da = c.da;
  const double rt = m.Rm * T0;
  // u_res/(R T), s_res/R and cv_res/R: the polynomial terms integrate to
  // rho^(n-1)/(n-1).
  for (int n = 2; n <= 9; ++n) {
    const int i = n - 1;
    t.u_poly[n - 2] = (c.a[i] - T0 * c.da[i]) / (i * rt);
    t.s_poly[n - 2] = -c.da[i] / (i * m.Rm);
    t.cv_poly[n - 2] = -T0 * c.d2a[i] / (i * m.Rm);
  }
  std::array<double, 6> u{}, s{}, cv{};
  for (int k = 0; k < 6; ++k) {
    // Term k is a_{10+k}, whose density power rho^(2k+3) divided by rho^2 gives the r^(2k+1) of
    // the closed-form integral.
    const int i = 9 + k;
    u[k] = (c.a[i] - T0 * c.da[i]) / rt;
    s[k] = -c.da[i] / m.Rm;
    cv[k] = -T0 * c.d2a[i] / m.Rm;
  }
  exponential_integral(u, m.gamma, t.u_exp);
  exponential_integral(s, m.gamma, t.s_exp);
  exponential_integral(cv, m.gamma, t.cv_exp);
  // D_0 is kept apart as the constant. At rho = 0, E = 1 and the sum reduces to D_0, so every
  // residual function is zero there.
  t.u_const = t.u_exp[0];
  t.s_const = t.s_exp[0];
  t.cv_const = t.cv_exp[0];
}

// sum_{n=2..9} x_n rho^(n-1)
double polynomial(const std::array<double, 8>& x, double rho) {
  // Horner from x[7] down to x[0], then one more factor rho, so x[0] (n = 2) carries rho^1 and
  // x[7] carries rho^8.
  double v = x[7];
  for (int i = 6; i >= 0; --i) v = v * rho + x[i];
  return v * rho;
}

// D_0 - E sum_j D_j u^j
double exponential(const std::array<double, 6>& D, double constant, double E, double u) {
  double v = D[5];
  for (int j = 4; j >= 0; --j) v = v * u + D[j];
  return constant - E * v;
}

// sum_{n=1..9} a_n rho^n + E rho^3 sum_{k=0..5} a_{10+k} u^k
double pressure_sum(const std::array<double, 15>& a, double rho, double E, double u) {
  // poly collects a_1..a_9 by powers of rho. ex collects a_10..a_15 by powers of u = rho^2, so E
  // rho u^(k+1) equals E rho^(2n-17) for n = 10+k.
  double poly = a[8];
  for (int i = 7; i >= 0; --i) poly = poly * rho + a[i];
  double ex = a[14];
  for (int i = 13; i >= 9; --i) ex = ex * u + a[i];
  return poly * rho + E * rho * u * ex;
}

}  // namespace

void MBWREF(const double& RHO, const double& T) {
  const MbwrBlock& m = REFMIX.MBWRF;
  const EcsArea& ecs = REFMIX.ECS;
  MbwrefTerms& t = REFMIX.KEPT.mbwref;
  MbwrResults& r = REFMIX.MBWR;

  // Corresponding states: the fluid at (T, RHO) is evaluated on the reference equation at T/FREF
  // and RHO*HREF.
  const double T0 = T / ecs.FREF;
  const double rho = RHO * ecs.HREF;
  if (T0 != t.T0) compute_terms(m, T0, t);

  const double u = rho * rho;
  const double E = std::exp(-m.gamma * u);
  const double p0 = pressure_sum(t.a, rho, E, u);
  const double dpdt0 = pressure_sum(t.da, rho, E, u);
  double dpdd_poly = 9 * t.a[8];
  // Horner on n a_n gives the polynomial part of dp/drho, sum n a_n rho^(n-1).
  for (int n = 8; n >= 1; --n) dpdd_poly = dpdd_poly * rho + n * t.a[n - 1];
  double dpdd_exp = 0, rk = u;  // rho^(2k+2)
  for (int k = 0; k < 6; ++k) {
    // d/drho of E rho^(2k+3) is E rho^(2k+2) (2k+3 - 2 gamma rho^2). rk starts at u = rho^2 for k
    // = 0.
    dpdd_exp += t.a[9 + k] * rk * ((2 * k + 3) - 2.0 * m.gamma * u);
    rk *= u;
  }
  const double dpdd0 = dpdd_poly + E * dpdd_exp;
  r.PMB = p0;
  r.DPDTMB = dpdt0;
  r.DPDDMB = dpdd0;

  const double rt = m.Rm * T0;
  const double Z0 = p0 / (rho * rt);
  const double dZdrho = (dpdd0 / rt - Z0) / rho;
  const double dZdT = Z0 * (dpdt0 / p0 - 1.0 / T0);
  const double U0 = polynomial(t.u_poly, rho) + exponential(t.u_exp, t.u_const, E, u);
  const double S0 = polynomial(t.s_poly, rho) + exponential(t.s_exp, t.s_const, E, u);
  r.CVRMB = polynomial(t.cv_poly, rho) + exponential(t.cv_exp, t.cv_const, E, u);

  const double FTX = ecs.FTX, HTX = ecs.HTX, FRX = ecs.FRX, HRX = ecs.HRX;
  // PT and PR are the logarithmic derivatives of p0 in T0 and rho. The mapping combines them with
  // the shape-factor derivatives FTX, HTX, FRX and HRX.
  const double PT = T0 * dpdt0 / p0;
  const double PR = rho * dpdd0 / p0;
  const double p = ecs.FREF * p0 / ecs.HREF;
  r.DPDTX = (p / T) * ((1 - FTX) * PT + FTX + HTX * PR - HTX);
  r.DPDDX = (p / RHO) * (PR * (1 + HRX) - HRX - FRX * PT + FRX);
  r.HRESX = (1 - FTX) * U0 + (1 - HTX) * (Z0 - 1);
  r.SRESX = S0 - FTX * U0 - HTX * (Z0 - 1);
  r.CVRESX = (1 - FTX) * (1 - FTX) * r.CVRMB - 2 * HTX * (1 - FTX) * T0 * dZdT -
             HTX * HTX * rho * dZdrho - HTX * (2 - HTX) * (Z0 - 1);
  // cp - cv = T (dp/dT)^2 / (rho^2 dp/drho), reduced by Rm. The -1 turns the residual cv into a
  // residual cp.
  r.CPRESX = r.CVRESX - 1 + T * r.DPDTX * r.DPDTX / (RHO * RHO * m.Rm * r.DPDDX);
}

}  // namespace vorcalc::refmix
