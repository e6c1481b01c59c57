// The chemical-equilibrium driver of the reacting apparatus: the element
// balance of the entering matter, trace elements left out, the Gibbs-energy
// minimisation, and solid-carbon deposition by a second minimisation that
// includes solid carbon.
#pragma once

#include <cstdint>
#include <span>

#include "engine/gasmix/elements.h"
#include "engine/gasmix/gasdata.h"

namespace vorcalc {

// Equilibrium of the component amounts at p (bar) and T (degrees Celsius;
// with find_T the start value, and the products' molar enthalpy H in J/mol
// decides). start 0 starts from equal amounts, any other value from the
// previous fractions times the previous total. The fractions (MAXCOM of
// them) come back over the component list, which grows by the product
// species of at least 5e-5 that it lacks (names and database positions);
// scarcer ones it lacks are left out and the fractions renormalised over
// the rest. total returns the amount of the products kept. The species
// list (at most 25, a working copy) comes back reordered: "C(S)" last,
// species left out behind the nspec active ones.
//
// Messages 3.90 (negative component), 3.91 (negative element total, counted
// error: nothing is changed then, as after any error counted in the run),
// 3.92 and 3.93. A minimisation that fails for good, or more components
// than MAXCOM (1.19), counts an error and stops the run.
void EQUIL(double& T, double p, double H, bool find_T, std::int32_t apparatus, std::span<const double> amounts,
           double& total, std::int32_t start, std::span<std::int32_t> positions, std::span<SpeciesName> components,
           std::int32_t& ncomp, std::int32_t MAXCOM, std::span<double> fractions, std::span<SpeciesName> species,
           std::int32_t& nspec, bool report);

// Leaves the elements whose total is below 1e-7 in magnitude out, with
// every species that contains one: they move behind positions m and N (in
// the order of removal), and m and N fall. counts is 25 x N, element
// fastest; with `report` a total that is not exactly 0 is told (3.93).
void ChemEq(std::span<double, kMaxElements> b, std::span<std::int32_t> counts,
            std::span<ElementSymbol, kMaxElements> elements, std::span<SpeciesName> species, std::int32_t& N,
            std::int32_t& m, std::int32_t apparatus, bool report);

}  // namespace vorcalc
