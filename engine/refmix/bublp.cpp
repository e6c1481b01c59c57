#include <algorithm>
#include <cmath>

#include "engine/refmix/ammonia.h"
#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/bubble_dew_terms.h"
#include "engine/refmix/branches.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/own_fluid.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/pseudo_critical.h"
#include "engine/refmix/state.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace {

using corvane::runtime::f32;

constexpr double kNormalPressure = 101.325;  // kPa
// Below this share of Pc* the bubble line is followed by BUBLT's pressure.
constexpr double kLowPressureShare = 0.025;
constexpr double kLowestMixtureShare = 0.004;
// BUBLT's pressure at this share of Tc* marks the lowest pressure covered.
constexpr double kLowestTemperatureShare = 0.49;
constexpr double kBelowRangeShare = 0.25;
constexpr double kNearCriticalShare = f32(0.6);
constexpr int kNearCriticalSteps = 21;
constexpr double kPressureMatch = 1e-5;
constexpr double kVolumeFailureFactor = f32(0.96);
constexpr double kInverseTemperatureStep = f32(0.0004);
constexpr double kLowestSecantShare = f32(0.35);
constexpr double kLowestResultShare = f32(0.3);
constexpr double kSmallestStep = 0.001;  // K, of the pure-fluid secant
constexpr double kLargestLowStep = 20.0;  // K
constexpr double kFlatStep = 10.0;        // K, where the pressures have no slope yet

struct Critical {
  double Tc, Pc;
};

// The secant on BUBLT's saturation pressure from (T1, P1) and T2; every
// step is taken from T1. False after ITMAX steps.
bool low_pressure_secant(double P, Composition& X, Composition& Y, double& T, double& VL,
                         double& VV, bool bubble, double T1, double P1, double T2) {
  for (int step = 1; step <= ITMAX; ++step) {
    double P2 = P1;
    std::int32_t ierr;
    BUBLT(T2, X, Y, P2, VL, VV, bubble, ierr);
    T = T2;
    if (std::fabs(1 - P2 / P) < kPressureMatch) return true;
    double h = std::fabs(P1 / P2 - 1) < 0.001
                   ? std::copysign(kFlatStep, P - P2)
                   : (T2 - T1) * std::log(P / P1) / std::log(P2 / P1);
    h = std::clamp(h, -kLargestLowStep, kLargestLowStep);
    const double next = T1 + h;
    T1 = T2;
    P1 = P2;
    T2 = next;
  }
  corvane::runtime::write_fmt(
      kUnitMessages, "(' LOW-PRESSURE TEMPERATURE ITERATION IN BUBLP',' DID NOT CONVERGE (p= ',F12.2,' bar)')",
      P / 100);
  return false;
}

// Near the critical point: BUBLT's pressure followed upwards from 0.91 Tc*.
bool near_critical(double P, const Critical& c, Composition& X, Composition& Y, double& T,
                   double& VL, double& VV, bool bubble) {
  T = f32(0.91) * c.Tc;
  double pb = P;
  std::int32_t ierr;
  BUBLT(T, X, Y, pb, VL, VV, bubble, ierr);
  double dT = f32(0.01) * c.Tc;
  for (int step = 1; step <= kNearCriticalSteps; ++step) {
    T += dT;
    BUBLT(T, X, Y, pb, VL, VV, bubble, ierr);
    if (std::fabs(1 - pb / P) < kPressureMatch) return true;
    dT = f32(0.13) * c.Tc * std::log(P / pb);
    if (T + dT > c.Tc) dT = (c.Tc - T) / 2;
  }
  return false;
}

