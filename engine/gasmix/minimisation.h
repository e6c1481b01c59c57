// Gibbs-energy minimisation: a Newton iteration on the element potentials,
// the logarithm of the total amount and, when the temperature is to be
// found, the logarithm of the temperature. All species but the last are
// members of the gas phase; the last is the solid-carbon candidate, with an
// equation of its own while the solid-carbon flag is set.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/gasmix/elements.h"
#include "engine/gasmix/gasdata.h"

namespace vorcalc {

inline constexpr std::size_t kNewtonRows = 30;                 // leading dimension
inline constexpr std::size_t kNewtonColumns = kNewtonRows + 1;  // the right side last
inline constexpr std::size_t kWorkVector = 28;

using NewtonMatrix = std::array<double, kNewtonRows * kNewtonColumns>;  // by columns
using WorkVector = std::array<double, kWorkVector>;

// The seven work vectors, per species: corrections d (of ln n for the
// gases, of n for the last species), Gibbs term g, h = H/(RT), c = cp/R,
// s = S/R, potential mu, ln n.
struct MinimisationWork {
  WorkVector d, g, h, c, s, mu, ln_n;
};

// The minimisation. amounts: start values in, result out; a: 25 x N
// element counts (element fastest); b: element totals; H: the enthalpy
// (J/mol) the products must have when find_T, in the basis of the amounts
// (sum of n H over the products); T in kelvin. On a
// singular system (report 3.94) or no convergence in 61 iterations
// (report 3.95, unless first_call asks for a restart with the solid-carbon
// flag inverted) converged comes back false.
void EQLBRM(std::span<const SpeciesName> names, std::int32_t N, std::span<double> amounts, double p, std::int32_t m,
            std::span<const std::int32_t> a, std::span<const double> b, double H, double& total, double& T,
            bool& solid, bool find_T, std::int32_t apparatus, MinimisationWork& w,
            std::span<const ElementSymbol> elements, bool& converged, bool first_call, bool& restart);

// Gaussian elimination with scaled row pivoting on the augmented matrix
// (NR rows, NR + 1 columns, leading dimension 30); x(1..NR) the solution.
// A singular matrix returns NR - 1 and no solution.
void EQSOLV(NewtonMatrix& A, std::span<double> x, std::int32_t& NR);

}  // namespace vorcalc
