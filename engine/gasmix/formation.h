// Species functions of the chemistry: the reference species of the
// elements, Gibbs energies of formation, and the dimensionless potentials
// the Gibbs-energy minimisation iterates on.
//
// Energies are molar (J/mol), entropies and heat capacities J/(mol K);
// pressures in bar, temperatures in degrees Celsius unless a routine says
// kelvin. Every name must be a database species.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/gasmix/elements.h"
#include "engine/gasmix/gasdata.h"

namespace vorcalc {

// The elements occurring in the n named species, in element-list order (m
// of them), with their reference species: "H2" for H, "O2" for O, "S(S)"
// for S, else the first database species of that element alone. formula
// (25 x 25, species fastest) holds per species the reference molecules of
// each used element. An element without a reference species keeps the
// caller's entry in `references` and its plain atom count in `formula`.
void ELMUSE(std::span<const SpeciesName> names, std::span<double> formula,
            std::span<SpeciesName, kMaxElements> references, std::int32_t n, std::int32_t& m);

// What the formation energies of a list of species take from their names
// alone (ELMUSE's answer): it holds while the names and the table do, so
// an iteration on one list finds it once.
struct FormationBasis {
  std::array<double, kMaxElements * kMaxElements> formula{};
  std::array<SpeciesName, kMaxElements> references{};
  std::int32_t m = 0;
};

// ELMUSE on the names, with the references an element without one kept
// from the last call, as ELMUSE keeps the caller's entry.
const FormationBasis& formation_basis(std::span<const SpeciesName> names, std::int32_t n);

// Gibbs energy of formation of each species from the reference species of
// its elements at p and T. The references' entropies carry the pressure
// term, a solid reference too.
void SPCGIB(double p, double T, std::int32_t n, std::span<const SpeciesName> names, std::span<double> gibbs);

// The same together with H, cp and S of each species (temperature first).
void SPCPRP(double T, double p, std::span<const SpeciesName> names, std::int32_t n, std::span<double> gibbs,
            std::span<double> enthalpy, std::span<double> heat_capacity, std::span<double> entropy);

// As SPCPRP with every property from the gas-mixture package for the pure
// species, so the water follows the water and steam formulation.
void SPCPRG(double T, double p, std::span<const SpeciesName> names, std::int32_t n, std::span<double> gibbs,
            std::span<double> enthalpy, std::span<double> heat_capacity, std::span<double> entropy);

// At TK (kelvin) and p: h = H/(R T), c = cp/R, s = S/R, the Gibbs term
// g = h - s and the potential mu = g + ln n - ln(gas total) for a gas, g for
// a condensed species; log_amounts holds ln n.
// SPCPOT in its two halves: the terms h, c, s and g at TK, which depend on
// the temperature alone, and the potentials mu from g and the amounts.
void species_terms(const FormationBasis& basis, double TK, std::span<const SpeciesName> names, std::int32_t n,
                   double p, std::span<double> enthalpies, std::span<double> heat_capacities,
                   std::span<double> entropies, std::span<double> gibbs);
void species_potentials(std::span<const SpeciesName> names, std::int32_t n, std::span<const double> log_amounts,
                        double gas_total, std::span<const double> gibbs, std::span<double> potentials);
void SPCPOT(double TK, std::span<const SpeciesName> names, std::int32_t n, std::span<const double> log_amounts,
            double gas_total, double p, std::span<double> potentials, std::span<double> enthalpies,
            std::span<double> heat_capacities, std::span<double> entropies, std::span<double> gibbs);

}  // namespace vorcalc
