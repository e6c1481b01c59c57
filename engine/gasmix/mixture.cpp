#include "engine/gasmix/mixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/gasmix/gmbrent.h"
#include "engine/gasmix/mixture_water.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/transport.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

constexpr double kKelvin = 273.15;
// Components at or below this fraction are left out of h, s, v and cp; they
// still count in the molar mass.
constexpr double kTrace = 1e-10;
constexpr double kInversionTolerance = 1e-10;

struct Density {
  SpeciesName name;
  double rho;  // kg/m3
};
constexpr Density kDensities[] = {
    {"AL2O3(L)", 3700.0}, {"AL2O3(S)", 3700.0}, {"C(S)", 2250.0}, {"FE2O3(S)", 5200.0},
    {"S(L)", 2000.0},     {"S(S)", 2000.0},     {"SIO2(L)", 2400.0}, {"SIO2(S)", 2400.0},
};

// No density is known for other condensed species: the marker stands in.
double density(std::string_view name) {
  for (const Density& d : kDensities)
    if (d.name == name) return d.rho;
  return kNotGiven;
}

std::size_t count(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

// The sum over the components above the trace fraction of term(name, x_i).
template <class Term>
double sum_terms(std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n, Term term) {
  double sum = 0.0;
  for (std::size_t i = 0; i < count(n); ++i)
    if (x[i] > kTrace) sum += term(names[i].view(), x[i]);
  return sum;
}

// A molar sum (in units of R) per unit amount turned into kJ/kg.
double per_mass(double sum, double M) { return 1000.0 * M > 0.0 ? sum * kGasConstant / (1000.0 * M) : 0.0; }

// h or cp in kJ/kg and kJ/(kg K): the water by its contribution at
// y = x_w / n_g, every other species (condensed ones too) by its polynomial.
double water_or_polynomial(double p, double T, std::span<const SpeciesName> names, std::span<const double> x,
                           std::int32_t n, double (*water)(double y, double p, double T),
                           double (*polynomial)(const Coefficients&, double TK)) {
  const double TK = T + kKelvin;
  const double sum = sum_terms(names, x, n, [&](std::string_view name, double xi) {
    if (is_mixture_water(name)) return xi * water(xi / GMNGAS(p, T, n, names, x), p, T);
    return xi * polynomial(species_set(name, TK), TK);
  });
  return per_mass(sum, MOLMAS(n, names, x));
}

}  // namespace

bool is_mixture_water(std::string_view name) { return corvane::runtime::same_text(name, "H2O"); }

bool is_condensed(std::string_view name) { return SPPHAS(name) != 'G'; }

Coefficients species_set(std::string_view name, double TK) {
  const int position = species_position(name);
  return position == 0 ? Coefficients{} : species_coefficients(position, TK);
}

double SPSRT(std::string_view name, double TK, double p) {
  const double s = s_over_r(species_set(name, TK), TK);
  return is_condensed(name) ? s : s - std::log(p / kReferencePressure);
}

double GMHPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  return water_or_polynomial(p, T, names, x, n, GMHW, h_over_r);
}

double GMSPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  const double TK = T + kKelvin;
  const double ng = GMNGAS(p, T, n, names, x);
  const double sum = sum_terms(names, x, n, [&](std::string_view name, double xi) {
    if (is_mixture_water(name)) return xi * GMSW(xi / ng, p, T);
    if (is_condensed(name)) return xi * SPSRT(name, TK, p);
    return xi * (SPSRT(name, TK, p) - std::log(xi / ng));
  });
  return per_mass(sum, MOLMAS(n, names, x));
}

double GMCPPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  return water_or_polynomial(p, T, names, x, n, GMCPW, cp_over_r);
}

double GMVPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  const double TK = T + kKelvin;
  const double sum = sum_terms(names, x, n, [&](std::string_view name, double xi) {
    if (is_mixture_water(name)) return xi * GMVW(xi / GMNGAS(p, T, n, names, x), p, T);
    if (is_condensed(name)) return xi / density(name) * SPMM(name);
    return xi * TK * kGasConstant / (p * 100000.0);
  });
  const double M = MOLMAS(n, names, x);
  return M > 0.0 ? sum / M : 0.0;
}

double GASPRP(std::int32_t PRPSEL, double X1, double X2, std::int32_t IPIPE, std::span<const SpeciesName> CMPNAM,
              std::span<const double> CMPFRC, std::span<const double>, std::span<const std::int32_t>,
              std::int32_t NCOMP, std::int32_t NLIN) {
  if (PRPSEL < kSelectH || PRPSEL > kSelectTc) return 0.0;
  // The pipe's row, gathered from the matrix's columns. The engine's
  // component lists are far shorter than the database.
  const std::size_t n = std::min({count(NCOMP), static_cast<std::size_t>(kMaxSpecies), CMPNAM.size()});
  const std::size_t rows = count(NLIN) + 7;
  const std::size_t row = static_cast<std::size_t>(std::abs(IPIPE)) - 1;
  std::array<double, kMaxSpecies> fractions;
  for (std::size_t k = 0; k < n; ++k) fractions[k] = CMPFRC[k * rows + row];
  const std::span<const double> x(fractions.data(), n);
  const std::span<const SpeciesName> names = CMPNAM.first(n);
  const auto m = static_cast<std::int32_t>(n);
  double low = kGasLowestTemperature, high = kGasHighestTemperature;
  switch (PRPSEL) {
    case kSelectH: return GMHPT(X1, X2, names, x, m);
    case kSelectS: return GMSPT(X1, X2, names, x, m);
    case kSelectTH: return GMBRENT(GMHPT, X1, X2, low, high, kInversionTolerance, names, x, m);
    case kSelectTS: return GMBRENT(GMSPT, X1, X2, low, high, kInversionTolerance, names, x, m);
    case kSelectV: return GMVPT(X1, X2, names, x, m);
    case kSelectCp: return GMCPPT(X1, X2, names, x, m);
    case kSelectDv: return GMVISC(X2, names, x, m);
    default: return GMTCON(X1, X2, names, x, m);
  }
}

}  // namespace vorcalc
