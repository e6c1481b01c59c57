// Ammonia's entropy, enthalpy, heat capacities and speed of sound, and the
// functions of the sums the last evaluation left.
#include <algorithm>
#include <cmath>

#include "engine/refmix/ammonia.h"
#include "engine/refmix/ammonia_equation.h"
#include "platform/runtime/numeric.h"

namespace vorcalc::refmix {

namespace {

using corvane::runtime::f32;
using namespace ammonia;

double tau(double T) { return 500.0 / T; }

// The density (g/cm3) of molar volume V (m3/kmol) with the set-up's molar
// mass, floored, with the power caches refreshed for it.
double evaluate_at(double T, double V) {
  const double rho = density_floor(0.001 * REFMIX.SETUP.MW[0] / V);
  set_powers(T, rho);
  return rho;
}

// sqrt(1 atm cm3/g) in m/s
constexpr double kSoundUnit = 10.066032;

}  // namespace

double NH3S(const double& T, const double& V) {
  const double rho = evaluate_at(T, V);
  const Sums s = sums();
  REFMIX.NH3.QA = s.Q;
  REFMIX.NH3.QAT = s.Qt;
  double g0, s0, cp0, u0;
  NH3IG0(T, g0, s0, cp0, u0);
  return kMassGasConstant * REFMIX.SETUP.MW[0] * NH3SR(rho, T, s0) - REFMIX.SETUP.SOFF[0];
}

void NH3CAL(const std::int32_t&, const double& T, const double& V, const Composition&, double& H,
            double& CV, double& CP, double& W) {
  const double rho = evaluate_at(T, V);
  const Sums s = sums();
  AmmoniaArea& a = REFMIX.NH3;
  a.QA = s.Q;
  a.QAD = s.Qd;
  a.QADD = s.Qdd;
  a.QAT = s.Qt;
  a.QATT = s.Qtt;
  a.QATD = s.Qtd;
  double g0, s0, cp0, u0;
  NH3IG0(T, g0, s0, cp0, u0);
  const double r = kMassGasConstant * REFMIX.SETUP.MW[0];
  H = r * T * NH3HTR(rho, T, NH3ZPL(rho, T, u0)) - REFMIX.SETUP.HOFF[0];
  const double cv = NH3CVR(rho, T, cp0);
  CV = r * cv;
  CP = r * NH3CPR(rho, T, cv);
  W = kSoundUnit * std::sqrt(NH3DPD(rho, T) * CP / CV);
}

double NH3P(const double& RHO, const double& T) {
  const AmmoniaArea& a = REFMIX.NH3;
  return RHO * kRa * T * (1 + RHO * (a.QA + RHO * a.QAD));
}

double NH3DPD(const double& RHO, const double& T) {
  const AmmoniaArea& a = REFMIX.NH3;
  return kRa * T * (1 + RHO * (2 * a.QA + RHO * (4 * a.QAD + RHO * a.QADD)));
}

double NH3TDP(const double& RHO, const double& T) {
  const AmmoniaArea& a = REFMIX.NH3;
  constexpr double kRaTau = 2408.9999198913574;  // 500 Ra formed in single precision
  return RHO * (kRa * T * (1 + RHO * a.QA + RHO * RHO * a.QAD) -
                kRaTau * RHO * (a.QAT + RHO * a.QATD));
}

double NH3SR(const double& RHO, const double& T, const double& S0) {
  const AmmoniaArea& a = REFMIX.NH3;
  const double rt = RHO * T < f32(1e-6) ? 1e-6 : RHO * T;
  return S0 - std::log(kRa * rt) + RHO * (tau(T) * a.QAT - a.QA);
}

double NH3CVR(const double& RHO, const double& T, const double& CP0) {
  const double t = tau(T);
  return CP0 - 1 - RHO * t * t * REFMIX.NH3.QATT;
}

double NH3CPR(const double& RHO, const double& T, const double& CV) {
  const AmmoniaArea& a = REFMIX.NH3;
  const double t = tau(T);
  const double dT = 1 + RHO * (a.QA - t * a.QAT) + RHO * RHO * (a.QAD - t * a.QATD);
  return CV + dT * dT / (1 + RHO * (2 * a.QA + RHO * (4 * a.QAD + RHO * a.QADD)));
}

double NH3ZPL(const double& RHO, const double&, const double& A) {
  const AmmoniaArea& a = REFMIX.NH3;
  return A + 1 + RHO * (a.QA + RHO * a.QAD);
}

double NH3HTR(const double& RHO, const double& T, const double& A) {
  return A + tau(T) * RHO * REFMIX.NH3.QAT;
}

double NH3PS(const double& T) { return vapour_pressure(T); }
double NH3DPS(const double& T) { return vapour_pressure_slope(T); }

double NH3SIG(const double& T) {
  if (T < 203 || T > 401) return -9.9999;
  return 0.090301 * std::pow(1 - T / 405.5, 1.0862);
}

}  // namespace vorcalc::refmix
