/*
 * Evaluates pure-methanol properties and the salt-solution fits. Methanol works in reduced
 * variables tau = T/400 and pi = p/1e6, and each reduced result is scaled back through R, 400 K
 * and the molar mass. The vapour and liquid enthalpies are integrals from a reference state at
 * (kTau0, kPi0), and CVMET and CLMET are their temperature derivatives at fixed p. PSOL and TBSOL
 * share the quartics of depression, so TBSOL inverts PSOL in closed form.
 */
#include "engine/workpairs/melizn_equations.h"

#include "engine/base/guarded.h"

namespace vorcalc {

namespace {

// Methanol: reduced temperature tau = T/400, reduced pressure pi = p/1e6.
constexpr double kM = 0.03205;    // kg/mol
constexpr double kR = 8.31441;    // J/(mol K)
constexpr double kTau0 = 0.844625;  // 337.85 K, the normal boiling point
constexpr double kPi0 = 0.101325;
constexpr double kHL0 = 1.597802;  // reduced liquid and vapour enthalpies at (tau0, pi0)
constexpr double kHV0 = 12.18256;
constexpr double kL0 = 12.64941, kL1 = -17.45735, kL2 = 18.04943;  // liquid heat capacity
constexpr double kA0 = 2.631143, kA1 = 3.586671;                   // ideal-gas heat capacity
constexpr double kVol0 = 0.017639, kVol1 = -0.0187005, kVol2 = 0.0153704, kVolP = -1.5502e-5;  // liquid volume
constexpr double kB1 = 12.38443, kB0 = -39.85137, kBm1 = 42.76237, kBm2 = -15.39574;  // second virial term
constexpr double kC1 = 8.973821, kC0 = -33.63475, kCm1 = 41.87652, kCm2 = -17.34503;  // third virial term

// Reduced enthalpies and heat capacities become J/kg and J/(kg K).
constexpr double kEnthalpy = kR * 400.0 / kM;
constexpr double kHeatCapacity = kR / kM;

// Saturation line: ln(p_s/100) = a - b/T - c/T^2.
constexpr double kSatA = 18.74037435, kSatB = 3498.559902, kSatC = 166392.8384;
constexpr double kSatB2 = 12239921.38788225;  // b^2
constexpr double kSat4C = 665571.3536;        // 4 c

// Vapour-pressure depression of the solution, quartics in W.
constexpr double kP1[5] = {541.6153, -5414.318, 19967.54, -32313.67, 19407.37};
constexpr double kP2[5] = {-195978.4, 1989094, -7373894, 11942670, -7162617};

double tau(double T) { return T / 400.0; }
double pi(double p) { return p / 1e6; }

// The virial residual of the vapour enthalpy.
double residual(double t, double p) {
  // Equals pi (B - tau dB/dtau) + pi^2/2 (C - tau dC/dtau) for the virial coefficients of RVMET,
  // which is why the terms linear in tau (kB1, kC1) drop out.
  return p * (kB0 + 2.0 * kBm1 / t + 3.0 * kBm2 / (t * t)) + p * p / 2.0 * (kC0 + 2.0 * kCm1 / t + 3.0 * kCm2 / (t * t));
}

double quartic(const double (&c)[5], double W) { return (((c[4] * W + c[3]) * W + c[2]) * W + c[1]) * W + c[0]; }

double celsius40(double T) { return T - 313.15; }

}  // namespace

// The factor 100 undoes the p/100 inside the logarithm of the fit.
double PSMET(double T) { return 100.0 * SAFPOW(kSatA - kSatB / T - kSatC / (T * T)); }

double TSMET(double p) {
  // With d = ln(p/100) - a the fit becomes d T^2 + b T + c = 0; d is negative below 100 exp(a) Pa,
  // so the root with minus the square root gives a positive T.
  const double d = SAFLN(p / 100.0) - kSatA;
  return (-kSatB - SAFSQR(kSatB2 - kSat4C * d)) / (2.0 * d);
}

double RVMET(double T, double p) {
  const double t = tau(T), r = pi(p);
  const double B = kB1 * t + kB0 + kBm1 / t + kBm2 / (t * t);
  const double C = kC1 * t + kC0 + kCm1 / t + kCm2 / (t * t);
  // The reduced volume t/pi + B + C pi is the ideal-gas term plus two virial terms; the density is
  // its reciprocal.
  return 1.0 / (kR * 400.0 / (kM * 1e6) * (t / r + B + C * r));
}

double HVMET(double T, double p) {
  const double t = tau(T);
  // Reference enthalpy kHV0, plus the integral from kTau0 of the ideal-gas heat capacity kA0 + kA1
  // tau, plus the change of the residual from the reference state.
  return kEnthalpy * (kHV0 + kA0 * (t - kTau0) + kA1 * (t * t - kTau0 * kTau0) / 2.0 + residual(t, pi(p)) -
                      residual(kTau0, kPi0));
}

double CVMET(double T, double p) {
  const double t = tau(T), r = pi(p);
  // The tau derivative of the HVMET bracket, so this is the vapour's heat capacity at constant
  // pressure.
  return kHeatCapacity * (kA1 * t + kA0 + (-2.0 * kBm1 - kCm1 * r - (6.0 * kBm2 + 3.0 * kCm2 * r) / t) * r / (t * t));
}

double RLMET(double T, double p) {
  const double t = tau(T);
  return kM * 1e6 / (kR * 400.0 * (kVol0 + kVol1 * t + kVol2 * t * t + kVolP * pi(p)));
}

double HLMET(double T, double p) {
  const double t = tau(T), r = pi(p);
  // The first term integrates v - tau dv/dtau over pressure from kPi0 to pi; the second integrates
  // kL0 + kL1 tau + kL2 tau^2 from kTau0 to tau.
  return kEnthalpy * (kHL0 + (r - kPi0) * ((kPi0 + r) * kVolP / 2.0 + kVol0 - kVol2 * t * t) +
                      (t - kTau0) * (kL1 * (kTau0 + t) / 2.0 + kL0 + (kTau0 * (kTau0 + t) + t * t) * kL2 / 3.0));
}

double CLMET(double T, double p) {
  const double t = tau(T);
  return kHeatCapacity * (t * (kL1 - 2.0 * kVol2 * (pi(p) - kPi0) + kL2 * t) + kL0);
}

double VISMET(double T) { return SAFPOW(1052.872181 / (T - 23.15) - 11.33426369); }

double TCMET(double T) { return 0.2947207894 - 0.0003161937 * T; }

double RVAPME(double T) {
  const double p = PSMET(T);
  return HVMET(T, p) - HLMET(T, p);
}

double SIGMET(double T) { return 0.075834171 - 0.00026664462 * T + 2.8834541e-7 * T * T; }

double PSOL(double W, double T) {
  // Only a W of exactly 1.0 takes the pure value; W just below 1 still goes through the solution
  // fit.
  if (W == 1.0) return PSMET(T);
  return PSMET(T) / SAFPOW(melizn::depression(W, T).F);
}

double TBSOL(double W, double p) {
  if (W == 1.0) return TSMET(p);
  // The depression adds P1(W) to a and P2(W) to b, giving v T^2 + u T - c = 0, solved here for its
  // positive root.
  const double u = -kSatB - quartic(kP2, W);
  const double v = kSatA - SAFLN(p / 100.0) - quartic(kP1, W);
  return (SAFSQR(u * u + kSat4C * v) - u) / (2.0 * v);
}

double HSOL(double W, double T) {
  const double t = celsius40(T);
  return melizn::enthalpy_base(W) + melizn::enthalpy_slope(W) * (t + melizn::enthalpy_curve(W) * t * t / 2.0);
}

double THSOL(double W, double h) {
  const double b = melizn::enthalpy_slope(W), k = melizn::enthalpy_curve(W);
  // Positive root of b k t^2/2 + b t + h0 - h = 0, the HSOL quadratic in t = T - 313.15.
  return 313.15 + (SAFSQR(b * b - 2.0 * b * k * (melizn::enthalpy_base(W) - h)) - b) / (b * k);
}

double CPSOL(double W, double T) {
  return melizn::enthalpy_slope(W) * (1.0 + melizn::enthalpy_curve(W) * celsius40(T));
}

double RSOL(double W, double T) {
  const double x = W + 0.007;
  return 1.00224 * (((1038.639 * x + 4082.056) * x - 5369.24) * x + 3026.745 +
                    (x * ((-44.70839 * x + 42.24796) * x - 11.77377) - 0.0997537) * (T - 298.15));
}

double VISSOL(double W, double T) {
  const double x = W + 0.007;
  return SAFPOW(((13.86405 * x - 33.51444) * x + 26.2373) * x - 18.29756 +
                (((-3718.145 * x + 10873.4) * x - 11371.61) * x + 5481.757) / T);
}

double TCSOL(double W, double T) {
  return ((-0.4250736 * W + 0.8562303) * W - 0.4964387) * W + 0.3801891 +
         (W * ((0.000976684 * W - 0.002036806) * W + 0.001298267) - 0.000605012) * T;
}

double DHSDW(double W, double T) {
  const double t = celsius40(T);
  const double dh0 = ((4.0 * -98951570.0 * W + 3.0 * 1.502143e8) * W - 165624080.0) * W + 19495710.0;
  const double db = 1672.0782 * W + 1020.4436;
  const double dk = 0.00926994 - 0.013720238 * W;
  // Product rule on HSOL: dh0/dW times one, db/dW times the bracket, and b times dk/dW times
  // t^2/2, with each coefficient the derivative of the fits below.
  return dh0 + db * (t + melizn::enthalpy_curve(W) * t * t / 2.0) + melizn::enthalpy_slope(W) * dk * t * t / 2.0;
}

namespace melizn {

double enthalpy_base(double W) {
  return (((-98951570.0 * W + 1.502143e8) * W - 82812040.0) * W + 19495710.0) * W - 1797382.0;
}

double enthalpy_slope(double W) { return (836.0391 * W + 1020.4436) * W + 775.6113; }

double enthalpy_curve(double W) { return (-0.006860119 * W + 0.00926994) * W - 0.001194071; }

Depression depression(double W, double T) {
  const double power[5] = {1.0, W, W * W, W * W * W, W * W * W * W};
  Depression d{0.0, 0.0, 0.0};
  for (int k = 0; k < 5; ++k) {
    // The coefficient of W^k at this T; dF and half_d2F gather k c W^(k-1) and k(k-1)/2 c W^(k-2)
    // for the quadratic steps of WBSOL.
    const double c = kP1[k] + kP2[k] / T;
    d.F += c * power[k];
    if (k >= 1) d.dF += k * c * power[k - 1];
    if (k >= 2) d.half_d2F += k * (k - 1) / 2.0 * c * power[k - 2];
  }
  return d;
}

}  // namespace melizn

}  // namespace vorcalc
