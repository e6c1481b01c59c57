// Viscosity and thermal conductivity of the current fluid or mixture by
// extended corresponding states on the reference fluid: the dense-fluid
// terms at the equivalent state, scaled back by the mixing rules, plus the
// dilute gas, the internal degrees of freedom, the hard-sphere correction
// and, for a pure fluid, the critical enhancement.
#include <cmath>

#include "engine/refmix/ecs.h"
#include "engine/refmix/fluid_tables.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/state.h"
#include "engine/refmix/transport.h"
#include "engine/refmix/transport_scaling.h"
#include "platform/runtime/numeric.h"
#include "engine/base/marker.h"

namespace vorcalc::refmix {
namespace {

using corvane::runtime::f32;

constexpr double kEucken = 0.132;
constexpr double kR = 8.314339637756348;         // J/(mol K), single precision
constexpr double kFiveHalvesR = 20.785900115966797;
constexpr double kRcal = 1.98716;                // cal/(mol K)
constexpr double kTranslational = 3.1178775;
constexpr double kEpsRef = 277.74, kSigmaRef = 5.067, kDiluteFactor = 26.69;
constexpr double kGeneralized = f32(0.8274);
constexpr double kTwoThirds = f32(2.0 / 3.0);
constexpr double kMilli = f32(0.001);
constexpr double kCutOff = 3.2e9;  // 1/m
constexpr double kReferenceMultiple = 2.5;

// The viscosity mass of slot k at the equivalent state (T0, rho0), given
// the reference's dense term d_eta_sat on its saturated liquid at T0.
double corrected_mass(int k, double t0, double rho0, double d_eta_sat) {
  const ComponentArea& c = REFMIX.CMP;
  const EcsArea& e = REFMIX.ECS;
  const TransportArea& t = REFMIX.TRN;
  const double M = c.WMK[k];
  if (c.NFK[k] == kReferenceFluid) return M;
  const double Ti = t0 * e.FK[k];
  const double Tc = c.TCK[k];
  if (Ti > Tc || rho0 / e.HK[k] < t.L[k]) return M;
  if (std::abs(t.T_eta[k]) <= 1e-20) {
    // The generalized correction, where the record has its coefficients.
    const auto& g = c.TRNK[k];
    for (double v : g)
      if (!ISDEF(v)) return M;
    const double Tr = Ti / Tc;
    const double r = std::exp((g[3] - kGeneralized) * (g[1] / Tr + g[0] + g[2] / (Tr * Tr)));
    return M * r * r;
  }
  if (Ti > t.T_eta[k]) {
    const double above = 1 - Ti / Tc, fit = 1 - t.T_eta[k] / Tc;
    return M + (t.M_eta[k] - M) * above * above / (fit * fit);
  }
  std::int32_t flag = 0;
  const double eta = ETALK(k + 1, Ti, flag);
  if (flag == 1) return M;
  return viscosity_mass(eta, ETA0PC(Ti, k + 1), e.FK[k], e.HK[k], d_eta_sat);
}

// The internal part of a component's dilute-gas conductivity (mW/(m K)):
// the reference fluid's from its own dilute correlation, any other's by
// Eucken's correction of its ideal-gas heat capacity.
double internal_conductivity(int k, double T) {
  const ComponentArea& c = REFMIX.CMP;
  const double Mref = REFMIX.MBWR0.M;
  if (c.NFK[k] == kReferenceFluid) {
    const double eta0 =
        kDiluteFactor * std::sqrt(T * Mref) / (kSigmaRef * kSigmaRef * OMEGAN(2, 2, T / kEpsRef));
    return LAM0RF(T) - kTranslational * eta0 / Mref;
  }
  double cp0 = 0;
  for (int n = 6; n >= 0; --n) cp0 = cp0 * T + c.CP0K[k][n];
  return kEucken * ETA0PC(T, k + 1) * (cp0 * kR / kRcal - kFiveHalvesR) / c.WMK[k];
}

}  // namespace

void TRNPRP(const double& P, const double& T, double& RHO, const Composition& X, double& ETA,
            double& TCX, const std::int32_t& KPH) {
  if (!REFMIX.TRN.ready) {
    ETA = TCX = kNotGiven;
    return;
  }
  std::int32_t ierr = 0;
  DCST(P / 100, RHO, T, X, KPH, ierr);
  const int n = component_count();
  ComponentArea& c = REFMIX.CMP;
  const EcsArea& e = REFMIX.ECS;
  for (int k = 0; k < n; ++k) scale_lennard_jones(k);

  const double Mref = REFMIX.MBWR0.M;
  const double t0 = T / e.FX, rho0 = RHO * e.HX;
  const double d_eta0 = ETADNS(rho0, t0);
  const double eta0_mix = TRNMIX(T, X);
  const double d_eta_hs = ETAHSX(RHO, T, X);
  double ps, rhol0, rhov0;
  SAT0(t0, ps, rhol0, rhov0);
  const double d_eta_sat = ETADNS(rhol0, t0);

  std::array<double, kMaxComponents> m_eta{}, lam_int{};
  for (int k = 0; k < n; ++k) {
    if (X[k] <= 0) continue;
    m_eta[k] = corrected_mass(k, t0, rho0, d_eta_sat);
    lam_int[k] = internal_conductivity(k, T);
  }
  double phi_eta = 0, phi_lam = 0, lam_mix = 0, Mx = 0;
  for (int i = 0; i < n; ++i) {
    if (X[i] <= 0) continue;
    Mx += X[i] * c.WMK[i];
    for (int j = 0; j < n; ++j) {
      if (X[j] <= 0) continue;
      const int p = pair_index(i, j);
      const double fij = e.KFIJ[p] * std::sqrt(e.FK[i] * e.FK[j]);
      const double mean = (e.CBH[i] + e.CBH[j]) / 2;
      const double hij = e.LHIJ[p] * mean * mean * mean;
      const double scale = X[i] * X[j] * std::sqrt(fij) * std::pow(std::abs(hij), 4.0 / 3.0);
      const double Mi = c.WMK[i], Mj = c.WMK[j];
      phi_eta += scale * std::sqrt(2 * m_eta[i] * m_eta[j] / (m_eta[i] + m_eta[j]));
      phi_lam += scale / std::sqrt(2 * Mi * Mj / (Mi + Mj));
      const double lam_sum = lam_int[i] + lam_int[j];
      if (lam_sum != 0) lam_mix += X[i] * X[j] * lam_int[i] * lam_int[j] / lam_sum;
    }
  }
  const double hx2 = e.HX * e.HX;
  ETA = d_eta_hs + eta0_mix + d_eta0 * phi_eta / (std::sqrt(Mref) * hx2);
  const double d_lam = LAMDNS(rho0, t0) * std::sqrt(Mref) * phi_lam / hx2;
  TCX = kMilli * (kTranslational * eta0_mix / Mx + 2 * lam_mix + d_lam);
  if (n == 1) {
    TCX += std::sqrt(Mref * e.FK[0] / c.WMK[0]) * std::pow(e.HK[0], -kTwoThirds) *
           CRTLAM(rho0, t0, kCutOff, kReferenceMultiple) / 1000;
  }
}

}  // namespace vorcalc::refmix
