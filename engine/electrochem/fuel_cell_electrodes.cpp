/*
 * Computes how a fuel cell's reactions change the gas at each electrode over a species list.
 * FCCATH takes oxygen and the kind's ion carrier out of the cathode gas. FCANOD converts the anode
 * fuel by the utilisation u, moves water through an SPFC membrane, and then brings the gas to, or
 * part way toward, shift, reforming or Boudouard equilibrium. FCELEM gives the oxygen atoms a gas
 * lacks to turn its carbon into CO2 and its hydrogen into H2O. Both electrode routines find the
 * kind and the species positions through one-entry kept answers, so repeated calls with the same
 * kind and list skip the search.
 */
#include "engine/electrochem/fuel_cell_electrodes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/electrochem/cell_constants.h"
#include "engine/gasmix/elements.h"
#include "engine/gasmix/shift_equilibria.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/recent.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// Kind::Other stands for any unrecognised name: FCCATH then leaves the cathode gas unchanged, and
// FCANOD skips both the conversion and every equilibrium.
enum class Kind { Other, Afc, Pafc, Spfc, Dcfc, SofcEr, SofcIir, SofcDir, McfcEr, McfcIir, McfcDir };

Kind find_kind(const FuelCellKind& kind) {
  constexpr std::array<std::pair<std::string_view, Kind>, 10> kKinds = {{{"AFC", Kind::Afc},
                                                                        {"PAFC", Kind::Pafc},
                                                                        {"SPFC", Kind::Spfc},
                                                                        {"DCFC", Kind::Dcfc},
                                                                        {"SOFC-ER", Kind::SofcEr},
                                                                        {"SOFC-IIR", Kind::SofcIir},
                                                                        {"SOFC-DIR", Kind::SofcDir},
                                                                        {"MCFC-ER", Kind::McfcEr},
                                                                        {"MCFC-IIR", Kind::McfcIir},
                                                                        {"MCFC-DIR", Kind::McfcDir}}};
  // Only these ten full names match; any other text, including a bare "SOFC", gives Kind::Other.
  for (const auto& [name, k] : kKinds)
    if (kind == name) return k;
  return Kind::Other;
}

// The last kind asked, by its characters: a cell asks for its own at
// every point along it.
constinit KeptAnswers<std::array<char, 8>, Kind, 0, void, 1> recent_kind;
// Keyed by the kind's eight characters, so a kind that differs only in padding is a different key.
Kind kind_of(const FuelCellKind& kind) { return recent_kind.get(kind.chars, [&] { return find_kind(kind); }); }

bool carbonate(Kind k) { return k == Kind::McfcEr || k == Kind::McfcIir || k == Kind::McfcDir; }
bool oxide(Kind k) { return k == Kind::SofcEr || k == Kind::SofcIir || k == Kind::SofcDir; }

// The amounts of a composition by species position. A species the list
// lacks (position -1) reads as 0 and takes no change.
class Amounts {
 public:
  // A negative species count is treated as 0, so sum() gives 0 and normalise() touches nothing.
  Amounts(std::int32_t n, std::span<double> x) : n_(n < 0 ? 0 : static_cast<std::size_t>(n)), x_(x) {}
  // A missing species (position -1) reads as 0, and set() ignores it, so add() on a missing
  // species changes nothing.
  double operator[](int k) const { return k >= 0 ? x_[static_cast<std::size_t>(k)] : 0.0; }
  void set(int k, double value) {
    if (k >= 0) x_[static_cast<std::size_t>(k)] = value;
  }
  void add(int k, double delta) { set(k, (*this)[k] + delta); }
  double sum() const {
    double s = 0.0;
    for (std::size_t j = 0; j < n_; ++j) s += x_[j];
    return s;
  }
  // Divides every amount by `total`; an empty gas stays as it is.
  void normalise(double total) {
    // A total of zero would divide by zero; the amounts are left as they are instead.
    if (total == 0.0) return;
    for (std::size_t j = 0; j < n_; ++j) x_[j] /= total;
  }

 private:
  std::size_t n_;
  std::span<double> x_;
};

// A missing species contributes a Gibbs energy of 0 to every reaction energy.
double gibbs(std::span<const double> g, int k) { return k >= 0 ? g[static_cast<std::size_t>(k)] : 0.0; }

// exp(-dG / (R T)) through the guarded exponential.
double equilibrium_constant(double dG, double T) {
  // T is taken in degrees Celsius and converted to kelvin. For example, dG = 0 gives an exponent
  // of 0 and K = 1.
  const double exponent = -dG / (kR * (T + 273.15));
  return SAFPOW(exponent);
}

