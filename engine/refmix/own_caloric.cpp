// Enthalpy, heat capacities, speed of sound and entropy of a pure fluid
// through corresponding states on its MBWR equation: the residual parts
// from MBWREF, the ideal-gas part from the component's cp0 polynomial
// (cal/(mol K), powers 0..6 of T) with its values at 298.15 K.
#include <array>
#include <cmath>

#include "engine/refmix/branches.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/own_fluid.h"
#include "engine/refmix/state.h"

namespace vorcalc::refmix {

namespace {

constexpr double kRcal = 1.98716;  // cal/(mol K)
constexpr double kT298 = 298.15;   // K
constexpr double kAtmKpa = 101.325;

// The mixture's cp0 coefficients C1..C7 and the sums of its ideal-gas
// enthalpies and entropies at 298.15 K.
struct IdealGas {
  std::array<double, 7> C{};
  double hf0 = 0, sf0 = 0;

  double cp0(double T) const {
    double v = C[6];
    for (int n = 5; n >= 0; --n) v = v * T + C[n];
    return v;
  }
  // int cp0 dT = sum C_n t^n/n
  double h0(double t) const {
    double v = C[6] / 7;
    for (int n = 5; n >= 0; --n) v = v * t + C[n] / (n + 1);
    return v * t;
  }
  // int cp0/T dT = C1 ln t + sum_{n>=2} C_n t^(n-1)/(n-1)
  double s0(double t) const {
    double v = C[6] / 6;
    for (int n = 5; n >= 1; --n) v = v * t + C[n] / n;
    return C[0] * std::log(t) + v * t;
  }
};

IdealGas ideal_gas(const Composition& X) {
  const ComponentArea& c = REFMIX.CMP;
  IdealGas g;
  for (int k = 0; k < component_count(); ++k) {
    for (int n = 0; n < 7; ++n) g.C[n] += X[k] * c.CP0K[k][n];
    g.hf0 += X[k] * c.HF0K[k];
    g.sf0 += X[k] * c.SF0K[k];
  }
  return g;
}

}  // namespace

void HCPOWN(const std::int32_t&, const double& T, const double& V, const Composition& X, double& H,
            double& CV, double& CP, double& W) {
  map_own_fluid(T, X);
  MBWREF(1 / V, T);
  const MbwrResults& r = REFMIX.MBWR;
  const IdealGas g = ideal_gas(X);
  const double cp0 = g.cp0(T) / kRcal;
  H = RGAS * T * ((g.h0(T) - g.h0(kT298) + g.hf0) / (kRcal * T) + r.HRESX) -
      REFMIX.SETUP.HOFF[0];
  CV = RGAS * (cp0 - 1 + r.CVRESX);
  CP = RGAS * (cp0 + r.CPRESX);
  // 100 converts bar L/mol to kPa m3/kmol.
  W = std::sqrt(std::fabs(1000 * CP * (100 * r.DPDDX) / (CV * REFMIX.own_M)));
}

double own_entropy(double T, double V, const Composition& X) {
  map_own_fluid(T, X);
  const IdealGas g = ideal_gas(X);
  double mixing = 0;
  for (int k = 0; k < component_count(); ++k) {
    if (X[k] > 0) mixing += X[k] * std::log(X[k]);
  }
  MBWREF(1 / V, T);
  return RGAS * (REFMIX.MBWR.SRESX + (g.s0(T) - g.s0(kT298) + g.sf0) / kRcal - mixing +
                 std::log(kAtmKpa / (RGAS * T / V))) -
         REFMIX.SETUP.SOFF[0];
}

}  // namespace vorcalc::refmix
