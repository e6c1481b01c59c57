// The fluid table of the secondary-fluid liquids and LIQCOF, which turns a
// fluid number and a concentration into the coefficient record: reference
// state, volume form and five cubics in the absolute temperature.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vorcalc {

inline constexpr std::int32_t kLiquidFluids = 15;

// Single-precision kelvin offset of the package (273.1499938964844).
inline constexpr double kLiquidKelvin = 273.15F;

using LiquidCubic = std::array<double, 4>;  // k0 + k1 T + k2 T^2 + k3 T^3

struct LiquidRecord {
  double P0 = 1.0, T0 = kLiquidKelvin, H0 = 0.0, S0 = 0.0;
  std::int32_t IVFORM = 2;  // 1: v linear in p; 2: density in T alone
  LiquidCubic VCOF{}, CPCOF{}, TCCOF{}, VISCOF{}, TLOCOF{};
};

struct LiquidFluid {
  std::string_view name;  // 8 characters, trailing blanks included
  float Ms;               // g/mol of the dissolved substance; 0 where none
  float cmin, cmax;       // concentration range, per cent by mass
  float tmax;             // upper temperature, degrees Celsius
};

// Fluid n, counted from 1; n must lie in 1 to 15.
const LiquidFluid& liquid_fluid(std::int32_t n);

// Builds the record of fluid n at mass fraction C. False, with the preset
// record, for an n outside 1 to 15.
bool LIQCOF(const std::int32_t& n, const double& C, LiquidRecord& record);

}  // namespace vorcalc
