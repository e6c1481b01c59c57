/*
 * Computes each species' Gibbs energy of formation from the elements' reference species, its molar
 * properties, and the dimensionless chemical potentials used by the equilibrium minimisation.
 * ELMUSE moves the elements that occur to the front of a basis and divides each atom count by its
 * reference's atoms per molecule. formation then takes the reference enthalpies and entropies,
 * weighted by that basis, from each species' own values, taken from the polynomials or from the
 * property package. Basis and scratch arrays share one static Work, so each public call rebuilds
 * the basis, and a returned basis holds only until the next call.
 */
#include "engine/gasmix/formation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/gasmix/matvec.h"
#include "engine/gasmix/mixture.h"
#include "engine/gasmix/polynomials.h"
#include "engine/gasmix/species.h"
#include "engine/base/guarded.h"

namespace vorcalc {

namespace {

constexpr double kKelvin = 273.15;
// Leading dimension of every element-by-species array; kMaxElements rows are reserved even when
// fewer elements are used.
constexpr std::size_t kLd = kMaxElements;

// Negative counts act as zero, so the loops are skipped.
std::size_t count(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

// Where the molar properties come from.
enum class Source { Polynomials, Package };

struct Molar {
  double H, cp, S;
};

// H, cp and S of one species at T (degrees Celsius) and p. From the
// polynomials the entropy of a gas carries the pressure term; `reference`
// gives it to any species, as the elements' reference species get it.
Molar molar(Source source, const SpeciesName& name, double T, double p, bool reference) {
  if (source == Source::Package) {
    const PureProperties pure = pure_properties(p, T, name);
    // Scales the package's per-mass values by 1000 times the molar mass to give molar values.
    const double per_kg = 1000.0 * pure.molar_mass;
    return {pure.h * per_kg, pure.cp * per_kg, pure.s * per_kg};
  }
  const double TK = T + kKelvin;
  const Coefficients a = species_coefficients(species_position(name.view()), TK);
  double S = kGasConstant * s_over_r(a, TK);
  // At p equal to kReferencePressure the logarithm is 0; above it, the entropy falls by R
  // ln(p/pref).
  if (reference || SPPHAS(name.view()) == 'G') S -= kGasConstant * std::log(p / kReferencePressure);
  return {kGasConstant * h_over_r(a, TK), kGasConstant * cp_over_r(a, TK), S};
}

// Kept for the run, as the routines' work areas; made when the program is
// loaded, as the equilibrium driver's storage is.
struct Work {
  FormationBasis basis;
  std::array<double, kMaxElements> h_ref{}, s_ref{}, h_sum{}, s_sum{};
};
// Storage for the whole run. Every routine below writes into it, so a call made while another's
// results are still being read overwrites them.
constinit Work work;

void formation(Source source, const FormationBasis& basis, double T, double p, std::span<const SpeciesName> names,
               std::int32_t n, std::span<double> gibbs, std::span<double> enthalpy,
               std::span<double> heat_capacity, std::span<double> entropy) {
  const std::int32_t m = basis.m;
  // References are taken with the pressure term, so the sums below use the same pressure for both
  // sides.
  for (std::size_t e = 0; e < count(m); ++e) {
    const Molar r = molar(source, basis.references[e], T, p, true);
    work.h_ref[e] = r.H;
    work.s_ref[e] = r.S;
  }
  // Gives each species j the sum over elements of its formula entry times the reference enthalpy,
  // then the same for entropy.
  MATVEC(n, m, kMaxElements, basis.formula, work.h_ref, work.h_sum);
  MATVEC(n, m, kMaxElements, basis.formula, work.s_ref, work.s_sum);
  const double TK = T + kKelvin;
  for (std::size_t j = 0; j < count(n); ++j) {
    const Molar s = molar(source, names[j], T, p, false);
    // Example: H2O with formula H 1 (2 atoms over H2's 2) and O 0.5 gives H − (H_H2 + 0.5 H_O2) −
    // T(S − (S_H2 + 0.5 S_O2)).
    gibbs[j] = s.H - work.h_sum[j] - TK * (s.S - work.s_sum[j]);
    // An empty enthalpy span means Gibbs energies only; otherwise heat_capacity and entropy must
    // hold n values too.
    if (!enthalpy.empty()) {
      enthalpy[j] = s.H;
      heat_capacity[j] = s.cp;
      entropy[j] = s.S;
    }
  }
}

struct Fixed {
  ElementSymbol element;
  SpeciesName reference;
  std::int32_t atoms;
};
// These elements get fixed references ahead of any database search.
constexpr Fixed kFixedReferences[] = {{"H", "H2", 2}, {"O", "O2", 2}, {"S", "S(S)", 1}};

// The reference of an element and its atoms per molecule; false when the
// database holds none.
bool reference_of(const ElementSymbol& element, SpeciesName& name, std::int32_t& atoms) {
  for (const Fixed& f : kFixedReferences) {
    if (f.element.view() == element.view()) {
      name = f.reference;
      atoms = f.atoms;
      return true;
    }
  }
  for (std::size_t i = 0; i < count(GASDATA.NSPEC); ++i) {
    // A second atom count of 0 marks a species made of one element only, and the first such
    // species in database order wins.
    if (GASDATA.SPELEM[i][0].view() == element.view() && GASDATA.SPATOM[i][1] == 0) {
      name = GASDATA.SPNAME[i];
      atoms = GASDATA.SPATOM[i][0];
      return true;
    }
  }
  return false;
}

}  // namespace

void ELMUSE(std::span<const SpeciesName> names, std::span<double> formula,
            std::span<SpeciesName, kMaxElements> references, std::int32_t n, std::int32_t& m) {
  GASRD();
  // Static, so counts is refilled with zeros on every call before ELMMAT fills it.
  static std::array<std::int32_t, kLd * kLd> counts;
  static std::array<ElementSymbol, kMaxElements> list;
  counts.fill(0);
  ELMMAT(names, n, counts);
  std::int32_t listed = 0;
  ELMDB(list, listed);
  const std::size_t species = count(n);
  auto at = [](std::size_t e, std::size_t j) -> std::int32_t& { return counts[j * kLd + e]; };

  std::size_t used = 0;
  // Elements that no species contains are skipped. Later ones shift down with their count rows,
  // which keeps list and counts aligned, and m becomes the number kept.
  for (std::size_t e = 0; e < kLd; ++e) {
    bool occurs = false;
    for (std::size_t j = 0; j < species && !occurs; ++j) occurs = at(e, j) != 0;
    if (!occurs) continue;
    if (used != e) {
      list[used] = list[e];
      list[e] = ElementSymbol("X ");
      for (std::size_t j = 0; j < species; ++j) {
        at(used, j) = at(e, j);
        at(e, j) = 0;
      }
    }
    ++used;
  }
  m = static_cast<std::int32_t>(used);

  for (std::size_t e = 0; e < used; ++e) {
    std::int32_t atoms = 0;
    SpeciesName reference;
    // Without a reference, atoms stays 0: the raw counts are used and references[e] keeps whatever
    // it held.
    if (reference_of(list[e], reference, atoms)) references[e] = reference;
    for (std::size_t j = 0; j < species; ++j)
      formula[e * kLd + j] = atoms == 0 ? at(e, j) : static_cast<double>(at(e, j)) / atoms;
  }
}

const FormationBasis& formation_basis(std::span<const SpeciesName> names, std::int32_t n) {
  ELMUSE(names, work.basis.formula, work.basis.references, n, work.basis.m);
  return work.basis;
}

void SPCGIB(double p, double T, std::int32_t n, std::span<const SpeciesName> names, std::span<double> gibbs) {
  formation(Source::Polynomials, formation_basis(names, n), T, p, names, n, gibbs, {}, {}, {});
}

void SPCPRP(double T, double p, std::span<const SpeciesName> names, std::int32_t n, std::span<double> gibbs,
            std::span<double> enthalpy, std::span<double> heat_capacity, std::span<double> entropy) {
  formation(Source::Polynomials, formation_basis(names, n), T, p, names, n, gibbs, enthalpy, heat_capacity,
            entropy);
}

void SPCPRG(double T, double p, std::span<const SpeciesName> names, std::int32_t n, std::span<double> gibbs,
            std::span<double> enthalpy, std::span<double> heat_capacity, std::span<double> entropy) {
  formation(Source::Package, formation_basis(names, n), T, p, names, n, gibbs, enthalpy, heat_capacity, entropy);
}

void species_terms(const FormationBasis& basis, double TK, std::span<const SpeciesName> names, std::int32_t n,
                   double p, std::span<double> enthalpies, std::span<double> heat_capacities,
                   std::span<double> entropies, std::span<double> gibbs) {
  // The temperature comes in kelvin, but formation takes degrees Celsius.
  formation(Source::Package, basis, TK - kKelvin, p, names, n, gibbs, enthalpies, heat_capacities, entropies);
  const double RT = kGasConstant * TK;
  for (std::size_t j = 0; j < count(n); ++j) {
    enthalpies[j] /= RT;
    heat_capacities[j] /= kGasConstant;
    entropies[j] /= kGasConstant;
    // The formation Gibbs energy is replaced here by the species' own H/RT − S/R.
    gibbs[j] = enthalpies[j] - entropies[j];
  }
}

void species_potentials(std::span<const SpeciesName> names, std::int32_t n, std::span<const double> log_amounts,
                        double gas_total, std::span<const double> gibbs, std::span<double> potentials) {
  // The logarithm of a total above 0 taken once for every gas; one not
  // above 0 is warned about for each gas, as each takes its logarithm.
  const bool positive = gas_total > 0.0;
  const double ln_total = positive ? SAFLN(gas_total) : 0.0;
  for (std::size_t j = 0; j < count(n); ++j) {
    // Condensed species have no mixing term, so their potential is their Gibbs term alone.
    if (SPPHAS(names[j].view()) != 'G') {
      potentials[j] = gibbs[j];
      continue;
    }
    // For a gas this is g + ln n_j − ln n_gas, which is ln of its mole fraction among the gases
    // added to g.
    potentials[j] = gibbs[j] + log_amounts[j] - (positive ? ln_total : SAFLN(gas_total));
  }
}

void SPCPOT(double TK, std::span<const SpeciesName> names, std::int32_t n, std::span<const double> log_amounts,
            double gas_total, double p, std::span<double> potentials, std::span<double> enthalpies,
            std::span<double> heat_capacities, std::span<double> entropies, std::span<double> gibbs) {
  species_terms(formation_basis(names, n), TK, names, n, p, enthalpies, heat_capacities, entropies, gibbs);
  species_potentials(names, n, log_amounts, gas_total, gibbs, potentials);
}

}  // namespace vorcalc
