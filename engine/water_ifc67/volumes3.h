// Volumes on the region-3 equation found from a pressure: the saturated
// liquid and vapour volumes at a temperature above 350 °C, and the volume
// on the critical isotherm. Each is a root of p3(v, T) = p from the
// library's start volumes.
#pragma once

#include <algorithm>

#include "engine/water_ifc67/iterate.h"
#include "engine/water_ifc67/reduced.h"
#include "engine/water_ifc67/regions.h"

namespace vorcalc::ifc67 {

inline double liquid_volume3(double t, double p, double tol) {
  double v1 = std::min(6e-5 * t - 0.01899, kCritV), v2 = 0.00174;
  return VAPOROOT(VAPOP3, t, p, v1, v2, tol);
}

inline double vapour_volume3(double t, double p, double tol) {
  double v1 = std::max(0.08611 - 0.000222 * t, kCritV), v2 = 0.008799105448;
  return VAPOROOT(VAPOP3, t, p, v1, v2, tol);
}

inline double critical_isotherm_volume(double p, double tol) {
  double v1 = kCritV, v2 = 0.001314782578;
  return VAPOROOT(VAPOP3, kCritTC, p, v1, v2, tol);
}

}  // namespace vorcalc::ifc67
