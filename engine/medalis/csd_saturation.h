// The saturation of a pure fluid on the refrigerant library's CSD equation
// close to the equation's critical point, where the library's own ends.
#pragma once

#include "engine/refmix/constants.h"

namespace medalis {

// The saturation of the library's current pure fluid (composition z) at T
// on its CSD equation: the pressure P (kPa) at which its liquid and vapour
// volumes VL and VV (m3/kmol) have one fugacity. The library's saturation
// stops where the liquid's volume exceeds half the vapour's, several
// kelvin below the critical temperature of the equation (8 K for R134),
// whose (p, T) states above the pressure it reached still break into two
// phases; the server follows them up to that temperature. false where the
// equation has no two roots at T.
bool csd_saturation(double T, const vorcalc::refmix::Composition& z, double& P, double& VL, double& VV);

}  // namespace medalis