// The message shared by the negative CO2 (21.86) and O2 (21.87) checks; it also counts an error.
void negative_at_cathode(std::int32_t no, std::string_view number, std::string_view species) {
  write_fmt(kUnitMessages,
            "(/' ',A,'  ERROR --->  FUEL CELL (APPARATUS NUMBER',I4,')'/"
            "20X,'NEGATIVE ',A,' CONCENTRATION AT',' CATHODE!'/)",
            number, no, species);
  CNTERR();
}

// A list of species names as the key of its positions: their characters,
// word by word. A list asked is compared with the kept one as it stands.
struct NameList {
  // Each name is held as the first eight bytes of its characters, so two lists compare as equal
  // when every name agrees in those bytes.
  std::array<std::uint64_t, kMaxSpecies> words{};
  std::size_t n = 0;
  NameList() = default;
  explicit NameList(std::span<const SpeciesName> names) : n(names.size()) {
    for (std::size_t k = 0; k < n; ++k) words[k] = word_of(names[k]);
  }
  bool operator==(std::span<const SpeciesName> names) const {
    if (names.size() != n) return false;
    for (std::size_t k = 0; k < n; ++k)
      if (words[k] != word_of(names[k])) return false;
    return true;
  }
  static std::uint64_t word_of(const SpeciesName& name) {
    std::uint64_t word;
    std::memcpy(&word, name.chars.data(), sizeof word);
    return word;
  }
};

CellPositions find_positions(std::span<const SpeciesName> names) {
  CellPositions s;
  const std::pair<std::string_view, int*> wanted[] = {{"H2", &s.H2},   {"CH4", &s.CH4}, {"H2O", &s.H2O},
                                                      {"CO", &s.CO},   {"CO2", &s.CO2}, {"C(S)", &s.C},
                                                      {"O2", &s.O2}};
  // From the end, so that of a name given twice the first place stands.
  for (std::size_t j = names.size(); j-- > 0;) {
    // Names are compared after trimming, so padded species names still match "H2", "C(S)" and so
    // on.
    const std::string_view given = names[j].trim();
    for (const auto& [name, position] : wanted)
      if (given == name) *position = static_cast<int>(j);
  }
  return s;
}

}  // namespace

// The positions of the last list asked: a cell asks over one list at every
// point of every integral along it.
constinit KeptAnswers<NameList, CellPositions, 0, void, 1> kept_positions;

CellPositions cell_positions(std::int32_t n, std::span<const SpeciesName> names) {
  // Only the first n names count, and a negative n gives an empty list.
  const std::span<const SpeciesName> list = names.first(n < 0 ? 0 : static_cast<std::size_t>(n));
  if (const CellPositions* kept = kept_positions.find(list)) return *kept;
  const CellPositions found = find_positions(list);
  // Only a list that fits the NameList's kMaxSpecies words is kept; a longer one is searched again
  // on every call.
  if (list.size() <= static_cast<std::size_t>(kMaxSpecies)) kept_positions.keep(NameList(list), found);
  return found;
}

double FCELEM(std::int32_t n, std::span<const SpeciesName> names, std::span<const double> x) {
  // Carbon and oxygen are where CO2 has one and two atoms, hydrogen where
  // H2O has two (the last such place).
  const std::array<SpeciesName, 2> reference = {SpeciesName("CO2"), SpeciesName("H2O")};
  std::array<std::int32_t, 2 * kMaxElements> ref{};
  // In the reference matrix, the CO2 row has 1 at carbon and 2 at oxygen, and the H2O row, which
  // starts kMaxElements later, has 2 at hydrogen.
  ELMMAT(reference, 2, ref);
  int c = -1, o = -1, h = -1;
  for (int e = 0; e < kMaxElements; ++e) {
    if (ref[static_cast<std::size_t>(e)] == 1) c = e;
    if (ref[static_cast<std::size_t>(e)] == 2) o = e;
    if (ref[static_cast<std::size_t>(kMaxElements + e)] == 2) h = e;
  }
  // An empty list needs no oxygen; the reference lookup above is still done first.
  if (n < 1) return 0.0;
  std::vector<std::int32_t> counts(static_cast<std::size_t>(kMaxElements) * static_cast<std::size_t>(n));
  ELMMAT(names, n, counts);
  // An element missing from the reference matrix (index -1) counts as zero atoms in every species.
  const auto atoms = [&](std::size_t j, int e) {
    return e < 0 ? 0.0 : static_cast<double>(counts[j * kMaxElements + static_cast<std::size_t>(e)]);
  };
  double demand = 0.0;
  for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j)
    demand += x[j] * (2.0 * atoms(j, c) + atoms(j, h) / 2.0 - atoms(j, o));
  return demand;
}

