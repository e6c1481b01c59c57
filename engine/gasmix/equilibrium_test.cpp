#include "engine/gasmix/equilibrium.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/gasmix/formation.h"
#include "engine/gasmix/mixture_test_support.h"
#include "engine/gasmix/polynomials.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/units.h"
#include "engine/base/files.h"

namespace vorcalc {
namespace {

using corvane::runtime::RunStopped;

constexpr double kKelvin = 273.15;

// ln K of a reaction (stoichiometric numbers per species) at TK from the
// species polynomials at the reference pressure: -sum nu G0 / (R T).
double ln_k_polynomials(const std::vector<std::pair<const char*, double>>& reaction, double TK) {
  double g = 0.0;
  for (const auto& [name, nu] : reaction) {
    const Coefficients a = species_coefficients(species_position(name), TK);
    g += nu * (h_over_r(a, TK) / TK - s_over_r(a, TK));
  }
  return -g;
}

using Reaction = std::vector<std::pair<const char*, double>>;

struct Equilibrium : testing::ShippedMixtureTest {
  static constexpr std::int32_t kMaxcom = 25;
  std::vector<SpeciesName> components = std::vector<SpeciesName>(kMaxcom);
  std::vector<double> amounts = std::vector<double>(kMaxcom), fractions = std::vector<double>(kMaxcom);
  std::vector<std::int32_t> positions = std::vector<std::int32_t>(kMaxcom);
  std::vector<SpeciesName> species = std::vector<SpeciesName>(kMaxElements);
  std::vector<SpeciesName> fed;  // the components as given
  std::int32_t ncomp = 0, nspec = 0, maxcom = kMaxcom;
  double T = 0.0, total = 0.0;

