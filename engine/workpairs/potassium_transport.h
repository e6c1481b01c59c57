// Potassium: heat capacity, density and transport properties of the
// solid, liquid and vapour by the phase flag. The medium routines offer
// none of them; they complete the package.
#pragma once

#include <cstdint>

namespace vorcalc {

// Isobaric heat capacity, kJ/(kg K); the vapour's is the enthalpy
// difference over 1 K around T.
double CPKAL(const double& p, const double& T, const std::int32_t& flag);
// Density, kg/m3.
double RHOKAL(const double& p, const double& T, const std::int32_t& flag);
// Thermal conductivity, kW/(m K).
double WGKKAL(const double& T, const std::int32_t& flag);
// Dynamic viscosity, Pa s; 0 for the solid.
double DYVKAL(const double& T, const std::int32_t& flag);
// Surface tension of the liquid, N/m; 0 for the solid and the vapour.
double SIGKAL(const double& T, const std::int32_t& flag);

}  // namespace vorcalc
