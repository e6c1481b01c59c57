#include "engine/water_if97/latent.h"

#include <span>

#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/water_if97/front.h"
#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/state.h"

namespace vorcalc {
namespace {

// Saturated enthalpy of the vapour fraction x at T [degrees Celsius].
double saturated_enthalpy(double T, double x) {
  double h = 0.0;
  if (USEF67()) {
    VAPOPROP(VAPORTX, T, x, "H.", std::span<double>(&h, 1));
  } else {
    IF97BC("T", T, "X", x, "H.", std::span<double>(&h, 1));
  }
  return h;
}

}  // namespace

double HVAPW(double T) {
  const double liquid = saturated_enthalpy(T, 0.0);
  const double vapour = saturated_enthalpy(T, 1.0);
  if (!ISDEF(liquid) || !ISDEF(vapour)) return UNDEF();
  return vapour - liquid;
}

}  // namespace vorcalc
