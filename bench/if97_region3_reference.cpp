#include "bench/if97_region3_reference.h"

#include <cmath>

namespace if97_reference {
namespace {

constexpr double kR = 0.461526;   // kJ/(kg K)
constexpr double kTc = 647.096;   // K
constexpr double kRhoc = 322.0;   // kg/m3

// IAPWS-IF97 Table 30, terms 2 to 40 (term 1 is n1 ln(delta)).
constexpr double kN1 = 0.10658070028513e1;
constexpr int kCount = 39;
constexpr int kI[kCount] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3,
                            3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 8, 9, 9, 10, 10, 11};
constexpr int kJ[kCount] = {0, 1, 2, 7, 10, 12, 23, 2, 6, 15, 17, 0, 2, 6, 7, 22, 26, 0, 2, 4,
                            16, 26, 0, 2, 4, 26, 1, 3, 26, 0, 2, 26, 2, 26, 2, 26, 0, 1, 26};
constexpr double kN[kCount] = {
    -0.15732845290239e2, 0.20944396974307e2,  -0.76867707878716e1, 0.26185947787954e1,  -0.28080781148620e1,
    0.12053369696517e1,  -0.84566812812502e-2, -0.12654315477714e1, -0.11524407806681e1, 0.88521043984318,
    -0.64207765181607,   0.38493460186671,    -0.85214708824206,   0.48972281541877e1,  -0.30502617256965e1,
    0.39420536879154e-1, 0.12558408424308,    -0.27999329698710,   0.13899799569460e1,  -0.20189915023570e1,
    -0.82147637173963e-2, -0.47596035734923,   0.43984074473500e-1, -0.44476435428739,   0.90572070719733,
    0.70522450087967,    0.10770512626332,    -0.32913623258954,   -0.50871062041158,   -0.22175400873096e-1,
    0.94260751665092e-1, 0.16436278447961,    -0.13503372241348e-1, -0.14834345352472e-1, 0.57922953628084e-3,
    0.32308904703711e-2, 0.80964802996215e-4, -0.16557679795037e-3, -0.44923899061815e-4};

// The derivatives of phi(delta, tau) the state equations need.
struct Phi {
  double d = 0.0;   // phi_delta
  double dd = 0.0;  // phi_deltadelta
  double t = 0.0;   // phi_tau
  double tt = 0.0;  // phi_tautau
  double dt = 0.0;  // phi_deltatau
};

// One pass over the terms with the powers of delta and tau from tables
// built by multiplication.
Phi phi(double delta, double tau) {
  double dp[12];
  double tp[27];
  dp[0] = 1.0;
  tp[0] = 1.0;
  for (int i = 1; i < 12; ++i) dp[i] = dp[i - 1] * delta;
  for (int j = 1; j < 27; ++j) tp[j] = tp[j - 1] * tau;
  double d = 0.0;
  double dd = 0.0;
  double t = 0.0;
  double tt = 0.0;
  double dt = 0.0;
  for (int k = 0; k < kCount; ++k) {
    const double a = kN[k] * dp[kI[k]] * tp[kJ[k]];
    d += kI[k] * a;
    dd += kI[k] * (kI[k] - 1) * a;
    t += kJ[k] * a;
    tt += kJ[k] * (kJ[k] - 1) * a;
    dt += kI[k] * kJ[k] * a;
  }
  Phi f;
  f.d = (d + kN1) / delta;
  f.dd = (dd - kN1) / (delta * delta);
  f.t = t / tau;
  f.tt = tt / (tau * tau);
  f.dt = dt / (delta * tau);
  return f;
}

// IAPWS-IF97 Table 34 and Eq. (30): the saturation pressure [MPa].
double saturation_pressure(double T) {
  constexpr double n[10] = {0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5,
                            -0.32325550322333e7, 0.14915108613530e2,  -0.48232657361591e4, 0.40511340542057e6,
                            -0.23855557567849,   0.65017534844798e3};
  const double th = T + n[8] / (T - n[9]);
  const double A = th * th + n[0] * th + n[1];
  const double B = n[2] * th * th + n[3] * th + n[4];
  const double C = n[5] * th * th + n[6] * th + n[7];
  return std::pow(2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C)), 4);
}

// The region's volume limits [m3/kg] as densities [kg/m3].
constexpr double kRhoMin = 1.0 / 0.008802;
constexpr double kRhoMax = 1.0 / 0.00131;

// rho of (p, T) by Newton steps on p(rho) = p, kept inside a bracket that
// each step narrows; a step outside it is a bisection. Below Tc the start
// is the region's end on the phase's side, where the isotherm bends away
// from the root and Newton closes in from one side.
double density(double p, double T) {
  const double tau = kTc / T;
  double lo = kRhoMin;
  double hi = kRhoMax;
  double rho = T < kTc && p < saturation_pressure(T) ? lo : hi;
  for (int k = 0; k < 100; ++k) {
    const double delta = rho / kRhoc;
    const Phi f = phi(delta, tau);
    const double g = rho * kR * T * delta * f.d * 0.001 - p;
    const double slope = kR * T * (2.0 * delta * f.d + delta * delta * f.dd) * 0.001;
    (g > 0.0 ? hi : lo) = rho;
    double next = rho - g / slope;
    if (!(slope > 0.0) || next <= lo || next >= hi) next = 0.5 * (lo + hi);
    if (std::fabs(next - rho) <= 1e-13 * rho) return next;
    rho = next;
  }
  return rho;
}

double enthalpy(double rho, double T) {
  const double delta = rho / kRhoc;
  const double tau = kTc / T;
  const Phi f = phi(delta, tau);
  return kR * T * (tau * f.t + delta * f.d);
}

}  // namespace

double region3_h_of_pT(double p, double T) { return enthalpy(density(p, T), T); }

// (rho, T) of (p, h) by two-dimensional Newton steps on the pressure and
// the enthalpy equations, from the state at the critical temperature on
// the isobar; a step is halved until both stay within the region.
double region3_T_of_ph(double p, double h) {
  double T = kTc;
  double rho = density(p, T);
  for (int k = 0; k < 100; ++k) {
    const double delta = rho / kRhoc;
    const double tau = kTc / T;
    const Phi f = phi(delta, tau);
    const double rt = kR * T;
    // p = rho R T delta phi_d / 1000, h = R T (tau phi_t + delta phi_d).
    const double gp = rho * rt * delta * f.d * 0.001 - p;
    const double gh = rt * (tau * f.t + delta * f.d) - h;
    const double p_rho = rt * (2.0 * delta * f.d + delta * delta * f.dd) * 0.001;
    const double p_T = rho * kR * delta * (f.d - tau * f.dt) * 0.001;
    const double h_rho = rt * (f.d + delta * f.dd + tau * f.dt) / kRhoc;
    const double h_T = kR * (delta * f.d - tau * tau * f.tt - delta * tau * f.dt);
    const double det = p_rho * h_T - p_T * h_rho;
    double drho = (gp * h_T - gh * p_T) / det;
    double dT = (gh * p_rho - gp * h_rho) / det;
    while (rho - drho <= kRhoMin * 0.5 || rho - drho >= kRhoMax * 1.5 || T - dT < 600.0 || T - dT > 900.0) {
      drho *= 0.5;
      dT *= 0.5;
    }
    rho -= drho;
    T -= dT;
    if (std::fabs(dT) <= 1e-12 * T && std::fabs(drho) <= 1e-12 * rho) return T;
  }
  return T;
}

}  // namespace if97_reference
