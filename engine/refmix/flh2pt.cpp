// The isothermal flash: successive substitution on the CSD equilibrium
// ratios, with the material balance of each regular pass solved by the
// split of known ratios (split_feed, the one implementation of RRFLSH).
#include <algorithm>
#include <cmath>

#include "engine/refmix/bubble_dew_terms.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/numerics.h"
#include "engine/refmix/phase_states.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/state.h"
#include "platform/runtime/numeric.h"

namespace vorcalc::refmix {

namespace {

using corvane::runtime::f32;

constexpr double kTolerance = 1e-6;
constexpr double kFloor = 1e-6;  // smallest mole fraction carried
constexpr int kUpdates = 50;
constexpr int kDampedRun = 5;         // damped passes in a row at most
constexpr double kDivergence = 2.0;   // residual growth that calls for damping
constexpr double kDamping = f32(0.7);

// ln phi of every component of phase z at T and P (up to a term common to
// both phases), its volume found from V on the given side. True when the
// volume iteration failed.
bool phase_terms(double T, double P, const Composition& z, double& V, bool liquid, int nc,
                 Composition& L) {
  double a, b;
  CSDMIX(0, T, z, a, b);
  bool fail = false;
  VOLTP(T, P, a, b, V, liquid, fail);
  fugacity_terms(T, z, V, a, b, nc, L);
  return fail;
}

// 70 % of the way from the last regular pass's compositions to the present ones.
void damp(Composition& x, const Composition& x_old, int nc) {
  for (int i = 0; i < nc; ++i) x[i] = x_old[i] + kDamping * (x[i] - x_old[i]);
}

}  // namespace

void FLH2PT(const double& P, const double& T, const Composition& Z, Composition& X,
            Composition& Y, double& BETA, const std::int32_t& NC, double& VL, double& VV,
            std::int32_t& STATUS) {
  if (!mixture_ready()) {
    STATUS = kStateNoMixture;
    return;
  }
  const int nc = std::clamp<int>(NC, 1, kMaxComponents);
  Composition lnv{}, lnl{}, K{}, x_old{}, y_old{}, xv{}, xl{};
  double alpha = 0, e_prev = 1, q = 0;
  int damped_run = 0;  // damped passes since the last regular one
  bool previous_regular = false;
  int updates = 0;
  for (int pass = 1;; ++pass) {
    const bool vapour_failed = phase_terms(T, P, Y, VV, false, nc, lnv);
    const bool liquid_failed = phase_terms(T, P, X, VL, true, nc, lnl);
    double e = 0, d = 0;
    for (int i = 0; i < nc; ++i) {
      K[i] = std::exp(lnl[i] - lnv[i]);
      X[i] = std::max(X[i], kFloor);
      Y[i] = std::max(Y[i], kFloor);
      const double r = std::fabs(lnl[i] - lnv[i] - std::log(Y[i] / X[i]));
      e += r;
      d = std::max(d, r);
    }
    e /= nc;
    if (e_prev != 0) q = e / e_prev;

    if (pass >= 3 && previous_regular && d <= kTolerance) {
      STATUS = vapour_failed || liquid_failed ? kStateVolumeFailed : kStateFound;
      return;
    }
    if (updates == kUpdates) {
      STATUS = kStateNotConverged;
      return;
    }
    ++updates;

    if (updates >= 2 && q > kDivergence && damped_run < kDampedRun) {
      damp(X, x_old, nc);
      damp(Y, y_old, nc);
      ++damped_run;
      previous_regular = false;
      continue;
    }

    double sv = 0, sl = 0;
    const std::int32_t flag = split_feed(nc, Z, K, xv, xl, sv, sl, alpha, kTolerance);
    const bool one_phase = flag == kSplitVapour || flag == kSplitLiquid;
    if (one_phase || flag == kSplitNoConvergence) {
      if (pass == 1) {
        STATUS = one_phase ? kStateOnePhase : kStateNotConverged;
        return;
      }
      // The compositions of a failed split are not taken.
      damp(X, x_old, nc);
      damp(Y, y_old, nc);
      damped_run = 0;
      previous_regular = false;
      continue;
    }
    x_old = X;
    y_old = Y;
    for (int i = 0; i < nc; ++i) {
      X[i] = xl[i] / sl;
      Y[i] = xv[i] / sv;
    }
    BETA = 1 - alpha;
    e_prev = e;
    damped_run = 0;
    previous_regular = true;
  }
}

}  // namespace vorcalc::refmix
