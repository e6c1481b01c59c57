// One homogeneous phase at given pressure and enthalpy (HPIN) or entropy
// (SPIN): a secant on the temperature from a nearby known state, the
// volume found at every step on the phase's side.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/refmix/branches.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/ecs.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/phase_states.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/state.h"
#include "engine/refmix/two_phase.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace {

using corvane::runtime::f32;

// Below this temperature the models end; a search that gets there returns
// the marker temperature.
constexpr double kLowestTemperature = 10.0;  // K
constexpr double kLeftModel = 1000.0;        // K
// HPIN's first step is at most this share of the start temperature.
constexpr double kFirstStepShare = f32(0.05);
// HPIN steps down by 5 % while the co-volume has collapsed; SPIN gives up.
constexpr double kCoVolumeStep = f32(0.95);
constexpr double kHpinCoVolume = 0.001;  // m3/kmol
constexpr double kSpinCoVolume = 0.01;   // m3/kmol
// Residual changes below these shares of the tolerance mean no progress.
constexpr double kHpinProgress = f32(0.02);
constexpr double kSpinProgress = 0.002;

enum class VolumeOutcome { Found, Failed, LeftModel };

// The ammonia equation (kind 3) uses no CSD record, so no co-volume to watch.
bool has_co_volume() { return property_branch() != Branch::Ammonia; }

// The secant on r(T) = target - property(T, V(T)) from the point (T0, r0)
// and the first step T, at most ITMAX passes; converged when |r| < tol or
// when r changed by less than `stuck`.
template <class Volume, class Property>
std::int32_t secant(double target, double T0, double r0, double tol, double stuck, double& T,
                    double& V, const Volume& volume, const Property& property) {
  double T_prev = T0, r_prev = r0;
  for (int pass = 1; pass <= ITMAX; ++pass) {
    VolumeOutcome v = T < kLowestTemperature ? VolumeOutcome::LeftModel : volume(T, V);
    if (v == VolumeOutcome::LeftModel) {
      T = kLeftModel;
      return kStateLeftModel;
    }
    const double r = target - property(T, V);
    if (std::fabs(r) < tol || std::fabs(r - r_prev) < stuck) {
      return v == VolumeOutcome::Failed ? kStateVolumeFailed : kStateFound;
    }
    const double next = T - r * (T - T_prev) / (r - r_prev);
    T_prev = T;
    r_prev = r;
    T = next;
  }
  return kStateNotConverged;
}

// VOLTP on the phase's side from V (the ammonia branch ignores a and b).
VolumeOutcome volume_tp(double T, double P, double a, double b, double& V, bool LIQ) {
  bool fail = false;
  VOLTP(T, P, a, b, V, LIQ, fail);
  return fail ? VolumeOutcome::Failed : VolumeOutcome::Found;
}

// The message of a search that ran out of passes: its name, the pressure
// (bar) with the given value, and the phase (LIQ T or F).
void not_converged(std::string_view routine, std::string_view value_line, double P,
                   double value, bool LIQ) {
  namespace rt = corvane::runtime;
  rt::write_fmt(kUnitMessages, "(1X,'SINGLE PHASE ITERATION IN ',A,' DID NOT CONVERGE')", routine);
  rt::write_fmt(kUnitMessages, value_line, P / 100, value);
  rt::write_fmt(kUnitMessages,
                "(' Phase identifier=\"',L1,'\" (If \"T\", then liquid; if \"F\", then vapour)')",
                LIQ);
}

}  // namespace

void HPIN(const double& H, const double& P, const Composition& X, const double& T0, double& H0,
          const double& V0, double& T, double& V, const bool& LIQ, std::int32_t& STATUS) {
  if (!mixture_ready()) {
    STATUS = kStateNoMixture;
    return;
  }
  double h = 0, cv = 0, cp = 0, w = 0;
  HCVCPW(5, T0, V0, X, h, cv, cp, w);
  if (property_branch() == Branch::OwnEquation) H0 = h;
  const double limit = kFirstStepShare * T0;
  T = T0 + std::max(-limit, std::min(limit, (H - H0) / cp));
  V = V0;
  const auto volume = [&](double& t, double& v) {
    double a = 0, b = 0;
    if (has_co_volume()) {
      CSDMIX(2, t, X, a, b);
      while (b <= kHpinCoVolume) {
        t *= kCoVolumeStep;
        if (t < kLowestTemperature) return VolumeOutcome::LeftModel;
        CSDMIX(2, t, X, a, b);
      }
    }
    return volume_tp(t, P, a, b, v, LIQ);
  };
  const double tol = REFMIX.SETUP.TOLH;
  STATUS = secant(H, T0, H - H0, tol, kHpinProgress * tol, T, V, volume,
                  [&](double t, double v) { return enthalpy_tv(t, v, X); });
  if (STATUS == kStateNotConverged) {
    not_converged("HPIN", "(' p= ',F12.2,' bar; h= ',F12.2,' kJ/kmole')", P, H, LIQ);
  }
}

void SPIN(const double& S, const double& P, const Composition& X, const double& T0, double& S0,
          const double& V0, double& T, double& V, const bool& LIQ, std::int32_t& STATUS) {
  if (!mixture_ready()) {
    STATUS = kStateNoMixture;
    return;
  }
  double h = 0, cv = 0, cp = 0, w = 0;
  HCVCPW(4, T0, V0, X, h, cv, cp, w);
  const double r0 = S - S0;
  S0 = SVTMIX(T0, V0, X);
  T = T0 + r0 / cv;
  V = V0;
  const auto volume = [&](double& t, double& v) {
    if (property_branch() == Branch::OwnEquation) {
      // Every step starts the density search from the start volume.
      map_own_fluid(t, X);
      const EcsArea& e = REFMIX.ECS;
      v = e.HREF / RHOF(0.01 * P * e.HREF / e.FREF, e.HREF / V0, t / e.FREF, 0);
      return VolumeOutcome::Found;
    }
    double a = 0, b = 0;
    if (has_co_volume()) {
      CSDMIX(2, t, X, a, b);
      if (b < kSpinCoVolume) return VolumeOutcome::LeftModel;
    }
    return volume_tp(t, P, a, b, v, LIQ);
  };
  const double tol = REFMIX.SETUP.TOLS;
  STATUS = secant(S, T0, r0, tol, kSpinProgress * tol, T, V, volume,
                  [&](double t, double v) { return SVTMIX(t, v, X); });
  if (STATUS == kStateNotConverged) {
    not_converged("SPIN", "(' p= ',F12.2,' bar; s= ',F12.4,' kJ/kmoleK')", P, S, LIQ);
  }
}

}  // namespace vorcalc::refmix
