// Molar entropy at T and V in the three models. The CSD branch takes its
// logarithms through the engine's guarded logarithm, so that a
// non-positive argument is reported (and counted) instead of passing
// silently.
#include <cmath>

#include "engine/refmix/ammonia.h"
#include "engine/refmix/branches.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/state.h"
#include "engine/base/guarded.h"

namespace vorcalc::refmix {

namespace {

double csd_entropy(double T, double V, const Composition& X) {
  double a, b;
  CSDMIX(1, T, X, a, b);
  const CsdResults& r = REFMIX.CSD;
  const SetupArea& s = REFMIX.SETUP;
  const double da = r.DADT, db = r.DBDT;
  const double q = b / 4;
  const double vq = V - q;
  const double s_res = SAFLN((V + b) / V) * (da * b - a * db) / (b * b) + a * db / (b * (V + b)) -
                       RGAS * q * (4 * V - 3 * q) / (vq * vq) -
                       0.5 * RGAS * T * V * db * (2 * V - q) / (vq * vq * vq);
  double sum = s_res;
  for (int i = 0; i < component_count(); ++i) {
    sum += X[i] * (r.S0I[i] - s.SOFF[i] + RGAS * SAFLN(V / s.VREF[i]));
    if (X[i] > 0 && X[i] < 1) sum -= RGAS * X[i] * std::log(X[i]);
  }
  return sum;
}

}  // namespace

double SVTMIX(const double& T, const double& V, const Composition& X) {
  switch (property_branch()) {
    case Branch::Ammonia:
      return NH3S(T, V);
    case Branch::OwnEquation:
      return own_entropy(T, V, X);
    case Branch::Csd:
      break;
  }
  return csd_entropy(T, V, X);
}

}  // namespace vorcalc::refmix
