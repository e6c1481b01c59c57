#include <cmath>

#include "engine/refmix/ammonia.h"
#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/bubble_dew_terms.h"
#include "engine/refmix/branches.h"
#include "engine/refmix/csd_phase.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/ecs.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/state.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace {

using corvane::runtime::f32;

// Tc* = a/(k b R), the CSD equation's critical temperature for a and b.
constexpr double kCriticalTemperatureDivisor = 4.398909091949463;
// pc* = k Tc* R/b.
constexpr double kCriticalPressureFactor = 0.10499949753284454;
// Without a liquid spinodal pressure the search starts this far below pc*.
constexpr double kLowestStart = 1e-10;
constexpr double kBracketShare = 0.001;  // of the spinodal pressure span
// Above 0.7 pc* the pure-fluid iteration climbs in steps of at most 0.01
// in ln p.
constexpr double kSteepShare = f32(0.7);
constexpr double kLargestClimb = f32(0.01);
// Phases this close are taken as the critical point.
constexpr double kClosestVolumes = 0.5;
// Below this temperature a pure fluid is finished by the mixture iteration.
constexpr double kPureIterationFloor = 199.0;  // K
constexpr double kSecantDamping = f32(0.8);

struct CsdPhases {
  double a, b;     // of the given composition at T
  double pc_star;  // kPa
};

// The pure or pseudo-pure iteration on ln p between the spinodal
// pressures: equal Gibbs functions of the two roots of the given
// composition. False when the phases came too close (IERR -1).
bool pure_pressure(double T, const CsdPhases& c, double& P, double& VL, double& VV,
                   bool& converged) {
  double vls, vvs, pls, pvs;
  CSDSPN(T, c.a, c.b, vls, vvs, pls, pvs);
  const double p0 = pls <= 0 ? kLowestStart * c.pc_star : pls;
  const double delta = kBracketShare * (pvs - p0);
  const double lower = pls <= 0 ? p0 : pls + delta;
  VL = pls <= 0 ? f32(0.8) * f32(0.8) * c.b : f32(0.8) * vls;
  VV = 2 * vvs;

  const double steep = std::log(kSteepShare * c.pc_star);
  Bracket bracket;
  double lnp = std::log(lower), lnp_prev = 0, dg_prev = 0;
  converged = false;
  for (int pass = 1; pass <= ITMAX; ++pass) {
    P = std::exp(lnp);
    bool fail;
    VOLTP(T, P, c.a, c.b, VL, true, fail);
    VOLTP(T, P, c.a, c.b, VV, false, fail);
    if (VL / VV > kClosestVolumes) return false;
    const double dg = gibbs(T, VL, c.a, c.b) - gibbs(T, VV, c.a, c.b);
    bracket.keep(lnp, dg);
    double next;
    if (pass == 1) {
      next = std::log(pvs - delta);
    } else {
      const double s = (dg - dg_prev) / (lnp - lnp_prev);
      if (s == 0 || std::fabs(dg / (s * lnp)) < TOL) {
        converged = true;
        return true;
      }
      next = lnp - dg / s;
      if (next > steep && next - lnp > kLargestClimb) next = lnp + kLargestClimb;
      next = bracket.hold(next);
    }
    lnp_prev = lnp;
    dg_prev = dg;
    lnp = next;
  }
  return true;
}

