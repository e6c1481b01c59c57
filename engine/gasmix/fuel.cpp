#include "engine/gasmix/fuel.h"

#include <array>
#include <cstddef>

#include "engine/gasmix/mixture.h"
#include "engine/gasmix/polynomials.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/water_if97/front.h"
#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/state.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr std::int32_t kMaxComponents = 100;  // the lumped row FUELH builds
constexpr std::int32_t kSelectVolume = 4;     // where GASPRP has T(p, s)

constexpr double kMolarGasConstant = f32(8.3143);  // J/(mol K)
constexpr double kEnthalpyScale = f32(0.0083143);  // kJ/(mol K), H/R to kJ/mol
constexpr double kEntropyPressure = f32(1.01325);  // bar, the reference of the entropy
constexpr double kReferenceTemperature = 25.0;  // degrees Celsius
constexpr double kStandardKelvin = 298.15;
constexpr double kWaterReferenceCelsius = 800.0;
constexpr double kWaterReferenceKelvin = 1073.15;
constexpr double kMoistureHeatCapacity = f32(0.075663);  // kJ/(mol K), liquid
constexpr double kRestEntropy = f32(1.7);                // kJ/(kg K), neither water nor ash

// Negative formation enthalpies (kJ/mol) of the complete-combustion
// products of one mole of the species. The three figures are those of a
// mole of CO2, of water vapour and of SO2: what a carbon atom, two
// hydrogen atoms and a sulphur atom burn to.
constexpr double kQCarbon = f32(393.51), kQHydrogen = f32(241.83), kQSulphur = f32(296.9);
struct CombustionReference {
  SpeciesName name;
  double q;
};
constexpr CombustionReference kCombustion[] = {
    {"C(S)", kQCarbon},  {"CO", kQCarbon},  {"CO2", kQCarbon},   {"CH4", f32(877.16)}, {"H2", kQHydrogen},
    {"H2O", kQHydrogen}, {"S", kQSulphur},  {"S(S)", kQSulphur}, {"S(L)", kQSulphur},  {"N2", 0.0},
    {"O2", 0.0},         {"CL2", 0.0},      {"F2", 0.0},
};

constexpr SpeciesName kElemental[] = {"C(S)", "H2", "O2", "N2", "S(S)", "CL2"};
constexpr SpeciesName kAsh[] = {"SIO2", "FE2O3(S)", "AL2O3(S)", "SIO2(S)"};
constexpr SpeciesName kCarbon = "C(S)";
constexpr SpeciesName kWater = "H2O";
constexpr SpeciesName kSilica = "SIO2";

// Molar volumes (m3/mol) of water and silica; every other component takes
// a fixed specific volume (m3/kg).
constexpr double kWaterMolarVolume = f32(1.805604e-5);
constexpr double kSilicaMolarVolume = f32(3.7531248e-5);
constexpr double kOtherSpecificVolume = f32(4.444e-4);

// The water entropy reference, kept for the run.
struct WaterReference {
  std::int32_t set = 0;
  double offset = 0.0;
};
WaterReference water_reference;

template <std::size_t N>
bool listed(const SpeciesName& name, const SpeciesName (&list)[N]) {
  for (const SpeciesName& entry : list)
    if (name == entry) return true;
  return false;
}

bool in_range(double x) { return x > 0.0 && x <= 1.0; }

// The composition row of one pipe, column by column in a matrix of
// NLIN + 7 rows.
struct Row {
  std::span<const double> matrix;
  std::size_t rows;
  std::size_t row;
  double operator[](std::size_t i) const { return matrix[i * rows + row]; }
};

Row pipe_row(std::span<const double> CMPFRC, std::int32_t NLIN, std::int32_t pipe) {
  return {CMPFRC, static_cast<std::size_t>(NLIN) + 7, static_cast<std::size_t>(pipe - 1)};
}

std::size_t count(std::int32_t NCOMP) { return static_cast<std::size_t>(NCOMP < 0 ? 0 : NCOMP); }

// The database position of component i; 0 when it names none, and such a
// component adds nothing, as in the mixture's molar mass.
int position(std::span<const std::int32_t> CMPIDX, std::size_t i) {
  const std::int32_t k = CMPIDX[i];
  return k >= 1 && k <= GASDATA.NSPEC ? k : 0;
}

double molar_mass(int k) { return k == 0 ? 0.0 : GASDATA.molar_mass(k); }

