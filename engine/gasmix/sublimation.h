// The sublimation pressure of water over ice, in bar, below the triple
// point, and the saturation pressure of water that builds on it. The medium routines hold its constants in single precision, the
// gas-mixture package in double; both evaluate the same equation.
#pragma once

#include "platform/runtime/numeric.h"

namespace vorcalc {

struct SublimationConstants {
  double kelvin;  // added to degrees Celsius
  double triple;  // triple-point temperature, K
  double c0, c1, c2, c3;
};

inline constexpr SublimationConstants kSublimationDouble{273.15, 273.16, 0.213856, 9.09685, 3.56654, 0.87682};
inline constexpr SublimationConstants kSublimationSingle{
    corvane::runtime::f32(273.15), corvane::runtime::f32(273.16), corvane::runtime::f32(0.213856),
    corvane::runtime::f32(9.09685), corvane::runtime::f32(3.56654), corvane::runtime::f32(0.87682)};

// T in degrees Celsius; an absolute temperature not above 0 is taken as 1 K.
double sublimation_pressure(double T, const SublimationConstants& c);

// The saturation pressure of water (bar) at T (degrees Celsius) as the
// medium routines give it: over ice below 0.01 degrees Celsius whatever the
// formulation, else by the formulation in force up to its critical
// temperature (374.15 or 373.946 degrees Celsius, in single precision), the
// not-given marker above.
double water_saturation_pressure(double T);

}  // namespace vorcalc
