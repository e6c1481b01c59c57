#include "engine/gasmix/formation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/gasmix/mixture_test_support.h"
#include "engine/gasmix/species.h"

namespace vorcalc {
namespace {

using Formula = std::array<double, kMaxElements * kMaxElements>;
using References = std::array<SpeciesName, kMaxElements>;

std::vector<double> formula_row(const Formula& f, std::size_t j, std::int32_t m) {
  std::vector<double> row;
  for (std::size_t e = 0; e < static_cast<std::size_t>(m); ++e) row.push_back(f[e * kMaxElements + j]);
  return row;
}

class SpeciesFunctions : public testing::ShippedMixtureTest {};

// The shipped file lists carbon first, then oxygen, then hydrogen; carbon's
// reference is its first species of carbon alone, the solid.
TEST_F(SpeciesFunctions, ElementUseOfMethaneAndWater) {
  const std::array<SpeciesName, 2> names = {"CH4", "H2O"};
  Formula formula{};
  References references{};
  std::int32_t m = 0;
  ELMUSE(names, formula, references, 2, m);
  ASSERT_EQ(m, 3);
  EXPECT_EQ(references[0].str(), "C(S)    ");
  EXPECT_EQ(references[1].str(), "O2      ");
  EXPECT_EQ(references[2].str(), "H2      ");
  EXPECT_EQ(formula_row(formula, 0, m), (std::vector<double>{1, 0, 2}));
  EXPECT_EQ(formula_row(formula, 1, m), (std::vector<double>{0, 0.5, 1}));
}

// Published Gibbs energies of formation at 25 degrees Celsius and the
// reference pressure (kJ/mol), reached by the polynomials within their
// accuracy; the references themselves give exactly 0 at any state, solid
// sulphur only the pressure term its reference entropy carries.
TEST_F(SpeciesFunctions, GibbsEnergiesOfFormation) {
  const std::array<SpeciesName, 4> names = {"H2O", "CO2", "CO", "CH4"};
  const double published[] = {-228.582, -394.389, -137.163, -50.768};
  std::array<double, 4> g{};
  SPCGIB(1.01325, 25.0, 4, names, g);
  for (std::size_t j = 0; j < names.size(); ++j) EXPECT_NEAR(g[j] / 1000.0, published[j], 0.3) << names[j].str();

  struct Case {
    double p, T;
  };
  const Case cases[] = {{1.01325, 25.0}, {0.5, 726.85}, {30.0, 726.86}, {1.0, 1200.0}};
  const std::array<SpeciesName, 3> references = {"H2", "O2", "S(S)"};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "p=" << c.p << " T=" << c.T);
    std::array<double, 3> gibbs{};
    SPCGIB(c.p, c.T, 3, references, gibbs);
    EXPECT_EQ(gibbs[0], 0.0);
    EXPECT_EQ(gibbs[1], 0.0);
    const double TK = c.T + 273.15;
    EXPECT_NEAR(gibbs[2], -kGasConstant * TK * std::log(c.p / 1.01325), 1e-9 * TK);
  }
}

// SPCPRP gives the same Gibbs energies with H, cp and S of the polynomials;
// from the gas-mixture package the species other than water agree with
// them, the entropy of a gas carrying the pressure term; the Gibbs energies
// of carbon species differ by the pressure term of the carbon reference.
TEST_F(SpeciesFunctions, PropertiesFromPolynomialsAndPackage) {
  const std::array<SpeciesName, 4> names = {"CO", "CO2", "C(S)", "CH4"};
  const double p = 3.0, T = 626.85;
  std::array<double, 4> gibbs{}, g{}, h{}, cp{}, s{}, gp{}, hp{}, cpp{}, sp{};
  SPCGIB(p, T, 4, names, gibbs);
  SPCPRP(T, p, names, 4, g, h, cp, s);
  SPCPRG(T, p, names, 4, gp, hp, cpp, sp);
  const double TK = T + 273.15;
  for (std::size_t j = 0; j < names.size(); ++j) {
    SCOPED_TRACE(names[j].str());
    EXPECT_EQ(g[j], gibbs[j]);
    const Coefficients a = species_coefficients(species_position(names[j].view()), TK);
    EXPECT_DOUBLE_EQ(h[j], kGasConstant * h_over_r(a, TK));
    EXPECT_DOUBLE_EQ(cp[j], kGasConstant * cp_over_r(a, TK));
    const double pressure_term = j == 2 ? 0.0 : kGasConstant * std::log(p / 1.01325);
    EXPECT_DOUBLE_EQ(s[j], kGasConstant * s_over_r(a, TK) - pressure_term);
    EXPECT_NEAR(hp[j], h[j], 1e-9 * std::fabs(h[j]));
    EXPECT_NEAR(cpp[j], cp[j], 1e-9 * cp[j]);
    EXPECT_NEAR(sp[j], s[j], 1e-9 * std::fabs(s[j]));
    // Solid carbon, the reference of carbon, has no pressure term in the
    // package but has it from the polynomials.
    EXPECT_NEAR(gp[j] - g[j], kGasConstant * TK * std::log(p / 1.01325), 1e-6 * std::fabs(g[j]));
  }
}

