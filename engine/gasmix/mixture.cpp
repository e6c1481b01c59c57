#include "engine/gasmix/mixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/gasmix/gmbrent.h"
#include "engine/gasmix/mixture_answers.h"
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

// Inlined into each sum over the components, whose every step takes a set:
// the seven coefficients are then read where the polynomial uses them.
[[gnu::always_inline]] inline Coefficients coefficients_at(int position, double TK) {
  return position == 0 ? Coefficients{} : species_coefficients(position, TK);
}

double entropy_over_r(const Coefficients& a, bool condensed, double TK, double p) {
  const double s = s_over_r(a, TK);
  return condensed ? s : s - std::log(p / kReferencePressure);
}

// A mixture's components with what the property functions ask of their
// names, looked up once for a question and not again at every step of
// its temperature search.
struct Component {
  const SpeciesName* name;  // trivial, as a mixture's array of components is left unset
  double x;
  int position;  // in the species table
  bool water, condensed;
};

class Mixture {
 public:
  Mixture(std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
    for (std::size_t i = 0; i < count(n); ++i) {
      // A fraction of 0 adds nothing to any sum: a plant's list of
      // components is most of the species file, a stream holds few.
      if (x[i] == 0.0) continue;
      const std::string_view name = names[i].view();
      const int position = padded_species_position(names[i]);
      // MOLMAS's sum: every fraction that is not 0, in order.
      molar_mass_ += x[i] * (position == 0 ? 0.0 : GASDATA.molar_mass(position));
      const bool condensed = is_condensed(name), water = is_mixture_water(name);
      if (!condensed) gaseous_ += x[i];
      if (water_ == 0.0 && water && x[i] > 1e-10) water_ = x[i];
      // Components at or below the trace fraction take no part in the
      // sums; the others keep their order, so each sum adds the same terms
      // in the same order as over the whole list.
      if (x[i] > kTrace) components_[count_++] = {&names[i], x[i], position, water, condensed};
    }
  }

  // The sum over the components above the trace fraction of term(c).
  template <class Term>
  double sum(Term term) const {
    double total = 0.0;
    for (std::size_t i = 0; i < count_; ++i) total += term(components_[i]);
    return total;
  }
  double molar_mass() const { return molar_mass_; }
  // GMNGAS of the mixture.
  double gas(double p, double T) const { return gas_amount(p, T, gaseous_, water_); }

 private:
  std::array<Component, kMaxSpecies> components_;  // the first count_ set
  std::size_t count_ = 0;
  double molar_mass_ = 0.0, gaseous_ = 0.0, water_ = 0.0;
};

// A molar sum (in units of R) per unit amount turned into kJ/kg.
double per_mass(double sum, double M) { return 1000.0 * M > 0.0 ? sum * kGasConstant / (1000.0 * M) : 0.0; }

// h or cp in kJ/kg and kJ/(kg K): the water by its contribution at
// y = x_w / n_g, every other species (condensed ones too) by its polynomial.
// The two functions are template arguments, so that the polynomial is
// evaluated in the loop over the components rather than called.
template <double (*water)(double y, double p, double T), double (*polynomial)(const Coefficients&, double TK)>
double water_or_polynomial(double p, double T, const Mixture& m) {
  const double TK = T + kKelvin;
  const double sum = m.sum([&](const Component& c) {
    if (c.water) return c.x * water(c.x / m.gas(p, T), p, T);
    return c.x * polynomial(coefficients_at(c.position, TK), TK);
  });
  return per_mass(sum, m.molar_mass());
}

double enthalpy(double p, double T, const Mixture& m) { return water_or_polynomial<GMHW, h_over_r>(p, T, m); }

double entropy(double p, double T, const Mixture& m) {
  const double TK = T + kKelvin;
  const double ng = m.gas(p, T);
  const double sum = m.sum([&](const Component& c) {
    if (c.water) return c.x * GMSW(c.x / ng, p, T);
    const double s = entropy_over_r(coefficients_at(c.position, TK), c.condensed, TK, p);
    return c.condensed ? c.x * s : c.x * (s - std::log(c.x / ng));
  });
  return per_mass(sum, m.molar_mass());
}

double volume(double p, double T, const Mixture& m) {
  const double TK = T + kKelvin;
  const double sum = m.sum([&](const Component& c) {
    if (c.water) return c.x * GMVW(c.x / m.gas(p, T), p, T);
    if (c.condensed) return c.x / density(c.name->view()) * (c.position == 0 ? 0.0 : GASDATA.molar_mass(c.position));
    return c.x * TK * kGasConstant / (p * 100000.0);
  });
  const double M = m.molar_mass();
  return M > 0.0 ? sum / M : 0.0;
}

