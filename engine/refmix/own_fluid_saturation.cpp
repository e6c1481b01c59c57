#include <cmath>

#include "engine/refmix/ecs.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/own_fluid.h"
#include "engine/refmix/state.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace {

constexpr double kLargestStep = 5.0;     // K
constexpr double kStepTolerance = 0.001;  // K

// The own-equation fluid's saturation at the conformal temperature of T.
struct Conformal {
  double P;         // kPa, the fluid's
  double rhol, rhov;  // mol/L, the equation's
  bool critical;    // T maps onto or above the equation's Tc: P is the conformal Pc
};

Conformal conformal_saturation(double T) {
  std::int32_t flag;
  FRSTVP(1, T, flag, kShapeFirst);
  EcsArea& e = REFMIX.ECS;
  const double T0 = T / e.FREF;
  e.FX = std::fabs(e.FK[0]);
  e.HX = e.HK[0];
  double p0, rhol, rhov;
  SATF(T0, p0, rhol, rhov);
  return {100 * p0 * e.FREF / e.HREF, rhol, rhov, T0 >= REFMIX.MBWRF.Tc};
}

// One secant step towards the temperature whose conformal saturation
// pressure is P, on a fixed 1 K difference and of at most 5 K, with the
// saturation at T it was taken from.
struct SecantStep {
  double s;  // K
  Conformal at_T;
};

SecantStep secant_step(double P, double T) {
  const double p1 = conformal_saturation(T - 1).P;
  const Conformal c2 = conformal_saturation(T);
  // Beyond the conformal critical point the pressure no longer changes
  // with T: step the full 5 K towards the given pressure.
  double s = c2.P == p1 ? (P > c2.P ? kLargestStep : (P < c2.P ? -kLargestStep : 0))
                        : (P - c2.P) / (c2.P - p1);
  if (std::fabs(s) > kLargestStep) s = std::copysign(kLargestStep, s);
  return {s, c2};
}

}  // namespace

void PSATCS(const double& T, double& P, double& RHOL, double& RHOV) {
  const Conformal c = conformal_saturation(T);
  P = c.P;
  RHOL = c.rhol / REFMIX.ECS.HREF;
  RHOV = c.rhov / REFMIX.ECS.HREF;
}

void VSATCS(const double& T, const Composition&, const Composition&, double& P, double& VL,
            double& VV, const Composition&, std::int32_t& IERR) {
  if (T >= REFMIX.MBWRF.Tc) {
    IERR = kSupercritical;
    return;
  }
  IERR = 0;
  const Conformal c = conformal_saturation(T);
  P = c.P;
  VL = REFMIX.ECS.HREF / c.rhol;
  VV = REFMIX.ECS.HREF / c.rhov;
}

void TSATCS(const double& P, const Composition&, const Composition&, double& T, double& VL,
            double& VV, const Composition&, std::int32_t& IERR) {
  const MbwrBlock& m = REFMIX.MBWRF;
  if (P >= 100 * m.Pc) {
    IERR = kSupercritical;
    T = m.Tc;
    VL = VV = 1 / m.rhoc;
    return;
  }
  IERR = 0;
  for (int step = 1; step <= ITMAX; ++step) {
    const SecantStep st = secant_step(P, T);
    VL = REFMIX.ECS.HREF / st.at_T.rhol;
    VV = REFMIX.ECS.HREF / st.at_T.rhov;
    T += st.s;
    if (std::fabs(st.s) <= kStepTolerance) return;
  }
  IERR = kNoSaturationTemperature;
  corvane::runtime::write_fmt(kUnitMessages, "(1X,'% TSATCS DID NOT CONVERGE; T,P: ',F8.2,E17.8)", T, P);
}

void TSATEC(const double& P, double& T, double& RHOL, double& RHOV, std::int32_t& IERR) {
  IERR = 0;
  for (int step = 1; step <= ITMAX; ++step) {
    const SecantStep st = secant_step(P, T);
    RHOL = st.at_T.rhol / REFMIX.ECS.HREF;
    RHOV = st.at_T.rhov / REFMIX.ECS.HREF;
    // At or above the conformal critical pressure no temperature has this
    // saturation pressure; the secant would only wander upwards.
    if (st.at_T.critical && P >= st.at_T.P) {
      IERR = kSupercritical;
      corvane::runtime::write_fmt(
          kUnitMessages, "(1X,'% TSATEC: P ABOVE CRITICAL PRESSURE; T,P,PC: ',F8.2,2E17.8)", T, P,
          st.at_T.P);
      return;
    }
    T += st.s;
    if (std::fabs(st.s) <= kStepTolerance) return;
  }
  IERR = kSupercritical;
  corvane::runtime::write_fmt(kUnitMessages, "(1X,'% TSATEC DID NOT CONVERGE; T,P: ',F8.2,E17.8)", T, P);
}

}  // namespace vorcalc::refmix
