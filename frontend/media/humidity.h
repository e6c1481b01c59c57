// The humidity of a gas and its water content, as the composition editor
// turns one into the other. Pressures in bar, temperatures in degrees
// Celsius, water contents and fractions in mole percent; -8888.8 marks a
// value that cannot be computed from what was given.
#pragma once

#include <span>
#include <string_view>

namespace corvane::media {

// One component of the gas as the editor holds it: its species (whose molar
// mass the species list gives) and its percentage.
struct THumidGasShare {
  std::string_view Name;
  double Percent;
};

// The saturation pressure of water at t: over ice below 0.01 degrees, from
// the fluid-property server (IF97 water) above.
double SaturationPressure(double t);
// The relative humidity in % of a gas at p and t holding w mole % water.
double CalculateRelHum(double p, double t, double w);
// The water mole % of a gas at p and t with the relative humidity h in %.
double CalculateConcH2O(double p, double t, double h);
// The absolute humidity in g water per kg dry gas of the gas given, whose
// water is its share named "H2O"; 0 when it has none.
double CalculateAbsHum(std::span<const THumidGasShare> gas);
// The water mole % of the gas given with the absolute humidity h in g/kg.
double CalculateConcH2O(std::span<const THumidGasShare> gas, double h);

}  // namespace corvane::media