// The pure CSD fluid: equal Gibbs functions of both roots at P.
void pure_temperature(double P, double& T, double& VL, double& VV, const Composition& z) {
  BublpKept& kept = REFMIX.BUBLP;
  Bracket bracket;
  double T1 = T, G1 = 0, T2 = T;
  for (int pass = 1; pass <= ITMAX; ++pass) {
    T = T2;
    double a, b;
    CSDMIX(0, T, z, a, b);
    bool fail;
    VOLTP(T, P, a, b, VL, true, fail);
    VOLTP(T, P, a, b, VV, false, fail);
    const double G = gibbs(T, VL, a, b) - gibbs(T, VV, a, b);
    if (std::fabs(G) < TOL) return;
    bracket.keep(T, G);
    (G < 0 ? kept.T_neg : kept.T_pos) = T;
    if (pass == 1) {
      T1 = T;
      G1 = G;
      T2 = 1 / (1 / T + kInverseTemperatureStep * G);
      continue;
    }
    if (std::fabs(T - T1) < kSmallestStep || G == G1) return;
    const double next = bracket.hold(T - G * (T - T1) / (G - G1));
    T1 = T;
    G1 = G;
    T2 = next;
  }
  corvane::runtime::write_fmt(
      kUnitMessages, "('PURE MATERIAL TEMPERATURE ITERATION IN BUBLP',' DID NOT CONVERGE (p= ',F12.2,' bar)')",
      P / 100);
}

// The mixture iteration on T: the incipient phase in equilibrium with the
// given phase z sums to 1. IERR -1 when both phases come out the same.
void mixture_temperature(double P, const Critical& c, const Composition& z, Composition& incipient,
                         double& T, double& VL, double& VV, bool bubble, std::int32_t& IERR) {
  BublpKept& kept = REFMIX.BUBLP;
  const int nc = component_count();
  double vg = bubble ? VL : VV;
  double vi = bubble ? VV : VL;
  double T1 = T, T2 = T, F1 = 0, F2 = 0;
  bool second_slot = false;  // from the first inverse-temperature step on
  int rule_steps = 0;
  bool converged = false, inner_converged = false;
  Bracket bracket;
  Composition Lg{}, Li{}, w{};
  for (int pass = 1; pass <= ITMAX; ++pass) {
    double& t = second_slot ? T2 : T1;
    double& f = second_slot ? F2 : F1;
    double a, b;
    CSDMIX(0, t, z, a, b);
    bool fail;
    VOLTP(t, P, a, b, vg, bubble, fail);
    double S = 0;
    if (!fail) {
      fugacity_terms(t, z, vg, a, b, nc, Lg);
      inner_converged = false;
      for (int it = 0; it < ITMAX && !inner_converged; ++it) {
        double ai, bi;
        CSDMIX(0, t, incipient, ai, bi);
        VOLTP(t, P, ai, bi, vi, !bubble, fail);
        if (fail) break;
        fugacity_terms(t, incipient, vi, ai, bi, nc, Li);
        S = 0;
        for (int i = 0; i < nc; ++i) {
          w[i] = z[i] * std::exp(Lg[i] - Li[i]);
          S += w[i];
        }
        double change = 0;
        for (int i = 0; i < nc; ++i) {
          change += std::fabs(w[i] / S - incipient[i]);
          incipient[i] = w[i] / S;
        }
        inner_converged = change < nc * 0.25 * TOL;
      }
    }
    // A volume that could not be found: 4 % colder, and the pass counts.
    if (fail) {
      t *= kVolumeFailureFactor;
      continue;
    }
    f = 1 - S;
    if (std::fabs(f) < TOL) {
      converged = true;
      break;
    }
    if (inner_converged) {
      bracket.keep(t, f);
      (f < 0 ? kept.T_neg : kept.T_pos) = t;
    }
    if (pass <= 2) {
      const double next = 1 / (1 / t + (bubble ? 1 : -1) * kInverseTemperatureStep * std::log(S));
      if (++rule_steps == 2) {
        T1 = T2;
        F1 = F2;
      }
      second_slot = true;
      T2 = next;
      continue;
    }
    // Two equal residuals leave the secant without a slope: regula falsi
    // when a bracket exists, else the search ends.
    double next;
    if (F2 != F1) {
      next = T2 - (T2 - T1) * F2 / (F2 - F1);
    } else if (bracket.closed()) {
      next = bracket.falsi();
    } else {
      break;
    }
    if (next < kLowestSecantShare * c.Tc) break;
    next = bracket.hold(next);
    T1 = T2;
    F1 = F2;
    T2 = next;
  }
  if (!converged && REFMIX.IPRINT >= 1) {
    corvane::runtime::write_fmt(kUnitMessages, "(' MIXTURE TEMPERATURE ITERATION IN BUBLP DID NOT',' CONVERGE')");
  }
  T = std::max(second_slot ? T2 : T1, kLowestResultShare * c.Tc);
  VL = bubble ? vg : vi;
  VV = bubble ? vi : vg;
  if (std::fabs(1 - VL / VV) < TOL) IERR = -1;
  if (!inner_converged) {
    corvane::runtime::write_fmt(kUnitMessages, "(1X,'COMPOSITION ITERATION IN BUBLP DID NOT CONVERGE')");
  }
}

}  // namespace

