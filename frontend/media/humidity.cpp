#include "frontend/media/humidity.h"

#include <cmath>
#include <string>

#include "frontend/media/composition.h"
#include "frontend/media/medalis.h"

namespace corvane::media {

namespace {

constexpr double kNone = -8888.8;
constexpr double kWaterMolarMass = 0.0180152;

double MolarMassOf(std::string_view name) {
  for (const TSpecies& s : kSpecies)
    if (s.Name == name) return s.MolarMass;
  return 0;
}

// The water share of the gas as a fraction (0 to 1).
double WaterFraction(std::span<const THumidGasShare> gas) {
  for (const THumidGasShare& s : gas)
    if (s.Name == "H2O") return s.Percent / 100;
  return 0;
}

// The molar mass of the dry gas: the shares other than water, each scaled
// by `wet` (one mole of dry gas per 1 + wet moles of the mixture).
double DryMolarMass(std::span<const THumidGasShare> gas, double wet) {
  double m = 0;
  for (const THumidGasShare& s : gas)
    if (s.Name != "H2O") m += (wet + 1) * s.Percent / 100 * MolarMassOf(s.Name);
  return m;
}

}  // namespace

double SaturationPressure(double t) {
  if (t < 0.01) {
    // Sublimation over ice; T/T0 is taken with the reciprocal of 273.16.
    const double T = t + 273.15;
    constexpr double T0 = 273.16;
    const double x = -9.09685 * (T0 / T - 1) - 3.56654 * std::log10(T0 / T) +
                     0.87682 * (1 - T * 0.0036608581051398447) - 0.213856;
    return 0.01 * std::pow(10.0, x);
  }
  TMedalis water;
  std::string error;
  water.CreateObject("IF97", error);
  const std::string names[] = {"Water"};
  const double whole[] = {1.0};
  water.SetFluid("IF97", 1, names, whole, error);
  return water.Pressure("Tq", t, 0.0, error);
}

double CalculateRelHum(double p, double t, double w) {
  if (p <= 0 || p > 220.64 || t < -273.15 || t > 373.946) return kNone;
  return p * w / SaturationPressure(t);
}

double CalculateConcH2O(double p, double t, double h) {
  if (h < 0 || p <= 0 || p > 221.2 || t < -273.15 || t > 374.15) return kNone;
  return h * SaturationPressure(t) / p;
}

double CalculateAbsHum(std::span<const THumidGasShare> gas) {
  const double a = WaterFraction(gas);
  const double b = a < 1 ? a / (1 - a) : 0;
  const double m = DryMolarMass(gas, b);
  if (m > 0 && a > 0 && a < 1) return a * (kWaterMolarMass / m) / (1 - a) * 1000;
  return 0;
}

double CalculateConcH2O(std::span<const THumidGasShare> gas, double h) {
  if (h < 0) return kNone;
  const double b = WaterFraction(gas);
  const double a = b < 1 ? b / (1 - b) : 0;
  const double n = DryMolarMass(gas, a) * h * 0.001 / kWaterMolarMass;
  return n * 100 / (n + 1);
}

}  // namespace corvane::media
