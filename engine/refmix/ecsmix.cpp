// ECSMIX: the van der Waals one-fluid rules applied to the components'
// shape-factor derivatives, giving the mixture's four derivative terms.
#include <cmath>

#include "engine/refmix/ecs.h"
#include "engine/refmix/state.h"

namespace vorcalc::refmix {

void ECSMIX(const Composition& X) {
  EcsArea& e = REFMIX.ECS;
  const int nc = component_count();
  for (int i = 0; i < nc; ++i) {
    if (e.CMPOUT[i]) continue;
    e.SQF[i] = std::sqrt(e.FK[i]);
    e.CBH[i] = std::cbrt(e.HK[i]);
  }
  double P = 0, Q = 0, R = 0, S = 0;
  bool any = false;
  for (int i = 0; i < nc; ++i) {
    if (e.CMPOUT[i]) continue;
    any = true;
    double s1 = 0, s2 = 0, s3 = 0;
    for (int j = 0; j < nc; ++j) {
      if (e.CMPOUT[j]) continue;
      const int ij = pair_index(i, j);
      const double fij = e.SQF[i] * e.SQF[j] * e.KFIJ[ij];
      const double sum = e.CBH[i] + e.CBH[j];
      const double hij = e.LHIJ[ij] * sum * sum * sum / 8;
      const double rij = sum / (2 * e.CBH[i]);
      s1 += X[j] * hij / rij;
      s2 += X[j] * hij * fij / rij;
      s3 += X[j] * fij * hij;
    }
    const double d = (1 - e.FTK[i]) * (1 + e.HRK[i]) + e.FRK[i] * e.HTK[i];
    const double a = X[i] * s1 / (e.HX * d);
    const double b = X[i] * s2 / (e.FX * e.HX * d);
    const double c = X[i] * s3 / (e.FX * e.HX * d);
    P += a * (1 - e.FTK[i]);
    Q += a * e.HTK[i];
    R += b * (1 - e.FTK[i]) - c * e.FRK[i];
    S += c * (1 + e.HRK[i]) + b * e.HTK[i];
  }
  const double det = P * S - Q * R;
  if (!any || det == 0 || P == 0) {
    e.FTX = e.HTX = e.FRX = e.HRX = 0;
    return;
  }
  e.FTX = 1 - P / det;
  e.HTX = (1 - e.FTX) * Q / P;
  e.FRX = (P - R) / det;
  e.HRX = (1 - e.FRX * Q) / P - 1;
}

}  // namespace vorcalc::refmix