void FCCATH(std::int32_t no, std::int32_t n, std::span<const SpeciesName> names, double a, double b, double r,
            const FuelCellKind& kind, double th2oos, std::span<double> x, double& total) {
  Amounts m(n, x);
  const CellPositions at = cell_positions(n, names);
  // The converted amount c sets every change below. For example, a = 2, b = 3 and r = 6 give c =
  // 1, which removes 0.5 of O2.
  const double c = a * b / r;
  const Kind k = kind_of(kind);
  if (k != Kind::Other) m.add(at.O2, -c / 2.0);
  // The kind's carrier, per c: an AFC consumes c of water, a PAFC adds c of water, an SPFC adds c
  // plus 2·c·th2oos of water, and carbonate cells and the DCFC consume c of CO2.
  switch (k) {
    case Kind::Afc: m.add(at.H2O, -c); break;
    case Kind::Pafc: m.add(at.H2O, c); break;
    case Kind::Spfc: m.add(at.H2O, c + 2.0 * c * th2oos); break;
    case Kind::McfcEr:
    case Kind::McfcIir:
    case Kind::McfcDir:
    case Kind::Dcfc: m.add(at.CO2, -c); break;
    default: break;
  }
  // Only the message and the error count are produced; the negative water is kept and normalised
  // with the rest.
  if (k == Kind::Afc && m[at.H2O] < 0.0) {
    write_fmt(kUnitMessages,
              "(/' 21.85  ERROR  ---> FUEL CELL (APPARATUS NUMBER',I4,')'/"
              "20X,'NOT ENOUGH WATER PRESENT AT THE',' CATHODE.'/"
              "20X,'AN AFC NEEDS AT THE CATHODE TWO',' TIMES MORE WATER THAN'/"
              "20X,'THE AMOUNT OF OXYGEN THAT IS',' CONVERTED.'/"
              "19X,'(1/2 O2 + H2O + 2e-  => 2OH-)'/)",
              no);
    CNTERR();
  }
  if ((carbonate(k) || k == Kind::Dcfc) && m[at.CO2] < 0.0) negative_at_cathode(no, "21.86", "CO2");
  if (m[at.O2] < 0.0) negative_at_cathode(no, "21.87", "O2");
  // The caller receives the total before normalising; a zero total leaves the amounts
  // unnormalised.
  total = m.sum();
  m.normalise(total);
}

