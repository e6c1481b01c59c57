// Transport properties of gas mixtures: species viscosities by
// Chapman-Enskog with Neufeld's collision integral from the database's
// Lennard-Jones parameters, species conductivities by Eucken, mixtures by
// Wilke's rule. Fractions of 1e-6 or less are left out; a species without
// transport data (sigma or epsilon 0) adds nothing. T in degrees Celsius,
// p in bar; results in Pa s and W/(m K).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/gasmix/gasdata.h"

namespace vorcalc {

double SPVISC(double T, std::string_view name);
double GMVISC(double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n);
// The species' heat capacities come from GMCPPT at (p, T), the water's
// through the steam tables.
double GMTCON(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n);

}  // namespace vorcalc
