// The species file that ships with the program.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/gasmix/elements.h"
#include "engine/gasmix/polynomials.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/species_test_support.h"

namespace vorcalc {
namespace {

class ShippedSpeciesFile : public testing::SpeciesFileTest {
 protected:
  void SetUp() override {
    SpeciesFileTest::SetUp();
    connect_file(SHIPPED_SPECIES_FILE);
    GASRD();
  }
};

TEST_F(ShippedSpeciesFile, LoadsWithDistinctNames) {
  EXPECT_EQ(GASDATA.NSPEC, 70);
  EXPECT_EQ(NERRS(), 0);
  std::set<std::string> names;
  for (int i = 0; i < GASDATA.NSPEC; ++i)
    EXPECT_TRUE(names.insert(std::string(GASDATA.SPNAME[i].trim())).second)
        << GASDATA.SPNAME[i].str() << " twice: the first would hide the second";
}

// The oxygen balance and the heating values bind their weights to these
// element positions.
TEST_F(ShippedSpeciesFile, ElementOrder) {
  std::array<ElementSymbol, kMaxElements> list;
  std::int32_t count = 0;
  ELMDB(list, count);
  const char* expected[] = {"C ", "AR", "B ", "CL", "F ", "BR", "O ", "S ",
                            "H ", "N ", "HE", "NE", "SI", "AL", "FE"};
  ASSERT_EQ(count, 15);
  for (std::size_t e = 0; e < 15; ++e) EXPECT_EQ(list[e].view(), expected[e]) << "position " << e + 1;
  EXPECT_EQ(list[15].view(), "X ");
}

// Atoms of each element position per species; a name given twice is
// counted at its first place, one the file lacks not at all.
TEST_F(ShippedSpeciesFile, ElementCountMatrix) {
  const SpeciesName names[] = {"CH4", "CO2", "XYZ", "CO2", "SIO2(S)"};
  std::array<std::int32_t, kMaxElements * 5> counts;
  counts.fill(7);
  ELMMAT(names, 5, counts);
  const auto at = [&](int element, int species) { return counts[(species - 1) * kMaxElements + element - 1]; };
  constexpr int C = 1, O = 7, H = 9, SI = 13;
  EXPECT_EQ(at(C, 1), 1);
  EXPECT_EQ(at(H, 1), 4);
  EXPECT_EQ(at(C, 2), 1);
  EXPECT_EQ(at(O, 2), 2);
  EXPECT_EQ(at(SI, 5), 1);
  EXPECT_EQ(at(O, 5), 2);
  int others = 0;
  for (int species = 1; species <= 5; ++species)
    for (int e = 1; e <= kMaxElements; ++e) others += at(e, species);
  EXPECT_EQ(others, 1 + 4 + 1 + 2 + 1 + 2);  // columns 3 and 4 stay 0
}

// The reactor's reactions address these species by position.
TEST_F(ShippedSpeciesFile, ReactorPositions) {
  struct Case {
    int position;
    const char* name;
  };
  for (const Case& c : {Case{7, "CO"}, Case{9, "CO2"}, Case{11, "CH4"}, Case{24, "H2"}, Case{25, "H2O"}})
    EXPECT_EQ(species_position(c.name), c.position) << c.name;
}

// Every species that a composition, standard composition, reaction, species
// list or heating value of the system names, and every species the front
// end writes (its species list in upper case, "C" of a gas and "FE2O3" as
// solids).
TEST_F(ShippedSpeciesFile, HoldsEverySpeciesTheSystemNames) {
  const char* names[] = {
      // standard compositions and the species-name normalisation
      "N2", "O2", "H2O", "AR", "CO2", "CH4", "C2H6", "C3H8", "C4H10", "C5H12", "C6H14", "C(S)",
      "H2", "S", "CL2", "F2", "SIO2(S)",
      // equilibrium species lists, fuel cells, reactor, heating-value products
      "H2S", "CO", "HCL", "SO2", "HF", "HE", "COS", "NH3", "HCN", "BR2", "NE",
      // element references and condensed phases the engine uses
      "S(S)", "S(L)", "SIO2(L)", "AL2O3(S)", "AL2O3(L)", "FE2O3(S)", "H2O(L)", "B(S)", "SI(S)",
      // the front end's species list
      "BCL3", "BF3", "C", "CCL4", "CH2O2", "CH3OH", "CH3OCH3", "C2H2O4", "C2H5OH", "C2H2",
      "C2H4", "1-C3H7OH", "2-C3H7OH", "1-C4H9OH", "2-C4H9OH", "CL", "CS2", "F", "H", "H2O2",
      "N", "NO", "NO2", "NOCL", "N2O", "O", "OH", "SF6", "SI", "SIF4", "SIH4", "SIO2", "SO3"};
  for (const char* name : names) EXPECT_TRUE(SPKNWN(name)) << name;
}

// The reference species of an element is the first species whose slot 1
// holds the element and whose slot 2 is empty (hydrogen, oxygen and sulphur
// have theirs fixed).
TEST_F(ShippedSpeciesFile, ReferenceSpeciesComeFirst) {
  struct Case {
    const char* element;
    const char* reference;
  };
  const Case cases[] = {{"C ", "C(S)"}, {"AR", "AR"}, {"B ", "B(S)"}, {"CL", "CL2"}, {"F ", "F2"},
                        {"BR", "BR2"},  {"N ", "N2"}, {"HE", "HE"},   {"NE", "NE"},   {"SI", "SI(S)"}};
  for (const Case& c : cases) {
    int found = 0;
    for (int i = 0; i < GASDATA.NSPEC && found == 0; ++i)
      if (GASDATA.SPELEM[i][0].view() == c.element && GASDATA.SPATOM[i][1] == 0) found = i + 1;
    ASSERT_NE(found, 0) << c.element;
    EXPECT_EQ(GASDATA.SPNAME[found - 1].trim(), c.reference) << c.element;
  }
}

struct Reference {
  const char* name;
  double T;   // K
  double cp;  // J/(mol K)
  double h;   // kJ/mol; above 1000 K as H - H(298.15 K)
  double s;   // J/(mol K), at 1 bar as published
};

// The engine's entropies hold at 1.01325 bar, where an ideal gas has
// R ln(1.01325) = 8.3143 * 0.0131630 = 0.109441 J/(mol K) less than at 1 bar.
constexpr double kToReferencePressure = 0.109441;

void expect_near(const Reference& r, double cp_tol, double h_tol, double s_tol) {
  SCOPED_TRACE(std::string(r.name) + " at " + std::to_string(r.T) + " K");
  auto h_of = [&](double T) {
    return kGasConstant * h_over_r(species_coefficients(species_position(r.name), T), T) / 1000.0;
  };
  const Coefficients a = species_coefficients(species_position(r.name), r.T);
  EXPECT_NEAR(kGasConstant * cp_over_r(a, r.T), r.cp, cp_tol);
  EXPECT_NEAR(r.T > 1000.0 ? h_of(r.T) - h_of(298.15) : h_of(r.T), r.h, h_tol);
  EXPECT_NEAR(kGasConstant * s_over_r(a, r.T), r.s - kToReferencePressure, s_tol);
}

double cp_mass(const char* name, double T) {  // kJ/(kg K)
  const int position = species_position(name);
  return kGasConstant * cp_over_r(species_coefficients(position, T), T) /
         (1000.0 * GASDATA.molar_mass(position));
}

// The polynomials of the table evaluated with R = 8.3143 and the range rule,
// to the three decimals recorded with the data (entropies at 1 bar, moved to
// the engine's reference pressure).
TEST_F(ShippedSpeciesFile, PropertiesAsRecordedWithTheData) {
  const Reference recorded[] = {
      {"N2", 298.15, 29.124, 0.000, 191.605},
      {"H2O", 298.15, 33.587, -241.820, 188.824},
      {"CO2", 298.15, 37.134, -393.500, 213.782},
      {"N2", 1500.0, 34.766, 38.368, 241.850},
      {"H2O", 1500.0, 47.333, 48.238, 250.680},
  };
  for (const Reference& r : recorded) expect_near(r, 6e-4, 6e-4, 6e-4);
  EXPECT_NEAR(cp_mass("CO2", 1500.0) * 1000.0 * SPMM("CO2"), 58.224, 6e-4);
  EXPECT_NEAR(cp_mass("CO2", 1500.0), 1.3230, 6e-5);
}

// Against the JANAF tables (4th ed.): within the fit accuracy of the
// seven-coefficient polynomials.
TEST_F(ShippedSpeciesFile, PropertiesAgreeWithJanaf) {
  const Reference janaf[] = {
      {"N2", 298.15, 29.124, 0.0, 191.609},
      {"H2O", 298.15, 33.590, -241.826, 188.834},
      {"CO2", 298.15, 37.129, -393.522, 213.795},
      {"N2", 1500.0, 34.847, 38.405, 241.880},
  };
  for (const Reference& r : janaf) expect_near(r, 0.003 * r.cp, 0.05, 0.05);
  EXPECT_NEAR(cp_mass("CO2", 1500.0), 1.326, 0.005);
}

// Equilibrium constants of the water-gas shift CO + H2O = CO2 + H2 and of
// steam reforming CH4 + H2O = CO + 3 H2 from the file, against NIST-JANAF
// Thermochemical Tables, 4th ed. (Chase 1998), Gibbs energies of formation
// at 1 bar (kJ/mol; H2 and the elements 0):
//
//     T/K      CO        CO2       H2O(g)     CH4
//     800   -182.497  -395.586  -203.496    -2.115
//     900   -191.416  -395.748  -198.083     8.616
//    1000   -200.275  -395.886  -192.590    19.492
//    1100   -209.075  -396.001  -187.033    30.472
//    1200   -217.819  -396.098  -181.425    41.524
//    1300   -226.509  -396.177  -175.774    52.626
//
// K = exp(-sum nu dfG / (R T)), R = 8.31451 J/(mol K), pressures in bar.
// The file's constant holds for pressures in units of its reference
// pressure 1.01325 bar; in bar it is 1.01325^dn times that (dn = 0 for the
// shift, 2 for reforming). The shift agrees within 0.5 %; reforming within
// 3 %, the known difference of the polynomials' methane data from JANAF's.
TEST_F(ShippedSpeciesFile, EquilibriumConstantsAgreeWithJanaf) {
  struct Row {
    double T, co, co2, h2o, ch4;
  };
  const Row janaf[] = {{800.0, -182.497, -395.586, -203.496, -2.115},  {900.0, -191.416, -395.748, -198.083, 8.616},
                       {1000.0, -200.275, -395.886, -192.590, 19.492}, {1100.0, -209.075, -396.001, -187.033, 30.472},
                       {1200.0, -217.819, -396.098, -181.425, 41.524}, {1300.0, -226.509, -396.177, -175.774, 52.626}};
  const auto g_over_rt = [](const char* name, double T) {
    const Coefficients a = species_coefficients(species_position(name), T);
    return h_over_r(a, T) / T - s_over_r(a, T);
  };
  for (const Row& r : janaf) {
    SCOPED_TRACE(r.T);
    const double rt = 8.31451e-3 * r.T;
    const double shift_janaf = std::exp(-(r.co2 - r.co - r.h2o) / rt);
    const double reforming_janaf = std::exp(-(r.co - r.ch4 - r.h2o) / rt);
    const double shift = std::exp(-(g_over_rt("CO2", r.T) + g_over_rt("H2", r.T) - g_over_rt("CO", r.T) -
                                    g_over_rt("H2O", r.T)));
    const double reforming = std::exp(-(g_over_rt("CO", r.T) + 3.0 * g_over_rt("H2", r.T) -
                                        g_over_rt("CH4", r.T) - g_over_rt("H2O", r.T))) *
                             1.01325 * 1.01325;
    EXPECT_NEAR(shift / shift_janaf, 1.0, 0.005);
    EXPECT_NEAR(reforming / reforming_janaf, 1.0, 0.03);
  }
}

}  // namespace
}  // namespace vorcalc
