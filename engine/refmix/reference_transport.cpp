// The reference fluid's viscosity and thermal conductivity: dilute gas by
// Chapman-Enskog with a Lennard-Jones collision integral, dense fluid by
// empirical excess terms in density and temperature.
#include <cmath>

#include "engine/refmix/mbwr.h"
#include "engine/refmix/state.h"
#include "engine/refmix/transport.h"
#include "platform/runtime/numeric.h"

namespace vorcalc::refmix {
namespace {

// Neufeld, Janzen and Aziz: Omega = A/T*^B + C exp(-D T*) + E exp(-F T*)
// + G exp(-H T*).
struct CollisionIntegral {
  double A, B, C, D, E, F, G, H;
};
constexpr CollisionIntegral kOmega11{1.06036, 0.1561, 0.193, 0.47635,
                                     1.03587, 1.52996, 1.76474, 3.89411};
constexpr CollisionIntegral kOmega22{1.16145, 0.14874, 0.52487, 0.7732,
                                     2.16178, 2.43787, 0, 0};

// The dense-fluid viscosity term is our fit (tools/refmix-fit
// --dense-viscosity) to the R134a viscosity correlation of Huber, Laesecke
// and Perkins, Ind. Eng. Chem. Res. 42 (2003) 3163, less the dilute-gas
// term below: within 3 % on the saturated liquid from 170 to 363 K. The
// coefficients held before put R134a's liquid 7 to 14 % and its dense gas up
// to 30 % above that correlation.
constexpr std::array<double, 7> kEtaDense{-22.458908347,  3685.0863462, 21.342688984,
                                          -0.15713825507, -44777.762985, 31.316046091,
                                          31501.945268};
constexpr std::array<double, 6> kLamDense{-1.568403, 16.7153,  -12.56456,
                                          3.371808,  2.982238, -1.180252};
constexpr std::array<double, 3> kLamDilute{-0.024177, 0.00017664, -1.6469e-7};

// Lennard-Jones size (Angstrom) and energy (K) of the dilute viscosity.
constexpr double kSigma = 5.067, kEpsK = 277.74, kChapmanEnskog = 26.69167;
constexpr double kR = 8.31434;          // kJ/(kmol K)
constexpr double kRbar = 0.0831434;     // bar L/(mol K)
constexpr double kRcal = 1.98716;       // cal/(mol K)
constexpr double kRhoExponent = corvane::runtime::f32(0.1);

}  // namespace

double OMEGAN(const std::int32_t& L, const std::int32_t& S, const double& TSTAR) {
  // Only (1,1) and (2,2) carry coefficients; the mixed columns are zero.
  if (L != S || (L != 1 && L != 2)) return 0;
  const CollisionIntegral& c = L == 1 ? kOmega11 : kOmega22;
  return c.A / std::pow(TSTAR, c.B) + c.C * std::exp(-c.D * TSTAR) +
         c.E * std::exp(-c.F * TSTAR) + c.G * std::exp(-c.H * TSTAR);
}

double ETADNS(const double& RHO, const double& T) {
  const auto& c = kEtaDense;
  const double g0 = c[0] + c[1] / T;
  const double theta = RHO / REFMIX.MBWR0.rhoc - 1;
  return std::exp(g0 + (c[2] + c[4] / std::pow(T, 1.5)) * std::pow(RHO, kRhoExponent) +
                  (c[3] + c[5] / T + c[6] / (T * T)) * std::sqrt(RHO) * theta) -
         std::exp(g0);
}

double LAMDNS(const double& RHO, const double& T) {
  const auto& d = kLamDense;
  const double x = RHO / REFMIX.MBWR0.rhoc;
  const double tau = REFMIX.MBWR0.Tc / T;
  return x * (d[0] + x * x * (d[1] + x * (d[2] + d[3] * tau + x * (d[4] + d[5] * tau))));
}

double LAM0RF(const double& T) {
  return 1000 * (kLamDilute[0] + kLamDilute[1] * T + kLamDilute[2] * T * T);
}

void REFTRN(const double& RHO, const double& T, double& CP, double& CV, double& ETA,
            double& LAM) {
  const auto& a = REFMIX.CMP.CP0K[0];
  double cp0 = 0;
  for (int n = 6; n >= 0; --n) cp0 = cp0 * T + a[n];
  MBWREF(RHO, T);
  const MbwrResults& r = REFMIX.MBWR;
  CV = kR * (cp0 / kRcal + r.CVRMB - 1);
  CP = CV + kR * T * r.DPDTMB * r.DPDTMB / (RHO * RHO * kRbar * r.DPDDMB);
  const double eta0 = kChapmanEnskog * std::sqrt(REFMIX.MBWR0.M * T) /
                      (kSigma * kSigma * OMEGAN(2, 2, T / kEpsK));
  ETA = 1e-7 * (eta0 + ETADNS(RHO, T));
  LAM = 0.001 * (LAM0RF(T) + LAMDNS(RHO, T));
}

}  // namespace vorcalc::refmix
