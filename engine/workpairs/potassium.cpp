/*
 * Dispatches a potassium property request by its code and classifies (p, T) as solid, liquid or
 * vapour. The codes taking (p, T) get their phase flag from PHSKAL before calling the base
 * routine. The other codes pass both values straight to their inverse or saturation routine.
 */
#include "engine/workpairs/potassium.h"

#include "engine/workpairs/potassium_base.h"
#include "engine/workpairs/potassium_checks.h"
#include "engine/workpairs/potassium_inverse.h"
#include "engine/workpairs/potassium_saturation.h"

namespace vorcalc {

using namespace potassium;

void PHSKAL(const double& p, const double& T, std::int32_t& flag) {
  flag = kVapour;
  // The solid test comes after the liquid test, so at or below the melting point it overrides
  // liquid; both bounds are inclusive.
  if (T <= TSLKAL(p)) flag = kLiquid;
  if (T <= kMeltingPoint) flag = kSolid;
}

namespace {

// A base routine in the phase of (p, T).
double in_phase(KalBaseRoutine F, const double& p, const double& T) {
  std::int32_t flag = kVapour;
  PHSKAL(p, T, flag);
  return F(p, T, flag);
}

}  // namespace

double KALPRP(const std::int32_t& code, const double& first, const double& second) {
  const double& p = first;
  switch (code) {
    case 2: return HPSKAL(p, second);
    case 3: return HPXKAL(p, second);
    case 4: return in_phase(VPTKAL, p, second);
    case 5: return VPHKAL(p, second);
    case 6: return VPXKAL(p, second);
    case 7: return TPHKAL(p, second);
    case 8: return XPHKAL(p, second);
    case 9: return SPHKAL(p, second);
    // Here `first` is read as a temperature, not through the pressure alias `p`.
    case 10: return PSLKAL(first);
    case 11: return TSLKAL(p);
    default: return in_phase(HPTKAL, p, second);
  }
}

}  // namespace vorcalc
