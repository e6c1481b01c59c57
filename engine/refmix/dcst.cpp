// DCST: the density of a corresponding-states fluid or mixture. The
// mixture's ratios f_x and h_x depend on the components' shape factors at
// their own equivalent temperatures, so they are found by passes of the
// mixing rules; the reference fluid's density at the conformal state is
// then scaled back by h_x.
#include <cmath>

#include "engine/refmix/ecs.h"
#include "engine/refmix/mbwr_equation.h"
#include "engine/refmix/state.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace {

constexpr int kPasses = 20;
constexpr double kPassTolerance = 1e-5;

void prepare(const Composition& X) {
  const MbwrBlock& m0 = REFMIX.MBWR0;
  ComponentArea& c = REFMIX.CMP;
  EcsArea& e = REFMIX.ECS;
  for (int k = 0; k < component_count(); ++k) {
    e.CMPOUT[k] = X[k] <= 0;
    c.F0K[k] = c.TCK[k] / m0.Tc;
    c.H0K[k] = m0.rhoc * m0.Zc / (c.DCK[k] * c.ZCK[k]);
    e.FRK[k] = e.HRK[k] = 0;
  }
}

// One pass of the mixing rules: FX and HX from the components' present
// shape factors.
void mix(const Composition& X) {
  EcsArea& e = REFMIX.ECS;
  const int nc = component_count();
  for (int i = 0; i < nc; ++i) {
    if (e.CMPOUT[i]) continue;
    e.SQF[i] = std::sqrt(e.FK[i]);
    e.CBH[i] = std::cbrt(e.HK[i]);
  }
  double sh = 0, sfh = 0;
  for (int i = 0; i < nc; ++i) {
    if (e.CMPOUT[i]) continue;
    for (int j = 0; j < nc; ++j) {
      if (e.CMPOUT[j]) continue;
      const int ij = pair_index(i, j);
      const double sum = e.CBH[i] + e.CBH[j];
      const double cube = X[i] * X[j] * sum * sum * sum;
      sh += e.LHIJ[ij] * cube;
      sfh += e.SQF[i] * e.SQF[j] * e.KFIJ[ij] * cube;
    }
  }
  e.HX = sh / 8;
  e.FX = sfh / sh;
}

}  // namespace

void DCST(const double& P, double& RHO, const double& T, const Composition& X,
          const std::int32_t& KPH, std::int32_t& IERR) {
  if (KPH < 0) {
    prepare(X);
    return;
  }
  EcsArea& e = REFMIX.ECS;
  MbwrKept& kept = REFMIX.KEPT;
  const int nc = component_count();
  std::int32_t flag = 0;
  for (std::int32_t k = 1; k <= nc; ++k) FRSTVP(k, T, flag, kShapeFirstNoDerivatives);

  // Each pass re-evaluates the components at their equivalent temperatures
  // T0 f_i of the new ratios.
  double f_prev = 1, h_prev = 1, T0 = T, P0 = P;
  e.HX = 1;
  bool converged = false;
  for (int pass = 1; pass <= kPasses && !converged; ++pass) {
    mix(X);
    T0 = T / e.FX;
    P0 = P * e.HX / e.FX;
    for (std::int32_t i = 1; i <= nc; ++i) {
      if (!e.CMPOUT[i - 1]) FRSTVP(i, T0 * e.FK[i - 1], flag, kShapeAgain);
    }
    converged = std::fabs(e.FX / f_prev - 1) <= kPassTolerance &&
                std::fabs(e.HX / h_prev - 1) <= kPassTolerance;
    f_prev = e.FX;
    h_prev = e.HX;
  }
  if (!converged) corvane::runtime::write_list(kUnitMessages, "DCST FAILED TO CONVERGE ");

  // The reference fluid at the conformal state; an unknown phase starts
  // afresh rather than from the last density.
  if (KPH == 0) kept.dcst_last = 0;
  const double rho0 = mbwr_density(reference_equation(), kept.dcst_last, P0, 0.0, T0, KPH);
  RHO = rho0 / e.HX;

  for (std::int32_t i = 1; i <= nc; ++i) {
    if (!e.CMPOUT[i - 1]) FRSTVP(i, T0 * e.FK[i - 1], flag, kShapeFinal);
  }
  ECSMIX(X);
  IERR = converged ? flag : 1;
}

}  // namespace vorcalc::refmix
