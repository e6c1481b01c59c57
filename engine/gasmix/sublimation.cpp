/*
 * Computes the vapour pressure of water over ice from a log10 equation in the triple-point ratio.
 * It also computes the saturation pressure, which uses the single-precision ice constants below
 * 0.01 °C and otherwise IFC-67 through VAPOPROP or IF97, whichever USEF67 selects. Above each
 * formulation's critical temperature it returns the preset not-given marker.
 */
#include "engine/gasmix/sublimation.h"

#include <cmath>
#include <span>

#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/water_if97/front.h"
#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/state.h"

namespace vorcalc {

double sublimation_pressure(double T, const SublimationConstants& c) {
  double tk = T + c.kelvin;
  // This keeps the ratio triple / tk finite and its log defined.
  if (tk <= 0.0) tk = 1.0;
  const double l = std::log10(c.triple / tk);
  const double e = c.c3 * (1.0 - tk / c.triple) - c.c0 - c.c2 * l - c.c1 * (c.triple / tk - 1.0);
  return std::pow(10.0, e) / 100.0;
}

double water_saturation_pressure(double T) {
  using corvane::runtime::f32;
  if (T < f32(0.01)) return sublimation_pressure(T, kSublimationSingle);
  // The formulations are asked inside the two-phase region.
  const double half = 0.5;
  double result = kNotGiven;
  if (USEF67()) {
    if (T > f32(374.15)) return kNotGivenPreset;
    VAPOPROP(VAPORTX, T, half, "P.", std::span<double>(&result, 1));
  } else {
    if (T > f32(373.946)) return kNotGivenPreset;
    result = if97_saturation_pressure(T, half);
  }
  return result;
}

}  // namespace vorcalc
