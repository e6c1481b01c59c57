// Pure-fluid saturation on an MBWR equation: Newton on equal pressure and
// equal Gibbs function of the two phases.
#include <algorithm>
#include <cmath>

#include "engine/refmix/mbwr.h"
#include "engine/refmix/mbwr_equation.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace {

constexpr int kNewtonSteps = 50;
constexpr double kLiquidExponent = 0.2857142984867096;  // 2/7 in single precision
constexpr double kVapourExponent = 0.3330000042915344;  // 0.333 in single precision
constexpr double kDetFloor = 1e-12;
constexpr double kTolerance = 1e-6;

// One phase's state in the Newton step.
struct Phase {
  double rho, p, dp, g;
};

// Scales the phase's density by factor until it lies in its phase, at
// most ITMAX times; false when it still does not.
template <class Wrong>
bool move_into_phase(const MbwrEquation& eq, double T, Phase& ph, double factor, Wrong wrong) {
  mbwr_pressure(eq, ph.rho, T, ph.p, ph.dp, ph.g);
  for (int k = 0; k < ITMAX && wrong(); ++k) {
    ph.rho *= factor;
    mbwr_pressure(eq, ph.rho, T, ph.p, ph.dp, ph.g);
  }
  return !wrong();
}

}  // namespace

void mbwr_saturation(const MbwrEquation& eq, double T, double& PS, double& RHOL, double& RHOV) {
  const MbwrBlock& m = eq.block;
  if (T > m.Tc) {
    PS = m.Pc;
    RHOL = RHOV = m.rhoc;
    return;
  }
  if (T <= 0) {
    eq.start.B = std::log(m.pt / m.Pc) / (1.0 / m.Tt - 1.0 / m.Tc);
    eq.start.A = std::log(m.Pc) - eq.start.B / m.Tc;
    return;
  }
  const double tr = T / m.Tc;
  const double ps = std::exp(eq.start.A + eq.start.B / T);
  Phase l{std::min(m.rhot, m.rhoc / std::pow(m.Zc, std::pow(1 - tr, kLiquidExponent))), 0, 0, 0};
  Phase v{tr < eq.near_critical ? ps / (m.Rm * T)
                                : l.rho - 3.75 * m.rhoc * std::pow(1 - tr, kVapourExponent),
          0, 0, 0};

  bool converged = false, phases_found = true;
  for (int step = 1; step <= kNewtonSteps && !converged; ++step) {
    // Move each density into its phase: a liquid with a rising, positive
    // pressure and a vapour with a rising pressure.
    const auto liquid_wrong = [&] { return l.dp <= 0 || l.p <= 0; };
    const auto vapour_wrong = [&] { return v.dp <= 0; };
    phases_found = move_into_phase(eq, T, l, 1.02, liquid_wrong) &&
                   move_into_phase(eq, T, v, 0.98, vapour_wrong);
    if (!phases_found) {
      corvane::runtime::write_fmt(kUnitMessages, "(1X,'% ',A,' NO PHASE DENSITY; T,RHOL,RHOV: ',F8.2,2E17.8)",
                                  eq.saturation_name, T, l.rho, v.rho);
      break;
    }
    const double det = l.dp * v.dp * (1 / v.rho - 1 / l.rho);
    if (std::fabs(det) <= kDetFloor) {
      converged = true;
      break;
    }
    const double dg = l.g - v.g;
    const double dl = (v.dp * dg - v.dp * (l.p - v.p) / v.rho) / det;
    double l_new = std::max(m.rhoc, l.rho + dl);
    if (l_new > m.rhot) l_new = (m.rhot + l.rho) / 2;
    double v_new = v.rho + (dg + (l.dp / l.rho) * dl) / (v.dp / v.rho);
    if (v_new > m.rhoc) v_new = (m.rhoc + v.rho) / 2;
    if (v_new <= 0) v_new = v.rho / 2;
    converged = std::fabs((l.rho - l_new) / l_new) < kTolerance &&
                std::fabs((v.rho - v_new) / v_new) <= kTolerance;
    l.rho = l_new;
    v.rho = v_new;
  }
  if (!converged && phases_found) {
    corvane::runtime::write_fmt(kUnitMessages, "(1X,'% ',A,' DID NOT CONVERGE; T,PL,PV: ',F8.2,2E17.8)",
                                eq.saturation_name, T, l.p, v.p);
  }
  double dp, g;
  mbwr_pressure(eq, v.rho, T, PS, dp, g);
  RHOL = l.rho;
  RHOV = v.rho;
}

void SAT0(const double& T, double& PS, double& RHOL, double& RHOV) {
  mbwr_saturation(reference_equation(), T, PS, RHOL, RHOV);
}

void SATF(const double& T, double& PS, double& RHOL, double& RHOV) {
  mbwr_saturation(own_equation(), T, PS, RHOL, RHOV);
}

}  // namespace vorcalc::refmix
