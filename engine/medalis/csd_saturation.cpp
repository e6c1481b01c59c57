#include "engine/medalis/csd_saturation.h"

#include <cmath>

#include "engine/refmix/csd_phase.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/refmix.h"

namespace medalis {

namespace rm = vorcalc::refmix;

bool csd_saturation(double T, const rm::Composition& z, double& P, double& VL, double& VV) {
  double a = 0, b = 0;
  rm::CSDMIX(0, T, z, a, b);
  double vls = 0, vvs = 0, pls = 0, pvs = 0;
  rm::CSDSPN(T, a, b, vls, vvs, pls, pvs);
  // Between the spinodals' pressures (above zero) the isotherm has a liquid
  // and a vapour root; the liquid's fugacity falls below the vapour's as the
  // pressure rises through the saturation.
  double lo = std::max(pls, 1e-6 * pvs), hi = pvs;
  if (!(hi > lo)) return false;
  const rm::Composition ai{a}, bi{b};
  const rm::PairTable none{};
  bool fail = false;
  for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
    P = (lo + hi) / 2;
    VL = 0.5 * b;
    rm::VOLTP(T, P, a, b, VL, true, fail);
    if (fail) return false;
    VV = rm::RGAS * T / P;
    rm::VOLTP(T, P, a, b, VV, false, fail);
    if (fail) return false;
    const double liquid = rm::CSDFUG(T, z, 1, VL, a, b, ai, bi, none);
    const double vapour = rm::CSDFUG(T, z, 1, VV, a, b, ai, bi, none);
    (liquid > vapour ? lo : hi) = P;
  }
  return VV > VL * (1 + 1e-6);
}

}  // namespace medalis