// The fuel evaluates every polynomial with the set for 1000 K and below,
// or the other one when that set's a1 is 0, whatever the temperature.
Coefficients low_range(int k) { return species_coefficients(k, kRangeSwitch); }

// Warnings 5.34 (enthalpy) and 5.35 (volume).
void warn_out_of_range(const char* number, const char* property, std::int32_t pipe, double x) {
  write_fmt(kUnitMessages, "(/,1X,A,A,A,A,/,A,I3,A,F6.4,/)", number, " WARNING ---> IN THE CALCULATION OF THE ",
            property, " OF FUEL, CONCENTRATION", "                   OF PIPE ", pipe, " NOT BETWEEN 0 AND 1 NAMELY: ",
            x);
}

// The combustion reference q (kJ/mol) of species k, which the table does
// not list, from its atoms in the species table: a species of carbon,
// hydrogen, oxygen, nitrogen and sulphur that takes oxygen to burn
// completely (2 C + H/2 + 2 S - O above 0) is priced by its products as
// the table's rows are, so that a heating value given for a fuel holding
// it (ethane, propane, ... in a natural gas) puts the fuel on the gas
// mixtures' scale. False for any other species: one that needs no oxygen
// or holds another element keeps its own formation enthalpy.
bool burnt_reference(int k, double& q) {
  static constexpr ElementSymbol kC = "C", kH = "H", kO = "O", kN = "N", kS = "S";
  const auto species = static_cast<std::size_t>(k - 1);
  std::int32_t carbon = 0, hydrogen = 0, oxygen = 0, sulphur = 0;
  for (std::size_t slot = 0; slot < 4; ++slot) {
    const std::int32_t atoms = GASDATA.SPATOM[species][slot];
    if (atoms == 0) continue;  // an empty slot
    const ElementSymbol& element = GASDATA.SPELEM[species][slot];
    if (element == kC) carbon += atoms;
    else if (element == kH) hydrogen += atoms;
    else if (element == kO) oxygen += atoms;
    else if (element == kS) sulphur += atoms;
    else if (!(element == kN)) return false;
  }
  if (4 * carbon + hydrogen + 4 * sulphur - 2 * oxygen <= 0) return false;
  q = carbon * kQCarbon + 0.5 * hydrogen * kQHydrogen + sulphur * kQSulphur;
  return true;
}

// Reference term of one component in range, kJ/mol: the table's rows, and
// with a heating value given every other combustible species, by their
// combustion products; the rest by their own formation enthalpy.
double reference_term(const SpeciesName& name, int k, double x, bool heating_value_given) {
  if (!heating_value_given && listed(name, kElemental)) return 0.0;
  for (const CombustionReference& c : kCombustion)
    if (name == c.name) return -x * c.q;
  if (k == 0) return 0.0;
  if (double q = 0.0; heating_value_given && burnt_reference(k, q)) return -x * q;
  return x * kEnthalpyScale * h_over_r(low_range(k), kStandardKelvin);
}

double water_entropy(double p, double T) {
  double s = 0.0;
  if (USEF67()) VAPOPROP(VAPORPT, p, T, "S.", std::span<double>(&s, 1));
  else IF97BC("P", p, "T", T, "S.", std::span<double>(&s, 1));
  return s;
}

// S/R of the water species k at the reference state of the steam tables'
// scale; rw is its gas constant in kJ/(kg K).
double water_offset(int k, double rw) {
  if (water_reference.set == 0) {
    water_reference.offset = s_over_r(low_range(k), kWaterReferenceKelvin) -
                                  water_entropy(kEntropyPressure, kWaterReferenceCelsius) / rw;
    water_reference.set = 1;
  }
  return water_reference.offset;
}

}  // namespace

