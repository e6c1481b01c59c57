// Transport properties against values worked by hand from the shipped
// species file: N2 (M 0.0280134, sigma 3.798, eps/k 71.4), O2 (0.0319988,
// 3.467, 106.7); Neufeld's Omega and eta = 8.44012e-5 sqrt(M T) / (sigma^2 Omega).
#include "engine/gasmix/transport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/gasmix/mixture.h"
#include "engine/gasmix/mixture_test_support.h"
#include "engine/gasmix/species.h"

namespace vorcalc {
namespace {

constexpr double kT300 = 300.0 - 273.15;

using Transport = testing::ShippedMixtureTest;

TEST_F(Transport, NitrogenViscosityMatchesThePublishedValue) {
  const double eta = SPVISC(kT300, "N2");
  EXPECT_NEAR(eta, 1.769467925686463e-05, 1e-18);
  EXPECT_NEAR(eta, 17.9e-6, 0.03 * 17.9e-6);  // measured, 300 K
  EXPECT_EQ(SPVISC(kT300, "SIO2(S)"), 0.0);    // no transport data
  EXPECT_EQ(SPVISC(kT300, "XYZ"), 0.0);
}

TEST_F(Transport, AirByWilkesRule) {
  // phi_ij = (1 + sqrt(v_i/v_j) (M ratio)^(1/4))^2 / sqrt(8 (1 + M_i/M_j)),
  // viscosity with M_j/M_i, conductivity with M_i/M_j; lambda_i =
  // eta_i / M_i (1000 cp_i M_i + 10.392875), cp from the polynomials.
  const std::vector<SpeciesName> air = {"N2", "O2"};
  const std::vector<double> x = {0.79, 0.21};
  EXPECT_NEAR(GMVISC(kT300, air, x, 2), 1.8297538536954154e-05, 1e-18);
  EXPECT_NEAR(GMTCON(1.0, kT300, air, x, 2), 0.02509210029006816, 1e-15);
  // A fraction of 5e-7 is left out here.
  const std::vector<SpeciesName> three = {"N2", "O2", "AR"};
  const std::vector<double> trace = {0.79, 0.21, 5e-7};
  EXPECT_EQ(GMVISC(kT300, three, trace, 3), GMVISC(kT300, air, x, 2));
  EXPECT_EQ(GMTCON(1.0, kT300, three, trace, 3), GMTCON(1.0, kT300, air, x, 2));
}

TEST_F(Transport, SingleSpeciesAndSpeciesWithoutData) {
  const std::vector<double> one = {1.0};
  struct Case {
    const char* name;
    double T;
  };
  for (const Case& c : {Case{"N2", kT300}, Case{"CO2", 500.0}, Case{"H2O", 300.0}, Case{"H2", 25.0}}) {
    const std::vector<SpeciesName> names = {SpeciesName(c.name)};
    const double eta = SPVISC(c.T, c.name);
    EXPECT_EQ(GMVISC(c.T, names, one, 1), eta) << c.name;
    const double M = SPMM(c.name);
    const double cp = GMCPPT(2.0, c.T, names, one, 1);
    EXPECT_NEAR(GMTCON(2.0, c.T, names, one, 1), eta * (1000 * cp + 10.392875 / M), 1e-12) << c.name;
  }
  // Silica has no data: it adds nothing, and nitrogen's own factor is 1.
  const std::vector<SpeciesName> dusty = {"N2", "SIO2(S)"};
  const std::vector<double> half = {0.5, 0.5};
  EXPECT_NEAR(GMVISC(kT300, dusty, half, 2), SPVISC(kT300, "N2"), 1e-20);
  const std::vector<SpeciesName> silica = {"SIO2(S)"};
  EXPECT_EQ(GMVISC(kT300, silica, one, 1), 0.0);
  EXPECT_EQ(GMTCON(1.0, kT300, silica, one, 1), 0.0);
}

TEST_F(Transport, ViscosityIgnoresThePressure) {
  const std::vector<SpeciesName> names = {"N2", "O2"};
  const std::vector<double> x = {0.79, 0.21};
  const testing::CompositionMatrix m(names, x, 1);
  const double at1 = m(kSelectDv, 1.0, kT300, 1);
  EXPECT_EQ(at1, GMVISC(kT300, names, x, 2));
  EXPECT_EQ(m(kSelectDv, 50.0, kT300, -1), at1);
  EXPECT_EQ(m(kSelectTc, 3.0, kT300, 1), GMTCON(3.0, kT300, names, x, 2));
}

// Two species alike in mass and viscosity mix to the same viscosity.
class TwinSpecies : public testing::SpeciesFileTest {};

TEST_F(TwinSpecies, EqualSpeciesMixToTheirOwnViscosity) {
  connect_species({testing::constant_cp("A", 3.5, 3.5), testing::constant_cp("B", 3.5, 3.5)});
  GASRD();
  const std::vector<SpeciesName> names = {"A", "B"};
  const std::vector<double> x = {0.5, 0.5};
  const double eta = SPVISC(100.0, "A");
  ASSERT_GT(eta, 0.0);
  EXPECT_NEAR(GMVISC(100.0, names, x, 2), eta, 1e-20);
  const std::vector<double> one = {1.0};
  EXPECT_NEAR(GMTCON(1.0, 100.0, names, x, 2), GMTCON(1.0, 100.0, std::vector<SpeciesName>{"A"}, one, 1), 1e-16);
}

}  // namespace
}  // namespace vorcalc