void BUBLP(const double& P, Composition& X, Composition& Y, double& T, double& VL, double& VV,
           const bool& LBUB, std::int32_t& IERR) {
  if (!mixture_ready()) {
    IERR = -1;
    return;
  }
  IERR = 0;
  const SetupArea& setup = REFMIX.SETUP;
  BublpKept& kept = REFMIX.BUBLP;
  const Composition z = LBUB ? X : Y;
  Composition& incipient = LBUB ? Y : X;
  incipient = z;
  const int nc = component_count();

  // A pure fluid's critical point is the set-up's; a mixture's is searched
  // from the last one found.
  Critical c{};
  if (nc == 1) {
    c = {setup.Tc1, setup.Pc1};
    kept.Tc_start = c.Tc;
  } else {
    const CritxSearch s = critx_search(z, kept.Tc_start);
    c = {kept.Tc_start, kCriticalPressureFactor * s.a / (s.b * s.b)};
  }

  const double T0 = c.Tc * (1 + f32(0.95) * (setup.Tb_mix / c.Tc - 1) * std::log(P / c.Pc) /
                                    std::log(kNormalPressure / c.Pc));
  double a, b;
  CSDMIX(0, T0, z, a, b);
  T = T0;
  VL = f32(0.52) * b;
  VV = RGAS * T0 / P;
  if (P > c.Pc) {
    IERR = -1;
    return;
  }

  if (property_branch() == Branch::Ammonia) {
    NH3SAP(P, X[0], Y[0], T, VL, VV, z, IERR);
    return;
  }

  if (property_branch() == Branch::OwnEquation) {
    double rhol, rhov;
    TSATEC(P, T, rhol, rhov, IERR);
    X[0] = Y[0] = 1;
    VL = 1 / rhol;
    VV = 1 / rhov;
    return;
  }

  // Below the pressure at 0.49 Tc* the range ends; up to 0.025 Pc* the
  // saturation line is followed on BUBLT's pressure.
  double p49 = 0;
  const double T49 = kLowestTemperatureShare * c.Tc;
  if (P < kLowPressureShare * c.Pc) {
    double vl = VL, vv = VV;
    std::int32_t ierr;
    BUBLT(T49, X, Y, p49, vl, vv, LBUB, ierr);
    if (p49 > P) {
      T = kBelowRangeShare * c.Tc;
      REFMIX.ISPEC = 1;
      return;
    }
  }

  if (nc == 1) {
    if (P < kLowPressureShare * c.Pc) {
      if (!low_pressure_secant(P, X, Y, T, VL, VV, LBUB, T49, p49, T49 + f32(0.03) * c.Tc)) IERR = -1;
      REFMIX.ISPEC = 1;
      return;
    }
    pure_temperature(P, T, VL, VV, z);
    X = Y = z;
    return;
  }

  REFMIX.ISPEC = 0;
  // The special branches set the flag on return, so that the BUBLT calls
  // inside them keep the mixture-pressure message to themselves.
  if (P > kNearCriticalShare * c.Pc) {
    if (!near_critical(P, c, X, Y, T, VL, VV, LBUB)) IERR = -1;
    REFMIX.ISPEC = 1;
    return;
  }
  if (P > kLowestMixtureShare * c.Pc && P < kLowPressureShare * c.Pc) {
    if (!low_pressure_secant(P, X, Y, T, VL, VV, LBUB, T49, p49, T49 + f32(0.04) * c.Tc)) IERR = -1;
    REFMIX.ISPEC = 1;
    return;
  }
  mixture_temperature(P, c, z, incipient, T, VL, VV, LBUB, IERR);
}

}  // namespace vorcalc::refmix