// Entropy: moisture from the steam tables at its partial pressure, ash from
// its polynomial, the rest a fixed specific entropy; the sensible change
// from the gas-mixture package at the reference pressure, so the result
// does not depend on p.
double FUELS(double, double T, std::int32_t pipe, std::span<const SpeciesName> CMPNAM,
             std::span<const double> CMPFRC, std::span<const double> PIPMM, std::span<const std::int32_t> CMPIDX,
             std::int32_t NCOMP, std::int32_t NLIN) {
  const Row x = pipe_row(CMPFRC, NLIN, pipe);
  const double mm = PIPMM[x.row];
  double a = 0.0, b = 0.0;
  for (std::size_t i = 0; i < count(NCOMP); ++i) {
    if (!in_range(x[i])) continue;
    const int k = position(CMPIDX, i);
    if (CMPNAM[i] == kWater) {
      if (k == 0) continue;
      const double rw = kMolarGasConstant / (1000.0 * molar_mass(k));
      a += x[i] * (water_entropy(x[i] * kEntropyPressure, kReferenceTemperature) / rw + water_offset(k, rw));
    } else if (listed(CMPNAM[i], kAsh)) {
      if (k != 0) a += x[i] * s_over_r(low_range(k), kStandardKelvin);
    } else {
      b += x[i] * molar_mass(k);
    }
  }
  const double rs = kMolarGasConstant / mm;
  return 0.001 * rs * a + kRestEntropy * b / mm -
         GASPRP(kSelectS, kEntropyPressure, kReferenceTemperature, pipe, CMPNAM, CMPFRC, PIPMM, CMPIDX, NCOMP,
                NLIN) +
         GASPRP(kSelectS, kEntropyPressure, T, pipe, CMPNAM, CMPFRC, PIPMM, CMPIDX, NCOMP, NLIN);
}

void reset_fuel_water_reference() { water_reference = {}; }

void fuel_search_exhausted() {
  write_fmt(kUnitMessages, "(/,A,/,A,/)", " 5.01 WARNING ---> REGULA FALSI METHOD USED IN FUEL ROUTINES HAS REACHED",
            "                   MAXIMUM NUMBER OF ITERATIONS.");
}

namespace {

// FUELH's terms that do not depend on T: the reference part, the row with
// the elemental matter lumped into the carbon (none when the fuel lists no
// "C(S)"), the moisture's fraction and the lumped row's enthalpy at the
// reference state.
struct FuelTerms {
  double mm = 0.0, heating_value = 0.0, reference = 0.0, h_ref = 0.0;
  bool given = false;
  bool moist = false;
  double moisture_fraction = 0.0;  // the last "H2O" component's
  std::array<double, kMaxComponents> lumped{};
};

// The terms of the fuel in `pipe`; false, with the error counted, for more
// components than the lumped row holds.
bool fuel_terms(std::int32_t pipe, std::span<const SpeciesName> CMPNAM, std::span<const double> CMPFRC,
                std::span<const double> PIPMM, std::span<const std::int32_t> CMPIDX, std::int32_t NCOMP,
                std::int32_t NLIN, std::span<const double> FUELAR, FuelTerms& t) {
  if (NCOMP > kMaxComponents) {
    write_fmt(kUnitMessages, "(/,A,I3,A,I4,A,I3,A,/)", " ERROR ---> THE FUEL IN PIPE ", pipe, " HAS ", NCOMP,
              " COMPONENTS, MORE THAN THE ", kMaxComponents, " ITS ENTHALPY CAN TAKE");
    CNTERR();
    return false;
  }
  const Row x = pipe_row(CMPFRC, NLIN, pipe);
  const std::size_t n = count(NCOMP);
  t.mm = PIPMM[x.row];
  t.heating_value = FUELAR[x.row];
  t.given = given_above_marker(t.heating_value);

  double reference = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    if (in_range(x[i])) reference += reference_term(CMPNAM[i], position(CMPIDX, i), x[i], t.given);
    else if (x[i] != 0.0) warn_out_of_range("5.34", "ENTHALPY", pipe, x[i]);
  }
  t.reference = reference / t.mm;

  double elemental = 0.0;
  std::size_t carbon = n;
  for (std::size_t i = 0; i < n; ++i) {
    t.lumped[i] = x[i];
    if (listed(CMPNAM[i], kElemental)) {
      elemental += x[i];
      t.lumped[i] = 0.0;
      if (CMPNAM[i] == kCarbon) carbon = i;
    } else if (CMPNAM[i] == kWater) {
      t.lumped[i] = 0.0;
      t.moist = true;
      t.moisture_fraction = x[i];
    }
  }
  if (carbon < n) t.lumped[carbon] = elemental;
  t.h_ref = kept_enthalpy(1.0, kReferenceTemperature, CMPNAM, std::span<const double>(t.lumped.data(), n), NCOMP);
  return true;
}

