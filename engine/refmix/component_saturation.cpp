// A component's vapour pressure and saturated-liquid density from the
// coefficients of its corresponding-states record.
#include <cmath>

#include "engine/refmix/state.h"
#include "engine/refmix/transport.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {
namespace {

using corvane::runtime::f32;

// Rows of ECSK (0-based): the vapour-pressure equation and the liquid
// density's coefficients with their form switch.
constexpr int kVPA = 0, kVPB = 1, kVPC = 2, kVPD = 3;
constexpr int kDL1 = 6, kDL2 = 7, kDL3 = 8, kDL4 = 9, kDLFORM = 10;

constexpr double kStartP = 1.0132499933242798;  // bar
constexpr double kTinyP = 1.180000029852539e-37;
constexpr double kLowestExponent = -87;
constexpr double kConverged = 9.999999747378752e-6, kDiverged = 1000;
constexpr int kMaxSteps = 100;
constexpr double kSteepest = -1e10;  // dRHOL/dT at and above Tc

// (VPB/T^2 + VPC/T - 2 VPD P/T^3)/(1/P - VPD/T^2): dP/dT of the implicit
// vapour-pressure equation.
double slope(const std::array<double, 15>& a, double T, double P) {
  return (a[kVPB] / (T * T) + a[kVPC] / T - 2 * a[kVPD] * P / (T * T * T)) /
         (1 / P - a[kVPD] / (T * T));
}

// The slot's own form in tau = 1 - T/Tc.
void own_form(const std::array<double, 15>& a, double T, double Tc, double rhoc, double& RHOL,
              double& DRHODT) {
  constexpr double e = f32(0.35), e1 = 1 - e;
  const double tau = 1 - T / Tc;
  const double N = (a[kDL4] * tau + a[kDL3]) * tau * tau + a[kDL1] * std::pow(tau, e);
  const double D = 1 + a[kDL2] * std::pow(tau, e1);
  RHOL = rhoc * (1 + N / D);
  DRHODT = -(rhoc / Tc) *
           (((2 * a[kDL3] + 3 * a[kDL4] * tau) * tau + e * a[kDL1] * std::pow(tau, -e1)) * D -
            e1 * a[kDL2] * std::pow(tau, -e) * N) /
           (D * D);
}

// COSTALD: DL1 the characteristic temperature, DL2 the method's acentric
// factor, DL3 the characteristic volume (L/mol).
void costald(const std::array<double, 15>& a, double T, double Tc, double& RHOL,
             double& DRHODT) {
  constexpr double v1 = f32(1.52816), v2 = f32(1.43907), v3 = f32(0.81446), v4 = f32(0.190454);
  constexpr double d1 = f32(0.0480645), d2 = f32(0.0427258), d3 = f32(0.386914),
                   d4 = f32(0.296123), d5 = f32(1.00001);
  const double t = T / Tc, tau = 1 - t;
  const double c = std::cbrt(tau);
  const double V0 = 1 - v1 * c + v2 * c * c - v3 * tau + v4 * tau * c;
  // dV0/dt = -dV0/dtau
  const double dV0 = v1 / (3 * c * c) - 2 * v2 / (3 * c) + v3 - 4 * v4 * c / 3;
  const double num = ((-d1 * t - d2) * t + d3) * t - d4;
  const double dnum = (-3 * d1 * t - 2 * d2) * t + d3;
  const double Vd = num / (t - d5);
  const double dVd = (dnum * (t - d5) - num) / ((t - d5) * (t - d5));
  const double V = a[kDL3] * V0 * (1 - a[kDL2] * Vd);
  const double dV = a[kDL3] * (dV0 * (1 - a[kDL2] * Vd) - V0 * a[kDL2] * dVd);
  RHOL = 1 / V;
  DRHODT = -dV / (a[kDL1] * V * V);
}

}  // namespace

void PSATK(const double& T, double& P, const std::int32_t& I, double& DPDT, std::int32_t& IERR) {
  if (I < 1 || I > kMaxComponents) {
    IERR = 1;
    DPDT = 0;
    return;
  }
  const int k = I - 1;
  const ComponentArea& c = REFMIX.CMP;
  REFMIX.ECS.CMPLST = {c.TCK[k], c.PCK[k], c.DCK[k], c.SCLK[k], c.ZCK[k]};
  const auto& a = c.ECSK[k];
  IERR = 0;
  if (T > c.TCK[k]) {
    P = c.PCK[k];
    DPDT = slope(a, c.TCK[k], P);
    return;
  }
  const double base = a[kVPA] - a[kVPB] / T + a[kVPC] * std::log(T);
  P = kStartP;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double y = base + a[kVPD] * P / (T * T);
    const double next = y < kLowestExponent ? kTinyP : std::exp(y);
    const double change = std::abs(next - P);
    if (change > kDiverged) break;
    P = next;
    if (change < kConverged) {
      DPDT = slope(a, T, P);
      return;
    }
  }
  DPDT = 0;
  IERR = 1;
  corvane::runtime::write_fmt(kUnitMessages, "(A)", " Convergence failure in FRSTVP subroutine ");
}

void RHOLK(const double& T, double& RHOL, double& DRHODT, const std::int32_t& I) {
  if (I < 1 || I > kMaxComponents) return;
  const int k = I - 1;
  ComponentArea& c = REFMIX.CMP;
  c.TCK[k] = REFMIX.ECS.CMPLST[0];
  c.DCK[k] = REFMIX.ECS.CMPLST[2];
  const double Tc = c.TCK[k], rhoc = c.DCK[k];
  if (T >= Tc) {
    RHOL = rhoc;
    DRHODT = kSteepest;
    return;
  }
  const auto& a = c.ECSK[k];
  if (a[kDLFORM] >= 1) {
    own_form(a, T, Tc, rhoc, RHOL, DRHODT);
  } else {
    costald(a, T, Tc, RHOL, DRHODT);
  }
}

}  // namespace vorcalc::refmix