// Dimensionless potentials: a condensed species has its Gibbs term whatever
// its amount; a gas adds ln n - ln(gas total).
TEST_F(SpeciesFunctions, Potentials) {
  const std::array<SpeciesName, 2> names = {"CO2", "C(S)"};
  const double TK = 1000.0, p = 2.0;
  const std::array<double, 2> ln_n = {std::log(0.3), std::log(5.0)};
  std::array<double, 2> mu{}, h{}, c{}, s{}, g{}, gf{}, H{}, cp{}, S{};
  SPCPOT(TK, names, 2, ln_n, 0.6, p, mu, h, c, s, g);
  SPCPRG(TK - 273.15, p, names, 2, gf, H, cp, S);
  for (std::size_t j = 0; j < 2; ++j) {
    EXPECT_DOUBLE_EQ(h[j], H[j] / (kGasConstant * TK));
    EXPECT_DOUBLE_EQ(c[j], cp[j] / kGasConstant);
    EXPECT_DOUBLE_EQ(s[j], S[j] / kGasConstant);
    EXPECT_EQ(g[j], h[j] - s[j]);
  }
  EXPECT_EQ(mu[0], g[0] + std::log(0.3) - std::log(0.6));
  EXPECT_EQ(mu[1], g[1]);
  EXPECT_EQ(NWRNS(), 0);
  // A gas total not above 0: every gas takes the logarithm of its size and
  // warns, as the guarded logarithm does for each argument not above 0.
  const std::array<SpeciesName, 3> three = {"CO2", "CO", "C(S)"};
  const std::array<double, 3> ln3 = {std::log(0.3), std::log(0.2), std::log(5.0)}, g3 = {1.0, 2.0, 3.0};
  std::array<double, 3> mu3{};
  species_potentials(three, 3, ln3, -0.6, g3, mu3);
  EXPECT_EQ(mu3[0], 1.0 + std::log(0.3) - std::log(0.6));
  EXPECT_EQ(mu3[1], 2.0 + std::log(0.2) - std::log(0.6));
  EXPECT_EQ(mu3[2], 3.0);
  EXPECT_EQ(NWRNS(), 2);
}

// An element without a species of its own keeps the caller's reference
// name and enters the formula matrix by its plain atom count.
class ElementUseTest : public testing::SpeciesFileTest {};

TEST_F(ElementUseTest, ElementWithoutReference) {
  auto species = [](std::string name, std::string slots) {
    testing::SpeciesLines s;
    s.name = std::move(name);
    s.slots = std::move(slots);
    return s;
  };
  connect_species({species("CH4", "C  1 H  4 0  0 0  0 "), species("H2", "H  2 0  0 0  0 0  0 "),
                   species("NH3", "N  1 H  3 0  0 0  0 ")});
  const std::array<SpeciesName, 2> names = {"NH3", "CH4"};
  Formula formula{};
  References references;
  references.fill(SpeciesName("KEEP"));
  std::int32_t m = 0;
  ELMUSE(names, formula, references, 2, m);
  ASSERT_EQ(m, 3);
  EXPECT_EQ(references[0].str(), "KEEP    ");  // C
  EXPECT_EQ(references[1].str(), "H2      ");
  EXPECT_EQ(references[2].str(), "KEEP    ");  // N
  EXPECT_EQ(formula_row(formula, 0, m), (std::vector<double>{0, 1.5, 1}));
  EXPECT_EQ(formula_row(formula, 1, m), (std::vector<double>{1, 2, 0}));
}

}  // namespace
}  // namespace vorcalc
