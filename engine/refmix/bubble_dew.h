// Bubble and dew points of the current fluid or mixture in all three
// models. A bubble point (KPH true) takes the liquid X as given and finds
// the first vapour Y; a dew point (KPH false) takes Y and finds X. Volumes
// in m3/kmol, pressures in kPa. Without a current mixture (no set-up has
// succeeded) both give IERR -1 and compute nothing.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// At T: the saturation pressure P, the incipient composition and both
// volumes. IERR -1 when T lies above the pseudo-critical estimate (P, VL,
// VV untouched), when the phases come so close that VL/VV > 0.5, when a
// mixture's pressure ends above its pseudo-critical estimate, or for
// ammonia above 405.4 K; else 0. Non-convergence is reported on the
// message file, not in IERR.
void BUBLT(const double& T, Composition& X, Composition& Y, double& P, double& VL, double& VV,
           const bool& KPH, std::int32_t& IERR);

// At P: the saturation temperature T, the incipient composition and both
// volumes. IERR -1 when P lies above the pseudo-critical pressure (T, VL,
// VV then hold the start estimates), when the near-critical search or a
// bounded secant fails, when both phases come out the same, or for
// ammonia above its critical pressure; else 0. REFMIX.ISPEC is set when
// the result comes from a special branch: below the range covered
// (T = 0.25 Tc*), the near-critical search or the low-pressure secant.
void BUBLP(const double& P, Composition& X, Composition& Y, double& T, double& VL, double& VV,
           const bool& LBUB, std::int32_t& IERR);

}  // namespace vorcalc::refmix
