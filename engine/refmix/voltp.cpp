// Molar volume at T and p and pressure at T and V in the three models.
#include <algorithm>
#include <cmath>

#include "engine/refmix/ammonia_equation.h"
#include "engine/refmix/branches.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/ecs.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/state.h"
#include "platform/runtime/numeric.h"

namespace vorcalc::refmix {

namespace {

using corvane::runtime::f32;

// The ln V iteration on the CSD equation. Each step evaluates p and
// D = V (dp/dV)_T; the liquid side takes Newton steps on p, the vapour
// side on ln p, each kept on its side of the pseudo-critical volume.
double csd_volume(double T, double P, double A, double B, double V, bool LIQ, bool& FAIL) {
  const double Pp = std::max(P, 1e-8);
  double V0 = std::min(V, 500.0);
  const double q = B / 4;
  if (V0 <= q) V0 = f32(1.4) * q;
  const double Tc = A / (4.398909091949463 * B * RGAS);
  const double Pc = 0.023869439959526062 * A / (B * B);
  const double ln_q = std::log(q);
  const double ln_vc = ln_q + 2.4871768;
  const bool liquid = Pp > Pc || (LIQ && Tc >= T);
  if (Pp > Pc && V0 > std::exp(ln_vc)) V0 = std::exp(ln_vc);
  const double eps = f32(1e-4) * TOL;

  double v = V0, ln_v = std::log(V0);
  for (int step = 1; step <= ITMAX; ++step) {
    const double y = q / v;
    const double one_y = 1 - y;
    const double rt_v = RGAS * T / v;
    const double p = std::max(csd_pressure(T, v, A, B), 1e-9);
    const double D = -rt_v * (1 + 4 * y + 4 * y * y - 4 * y * y * y + y * y * y * y) /
                         (one_y * one_y * one_y * one_y) +
                     A * (2 * v + B) / (v * (v + B) * (v + B));
    double next;
    if (liquid) {
      if (D >= 0) {
        next = (ln_v + ln_q) / 2;  // mechanically unstable: towards the covolume
      } else {
        const double d = (p - Pp) / std::min(D, -1e-5);
        if (std::fabs(d / Pp) < eps) {
          FAIL = false;
          return v;
        }
        next = ln_v - d;
        if (next <= ln_q) next = (ln_v + ln_q) / 2;
      }
    } else {
      if (D >= 0) {
        next = ln_v + 0.5;
      } else {
        const double d = p * (std::log(p) - std::log(Pp)) / std::min(D, -1e-5);
        if (std::fabs(d) < eps) {
          FAIL = false;
          return v;
        }
        next = std::fabs(d) > 1.5 ? ln_v - std::copysign(1.0, d) : ln_v - d;
        if (next < ln_vc && Tc > T) next = (ln_v + ln_vc) / 2;
      }
    }
    ln_v = std::min(next, 100.0);
    v = std::exp(ln_v);
  }
  FAIL = true;
  return v;
}

}  // namespace

Branch property_branch() {
  const SetupArea& s = REFMIX.SETUP;
  if (s.ammonia == 1) return Branch::Ammonia;
  if (s.NC == 1 && s.model_kind == kModelCorrespondingStates) return Branch::OwnEquation;
  return Branch::Csd;
}

void map_own_fluid(double T, const Composition& X) {
  std::int32_t flag = 0;
  FRSTVP(1, T, flag, kShapeFirst);
  ECSMIX(X);
}

void VOLTP(const double& T, const double& P, const double& A, const double& B, double& V,
           const bool& LIQ, bool& FAIL) {
  switch (property_branch()) {
    case Branch::Ammonia: {
      FAIL = false;
      const double rho0 = LIQ ? 0.73 : 0.0001;
      V = 0.001 * ammonia::kVolumeMolarMass / ammonia::density(P / ammonia::kAtm, rho0, T, 0.1).rho;
      return;
    }
    case Branch::OwnEquation: {
      FAIL = false;
      map_own_fluid(T, Composition{1});
      const EcsArea& e = REFMIX.ECS;
      const double rho0 = RHOF(0.01 * P * e.HREF / e.FREF, 0.0, T / e.FREF, 0);
      V = e.HREF / rho0;
      return;
    }
    case Branch::Csd:
      V = csd_volume(T, P, A, B, V, LIQ, FAIL);
      return;
  }
}

double PTVMOD(const double& T, const double& V, const Composition& X) {
  switch (property_branch()) {
    case Branch::Ammonia: {
      // The sums of this state, not those some earlier evaluation left.
      using namespace ammonia;
      const double rho = density_floor(0.001 * kVolumeMolarMass / V);
      set_powers(T, rho);
      const Sums s = sums();
      REFMIX.NH3.QA = s.Q;
      REFMIX.NH3.QAD = s.Qd;
      REFMIX.NH3.QADD = s.Qdd;
      return kAtm * kRa * T * rho * (1 + rho * (s.Q + rho * s.Qd));
    }
    case Branch::OwnEquation: {
      double p, dpdrho, g;
      MBWROW(p, 1 / V, T, dpdrho, g);
      return 100 * p;
    }
    case Branch::Csd:
      break;
  }
  double a, b;
  CSDMIX(0, T, X, a, b);
  return csd_pressure(T, V, a, b);
}

}  // namespace vorcalc::refmix
