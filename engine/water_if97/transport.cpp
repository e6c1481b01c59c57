#include "engine/water_if97/transport.h"

#include <array>
#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/units.h"
#include "engine/base/files.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region5.h"
#include "engine/water_if97/terms.h"

namespace vorcalc {
namespace {

using if97::ipow;

// Viscosity release (1985, revised 1997), Table B.I: H0..H3.
constexpr std::array<double, 4> kH{1.000000, 0.978197, 0.579829, -0.202354};

// Table B.II, the 19 non-zero H_ij: i the exponent of (theta - 1), j that
// of (rhobar - 1), in the release's order.
struct Hij {
  int i;
  int j;
  double h;
};
constexpr std::array<Hij, 19> kHij{{
    {0, 0, 0.5132047},
    {1, 0, 0.3205656},
    {4, 0, -0.7782567},
    {5, 0, 0.1885447},
    {0, 1, 0.2151778},
    {1, 1, 0.7317883},
    {2, 1, 1.241044},
    {3, 1, 1.476783},
    {0, 2, -0.2818107},
    {1, 2, -1.070786},
    {2, 2, -1.263184},
    {0, 3, 0.1778064},
    {1, 3, 0.4605040},
    {2, 3, 0.2340379},
    {3, 3, -0.4924179},
    {0, 4, -0.04176610},
    {3, 4, 0.1600435},
    {1, 5, -0.01578386},
    {3, 6, -0.003629481},
}};

// Thermal-conductivity release (1985, revised 1998), Table C.I: L0..L3.
constexpr std::array<double, 4> kL{1.000000, 6.978267, 2.599096, -0.998254};

// Table C.II, rows by j (exponent of rhobar - 1), columns i = 0..4
// (exponent of theta - 1), zeros included.
constexpr std::array<std::array<double, 5>, 6> kLij{{
    {1.3293046, 1.7018363, 5.2246158, 8.7127675, -1.8525999},
    {-0.40452437, -2.2156845, -10.124111, -9.5000611, 0.93404690},
    {0.24409490, 1.6511057, 4.9874687, 4.3786606, 0.0},
    {0.018660751, -0.76736002, -0.27297694, -0.91783782, 0.0},
    {-0.12961068, 0.37283344, -0.43083393, 0.0, 0.0},
    {0.044809953, -0.11203160, 0.13333849, 0.0, 0.0},
}};

constexpr double kMuStar = 5.5071e-5;    // [Pa s]
constexpr double kLambdaStar = 0.4945;   // [W/(m K)]

// 1/(sqrt(theta) (c0 + c1 theta + c2 theta^2 + c3 theta^3)): the dilute-gas
// term of either release, sqrt(Tbar) / sum c_i / Tbar^i.
double dilute(const std::array<double, 4>& c, double theta) {
  return 1.0 / (std::sqrt(theta) * (c[0] + c[1] * theta + c[2] * theta * theta + c[3] * theta * theta * theta));
}

// The reduced derivatives of the critical enhancement: P = (dpbar/dTbar) at
// constant rhobar and D = (drhobar/dpbar) at constant Tbar.
struct Derivatives {
  double P;
  double D;
};

// Regions 2 and 5 share the form: pi = p/1 MPa and the Gibbs derivatives
// of their ideal-gas and residual parts.
struct GasDerivatives {
  double (*gip)(double, double);
  double (*grp)(double, double);
  double (*gipp)(double, double);
  double (*grpp)(double, double);
  double (*grpt)(double, double);
  double tstar;    // [K]
  double p_factor; // 647.226/(22.115 tstar)
  double d_scale;  // tstar 317.763
};
constexpr GasDerivatives kGas2{GAM2IP, GAM2RP, GAM2IPP, GAM2RPP, GAM2RPT, 540.0, 0.05419700052754541, 171592.02};
constexpr GasDerivatives kGas5{GAM5IP, GAM5RP, GAM5IPP, GAM5RPP, GAM5RPT, 1000.0, 0.029266380284874518, 317763.0};

// P and D from the Gibbs derivatives gp, gpp, gpt at tau.
Derivatives gibbs(double tau, double gp, double gpp, double gpt, double p_factor, double d_scale) {
  return {p_factor * tau * (gp - tau * gpt) / (-gpp), -(1000.0 * tau) * 22.115 / (d_scale * RGAS97()) * gpp / (gp * gp)};
}

Derivatives region1(double p, double T) {
  const double pi = PI1(p);
  const double tau = TAU1(T);
  return gibbs(tau, GAM1P(pi, tau), GAM1PP(pi, tau), GAM1PT(pi, tau), 0.34904276054038663, 440419.518);
}

Derivatives gas(const GasDerivatives& g, double p, double T) {
  const double pi = p;
  const double tau = g.tstar / T;
  return gibbs(tau, g.gip(pi, tau) + g.grp(pi, tau), g.gipp(pi, tau) + g.grpp(pi, tau), g.grpt(pi, tau), g.p_factor,
               g.d_scale);
}

Derivatives region3(double v, double T) {
  const double delta = DEL3(v);
  const double tau = TAU3(T);
  const double fd = PHI3D(delta, tau);
  return {208406.772 * RGAS97() / 22.115 * 0.001 * delta * delta * (fd - tau * PHI3DT(delta, tau)),
          22115.0 * tau / (205623.166248 * RGAS97() * delta * (2.0 * fd + delta * PHI3DD(delta, tau)))};
}

// lambda2bar at (v, T) with the region's derivatives.
double enhancement(double v, double T, Derivatives d) {
  const double rho = WGKRRD(v);
  const double theta = WGKTRD(T);
  const double chi = rho * d.D;
  const double rt = rho * theta;
  const double e = std::exp(-18.66 * ipow(1.0 / theta - 1.0, 2) - ipow(rho - 1.0, 4));
  return 0.0013848 / (DYVM01(rho, theta) * rt * rt) * d.P * d.P * std::pow(chi, 0.4678) * std::sqrt(rho) * e;
}

}  // namespace

double DYVTRD(double T) { return 647.226 / T; }
double DYVRRD(double v) { return 1.0 / (317.763 * v); }
double DYVM0(double theta) { return dilute(kH, theta); }
double DYVM1(double rho, double theta) {
  double sum = 0.0;
  for (const Hij& t : kHij) sum += t.h * ipow(theta - 1.0, t.i) * ipow(rho - 1.0, t.j);
  return std::exp(rho * sum);
}
double DYVM01(double rho, double theta) { return DYVM0(theta) * DYVM1(rho, theta); }
double DYVWAT(double v, double T) { return kMuStar * DYVM01(DYVRRD(v), DYVTRD(T)); }

double WGKTRD(double T) { return DYVTRD(T); }
double WGKRRD(double v) { return DYVRRD(v); }
double WGKL0(double theta) { return dilute(kL, theta); }
double WGKL1(double rho, double theta) {
  double sum = 0.0;
  for (std::size_t j = 0; j < kLij.size(); ++j) {
    double row = 0.0;
    for (std::size_t i = 0; i < kLij[j].size(); ++i) row += kLij[j][i] * ipow(theta - 1.0, static_cast<int>(i));
    sum += ipow(rho - 1.0, static_cast<int>(j)) * row;
  }
  return std::exp(rho * sum);
}
double WGKL01(double rho, double theta) { return WGKL0(theta) * WGKL1(rho, theta); }

double WGKL2R1(double v, double p, double T) { return enhancement(v, T, region1(p, T)); }
double WGKL2R2(double v, double p, double T) { return enhancement(v, T, gas(kGas2, p, T)); }
double WGKL2R3(double v, double T) { return enhancement(v, T, region3(v, T)); }
double WGKL2R5(double v, double p, double T) { return enhancement(v, T, gas(kGas5, p, T)); }

double WGKWAT(double v, double p, double T, std::int32_t region) {
  double l2 = 0.0;
  switch (region) {
    case 1:
      l2 = WGKL2R1(v, p, T);
      break;
    case 2:
      l2 = WGKL2R2(v, p, T);
      break;
    case 3:
      l2 = WGKL2R3(v, T);
      break;
    case 5:
      l2 = WGKL2R5(v, p, T);
      break;
    default:
      // Messages go to the message file: standard output is not the run's.
      corvane::runtime::write_list(kUnitMessages, " Thermal conductivity cannot be calculated");
      return 0.0;
  }
  return kLambdaStar * (WGKL01(WGKRRD(v), WGKTRD(T)) + l2);
}

}  // namespace vorcalc
