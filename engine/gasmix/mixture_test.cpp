// The gas-mixture package against values worked by hand from the shipped
// species file's coefficients (R = 8.3143 J/(mol K), T_K = T + 273.15):
//   h = sum x_i H_i/R * R / (1000 M),  s = sum x_i (S_i/R - ln(x_i/n_g)) * R / (1000 M),
//   cp = sum x_i cp_i/R * R / (1000 M), v = T_K R / (p 1e5 M) for a gas.
#include "engine/gasmix/mixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/gasmix/gmbrent.h"
#include "engine/gasmix/mixture_test_support.h"
#include "engine/gasmix/mixture_water.h"
#include "engine/gasmix/species.h"
#include "engine/base/counters.h"
#include "engine/base/wsform.h"

namespace vorcalc::mixture_test {
namespace {

constexpr double kRel = 1e-12;

using Matrix = testing::CompositionMatrix;
using GasMixture = testing::ShippedMixtureTest;

const std::vector<SpeciesName> kAir = {"N2", "O2"};
const std::vector<double> kAirX = {0.79, 0.21};

TEST_F(GasMixture, AirFollowsThePolynomialsThroughEveryEntry) {
  // M = 0.79 * 0.0280134 + 0.21 * 0.0319988 = 0.028850334 kg/mol; the
  // entropies from the file's constants, which hold at 1.01325 bar.
  struct Case {
    double T, h, s, cp, v;
  };
  const Case cases[] = {
      {25.0, 2.6628588377852914e-07, 6.884215829502382, 1.0113211858680378, 0.8479945220466557},
      {500.0, 497.624807367917, 7.875889981793283, 1.0996022609825014, 2.198983614691839},
      {1000.0, 1072.6874216731935, 8.447692630219809, 1.1901331504560226, 3.6210773964236114},  // high set
  };
  const Matrix m(kAir, kAirX, 2);
  const double p = 1.01325;
  for (const Case& c : cases) {
    EXPECT_NEAR(GMHPT(p, c.T, kAir, kAirX, 2), c.h, 1e-9 + kRel * std::abs(c.h)) << c.T;
    EXPECT_NEAR(GMSPT(p, c.T, kAir, kAirX, 2), c.s, kRel * c.s) << c.T;
    EXPECT_NEAR(GMCPPT(p, c.T, kAir, kAirX, 2), c.cp, kRel * c.cp) << c.T;
    EXPECT_NEAR(GMVPT(p, c.T, kAir, kAirX, 2), c.v, kRel * c.v) << c.T;
    // The selectors on the pipe's row; a negative pipe reads the same row.
    for (std::int32_t pipe : {2, -2}) {
      EXPECT_EQ(m(kSelectH, p, c.T, pipe), GMHPT(p, c.T, kAir, kAirX, 2));
      EXPECT_EQ(m(kSelectS, p, c.T, pipe), GMSPT(p, c.T, kAir, kAirX, 2));
      EXPECT_EQ(m(kSelectV, p, c.T, pipe), GMVPT(p, c.T, kAir, kAirX, 2));
      EXPECT_EQ(m(kSelectCp, p, c.T, pipe), GMCPPT(p, c.T, kAir, kAirX, 2));
    }
  }
  // At twice the pressure the entropy falls by R ln 2 / (1000 M), the volume halves.
  EXPECT_NEAR(GMSPT(2 * p, 500.0, kAir, kAirX, 2), 7.875889981793283 - 8.3143 * std::log(2.0) / 28.850334, 1e-12);
  EXPECT_NEAR(GMVPT(2 * p, 500.0, kAir, kAirX, 2), 2.198983614691839 / 2, 1e-12);
}

TEST_F(GasMixture, SelectorsOutsideOneToEightGiveZero) {
  const Matrix m(kAir, kAirX, 1);
  for (std::int32_t selector : {0, 9, -1})
    EXPECT_EQ(m(selector, 1.0, 100.0, 1), 0.0);
  EXPECT_EQ(messages(), "");
}

TEST_F(GasMixture, TraceFractionsCountOnlyInTheMolarMass) {
  const double p = 1.0, T = 300.0;
  const double m_air = 0.028850334;
  for (double trace : {1e-11, 1e-10}) {
    const std::vector<SpeciesName> names = {"N2", "O2", "AR"};
    const std::vector<double> x = {0.79, 0.21, trace};
    const double scale = m_air / (m_air + trace * 0.039948);
    EXPECT_NEAR(GMHPT(p, T, names, x, 3), GMHPT(p, T, kAir, kAirX, 2) * scale, 1e-13) << trace;
    // The trace still counts in the gas amount n_g = 1 + trace of the
    // mixing terms: + (0.79 + 0.21) ln(1 + trace).
    EXPECT_NEAR(GMSPT(p, T, names, x, 3),
                (GMSPT(p, T, kAir, kAirX, 2) + std::log1p(trace) * 8.3143 / (1000 * m_air)) * scale, 1e-13)
        << trace;
    EXPECT_NEAR(GMCPPT(p, T, names, x, 3), GMCPPT(p, T, kAir, kAirX, 2) * scale, 1e-13) << trace;
    EXPECT_NEAR(GMVPT(p, T, names, x, 3), GMVPT(p, T, kAir, kAirX, 2) * scale, 1e-13) << trace;
  }
  // Just above the threshold the argon's terms count.
  const std::vector<SpeciesName> names = {"N2", "O2", "AR"};
  const std::vector<double> x = {0.79, 0.21, 1e-4};
  EXPECT_GT(std::abs(GMSPT(p, T, names, x, 3) - GMSPT(p, T, kAir, kAirX, 2) * m_air / (m_air + 1e-4 * 0.039948)),
            1e-6);
}

TEST_F(GasMixture, CondensedSpeciesHaveNoMixingTermAndTheirOwnDensity) {
  const double p = 1.01325, T = 500.0;
  // 0.9 N2 + 0.1 SIO2(S): n_g = 0.9, so the nitrogen's ln(x/n_g) is 0 and
  // the solid adds S/R alone; v = (0.9 T_K R/(p 1e5) + 0.1 M_SiO2 / 2400) / M.
  const std::vector<SpeciesName> solid = {"N2", "SIO2(S)"};
  const std::vector<double> x = {0.9, 0.1};
  EXPECT_NEAR(GMNGAS(p, T, 2, solid, x), 0.9, 1e-15);
  EXPECT_NEAR(GMSPT(p, T, solid, x, 2), 6.648128911616616, kRel * 7);
  EXPECT_NEAR(GMVPT(p, T, solid, x, 2), 1.8289198562369837, kRel * 2);
  // "SIO2" without the suffix is a gas: both mixing terms, volume T_K R/(p 1e5 M).
  const std::vector<SpeciesName> gas = {"N2", "SIO2"};
  EXPECT_NEAR(GMSPT(p, T, gas, x, 2), 7.31063064759198, kRel * 7);
  EXPECT_NEAR(GMVPT(p, T, gas, x, 2), 2.0320440756819274, kRel * 2);

  // "H2O(L)" is a condensed species by its polynomials, not the steam tables.
  const std::vector<SpeciesName> liquid = {"H2O(L)"};
  const std::vector<double> one = {1.0};
  EXPECT_NEAR(GMHPT(p, 25.0, liquid, one, 1), -15865.575257190923, 1e-8);
  EXPECT_NEAR(GMCPPT(p, 25.0, liquid, one, 1), 4.182510412921983, 1e-12);
  EXPECT_FALSE(is_mixture_water("H2O(L)"));
  EXPECT_TRUE(is_condensed("H2O(L)"));
  EXPECT_TRUE(is_mixture_water("H2O     "));

  // Without any gas n_g falls back to 1: carbon alone still has its
  // entropy (no pressure term) and its volume 1 / 2250.
  const std::vector<SpeciesName> carbon = {"C(S)"};
  EXPECT_EQ(GMNGAS(2.0, 300.0, 1, carbon, one), 1.0);
  EXPECT_NEAR(GMSPT(2.0, 300.0, carbon, one, 1), 1.1463152536892547, 1e-13);
  EXPECT_NEAR(GMVPT(2.0, 300.0, carbon, one, 1), 1.0 / 2250.0, 1e-18);
  // A condensed species outside the density table divides by the marker.
  const std::vector<SpeciesName> boron = {"B(S)"};
  EXPECT_NEAR(GMVPT(1.0, 20.0, boron, one, 1), -1.0 / 8888.8, 1e-18);
}

TEST_F(GasMixture, AllZeroCompositionGivesZero) {
  const std::vector<double> zero = {0.0, 0.0};
  const Matrix m(kAir, zero, 1);
  for (std::int32_t selector : {kSelectH, kSelectS, kSelectV, kSelectCp, kSelectDv, kSelectTc})
    EXPECT_EQ(m(selector, 1.0, 300.0, 1), 0.0) << selector;
  // Every target but 0 has no sign change: 0 without a message.
  EXPECT_EQ(m(kSelectTH, 1.0, 100.0, 1), 0.0);
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(messages(), "");
}

TEST_F(GasMixture, InversionsReturnTheTemperature) {
  const Matrix m(kAir, kAirX, 1);
  const double h = m(kSelectH, 1.0, 500.0, 1);
  EXPECT_NEAR(m(kSelectTH, 1.0, h, 1), 500.0, 1e-9);
  const double s = m(kSelectS, 1.0, 500.0, 1);
  EXPECT_NEAR(m(kSelectTS, 1.0, s, 1), 500.0, 1e-9);
  // Targets at a bound come back as that bound; beyond it, 0 silently.
  EXPECT_EQ(m(kSelectTH, 1.0, m(kSelectH, 1.0, -250.0, 1), 1), -250.0);
  EXPECT_EQ(m(kSelectTH, 1.0, m(kSelectH, 1.0, 5000.0, 1), 1), 5000.0);
  EXPECT_EQ(m(kSelectTH, 1.0, m(kSelectH, 1.0, 5000.0, 1) + 1.0, 1), 0.0);
  EXPECT_EQ(m(kSelectTS, 1.0, m(kSelectS, 1.0, -250.0, 1) - 0.1, 1), 0.0);
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(messages(), "");
}

// Searches of one mixture at one pressure share the values at their ends:
// each temperature is still the search over the mixture function itself
// (GMBRENT on GMHPT or GMSPT), to the bit, for two mixtures that differ in
// one fraction and at two pressures. The last mixture asked is asked first
// again after the species table changed, after the water's offsets were
// fixed anew under the other formulation, and under the first formulation
// with those offsets: ends kept from before would be wrong there. Targets
// just beyond and within each end's value tell an end's value from another
// close to it, where the search would only see its sign.
TEST_F(GasMixture, TemperatureSearchesOfOneMixtureShareTheirEnds) {
  const std::vector<SpeciesName> names = {"N2", "O2", "H2O", "CO2"};
  const std::vector<std::vector<double>> rows = {{0.7, 0.12, 0.1, 0.08}, {0.7, 0.12, 0.1, 0.0800001}};
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  struct Case {
    double p;
    std::size_t row;
  };
  const auto check = [&](const char* when, std::initializer_list<Case> cases) {
    SCOPED_TRACE(when);
    for (const Case& c : cases) {
      const std::vector<double>& x = rows[c.row];
      const Matrix m(names, x, 1);
      for (const auto& [selector, f] : {std::pair<std::int32_t, MixtureFunction>{kSelectTH, GMHPT},
                                        std::pair<std::int32_t, MixtureFunction>{kSelectTS, GMSPT}}) {
        std::vector<double> targets;
        for (const double T : {-100.0, 80.0, 450.0, 1200.0, 3000.0}) targets.push_back(f(c.p, T, names, x, 4));
        for (const double T : {kGasLowestTemperature, kGasHighestTemperature}) {
          const double end = f(c.p, T, names, x, 4), apart = 1e-9 * std::abs(end) + 1e-9;
          targets.insert(targets.end(), {end - apart, end, end + apart});
        }
        for (const double target : targets) {
          double a = kGasLowestTemperature, b = kGasHighestTemperature;
          EXPECT_EQ(bits(m(selector, c.p, target, 1)), bits(GMBRENT(f, c.p, target, a, b, 1e-10, names, x, 4)))
              << c.p << " bar, row " << c.row << ", selector " << selector << ", target " << target;
        }
      }
    }
  };
  SETF67();
  reset_water_offsets();
  check("first", {{1.01325, 0}, {15.0, 0}, {1.01325, 1}, {15.0, 1}, {1.01325, 0}});
  const auto co2 = static_cast<std::size_t>(species_position("CO2") - 1);
  for (const int range : {kRangeLow, kRangeHigh}) {
    GASDATA.COEF[co2][5][range] += 1.0;
    GASDATA.COEF[co2][6][range] += 1.0;
  }
  GASDATA.changed();
  check("the species table changed", {{1.01325, 0}});
  SETF97();
  reset_water_offsets();
  check("the offsets fixed under IAPWS-IF97", {{1.01325, 0}});
  SETF67();
  check("IFC-67 again with those offsets", {{1.01325, 0}});
  EXPECT_EQ(NWRNS(), 0);
}

// The formation energies take a pure species' three properties from one
// look-up: the very values of the three calls, under either formulation,
// for water on both sides of its saturation and of 800 degrees Celsius, a
// condensed species and a name the database lacks.
TEST_F(GasMixture, PurePropertiesAreTheThreeCallsValues) {
  for (void (*formulation)() : {SETF97, SETF67}) {
    formulation();
    reset_water_offsets();
    for (const char* name : {"N2", "H2O", "H2O(L)", "C(S)", "XX"}) {
      const std::vector<SpeciesName> one = {SpeciesName(name)};
      const std::vector<double> pure = {1.0};
      for (const double T : {25.0, 150.0, 1200.0}) {
        const PureProperties got = pure_properties(1.5, T, one[0]);
        EXPECT_EQ(got.h, GMHPT(1.5, T, one, pure, 1)) << name << ' ' << T;
        EXPECT_EQ(got.cp, GMCPPT(1.5, T, one, pure, 1)) << name << ' ' << T;
        EXPECT_EQ(got.s, GMSPT(1.5, T, one, pure, 1)) << name << ' ' << T;
        EXPECT_EQ(got.molar_mass, SPMM(name)) << name;
      }
    }
  }
}

// A step at 0 degrees Celsius: with no tolerance the interval halves
// towards 0 far beyond 100 steps.
double step(double, double T, std::span<const SpeciesName>, std::span<const double>, std::int32_t) {
  return T < 0.0 ? -1.0 : 1.0;
}
double linear(double, double T, std::span<const SpeciesName>, std::span<const double>, std::int32_t) {
  return 2.0 * T;
}

TEST_F(GasMixture, BrentWarnsAtItsIterationLimitAndLeavesTheBounds) {
  double a = -250.0, b = 5000.0;
  EXPECT_EQ(GMBRENT(step, 1.0, 0.0, a, b, 0.0, kAir, kAirX, 2), 0.0);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(messages(),
            "\r\n"
            " 5.02 Warning ---> Brent's method used in GasMix calculations\r\n"
            "                   has reached maximum number of iterations.\r\n"
            "\r\n");
  // The bounds were narrowed around the step.
  EXPECT_LT(std::abs(a), 1e-6);
  EXPECT_LT(std::abs(b), 1e-6);

  a = -250.0, b = 5000.0;
  EXPECT_NEAR(GMBRENT(linear, 1.0, 300.0, a, b, 1e-10, kAir, kAirX, 2), 150.0, 1e-10);
  EXPECT_EQ(NWRNS(), 1);
}

// The range rule at the switch, on a species whose heat capacity is 3.5 R
// up to 1000 K and 4.5 R above.
class RangeSwitch : public testing::SpeciesFileTest {};

TEST_F(RangeSwitch, TheLowSetHoldsAtOneThousandKelvinExactly) {
  connect_species({testing::constant_cp("A", 4.5, 3.5)});
  GASRD();
  const std::vector<SpeciesName> names = {"A"};
  const std::vector<double> one = {1.0};
  const double T = 1000.0 - 273.15;  // T + 273.15 == 1000 exactly
  ASSERT_EQ(T + 273.15, 1000.0);
  const double per_r = 8.3143 / (1000.0 * 0.0280134);
  EXPECT_NEAR(GMCPPT(1.0, T, names, one, 1), 3.5 * per_r, 1e-13);
  EXPECT_NEAR(GMCPPT(1.0, std::nextafter(T, 2000.0), names, one, 1), 4.5 * per_r, 1e-13);
  EXPECT_NEAR(GMHPT(1.0, T, names, one, 1), 3500.0 * per_r, 1e-10);
}

}  // namespace
}  // namespace vorcalc::mixture_test