// The mixture iteration: the pressure at which the incipient phase, in
// equilibrium with the given phase z, has mole fractions summing to 1.
void mixture_pressure(double T, const Composition& z, const CsdPhases& c, bool bubble,
                      double& P, double& VL, double& VV, Composition& incipient,
                      bool& composition_converged) {
  const int nc = component_count();
  double vg = bubble ? VL * f32(0.95) : VV * f32(1.05);
  double vi = bubble ? VV * f32(1.05) : VL * f32(0.95);
  double p_prev = P;
  double p = f32(0.9) * P;
  double f_prev = 0;
  incipient = z;
  Bracket bracket;
  bool converged = false;
  Composition Lg{}, Li{}, w{};
  for (int pass = 1; pass <= ITMAX; ++pass) {
    P = p;
    bool fail;
    VOLTP(T, p, c.a, c.b, vg, bubble, fail);
    if (!fail) {
      fugacity_terms(T, z, vg, c.a, c.b, nc, Lg);
      composition_converged = false;
      double S = 0;
      for (int it = 0; it < ITMAX && !fail; ++it) {
        double ai, bi;
        CSDMIX(0, T, incipient, ai, bi);
        VOLTP(T, p, ai, bi, vi, !bubble, fail);
        if (fail) break;
        fugacity_terms(T, incipient, vi, ai, bi, nc, Li);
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
        if (change < 0.25 * nc * TOL) composition_converged = true;
        if (composition_converged) break;
      }
      if (!fail) {
        const double F = 1 - S;
        bracket.keep(p, F);
        if (std::fabs(pass == 1 ? F : f_prev) < TOL) {
          converged = true;
          break;
        }
        const bool simple = pass <= 2 || F == f_prev;
        double next = simple ? (bubble ? p * (1 + S) / 2 : p / ((1 + S) / 2))
                             : p - kSecantDamping * F * (p - p_prev) / (F - f_prev);
        if (!simple) next = bracket.hold(next);
        p_prev = p;
        f_prev = F;
        p = next;
        continue;
      }
    }
    // A volume that could not be found: back half-way towards the last
    // pressure (in the first pass, again at the same one).
    if (pass > 1) p = (p + p_prev) / 2;
  }
  if (!converged && P >= 1 && REFMIX.ISPEC > 0) {
    corvane::runtime::write_fmt(kUnitMessages, "(' MIXTURE PRESSURE ITERATION IN BUBLT DID NOT CONVERGE')");
  }
  VL = bubble ? vg : vi;
  VV = bubble ? vi : vg;
}

}  // namespace

void BUBLT(const double& T, Composition& X, Composition& Y, double& P, double& VL, double& VV,
           const bool& KPH, std::int32_t& IERR) {
  if (!mixture_ready()) {
    IERR = -1;
    return;
  }
  IERR = 0;
  const Composition z = KPH ? X : Y;
  (KPH ? Y : X) = z;

  if (property_branch() == Branch::Ammonia) {
    NH3SAT(T, X[0], Y[0], P, VL, VV, z, IERR);
    return;
  }

  CsdPhases c{};
  CSDMIX(0, T, z, c.a, c.b);
  const double tc_star = c.a / (kCriticalTemperatureDivisor * c.b * RGAS);
  if (T > tc_star) {
    IERR = -1;
    return;
  }

  const int nc = component_count();
  if (property_branch() == Branch::OwnEquation) {
    std::int32_t flag;
    FRSTVP(1, T, flag, kShapeFirst);
    EcsArea& e = REFMIX.ECS;
    e.FX = std::fabs(e.FK[0]);
    e.HX = e.HK[0];
    double rhol, rhov;
    SATF(T / e.FREF, REFMIX.MBWR.PMB, rhol, rhov);
    X[0] = Y[0] = 1;
    P = 100 * REFMIX.MBWR.PMB * e.FREF / e.HREF;
    VL = e.HREF / rhol;
    VV = e.HREF / rhov;
    return;
  }

  c.pc_star = kCriticalPressureFactor * tc_star * RGAS / c.b;
  double p = 0, vl = 0, vv = 0;
  bool converged;
  if (!pure_pressure(T, c, p, vl, vv, converged)) {
    IERR = -1;
    return;
  }
  if (nc == 1 && T >= kPureIterationFloor) {
    P = p;
    VL = vl;
    VV = vv;
    if (!converged) {
      corvane::runtime::write_fmt(
          kUnitMessages,
          "(' PURE MATERIAL PRESSURE ITERATION IN BUBLT',' DID NOT CONVERGE (T= ',F12.2,' \xF8" "C)')",
          T - 273.15);
    }
    return;
  }

  bool composition_converged = true;
  mixture_pressure(T, z, c, KPH, p, vl, vv, KPH ? Y : X, composition_converged);
  P = p;
  VL = vl;
  VV = vv;
  if (VL / VV > kClosestVolumes || P > c.pc_star) {
    IERR = -1;
  } else if (!composition_converged) {
    corvane::runtime::write_fmt(kUnitMessages, "(1X,'COMPOSITION ITERATION IN BUBLT DID NOT CONVERGE')");
  }
}

}  // namespace vorcalc::refmix
