// The water of a gas mixture (the component "H2O"): its properties come
// from the water and steam formulation in force, it condenses when its
// partial pressure would exceed the saturation pressure, and below
// 0.01 degrees Celsius and above 800 degrees Celsius it is extended by the
// species polynomials. Offsets fixed on first use in a run put its molar
// enthalpy and entropy on the polynomials' scale, so that reactions
// balance across the two.
//
// Contributions are molar and dimensionless like the polynomials: H/R in
// K, S/R, cp/R, and the volume in m3/mol. y is the water's fraction of the
// gas amount, p the mixture's pressure (bar), T in degrees Celsius.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/gasmix/gasdata.h"

namespace vorcalc {

// Amount of gas per unit amount of mixture after any condensation of the
// water: the fractions of gas and water, the condensed water taken out;
// 1.0 when nothing gaseous is left.
double GMNGAS(double p, double T, std::int32_t n, std::span<const SpeciesName> names, std::span<const double> x);
// The same from what it takes of the names: the sum of the gaseous
// fractions and the fraction of the first "H2O" above 1e-10 (0 for none).
double gas_amount(double p, double T, double gaseous, double water);

// One property of water and steam by the formulation in force for the
// pairs ("P","T"), ("P","X") and ("T","X"); result codes "P.", "H.", "S.",
// "V.", "CP.". A pressure given first is raised to the triple-point
// pressure; beyond the saturation limits the result is the not-given
// marker. Under IAPWS-IF97 the saturation pressure below 0.01 degrees
// Celsius is the sublimation pressure.
double GMWATR(char code1, double value1, char code2, double value2, std::string_view result);

double GMHW(double y, double p, double T);   // H/R, K
double GMSW(double y, double p, double T);   // S/R, partial-pressure term included
double GMVW(double y, double p, double T);   // share of the mixture's volume, m3/mol
double GMCPW(double y, double p, double T);  // cp/R

// The latent heat of evaporation of the mixture's water (kJ/kg) at T
// (degrees Celsius): the formulation's (HVAPW) from 0.01 degrees Celsius
// up; below, where the water equations give no liquid, its value at 0.01
// degrees Celsius carried down by the polynomials of "H2O" and "H2O(L)", as
// the mixture carries its vapour and its liquid there. The heating values
// and the reference enthalpies at an environment below the triple point
// rest on it.
double mixture_water_latent_heat(double T);

// The offsets are fixed once per run with the formulation then in force;
// a new run (or a test that changes the formulation or the species data)
// starts afresh here.
void reset_water_offsets();

}  // namespace vorcalc