// The mixture function's values at the two ends of the temperature search
// for one function, pressure and composition. Every search of a mixture at
// one pressure starts there, whatever value it seeks (a pass asks for a
// flue gas's temperature at a new enthalpy, a Q-T profile at each of its
// points): the values are kept with the question, its sought value left
// out, for the species table and water offsets they were computed with. A
// value whose computation counted a message is not kept.
struct SearchEnds {
  std::array<double, 2> value{};
  std::array<bool, 2> known{};
};

struct KeptEnds {
  // The ends kept for the searches of `q`, new ones when there are none.
  SearchEnds& of(const MixtureQuestion& q) {
    if (edition != GASDATA.edition) ends.forget();
    edition = GASDATA.edition;
    MixtureQuestion key = q;
    key.x2 = Bits(0.0);
    return ends.entry(key);
  }
  std::uint64_t edition = 0;
  KeptAnswers<MixtureQuestion, SearchEnds, 0, void, 4> ends;
};
KeptEnds kept_ends;

}  // namespace

void forget_search_ends() { kept_ends.ends.forget(); }

Coefficients species_set(std::string_view name, double TK) { return coefficients_at(species_position(name), TK); }

double SPSRT(std::string_view name, double TK, double p) {
  return entropy_over_r(species_set(name, TK), is_condensed(name), TK, p);
}

double GMHPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  return enthalpy(p, T, Mixture(names, x, n));
}

double kept_enthalpy(double p, double T, std::span<const SpeciesName> names, std::span<const double> x,
                     std::int32_t n) {
  const std::size_t m = count(n);
  return mixture_answer(MixtureQuestion(kSelectH, p, T, names.first(m), x.first(m)),
                        [&] { return GMHPT(p, T, names, x, n); });
}

double GMSPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  return entropy(p, T, Mixture(names, x, n));
}

double GMCPPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  return water_or_polynomial<GMCPW, cp_over_r>(p, T, Mixture(names, x, n));
}

double GMVPT(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  return volume(p, T, Mixture(names, x, n));
}

PureProperties pure_properties(double p, double T, const SpeciesName& name) {
  const PureQuestion q(p, T, name);
  if (const PureProperties* kept = kept_pure_answer(q)) return *kept;
  return quietly_kept(
      [&] {
        const std::array<SpeciesName, 1> one{name};
        const std::array<double, 1> pure{1.0};
        const Mixture m(one, pure, 1);
        // In the order of the three calls: the enthalpy fixes the water's
        // enthalpy offset before the entropy fixes its own.
        const double h = enthalpy(p, T, m);
        const double cp = water_or_polynomial<GMCPW, cp_over_r>(p, T, m);
        return PureProperties{h, cp, entropy(p, T, m), m.molar_mass()};
      },
      [&](const PureProperties& answer) { keep_pure_answer(q, answer); });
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
  const MixtureQuestion question(PRPSEL, X1, X2, names, x);
  double low = kGasLowestTemperature, high = kGasHighestTemperature;
  const auto temperature = [&](double (*f)(double, double, const Mixture&)) {
    const Mixture mixture(names, x, m);
    SearchEnds* ends = question.kept() ? &kept_ends.of(question) : nullptr;
    // The search evaluates its two ends first, at these very temperatures.
    const auto g = [&](double T) {
      const bool at_end = T == kGasLowestTemperature || T == kGasHighestTemperature;
      if (ends == nullptr || !at_end) return f(X1, T, mixture) - X2;
      const std::size_t e = T == kGasLowestTemperature ? 0 : 1;
      if (ends->known[e]) return ends->value[e] - X2;
      const auto keep = [&](double value) {
        ends->value[e] = value;
        ends->known[e] = true;
      };
      return quietly_kept([&] { return f(X1, T, mixture); }, keep) - X2;
    };
    return temperature_search(g, low, high, kInversionTolerance);
  };
  return mixture_answer(question, [&] {
    switch (PRPSEL) {
      case kSelectH: return GMHPT(X1, X2, names, x, m);
      case kSelectS: return GMSPT(X1, X2, names, x, m);
      case kSelectTH: return temperature(enthalpy);
      case kSelectTS: return temperature(entropy);
      case kSelectV: return GMVPT(X1, X2, names, x, m);
      case kSelectCp: return GMCPPT(X1, X2, names, x, m);
      case kSelectDv: return GMVISC(X2, names, x, m);
      default: return GMTCON(X1, X2, names, x, m);
    }
  });
}

}  // namespace vorcalc
