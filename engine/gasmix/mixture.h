// The gas-mixture property package: ideal-gas mixtures of species of the
// species database, with condensed species (names ending in "(S)" or
// "(L)") as pure phases and the water ("H2O") taken from the water and
// steam formulation in force (mixture_water.h).
//
// Units at the interface: bar, degrees Celsius, kJ/kg, kJ/(kg K), m3/kg,
// Pa s, W/(m K). Fractions are mole fractions used as they stand.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/polynomials.h"
#include "engine/gasmix/species.h"

namespace vorcalc {

// The temperatures (degrees Celsius) between which the lookups from h or s
// search: a gas mixture has no state outside them.
inline constexpr double kGasLowestTemperature = -250.0;
inline constexpr double kGasHighestTemperature = 5000.0;

// The property selector PRPSEL of GASPRP (the fuel package gives 1 to 3
// the same meaning).
enum PropertySelector : std::int32_t {
  kSelectH = 1,   // h(p, T)
  kSelectS = 2,   // s(p, T)
  kSelectTH = 3,  // T(p, h)
  kSelectTS = 4,  // T(p, s)
  kSelectV = 5,   // v(p, T)
  kSelectCp = 6,  // cp(p, T)
  kSelectDv = 7,  // dynamic viscosity (T)
  kSelectTc = 8,  // thermal conductivity (p, T)
};

// A property of the mixture in row |IPIPE| of the composition matrix
// CMPFRC (NLIN + 7 rows, one column per component, column by column);
// X1 is p, X2 is T, h or s as the selector says. PIPMM and CMPIDX belong
// to the common argument list and are not read. A selector outside 1..8
// gives 0.
double GASPRP(std::int32_t PRPSEL, double X1, double X2, std::int32_t IPIPE, std::span<const SpeciesName> CMPNAM,
              std::span<const double> CMPFRC, std::span<const double> PIPMM, std::span<const std::int32_t> CMPIDX,
              std::int32_t NCOMP, std::int32_t NLIN);

// Forgets the values at the ends of the temperature searches that GASPRP
// keeps: they hold the water's offsets, which a new run fixes afresh.
void forget_search_ends();

// Mixture functions on a list of n names and fractions at p (bar) and
// T (degrees Celsius): h in kJ/kg, s and cp in kJ/(kg K), v in m3/kg.
double GMHPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n);
double GMSPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n);
double GMCPPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n);
double GMVPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n);

// GMHPT answered from the kept answers to GASPRP's enthalpy questions, of
// which it is one: for a caller that asks for one list's enthalpy again
// and again (a fuel's reference enthalpy at every step of its search).
double kept_enthalpy(double p, double T, std::span<const SpeciesName> names, std::span<const double> x,
                     std::int32_t n);

// GMHPT, GMCPPT and GMSPT of one pure species together, its name looked up
// once, and the species' molar mass (kg/mol, 0 for a name the database
// lacks).
struct PureProperties {
  double h, cp, s, molar_mass;
};
PureProperties pure_properties(double p, double T, const SpeciesName& name);

// The classes of a component by its name: "H2O" is the water of the
// mixture; a name ending in "(S)" or "(L)" is a condensed phase ("H2O(L)"
// among them); every other name is an ideal gas.
inline bool is_mixture_water(std::string_view name) { return corvane::runtime::same_text(name, "H2O"); }
inline bool is_condensed(std::string_view name) { return SPPHAS(name) != 'G'; }

// The coefficient set of a named species at TK (kelvin) by the range rule;
// all zero for a name the database lacks, which thus adds nothing.
Coefficients species_set(std::string_view name, double TK);

// S/R of one species at TK (kelvin) and p (bar); a species that is not
// condensed has ln(p / 1.01325) subtracted.
double SPSRT(std::string_view name, double TK, double p);

}  // namespace vorcalc