// FUELH at T from the fuel's terms: the sensible part of the lumped row
// and the moisture, taken out as liquid.
double fuel_enthalpy(const FuelTerms& t, double p, double T, std::span<const SpeciesName> CMPNAM,
                     std::int32_t NCOMP) {
  const double moisture =
      t.moist ? t.moisture_fraction * kMoistureHeatCapacity * (T - kReferenceTemperature) / t.mm : 0.0;
  const double h_act = kept_enthalpy(p, T, CMPNAM, std::span<const double>(t.lumped.data(), count(NCOMP)), NCOMP);
  return moisture - t.h_ref + h_act + (t.given ? t.heating_value + t.reference : -t.reference);
}

}  // namespace

double FUELH(double p, double T, std::int32_t pipe, std::span<const SpeciesName> CMPNAM,
             std::span<const double> CMPFRC, std::span<const double> PIPMM, std::span<const std::int32_t> CMPIDX,
             std::int32_t NCOMP, std::int32_t NLIN, std::span<const double> FUELAR) {
  FuelTerms terms;
  if (!fuel_terms(pipe, CMPNAM, CMPFRC, PIPMM, CMPIDX, NCOMP, NLIN, FUELAR, terms)) return UNDEF();
  return fuel_enthalpy(terms, p, T, CMPNAM, NCOMP);
}

double FUELV(double, double, std::int32_t pipe, std::span<const SpeciesName> CMPNAM, std::span<const double> CMPFRC,
             std::span<const double> PIPMM, std::span<const std::int32_t> CMPIDX, std::int32_t NCOMP,
             std::int32_t NLIN) {
  const Row x = pipe_row(CMPFRC, NLIN, pipe);
  double v = 0.0;
  for (std::size_t i = 0; i < count(NCOMP); ++i) {
    if (!in_range(x[i])) {
      if (x[i] != 0.0) warn_out_of_range("5.35", "VOLUME", pipe, x[i]);
      continue;
    }
    if (CMPNAM[i] == kWater) v += x[i] * kWaterMolarVolume;
    else if (CMPNAM[i] == kSilica) v += x[i] * kSilicaMolarVolume;
    else v += kOtherSpecificVolume * x[i] * molar_mass(position(CMPIDX, i));
  }
  const double mm = PIPMM[x.row];
  return mm == 0.0 ? v : v / mm;
}

double FUELPR(std::int32_t PRPSEL, double p, double y, std::int32_t pipe, std::span<const SpeciesName> CMPNAM,
              std::span<const double> CMPFRC, std::span<const double> PIPMM, std::span<const std::int32_t> CMPIDX,
              std::int32_t NCOMP, std::int32_t NLIN, std::span<const double> FUELAR) {
  switch (PRPSEL) {
    case kSelectH: return FUELH(p, y, pipe, CMPNAM, CMPFRC, PIPMM, CMPIDX, NCOMP, NLIN, FUELAR);
    case kSelectS: return FUELS(p, y, pipe, CMPNAM, CMPFRC, PIPMM, CMPIDX, NCOMP, NLIN);
    case kSelectTH: {
      // The search asks for the enthalpy at every step: the terms that do
      // not depend on T are worked out at the first and kept, unless that
      // wrote a message, which every step then writes again.
      FuelTerms terms;
      bool kept = false;
      return fuel_temperature(
          [&](double T) {
            if (!kept) {
              const std::int32_t errors = ERRCOUNT, warnings = WRNCOUNT;
              if (!fuel_terms(pipe, CMPNAM, CMPFRC, PIPMM, CMPIDX, NCOMP, NLIN, FUELAR, terms)) return UNDEF();
              kept = errors == ERRCOUNT && warnings == WRNCOUNT;
            }
            return fuel_enthalpy(terms, p, T, CMPNAM, NCOMP);
          },
          y);
    }
    case kSelectVolume: return FUELV(p, y, pipe, CMPNAM, CMPFRC, PIPMM, CMPIDX, NCOMP, NLIN);
    default: return 0.0;
  }
}

double FUELRF(FuelFunction f, double a1, double target, std::int32_t a3, double& x1, double& x2, double relative,
              std::span<const SpeciesName> a8, std::span<const double> a9, std::span<const double> a10,
              std::span<const std::int32_t> a11, std::int32_t a12, std::int32_t a13, std::span<const double> a14) {
  return fuel_search([&](double x) { return f(a1, x, a3, a8, a9, a10, a11, a12, a13, a14); }, target, x1, x2,
                     relative);
}

}  // namespace vorcalc