  void SetUp() override {
    ShippedMixtureTest::SetUp();
    SETF97();
    corvane::runtime::units().open(kUnitListing, base_ + ".lst", corvane::runtime::OpenStatus::Unknown);
  }
  void TearDown() override {
    corvane::runtime::units().close(kUnitListing);
    std::remove((base_ + ".lst").c_str());
    ShippedMixtureTest::TearDown();
  }
  void feed(const std::vector<std::pair<const char*, double>>& given, const std::vector<const char*>& candidates) {
    ncomp = static_cast<std::int32_t>(given.size());
    for (std::size_t k = 0; k < given.size(); ++k) {
      components[k] = SpeciesName(given[k].first);
      amounts[k] = given[k].second;
      SPINDX(static_cast<std::int32_t>(k + 1), components, positions);
    }
    fed.assign(components.begin(), components.begin() + ncomp);
    nspec = static_cast<std::int32_t>(candidates.size());
    for (std::size_t j = 0; j < candidates.size(); ++j) species[j] = SpeciesName(candidates[j]);
  }
  void run(double p, double T_C, std::int32_t start = 0, bool find_T = false, double H = 0.0, bool report = false) {
    T = T_C;
    EQUIL(T, p, H, find_T, 7, amounts, total, start, positions, components, ncomp, maxcom, fractions, species, nspec,
          report);
  }
  double x(const char* name) const {
    for (std::size_t k = 0; k < static_cast<std::size_t>(ncomp); ++k)
      if (components[k] == name) return fractions[k];
    return 0.0;
  }
  // Every element fed comes out: sum of counts x amounts against total x
  // sum of counts x fractions.
  void expect_balances_close() {
    std::vector<std::int32_t> in(kMaxElements * fed.size()), out(kMaxElements * static_cast<std::size_t>(ncomp));
    ELMMAT(fed, static_cast<std::int32_t>(fed.size()), in);
    ELMMAT(components, ncomp, out);
    for (std::size_t e = 0; e < kMaxElements; ++e) {
      double b = 0.0, products = 0.0;
      for (std::size_t k = 0; k < fed.size(); ++k) b += in[k * kMaxElements + e] * amounts[k];
      for (std::size_t k = 0; k < static_cast<std::size_t>(ncomp); ++k)
        products += out[k * kMaxElements + e] * fractions[k] * total;
      EXPECT_NEAR(products, b, 1e-10 * std::max(b, 1.0)) << "element row " << e;
    }
  }
  // The reaction's sum of stoichiometric number times dimensionless
  // potential at the result, as the minimisation evaluates them (water from
  // the water and steam formulation): 0 at equilibrium.
  double affinity(const Reaction& reaction, double p, double TK) const {
    std::vector<SpeciesName> names;
    std::vector<double> ln_n;
    for (const auto& [name, nu] : reaction) {
      names.emplace_back(name);
      ln_n.push_back(std::log(x(name) * total));
    }
    const std::size_t n = names.size();
    std::vector<double> mu(n), h(n), c(n), s(n), g(n);
    SPCPOT(TK, names, static_cast<std::int32_t>(n), ln_n, total * (1.0 - x("C(S)")), p, mu, h, c, s, g);
    double sum = 0.0;
    for (std::size_t j = 0; j < n; ++j) sum += reaction[j].second * mu[j];
    return sum;
  }
  std::string listing() const {
    std::ifstream in(base_ + ".lst", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// CO + H2O = CO2 + H2 at 1000 K and 1 bar: the mole numbers do not change,
// so the quotient of the mole fractions is K. From the polynomials K comes
// within the small difference of the water formulation's steam; the
// potentials the minimisation works with balance to its tolerance.
TEST_F(Equilibrium, WaterGasShiftAt1000K) {
  feed({{"CO", 1.0}, {"H2O", 1.0}}, {"CO", "H2O", "CO2", "H2", "C(S)"});
  run(1.0, 726.85);
  EXPECT_DOUBLE_EQ(T, 726.85);
  EXPECT_NEAR(total, 2.0, 1e-10);
  ASSERT_EQ(ncomp, 4) << "CO2 and H2 appended, no carbon";
  EXPECT_EQ(components[2].str(), "CO2     ");
  EXPECT_EQ(components[3].str(), "H2      ");
  EXPECT_EQ(positions[2], species_position("CO2"));
  EXPECT_EQ(positions[3], species_position("H2"));
  const double q = x("CO2") * x("H2") / (x("CO") * x("H2O"));
  const Reaction shift = {{"CO", -1}, {"H2O", -1}, {"CO2", 1}, {"H2", 1}};
  EXPECT_NEAR(std::log(q), ln_k_polynomials(shift, 1000.0), 0.01);
  EXPECT_NEAR(affinity(shift, 1.0, 1000.0), 0.0, 1e-6);
  expect_balances_close();
  EXPECT_EQ(species[4].str(), "C(S)    ");
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(listing(), "");

  // From the previous result the same equilibrium comes back.
  const std::vector<double> first = fractions;
  run(1.0, 726.85, 1);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(fractions[k], first[k], 1e-9);
}

// With the products' enthalpy given the temperature is found: the enthalpy
// of the reforming equilibrium at 900 K (more moles of products than fed),
// the search starting 150 K below.
TEST_F(Equilibrium, TemperatureFromTheEnthalpy) {
  feed({{"CH4", 1.0}, {"H2O", 2.0}}, {"CH4", "H2O", "CO", "CO2", "H2", "C(S)"});
  run(1.0, 626.85);
  ASSERT_EQ(ncomp, 5);
  ASSERT_GT(total, 3.5);
  std::array<double, 5> g{}, h{}, cp{}, s{};
  SPCPRG(626.85, 1.0, components, 5, g, h, cp, s);
  double H = 0.0;
  for (std::size_t k = 0; k < 5; ++k) H += fractions[k] * total * h[k];
  const std::vector<double> at_900 = fractions;
  const double products = total;
  run(1.0, 476.85, 0, true, H);
  EXPECT_NEAR(T, 626.85, 1e-4);
  EXPECT_NEAR(total, products, 1e-6);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(fractions[k], at_900[k], 1e-7);
  expect_balances_close();
  EXPECT_EQ(messages(), "");
}

// CH4 + H2O = CO + 3 H2 and the shift at 900 K and 1 bar, two moles of
// steam per mole of methane; "C(S)" in the middle of the list goes last.
TEST_F(Equilibrium, MethaneSteamReformingAt900K) {
  feed({{"CH4", 1.0}, {"H2O", 2.0}}, {"CH4", "H2O", "C(S)", "CO", "CO2", "H2"});
  const double p = 1.0;
  run(p, 626.85);
  EXPECT_EQ(species[2].str(), "H2      ");
  EXPECT_EQ(species[5].str(), "C(S)    ");
  const double ratio = p / 1.01325;
  const double q_reforming = x("CO") * std::pow(x("H2"), 3) / (x("CH4") * x("H2O")) * ratio * ratio;
  const double q_shift = x("CO2") * x("H2") / (x("CO") * x("H2O"));
  const Reaction reforming = {{"CH4", -1}, {"H2O", -1}, {"CO", 1}, {"H2", 3}};
  const Reaction shift = {{"CO", -1}, {"H2O", -1}, {"CO2", 1}, {"H2", 1}};
  EXPECT_NEAR(std::log(q_reforming), ln_k_polynomials(reforming, 900.0), 0.01);
  EXPECT_NEAR(std::log(q_shift), ln_k_polynomials(shift, 900.0), 0.01);
  EXPECT_NEAR(affinity(reforming, p, 900.0), 0.0, 1e-6);
  EXPECT_NEAR(affinity(shift, p, 900.0), 0.0, 1e-6);
  EXPECT_GT(x("CH4"), 0.01);
  EXPECT_GT(x("CO"), 0.01);
  expect_balances_close();
  EXPECT_EQ(listing(), "");
}

// Methane with little steam deposits carbon: the first minimisation finds
// it, the second includes the solid; the listing tells its share, and the
// balances close with the solid among the products.
TEST_F(Equilibrium, CarbonDeposition) {
  feed({{"CH4", 1.0}, {"H2O", 0.2}}, {"CH4", "H2O", "CO", "CO2", "H2", "C(S)"});
  run(1.0, 626.85);
  const double carbon = x("C(S)");
  ASSERT_GT(carbon, 0.05);
  char line[64];
  std::snprintf(line, sizeof line, "%.6f", carbon);
  EXPECT_EQ(listing(), std::string("\r\n MOLFRACTION OF CARBON-DECOMPOSITION :") + (line + 1) + " C(S)\r\n\r\n");
  expect_balances_close();
  // Solid carbon and methane against hydrogen: CH4 = C(S) + 2 H2.
  const Reaction cracking = {{"CH4", -1}, {"C(S)", 1}, {"H2", 2}};
  EXPECT_NEAR(affinity(cracking, 1.0, 900.0), 0.0, 1e-6);
  // And against the polynomials, with the partial pressures of the gas.
  const double gas = 1.0 - carbon;
  EXPECT_NEAR(std::log(x("H2") * x("H2") / (x("CH4") * gas) / 1.01325), ln_k_polynomials(cracking, 900.0), 0.01);
}

// CO2 with 5 % oxygen at 1500 K and 1 bar dissociates to about 2.2e-5 of
// CO: JANAF (4th ed.) gives dfG 1500 K CO -243.740, CO2 -396.288 kJ/mol, so
// K = exp(-152548 / (8.31446 * 1500)) = 4.86e-6 and x(CO) = K x(CO2) /
// sqrt(x(O2)) = 4.86e-6 * 0.952 / 0.218 = 2.1e-5 per mole of gas, 2.2e-5
// mol. That is below the share a product needs to join the component list:
// the CO is left out, the fractions of CO2 and O2 add up to 1 and the
// amount is what they hold, the CO2 short of the carbon fed by the CO.
TEST_F(Equilibrium, ScarceProductsLeaveTheRestAddingUpToOne) {
  feed({{"CO2", 1.0}, {"O2", 0.05}}, {"CO2", "O2", "CO", "C(S)"});
  run(1.0, 1226.85);
  ASSERT_EQ(ncomp, 2) << "no CO appended";
  EXPECT_NEAR(x("CO2") + x("O2"), 1.0, 1e-14);
  EXPECT_NEAR(1.0 - total * x("CO2"), 2.2e-5, 0.3e-5);
  EXPECT_NEAR(total * x("O2") - 0.05, 1.1e-5, 0.15e-5);
  EXPECT_EQ(messages(), "");
}

// Negative amounts: a warning per component; a negative element total is a
// counted error after which nothing is changed.
TEST_F(Equilibrium, NegativeAmounts) {
  feed({{"CO", -0.1}, {"H2O", 1.0}, {"CH4", 0.5}}, {"CO", "H2O", "CO2", "H2", "CH4", "C(S)"});
  run(1.0, 726.85);
  EXPECT_EQ(messages(),
            "\r\n 3.90 WARNING ---> CHEMICAL EQUILIBRIUM CALCULATION IN APPARATUS    7\r\n"
            "                   COMPONENT CO      , PRESENT IN CONCENTRATION < 0\r\n");
  EXPECT_EQ(NWRNS(), 1);
  expect_balances_close();

}

TEST_F(Equilibrium, NegativeElementTotal) {
  feed({{"CO", -1.0}, {"H2O", 1.5}}, {"CO", "H2O", "CO2", "H2", "C(S)"});
  fractions.assign(kMaxcom, 0.125);
  total = 3.0;
  run(1.0, 726.85);
  EXPECT_EQ(messages(),
            "\r\n 3.90 WARNING ---> CHEMICAL EQUILIBRIUM CALCULATION IN APPARATUS    7\r\n"
            "                   COMPONENT CO      , PRESENT IN CONCENTRATION < 0\r\n"
            "\r\n 3.91 ERROR   ---> CHEMICAL EQUILIBRIUM CALCULATION IN APPARATUS    7\r\n"
            "                   ELEMENT   C , PRESENT IN CONCENTRATION < 0\r\n");
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(T, 726.85);
  EXPECT_EQ(total, 3.0);
  EXPECT_EQ(fractions, std::vector<double>(kMaxcom, 0.125));
}

// A product that the component list cannot take any more stops the run.
TEST_F(Equilibrium, TooManyComponents) {
  feed({{"CO", 1.0}, {"H2O", 1.0}}, {"CO", "H2O", "CO2", "H2", "C(S)"});
  maxcom = 3;
  EXPECT_THROW(run(1.0, 726.85), RunStopped);
  EXPECT_EQ(messages(),
            "\r\n 1.19 ERROR   ---> NAMELIST &CYCLE\r\n"
            "                   NUMBER OF COMPONENTS FOUND:  4\r\n"
            "                   DEFAULT NO MORE ALLOWED THAN:  3\r\n"
            "                   CHANGE THE PARAMETER MAXCOM IN NAMELIST &CYCLE!\r\n\r\n");
  EXPECT_EQ(NERRS(), 1);
}

// An element fed with no species to take it leaves the element row empty:
// the minimisation reports the singular system and the run stops.
TEST_F(Equilibrium, SingularSystem) {
  feed({{"CO", 1.0}, {"H2O", 1.0}, {"N2", 1.0}}, {"CO", "H2O", "CO2", "H2", "C(S)"});
  EXPECT_THROW(run(1.0, 726.85), RunStopped);
  EXPECT_EQ(NERRS(), 1);
  const std::string text = messages();
  const std::string head =
      "\r\n 3.94 ERROR ---> SINGULAR MATRIX IN EQLBRM FOR APPARATUS   7 IN CEC-ITERATION   1\r\n\r\n"
      "\r\n ELEMENTBALANCE FOR ELEMENT N  CONTAINS ONLY ZEROS\r\n"
      " PROBABLE CAUSE : WRONG NUMBER OF ATOMS/COMPONENT READ FROM GASDATA --> CHECK ROW FOR THIS ELEMENT IN MATRIX\r\n"
      "\r\n\r\n\r\n"
      " ELEMENTBALANCES :    ROW  1... 4\r\n"
      " MOLEBALANCE     :    ROW       5\r\n\r\n\r\n"
      "\r\n NUMBER OF ATOMS PER COMPONENT OF POSSIBLE PRODUCTS\r\n\r\n"
      "              CO    H2O   CO2   H2    C(S)  \r\n\r\n\r\n"
      "       C      1     0     1     0     1\r\n"
      "       O      1     1     2     0     0\r\n"
      "       H      0     2     0     2     0\r\n"
      "       N      0     0     0     0     0\r\n"
      "\r\n THERMODYNAMIC DATA USED FOR EQUILIBRIUM CALCULATION\r\n\r\n"
      "     chem. potential        Gibbs      H          Cp\r\n\r\n"
      " CO      ";
  EXPECT_EQ(text.substr(0, head.size()), head);
}

// Trace elements: moved with their species behind the active ones; told
// only when reporting and when the total is not exactly 0.
TEST(ChemEqTest, TraceElementsLeftOut) {
  struct Case {
    double b_n;
    bool report;
    bool told;
  };
  for (const Case& c : {Case{5e-8, false, false}, Case{5e-8, true, true}, Case{0.0, true, false}}) {
    std::array<double, kMaxElements> b{};
    b[0] = 1.0;    // C
    b[1] = c.b_n;  // N
    b[2] = 2.0;    // O
    std::array<ElementSymbol, kMaxElements> elements{};
    elements[0] = "C";
    elements[1] = "N";
    elements[2] = "O";
    std::array<SpeciesName, 4> species = {"NO", "CO2", "HCN", "CO"};
    std::array<std::int32_t, kMaxElements * 4> counts{};
    auto set = [&](std::size_t j, std::array<std::int32_t, 3> atoms) {
      for (std::size_t e = 0; e < 3; ++e) counts[j * kMaxElements + e] = atoms[e];
    };
    set(0, {0, 1, 1});
    set(1, {1, 0, 2});
    set(2, {1, 1, 0});
    set(3, {1, 0, 1});
    std::int32_t N = 4, m = 3;
    corvane::runtime::units().open(13, "chemeq.msg", corvane::runtime::OpenStatus::Unknown);
    ChemEq(b, counts, elements, species, N, m, 12, c.report);
    corvane::runtime::units().close(13);
    std::ifstream in("chemeq.msg", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::remove("chemeq.msg");
    EXPECT_EQ(N, 2);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(species[0].str() + species[1].str() + species[2].str() + species[3].str(),
              "CO2     CO      HCN     NO      ");
    EXPECT_EQ(elements[0].str() + elements[1].str() + elements[2].str(), "C O N ");
    EXPECT_EQ(b[1], 2.0);
    EXPECT_EQ(counts[1 * kMaxElements + 1], 1) << "CO's oxygen";
    EXPECT_EQ(text, c.told ? "\r\n 3.93 WARNING ---> ChemEq: ELEMENT N , PRESENT IN CONCENTRATION < 10E-8 HAS BEEN LEFT\r\n"
                             "                   OUT OF EQUILIBRIUM CALCULATION IN APPARATUS   12\r\n"
                             "                   ---> SPECIE NO       HAS BEEN LEFT OUT OF EQUILIBRIUM CALCULATION\r\n"
                             "                   ---> SPECIE HCN      HAS BEEN LEFT OUT OF EQUILIBRIUM CALCULATION\r\n"
                           : "");
  }
}

}  // namespace
}  // namespace vorcalc
