// Potassium (medium code -2) as solid, liquid and vapour between 0 and
// 1300 degrees Celsius and 1e-7 and 25 bar: the units, phase flags and
// limits that every routine of the package shares, and its range checks.
//
// Units at every routine's interface: p bar, T degrees Celsius, h kJ/kg,
// s kJ/(kg K), v m3/kg, x vapour mass fraction. The correlations inside
// were fitted in Rankine, Fahrenheit, atmospheres and Btu/lb; the
// conversions below carry them over. Their constants are the package's
// single-precision values widened to double (f32), those in exponent form
// exact doubles.
//
// The package writes no numbered messages. Above 900 degrees Celsius it
// warns once a run on the message file, counted as a warning: the only
// state it keeps. Every error is fatal: its message, the termination line,
// one counted error and the immediate stop of the run.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/runtime/numeric.h"

namespace vorcalc {

namespace potassium {

using corvane::runtime::f32;

// Phase flag: negative solid, 0 liquid, positive vapour. The inverse
// functions use kOutside for a value out of range and for the two-phase
// bands.
inline constexpr std::int32_t kSolid = -1;
inline constexpr std::int32_t kLiquid = 0;
inline constexpr std::int32_t kVapour = 1;
inline constexpr std::int32_t kOutside = -2;

inline constexpr double kKelvinOffset = f32(273.15);
inline constexpr double kRankinePerKelvin = f32(1.8);
inline constexpr double kBarPerAtmosphere = f32(1.01325);
inline constexpr double kKJPerBtu = f32(2.326);       // Btu/lb to kJ/kg
inline constexpr double kKJPerCalorie = f32(4.184);   // Btu/(lb R), cal/(g K) to kJ/(kg K)

inline constexpr double kMeltingPoint = f32(63.2);
inline constexpr double kWarningTemperature = 900.0;
inline constexpr double kTemperatureMin = 0.0;
inline constexpr double kTemperatureMax = 1300.0;
inline constexpr double kPressureMin = 1e-7;
inline constexpr double kPressureMax = 25.0;

// Rankine temperature of T degrees Celsius.
constexpr double rankine(double T) { return kRankinePerKelvin * (T + kKelvinOffset); }

// The fatal end: the termination line (TRMKAL), one counted error and the
// immediate stop of the run.
[[noreturn]] void fatal_end();

// Steps of every iteration of the package.
inline constexpr int kStepLimit = 40;

// An iteration of the function `name` that used up its steps: its line
// and the fatal end.
[[noreturn]] void iteration_limit(std::string_view name);

// The regula falsi of TSLKAL and RFKALT on a temperature interval with the
// residuals f at its ends. While the ends bracket the root the new point
// replaces the end of the same sign; otherwise (a start interval beside
// the root) it replaces the end with the larger residual, so the secant
// reaches out to the root.
struct Bracket {
  double Tlo, flo, Thi, fhi;

  double next() const { return (Tlo * fhi - Thi * flo) / (fhi - flo); }
  void take(double T, double f) {
    const bool low = fhi * flo <= 0.0 ? fhi * f <= 0.0 : std::abs(fhi) < std::abs(flo);
    (low ? Tlo : Thi) = T;
    (low ? flo : fhi) = f;
  }
};

}  // namespace potassium

// The checks print the routine's 8-character name ("PSLKAL  "). Outside
// the limits each ends the run; a temperature between 900 and 1300 only
// writes the high-temperature warning, the first of the run.
void TCHKAL(const double& T, std::string_view name);

// A new run warns again at its first high temperature.
void reset_potassium_warning();
void PCHKAL(const double& p, std::string_view name);
void XCHKAL(const double& x, std::string_view name);

// The termination line of every fatal end, on the message file.
void TRMKAL();

}  // namespace vorcalc
