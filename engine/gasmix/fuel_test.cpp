#include "engine/gasmix/fuel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/gasmix/fuel_test_support.h"
#include "engine/gasmix/mixture.h"
#include "engine/gasmix/mixture_water.h"
#include "engine/gasmix/polynomials.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/water_if97/front.h"
#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/state.h"

namespace vorcalc {
namespace {

using corvane::runtime::f32;

constexpr double kQCarbon = f32(393.51), kQHydrogen = f32(241.83), kQSulphur = f32(296.9);
constexpr double kP0 = f32(1.01325);

// One fuel in row kPipe of a small composition group; the other rows hold
// another mixture, so a fuel read from the wrong row shows.
struct FuelData {
  static constexpr std::int32_t kNlin = 3;
  static constexpr std::int32_t kPipe = 2;
  std::vector<SpeciesName> names;
  std::vector<std::int32_t> positions;
  std::vector<double> matrix;
  std::vector<double> molar_masses = std::vector<double>(kNlin + 7, 0.0);
  std::vector<double> heating_values = std::vector<double>(kNlin, kNotGiven);

  FuelData(std::initializer_list<std::pair<const char*, double>> components, double heating_value = kNotGiven) {
    const std::size_t rows = kNlin + 7;
    for (const auto& [name, x] : components) {
      names.emplace_back(name);
      positions.push_back(species_position(name));
      for (std::size_t r = 0; r < rows; ++r) matrix.push_back(r == kPipe - 1 ? x : 0.25);
    }
    heating_values[kPipe - 1] = heating_value;
    for (std::int32_t pipe = 1; pipe <= kNlin; ++pipe) MIXMM(pipe, matrix, positions, kNlin, n(), molar_masses);
  }
  std::int32_t n() const { return static_cast<std::int32_t>(names.size()); }
  double& x(std::size_t i) { return matrix[i * (kNlin + 7) + kPipe - 1]; }
  double mm() const { return molar_masses[kPipe - 1]; }
  double pr(std::int32_t selector, double p, double y) const {
    return FUELPR(selector, p, y, kPipe, names, matrix, molar_masses, positions, n(), kNlin, heating_values);
  }
  double h(double p, double T) const {
    return FUELH(p, T, kPipe, names, matrix, molar_masses, positions, n(), kNlin, heating_values);
  }
  double v(double p, double T) const { return FUELV(p, T, kPipe, names, matrix, molar_masses, positions, n(), kNlin); }
  double gas(std::int32_t selector, double p, double T) const {
    return GASPRP(selector, p, T, kPipe, names, matrix, molar_masses, positions, n(), kNlin);
  }
};

// A coal by moles: carbon, volatile hydrogen, oxygen, nitrogen, sulphur,
// moisture and ash.
FuelData coal(double heating_value) {
  return FuelData({{"C(S)", 0.55},
                   {"H2", 0.25},
                   {"O2", 0.05},
                   {"N2", 0.01},
                   {"S(S)", 0.005},
                   {"H2O", 0.10},
                   {"SIO2(S)", 0.035}},
                  heating_value);
}

double mass(const char* name) { return GASDATA.molar_mass(species_position(name)); }

// The set for 1000 K and below unless its a1 is 0, read from the table.
Coefficients low_set(const char* name) {
  const auto& coef = GASDATA.COEF[static_cast<std::size_t>(species_position(name) - 1)];
  const int range = coef[0][kRangeLow] == 0.0 ? kRangeHigh : kRangeLow;
  Coefficients a;
  for (std::size_t j = 0; j < a.size(); ++j) a[j] = coef[j][range];
  return a;
}

double standard_h(const char* name) { return f32(0.0083143) * h_over_r(low_set(name), 298.15); }  // kJ/mol

double steam_entropy(double p, double T) {
  double s = 0.0;
  if (USEF67()) VAPOPROP(VAPORPT, p, T, "S.", std::span<double>(&s, 1));
  else IF97BC("P", p, "T", T, "S.", std::span<double>(&s, 1));
  return s;
}

class Fuel : public testing::FuelTest {
 protected:
  void SetUp() override {
    FuelTest::SetUp();
    load_species(SHIPPED_SPECIES_FILE);
  }
};

TEST_F(Fuel, SelectorsOutsideOneToFourGiveZero) {
  const FuelData f = coal(25000.0);
  for (std::int32_t selector : {0, 5, 6, 7, 8, 9, -1}) EXPECT_EQ(f.pr(selector, 5.0, 300.0), 0.0) << selector;
  EXPECT_EQ(messages(), "");
}

// At 1.0 bar and 25 degrees Celsius the moisture term and the sensible
// change vanish: the enthalpy is the reference term alone.
TEST_F(Fuel, EnthalpyAtTheReferenceStateIsTheReferenceTerm) {
  struct Case {
    const char* title;
    FuelData fuel;
    double reference_sum;  // kJ/mol, the expected sum before the molar mass
  };
  const auto elemental = [](double hv) {
    return FuelData({{"C(S)", 0.7}, {"H2", 0.2}, {"N2", 0.05}, {"S(S)", 0.05}}, hv);
  };
  const auto oxides = [](double hv) {
    return FuelData({{"C(S)", 0.5}, {"CO2", 0.2}, {"AL2O3(S)", 0.2}, {"H2O", 0.1}}, hv);
  };
  const double elemental_q = -(0.7 * kQCarbon + 0.2 * kQHydrogen + 0.05 * kQSulphur);
  const double oxide_q = -0.2 * kQCarbon - 0.1 * kQHydrogen + 0.2 * standard_h("AL2O3(S)");
  const Case cases[] = {
      {"elemental species add nothing without a heating value", elemental(kNotGiven), 0.0},
      {"at -8888 the heating value is not given", elemental(-8888.0), 0.0},
      {"elemental species add -x q with a heating value", elemental(28000.0), elemental_q},
      {"CO2 and water by the table, AL2O3(S) by its polynomial", oxides(kNotGiven), oxide_q},
      {"the same with a heating value: the carbon adds -x q", oxides(15000.0), oxide_q - 0.5 * kQCarbon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const double hv = c.fuel.heating_values[FuelData::kPipe - 1];
    const double s = c.reference_sum / c.fuel.mm();
    EXPECT_NEAR(c.fuel.h(1.0, 25.0), hv > -8888.0 ? hv + s : -s, 1e-9);
    EXPECT_EQ(c.fuel.pr(1, 1.0, 25.0), c.fuel.h(1.0, 25.0));
  }
  EXPECT_EQ(messages(), "");
}

// A species the combustion table does not list, beside one it does, at
// the reference state. With a heating value a species that burns is priced
// as the rows are, by the negative formation enthalpy of its products from
// its atoms (CO2, water vapour, SO2; its own oxygen burns along, its
// nitrogen leaves as N2); a species that needs no oxygen, or holds another
// element, keeps its own formation enthalpy, as every such species does
// without a heating value.
TEST_F(Fuel, SpeciesOutsideTheTableArePricedByWhatTheyBurnTo) {
  constexpr double kOwn = -1.0;  // priced by its own formation enthalpy
  struct Case {
    const char* species;
    double q;  // kJ/mol
  };
  const Case cases[] = {
      {"C2H6", 2 * kQCarbon + 3 * kQHydrogen},
      {"C3H8", 3 * kQCarbon + 4 * kQHydrogen},
      {"C6H14", 6 * kQCarbon + 7 * kQHydrogen},
      {"CH3OH", kQCarbon + 2 * kQHydrogen},
      {"C2H2O4", 2 * kQCarbon + kQHydrogen},  // four oxygen atoms, still one short
      {"HCN", kQCarbon + 0.5 * kQHydrogen},
      {"NH3", 1.5 * kQHydrogen},
      {"H2S", kQHydrogen + kQSulphur},
      {"COS", kQCarbon + kQSulphur},
      {"CS2", kQCarbon + 2 * kQSulphur},
      {"SO3", kOwn},
      {"NO2", kOwn},
      {"H2O(L)", kOwn},
      {"H2O2", kOwn},
      {"HCL", kOwn},
      {"SIH4", kOwn},
      {"CCL4", kOwn},
  };
  const double methane = 0.6 * f32(877.16);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.species);
    const FuelData with({{"CH4", 0.6}, {c.species, 0.4}}, 30000.0);
    const FuelData without({{"CH4", 0.6}, {c.species, 0.4}});
    const double own = 0.4 * standard_h(c.species);
    const double priced = c.q == kOwn ? own : -0.4 * c.q;
    EXPECT_NEAR(with.h(1.0, 25.0), 30000.0 + (priced - methane) / with.mm(), 1e-9);
    EXPECT_NEAR(without.h(1.0, 25.0), -(own - methane) / without.mm(), 1e-9);
  }
  EXPECT_EQ(messages(), "");
}

// A fuel of one combustible species whose heating value comes from the
// species polynomials' formation enthalpies of it and of its products has
// the enthalpy of the same species as a gas mixture, at every temperature:
// the fuel and the mixture meet in a combustor's energy balance. They part
// only by the table's rounding of the products' formation enthalpies.
TEST_F(Fuel, ACombustibleSpeciesIsOnTheScaleOfTheGasMixture) {
  struct Case {
    const char* species;
    double co2, h2o, so2;  // moles of product per mole
  };
  const Case cases[] = {
      {"C2H6", 2, 3, 0}, {"C4H10", 4, 5, 0}, {"CH3OCH3", 2, 3, 0}, {"NH3", 0, 1.5, 0}, {"H2S", 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.species);
    const double products = c.co2 * standard_h("CO2") + c.h2o * standard_h("H2O") + c.so2 * standard_h("SO2");
    const double lhv = (standard_h(c.species) - products) / mass(c.species);
    const FuelData fuel({{c.species, 1.0}}, lhv);
    // The table's figures less the polynomials' for the products.
    const double rounding = (c.co2 * (kQCarbon + standard_h("CO2")) + c.h2o * (kQHydrogen + standard_h("H2O")) +
                             c.so2 * (kQSulphur + standard_h("SO2"))) /
                            fuel.mm();
    // 1e-3 kJ/kg: the heating value here takes the single-precision gas
    // constant of the fuel's reference term, the mixture its own.
    for (double T : {25.0, 300.0, 900.0, 1250.0})
      EXPECT_NEAR(fuel.h(1.0, T), fuel.gas(1, 1.0, T) - rounding, 1e-3) << T;
    EXPECT_LT(std::fabs(rounding), 0.01 * lhv);
  }
  EXPECT_EQ(messages(), "");
}

// The enthalpy as the lumping procedure has it: the pipe's row changed in
// the matrix itself, the elemental fractions summed into the last "C(S)",
// the moisture taken out, the mixture package called on the changed row.
double in_place_enthalpy(FuelData f, double p, double T) {
  const double mm = f.mm();
  const double hv = f.heating_values[FuelData::kPipe - 1];
  const bool given = hv > -8888.0;
  const char* elemental[] = {"C(S)", "H2", "O2", "N2", "S(S)", "CL2"};
  struct Q {
    const char* name;
    double q;
  };
  const Q table[] = {{"C(S)", kQCarbon}, {"CO", kQCarbon},    {"CO2", kQCarbon},   {"CH4", f32(877.16)},
                     {"H2", kQHydrogen}, {"H2O", kQHydrogen}, {"S", kQSulphur},    {"S(S)", kQSulphur},
                     {"S(L)", kQSulphur}, {"N2", 0.0},        {"O2", 0.0},         {"CL2", 0.0},
                     {"F2", 0.0}};
  double s = 0.0;
  for (std::size_t i = 0; i < f.names.size(); ++i) {
    const double x = f.x(i);
    if (x <= 0.0 || x > 1.0) continue;
    bool is_elemental = false, in_table = false;
    for (const char* e : elemental) is_elemental = is_elemental || f.names[i] == e;
    if (is_elemental && !given) continue;
    for (const Q& q : table)
      if (!in_table && f.names[i] == q.name) {
        s += -x * q.q;
        in_table = true;
      }
    if (!in_table) s += x * standard_h(f.names[i].str().c_str());
  }
  s /= mm;
  double lumped = 0.0, w = 0.0;
  std::size_t carbon = f.names.size();
  for (std::size_t i = 0; i < f.names.size(); ++i) {
    for (const char* e : elemental)
      if (f.names[i] == e) {
        lumped += f.x(i);
        f.x(i) = 0.0;
        if (f.names[i] == "C(S)") carbon = i;
      }
    if (f.names[i] == "H2O") {
      w = f.x(i) * f32(0.075663) * (T - 25.0) / mm;
      f.x(i) = 0.0;
    }
  }
  if (carbon < f.names.size()) f.x(carbon) = lumped;
  MIXMM(FuelData::kPipe, f.matrix, f.positions, FuelData::kNlin, f.n(), f.molar_masses);
  return w - f.gas(1, 1.0, 25.0) + f.gas(1, p, T) + (given ? hv + s : -s);
}

TEST_F(Fuel, EnthalpyIsThatOfTheLumpedRow) {
  struct Case {
    const char* title;
    FuelData fuel;
  };
  const Case cases[] = {
      {"coal with its heating value", coal(25000.0)},
      {"coal without", coal(kNotGiven)},
      {"two carbon columns lump into one",
       FuelData({{"C(S)", 0.3}, {"H2", 0.2}, {"C(S)", 0.3}, {"SIO2(S)", 0.2}}, 20000.0)},
      {"no C(S): the elemental fraction has no column",
       FuelData({{"H2", 0.3}, {"CO2", 0.5}, {"H2O", 0.2}}, 9000.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const std::vector<double> before = c.fuel.matrix;
    const std::vector<double> mm_before = c.fuel.molar_masses;
    for (const auto& [p, T] : {std::pair{1.0, 25.0}, {5.0, 150.0}, {30.0, 700.0}, {2.0, 1250.0}}) {
      const double h = c.fuel.h(p, T);
      EXPECT_NEAR(h, in_place_enthalpy(c.fuel, p, T), 1e-9 * std::fabs(h)) << p << " bar, " << T << " C";
    }
    EXPECT_EQ(c.fuel.matrix, before);
    EXPECT_EQ(c.fuel.molar_masses, mm_before);
  }
  // Without C(S) the hydrogen drops out of the sensible part.
  const FuelData f({{"H2", 0.3}, {"CO2", 0.5}, {"H2O", 0.2}}, 9000.0);
  const SpeciesName rest[] = {"H2", "CO2", "H2O"};
  const double x[] = {0.0, 0.5, 0.0};
  const double w = 0.2 * f32(0.075663) * (400.0 - 25.0) / f.mm();
  EXPECT_NEAR(f.h(3.0, 400.0) - f.h(1.0, 25.0), w + GMHPT(3.0, 400.0, rest, x, 3) - GMHPT(1.0, 25.0, rest, x, 3),
              1e-9);
  EXPECT_EQ(messages(), "");
}

TEST_F(Fuel, FractionsOutOfRangeWarnAndAreSkipped) {
  FuelData f({{"C(S)", 0.6}, {"CO2", 1.5}, {"H2", 0.3}, {"N2", 0.0}}, 30000.0);
  f.molar_masses[FuelData::kPipe - 1] = 0.011;
  const double mm = f.mm();
  struct Case {
    const char* title;
    double (*call)(const FuelData&);
    double expected;  // NaN: not checked
    const char* message;
  };
  const Case cases[] = {
      {"enthalpy", [](const FuelData& d) { return d.h(1.0, 25.0); },
       30000.0 - (0.6 * kQCarbon + 0.3 * kQHydrogen) / mm,
       "\r\n"
       " 5.34 WARNING ---> IN THE CALCULATION OF THE ENTHALPY OF FUEL, CONCENTRATION\r\n"
       "                   OF PIPE   2 NOT BETWEEN 0 AND 1 NAMELY: 1.5000\r\n"
       "\r\n"},
      {"volume", [](const FuelData& d) { return d.pr(4, 1.0, 25.0); },
       f32(4.444e-4) * (0.6 * mass("C(S)") + 0.3 * mass("H2")) / mm,
       "\r\n"
       " 5.35 WARNING ---> IN THE CALCULATION OF THE VOLUME OF FUEL, CONCENTRATION\r\n"
       "                   OF PIPE   2 NOT BETWEEN 0 AND 1 NAMELY: 1.5000\r\n"
       "\r\n"},
      {"entropy", [](const FuelData& d) { return d.pr(2, 1.0, 300.0); }, std::nan(""), ""},
  };
  std::size_t seen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const double value = c.call(f);
    if (!std::isnan(c.expected)) {
      EXPECT_NEAR(value, c.expected, 1e-9 * std::fabs(c.expected));
    }
    const std::string text = messages().substr(seen);
    EXPECT_EQ(text, c.message);
    seen += text.size();
  }
  EXPECT_EQ(NWRNS(), 2);  // the enthalpy's and the volume's
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Fuel, VolumeByHand) {
  FuelData f({{"H2O", 0.2}, {"SIO2", 0.1}, {"SIO2(S)", 0.3}, {"C(S)", 0.4}});
  const double sum = 0.2 * f32(1.805604e-5) + 0.1 * f32(3.7531248e-5) +
                     f32(4.444e-4) * (0.3 * mass("SIO2(S)") + 0.4 * mass("C(S)"));
  EXPECT_NEAR(f.v(1.0, 25.0), sum / f.mm(), 1e-15);
  EXPECT_EQ(f.v(80.0, 900.0), f.v(1.0, 25.0));  // neither p nor T
  EXPECT_EQ(f.pr(4, 80.0, 900.0), f.v(1.0, 25.0));
  f.molar_masses[FuelData::kPipe - 1] = 0.0;
  EXPECT_NEAR(f.v(1.0, 25.0), sum, 1e-18);
  EXPECT_EQ(messages(), "");
}

// Moisture on the steam tables' scale at its partial pressure, ash by its
// polynomial at 298.15 K, the rest at 1.7 kJ/(kg K), the sensible change at
// the reference pressure; the polynomials take the set for 1000 K and below
// even for the water reference at 1073.15 K.
TEST_F(Fuel, EntropyByHandWithEitherFormulation) {
  const FuelData f({{"C(S)", 0.5}, {"H2O", 0.2}, {"SIO2(S)", 0.2}, {"N2", 0.1}});
  for (auto set : {SETF97, SETF67}) {
    set();
    reset_water_offsets();
    reset_fuel_water_reference();
    const double rw = f32(8.3143) / (1000.0 * mass("H2O"));
    const double reference = s_over_r(low_set("H2O"), 1073.15) - steam_entropy(kP0, 800.0) / rw;
    const double a =
        0.2 * (steam_entropy(0.2 * kP0, 25.0) / rw + reference) + 0.2 * s_over_r(low_set("SIO2(S)"), 298.15);
    const double b = 0.5 * mass("C(S)") + 0.1 * mass("N2");
    for (double T : {25.0, 180.0, 950.0}) {
      const double expected = 0.001 * (f32(8.3143) / f.mm()) * a + f32(1.7) * b / f.mm() - f.gas(2, kP0, 25.0) +
                              f.gas(2, kP0, T);
      EXPECT_NEAR(f.pr(2, 12.0, T), expected, 1e-12) << T;
      EXPECT_EQ(f.pr(2, 1.0, T), f.pr(2, 60.0, T)) << T;
    }
  }
  EXPECT_EQ(messages(), "");
}

TEST_F(Fuel, TemperatureSearchOnAFunction) {
  int calls = 0;
  const auto line = [&](double T) {
    ++calls;
    return 2.0 * T + 100.0;
  };
  EXPECT_EQ(fuel_temperature(line, line(1.0)), 1.0);
  EXPECT_EQ(fuel_temperature(line, line(1300.0)), 1300.0);
  EXPECT_NEAR(fuel_temperature(line, line(512.5)), 512.5, 1e-9);
  EXPECT_EQ(NWRNS(), 0);

  // Never reached: 40 steps of a secant and a midpoint each, then 0.
  calls = 0;
  const auto parabola = [&](double T) {
    ++calls;
    return T * T + 100.0;
  };
  EXPECT_EQ(fuel_temperature(parabola, 1.0), 0.0);
  EXPECT_EQ(calls, 2 + 2 * 40);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(messages(),
            "\r\n"
            " 5.01 WARNING ---> REGULA FALSI METHOD USED IN FUEL ROUTINES HAS REACHED\r\n"
            "                   MAXIMUM NUMBER OF ITERATIONS.\r\n"
            "\r\n");
}

TEST_F(Fuel, TemperatureFromEnthalpyRoundTrip) {
  for (double hv : {25000.0, kNotGiven}) {
    SCOPED_TRACE(hv);
    const FuelData f = coal(hv);
    for (double p : {1.0, 40.0}) {
      EXPECT_EQ(f.pr(3, p, f.pr(1, p, 1.0)), 1.0);
      EXPECT_EQ(f.pr(3, p, f.pr(1, p, 1300.0)), 1300.0);
      for (double T : {5.0, 25.0, 150.0, 480.0, 999.0, 1001.0, 1290.0})
        EXPECT_NEAR(f.pr(3, p, f.pr(1, p, T)), T, 0.05) << p << " bar, " << T << " C";
    }
  }
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(messages(), "");
}

// Selector 3 keeps the terms that do not depend on T from its search's
// first step: its temperature and its messages are those of the same
// search over the enthalpy itself, which works every term out at every
// step, for fuels with and without a heating value or moisture, with a
// fraction out of range (warned at every step) and with too many
// components (an error at every step).
TEST_F(Fuel, TemperatureSearchIsTheSearchOverTheEnthalpy) {
  std::vector<FuelData> fuels = {coal(25000.0), coal(kNotGiven),
                                 FuelData({{"C(S)", 0.7}, {"H2", 0.2}, {"SIO2(S)", 0.1}}, 30000.0),
                                 FuelData({{"C(S)", 0.6}, {"CO2", 1.5}, {"H2", 0.3}, {"N2", 0.0}}, 30000.0)};
  fuels[3].molar_masses[FuelData::kPipe - 1] = 0.011;
  FuelData crowded({{"C(S)", 0.0}});
  crowded.names.assign(101, SpeciesName("N2"));
  crowded.positions.assign(101, species_position("N2"));
  crowded.matrix.assign(101 * (FuelData::kNlin + 7), 0.0099);
  fuels.push_back(crowded);
  std::size_t seen = 0;
  const auto written = [&] {
    const std::string text = messages().substr(seen);
    seen += text.size();
    return text;
  };
  for (std::size_t k = 0; k < fuels.size(); ++k) {
    const FuelData& f = fuels[k];
    for (const double p : {1.0, 40.0}) {
      for (const double T : {25.0, 480.0, 1100.0}) {
        const double h = k == 4 ? 100.0 : f.h(p, T);
        written();
        const std::int32_t errors = NERRS(), warnings = NWRNS();
        const double by_enthalpy = fuel_temperature([&](double t) { return f.h(p, t); }, h);
        const std::string its_messages = written();
        const std::int32_t its_errors = NERRS() - errors, its_warnings = NWRNS() - warnings;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(f.pr(3, p, h)), std::bit_cast<std::uint64_t>(by_enthalpy))
            << k << ' ' << p << ' ' << T;
        EXPECT_EQ(written(), its_messages) << k << ' ' << p << ' ' << T;
        EXPECT_EQ(NERRS() - errors - its_errors, its_errors);
        EXPECT_EQ(NWRNS() - warnings - its_warnings, its_warnings);
        if (k >= 3) {
          EXPECT_GT(its_errors + its_warnings, 1) << k;
        }
      }
    }
  }
}

// FUELS is selector 2 under its own name; FUELRF is the search of
// selector 3 on FUELH's argument list with its own bracket and tolerance,
// and leaves the bracket it narrowed to.
TEST_F(Fuel, EntropyAndSearchUnderTheirOwnNames) {
  const FuelData f = coal(25000.0);
  for (double T : {25.0, 180.0, 950.0}) {
    EXPECT_EQ(FUELS(12.0, T, FuelData::kPipe, f.names, f.matrix, f.molar_masses, f.positions, f.n(), FuelData::kNlin),
              f.pr(2, 12.0, T))
        << T;
  }
  const auto search = [&](double h, double& x1, double& x2, double relative) {
    return FUELRF(FUELH, 40.0, h, FuelData::kPipe, x1, x2, relative, f.names, f.matrix, f.molar_masses, f.positions,
                  f.n(), FuelData::kNlin, f.heating_values);
  };
  double x1 = 1.0, x2 = 1300.0;
  const double T = search(f.h(40.0, 480.0), x1, x2, 1e-6);
  EXPECT_EQ(T, f.pr(3, 40.0, f.h(40.0, 480.0)));
  EXPECT_TRUE(1.0 <= std::min(x1, x2) && std::min(x1, x2) <= T && T <= std::max(x1, x2) && std::max(x1, x2) <= 1300.0)
      << x1 << ' ' << x2;
  // A bracket of its own: the ends are tested first.
  x1 = 300.0, x2 = 600.0;
  EXPECT_EQ(search(f.h(40.0, 600.0), x1, x2, 1e-6), 600.0);
  x1 = 300.0, x2 = 600.0;
  EXPECT_NEAR(search(f.h(40.0, 450.0), x1, x2, 1e-9), 450.0, 1e-5);
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(messages(), "");
}

TEST_F(Fuel, MoreComponentsThanTheLumpedRowHoldsIsACountedError) {
  FuelData f({{"C(S)", 0.0}});
  f.names.assign(101, SpeciesName("N2"));
  f.positions.assign(101, species_position("N2"));
  f.matrix.assign(101 * (FuelData::kNlin + 7), 0.0099);
  EXPECT_EQ(f.h(1.0, 25.0), kNotGiven);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(),
            "\r\n"
            " ERROR ---> THE FUEL IN PIPE   2 HAS  101 COMPONENTS, MORE THAN THE 100 ITS ENTHALPY CAN TAKE\r\n"
            "\r\n");
}

}  // namespace
}  // namespace vorcalc