void FCANOD(std::int32_t no, std::int32_t n, std::span<const SpeciesName> names, double u, const FuelCellKind& kind,
            double T, std::span<const double> g, double& th2oos, double xshift, std::span<double> x, double& total,
            bool& failed) {
  Amounts m(n, x);
  const CellPositions at = cell_positions(n, names);
  const Kind k = kind_of(kind);
  // The inlet amounts are read once, so every change below works from the gas as it entered, not
  // from amounts already changed.
  const double H2 = m[at.H2], CO = m[at.CO], CH4 = m[at.CH4], C = m[at.C];
  failed = false;

  // The conversion by the ions the electrolyte carries.
  switch (k) {
    case Kind::Afc:
      m.add(at.H2O, 2.0 * u * H2);
      m.set(at.H2, H2 * (1.0 - u));
      break;
    case Kind::Pafc:
    case Kind::Spfc: m.set(at.H2, H2 * (1.0 - u)); break;
    case Kind::Dcfc:
      m.add(at.CO2, 3.0 * u * C);
      m.set(at.C, C * (1.0 - u));
      break;
    case Kind::SofcEr:
    case Kind::SofcIir:
    case Kind::McfcEr:
    case Kind::McfcIir:
      // For example, with H2 = 1, CO = 1 and u = 0.5, a carbonate cell adds 1.5 of CO2 and an
      // oxide cell adds 0.5; both add 0.5 of water and halve the H2 and CO.
      m.add(at.CO2, u * (carbonate(k) ? 2.0 * CO + H2 : CO));
      m.add(at.H2O, u * H2);
      m.set(at.H2, H2 * (1.0 - u));
      m.set(at.CO, CO * (1.0 - u));
      break;
    case Kind::SofcDir:
    case Kind::McfcDir:
      // Direct internal reforming also converts methane by u and removes it in the same proportion
      // as H2 and CO.
      m.add(at.CO2, u * (k == Kind::McfcDir ? 2.0 * CO + H2 + 5.0 * CH4 : CO + CH4));
      m.add(at.H2O, u * (2.0 * CH4 + H2));
      m.set(at.H2, H2 * (1.0 - u));
      m.set(at.CO, CO * (1.0 - u));
      m.set(at.CH4, CH4 * (1.0 - u));
      break;
    case Kind::Other: break;
  }

  // The water the protons drag through the membrane, as far as the anode
  // has it.
  if (k == Kind::Spfc) {
    // The membrane drags 2·th2oos of water per converted H2, taken after the conversion above.
    const double dragged = 2.0 * u * th2oos * H2;
    if (dragged > m[at.H2O]) {
      write_fmt(kUnitMessages,
                "(/' 21.80 WARNING ---> FUEL CELL (APPARATUS NUMBER',I4,')'/"
                "20X,'SPECIDFIED AMOUNT OF WATER',' TRANSPORTED THROUGH MEMBRANE'/"
                "20X,'BY OSMOTIC EFFECTS, COULD NOT BE',' REACHED, BECAUSE THERE'/"
                "20X,'IS NOT ENOUGH WATER AVAILABLE AT',' THE ANODE!'/"
                "20X,'CURRENT VALUE OF \"TH2OOS\":',F7.3,' [mole H2O/mole H+]'/"
                "20X,'DECREASE THIS VALUE OR SUPPLY ','MORE WATER AT THE ANODE.'/)",
                no, th2oos);
      // th2oos is lowered to what the anode water allows, and the caller sees the new value. For
      // example, 0.3 of water with u = 0.5 and H2 = 1 gives 0.3. If no H2 was converted, it
      // becomes 0.
      th2oos = u * H2 > 0.0 ? m[at.H2O] / (2.0 * u * H2) : 0.0;
      m.set(at.H2O, 0.0);
    } else {
      m.add(at.H2O, -dragged);
    }
  }

  const double gH2 = gibbs(g, at.H2), gCO = gibbs(g, at.CO), gCO2 = gibbs(g, at.CO2),
               gH2O = gibbs(g, at.H2O), gCH4 = gibbs(g, at.CH4), gC = gibbs(g, at.C);
  // Ks is the CO + H2O ⇄ CO2 + H2 shift, Kr is steam reforming of CH4, and Kb is the Boudouard
  // reaction; all are taken at the cell temperature T.
  const double Ks = equilibrium_constant(gCO2 + gH2 - gCO - gH2O, T);
  const double Kr = equilibrium_constant(3.0 * gH2 + gCO - gCH4 - gH2O, T);
  const double Kb = equilibrium_constant(2.0 * gCO - gC - gCO2, T);
  const auto blend = [&](int position, double equilibrium) {
    // xshift is the fraction of the way toward equilibrium. For example, with xshift = 0.3, an
    // amount of 1 and an equilibrium of 0.5 give 0.85.
    m.set(position, (1.0 - xshift) * m[position] + xshift * equilibrium);
  };

  bool hydrogen_negative = false;
  // The low-temperature kinds and the DCFC move toward equilibrium only when xshift is positive.
  // The oxide and carbonate kinds below always take the full equilibrium, without blending.
  if ((k == Kind::Afc || k == Kind::Pafc || k == Kind::Spfc) && xshift > 0.0) {
    double co2 = m[at.CO2], h2 = m[at.H2], co = m[at.CO], h2o = m[at.H2O];
    WGSR(Ks, co2, h2, co, h2o, failed);
    blend(at.CO2, co2);
    blend(at.H2, h2);
    blend(at.CO, co);
    blend(at.H2O, h2o);
    if (m[at.H2] < 0.0) {
      write_fmt(kUnitMessages,
                "(/' 21.81  ERROR --->  FUEL CELL (APPARATUS NUMBER',I4,')'/"
                "20X,'NEGATIVE H2 CONCENTRATION AT',' ANODE!'/)",
                no);
      CNTERR();
      // A negative H2 leaves the gas unnormalised, as a failed equilibrium does.
      hydrogen_negative = true;
    }
  } else if (k == Kind::Dcfc && xshift > 0.0) {
    double c = m[at.C], co2 = m[at.CO2], co = m[at.CO];
    BOUDEQ(Kb, c, co2, co, failed);
    blend(at.C, c);
    blend(at.CO2, co2);
    blend(at.CO, co);
  } else if (oxide(k) || carbonate(k)) {
    double co2 = m[at.CO2], h2 = m[at.H2], co = m[at.CO], h2o = m[at.H2O], ch4 = m[at.CH4];
    if (k == Kind::SofcDir || k == Kind::McfcDir)
      WGSREF(Kr, Ks, ch4, h2, co, h2o, co2, failed);
    else
      WGSR(Ks, co2, h2, co, h2o, failed);
    m.set(at.CO2, co2);
    m.set(at.H2, h2);
    m.set(at.CO, co);
    m.set(at.H2O, h2o);
    m.set(at.CH4, ch4);
  }

  // The total is the caller's measure of the gas even when the
  // equilibrium failed; only a sound gas is normalised.
  total = m.sum();
  if (!failed && !hydrogen_negative) m.normalise(total);
}

}  // namespace vorcalc
