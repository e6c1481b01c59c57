// The pure fluids that the refrigerant library computes by corresponding
// states on R134A's equation for want of their own MBWR coefficients, and
// what that costs. The library names the approximation when it sets such a
// fluid up; the engine names it for a fluid of the property server whose
// viscosity and thermal conductivity the library gives on those states.
// Both read this one table, which lies on the floor they share.
#pragma once

#include <array>
#include <string_view>

namespace vorcalc {

// The largest deviations (%) from the fluid's published reference equation
// of state in saturation up to 0.9 Tc. `name` as the library and the server
// spell the fluid.
struct ApproximatedFluid {
  std::string_view name;
  double vapour_pressure, liquid_density, vaporisation_enthalpy;
};

// Computed on corresponding states (kind 2, reference state 3) against the
// server's reference equations of the same fluids (engine/medalis/equations:
// R32 Tillner-Roth and Yokozeki 1997, R124 de Vries, Tillner-Roth and Baehr
// 1995, n-pentane Span and Wagner 2003, isopentane Lemmon and Span 2006) at
// 0.55 to 0.9 Tc in steps of 0.05 Tc: saturation pressure, saturated liquid
// density and enthalpy of vaporisation, the largest each, rounded up to a
// tenth (near the critical point, at 0.95 Tc, they grow to 1.5, 3.8 and
// 14 %). engine/medalis/refrigerants_test.cpp repeats the comparison.
inline constexpr std::array<ApproximatedFluid, 4> kApproximatedFluids = {{
    {"R32", 1.0, 1.5, 7.5},
    {"R124", 0.8, 1.3, 2.9},
    {"N-C5", 0.8, 1.1, 2.9},
    {"I-C5", 1.1, 1.6, 4.0},
}};

// The fluid's row, or nullptr for a fluid the library computes otherwise.
constexpr const ApproximatedFluid* approximated_fluid(std::string_view name) {
  for (const ApproximatedFluid& f : kApproximatedFluids)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace vorcalc
