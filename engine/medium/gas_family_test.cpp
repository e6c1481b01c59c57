// The gas-mixture rows of the member routines: which member asks GASPRP for
// what, on air in pipe 2 of a composition matrix with NLIN = 2.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/gasmix/mixture.h"
#include "engine/gasmix/mixture_water.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/species_test_support.h"
#include "engine/medium/families.h"
#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"

namespace vorcalc::gas_family_test {
namespace {

// N2 and O2 as the shipped species file holds them.
testing::SpeciesLines nitrogen() {
  // Only the name and the two coefficient sets are set; every other field keeps the SpeciesLines
  // default.
  testing::SpeciesLines s;
  s.name = "N2";
  s.high = {2.95257626E+00, 1.39690057E-03, -4.92631691E-07, 7.86010367E-11, -4.60755321E-15, -9.23948645E+02,
            5.87189252E+00};
  s.low = {3.53100528E+00, -1.23660987E-04, -5.02999437E-07, 2.43530612E-09, -1.40881235E-12, -1.04697628E+03,
           2.96747468E+00};
  return s;
}
testing::SpeciesLines oxygen() {
  testing::SpeciesLines s;
  s.name = "O2";
  // Unlike nitrogen, oxygen sets its slots, molar mass and transport parameters explicitly.
  s.slots = "O  2 0  0 0  0 0  0 ";
  s.molar_mass = 0.0319988;
  s.high = {3.66096083E+00, 6.56365523E-04, -1.41149485E-07, 2.05797658E-11, -1.29913248E-15, -1.21597725E+03,
            3.41536184E+00};
  s.low = {3.78245636E+00, -2.99673415E-03, 9.84730200E-06, -9.68129508E-09, 3.24372836E-12, -1.06394356E+03,
           3.65767573E+00};
  s.sigma = 3.467;
  s.epsilon = 106.7;
  return s;
}

constexpr std::int32_t kNlin = 2;
// Rows per species column: NLIN + 7 = 9, so frc_ holds 18 entries and pipe p of species k sits at
// index (k - 1) * 9 + p - 1.
constexpr std::size_t kRows = kNlin + 7;

class GasFamily : public testing::SpeciesFileTest {
 protected:
  void SetUp() override {
    SpeciesFileTest::SetUp();
    connect_species({nitrogen(), oxygen()});
    GASRD();
    reset_water_offsets();
    // Every pipe but 2 gets 0.5 of each species, so a lookup on the wrong pipe changes the result.
    frc_.fill(0.5);
    frc_[1] = 0.79;          // N2 in pipe 2
    // Index kRows + 1 = 10 is pipe 2 in the second (O2) column.
    frc_[kRows + 1] = 0.21;  // O2 in pipe 2
    mm_.fill(0.0);
    // Only pipe 2 is given a molar mass; the others stay 0.
    mm_[1] = 0.028850334;
  }

  double gasprp(std::int32_t selector, double x1, double x2) const {
    // Always pipe 2, positive, with MAXCOM 2; the expected values come from here.
    return GASPRP(selector, x1, x2, 2, names_, frc_, mm_, index_, 2, kNlin);
  }
  // No heating values: the gas entry never passes them on.
  Composition composition() const { return {names_, frc_, mm_, index_, 2, kNlin, {}}; }

  std::array<SpeciesName, 2> names_ = {SpeciesName("N2"), SpeciesName("O2")};
  std::array<double, 2 * kRows> frc_{};
  std::array<double, kRows> mm_{};
  std::array<std::int32_t, 2> index_ = {1, 2};
};

using Member3 = double (*)(const double&, const double&, const double&, const double&, std::int32_t&,
                           const Composition&);

// Every member in one form (the read-only ones take their pipe as a copy).
template <auto F>
double member(const double& a, const double& b, const double& w, const double& m, std::int32_t& i,
              const Composition& k) {
  // Lets every member, whatever its pipe parameter, fit the one pointer type Member3.
  return F(a, b, w, m, i, k);
}

TEST_F(GasFamily, MembersAskThePackageAsTheirRowsSay) {
  const double p = 1.01325, T = 500.0;
  const double h = gasprp(kSelectH, p, T);
  const double s = gasprp(kSelectS, p, T);
  // Pins the package itself, so the member comparisons below do not rest on a wrong GASPRP.
  EXPECT_NEAR(h, 497.624807367917, 1e-9);  // worked by hand from the polynomials
  const Composition c = composition();
  struct Case {
    const char* name;
    Member3 call;
    double v1, v2, expected;
  };
  const Case cases[] = {
      {"HPTMED", member<HPTMED>, p, T, h},
      {"SPTMED", member<SPTMED>, p, T, s},
      {"TPHMED", member<TPHMED>, p, h, gasprp(kSelectTH, p, h)},
      {"SPHMED", member<SPHMED>, p, h, gasprp(kSelectS, p, gasprp(kSelectTH, p, h))},
      {"VPHMED", member<VPHMED>, p, h, gasprp(kSelectV, p, gasprp(kSelectTH, p, h))},
      {"HPSMED", member<HPSMED>, p, s, gasprp(kSelectH, p, gasprp(kSelectTS, p, s))},
      {"VPTMED", member<VPTMED>, p, T, gasprp(kSelectV, p, T)},
      {"CPPTMED", member<CPPTMED>, p, T, gasprp(kSelectCp, p, T)},
      {"DVPTMED", member<DVPTMED>, p, T, gasprp(kSelectDv, p, T)},
      {"TCPTMED", member<TCPTMED>, p, T, gasprp(kSelectTc, p, T) / 1000.0},
  };
  for (const Case& k : cases) {
    // The gas entry passes IPIPE as received and never writes it, so both signs must give the same
    // value and leave the variable unchanged.
    for (std::int32_t pipe : {2, -2}) {
      std::int32_t ipipe = pipe;
      // W is 0 and the code exactly 1, so CP, DV and TC are served; TC must equal the package's
      // value divided by 1000.
      EXPECT_EQ(k.call(k.v1, k.v2, 0.0, 1.0, ipipe, c), k.expected) << k.name << " " << pipe;
      EXPECT_EQ(ipipe, pipe) << k.name;
    }
  }
  std::int32_t ipipe = 2;
  EXPECT_NEAR(TPHMED(p, h, 0.0, 1.0, ipipe, c), T, 1e-9);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(messages(), "");
}

TEST_F(GasFamily, HeatCapacityAndTransportOnlyForCodeOne) {
  const Composition c = composition();
  const std::int32_t ipipe = 2;
  // None of these codes is exactly 1, so each of the three members reports once and the count per
  // code is 3.
  for (double code : {0.0, 1.5, 3.0}) {
    RSTCNT();
    EXPECT_EQ(CPPTMED(1.0, 100.0, 0.0, code, ipipe, c), kNotGiven) << code;
    EXPECT_EQ(DVPTMED(1.0, 100.0, 0.0, code, ipipe, c), kNotGiven) << code;
    EXPECT_EQ(TCPTMED(1.0, 100.0, 0.0, code, ipipe, c), kNotGiven) << code;
    EXPECT_EQ(NERRS(), 3);
    // Enthalpy and volume serve every gas code.
    EXPECT_EQ(VPTMED(1.0, 100.0, 0.0, code, ipipe, c), gasprp(kSelectV, 1.0, 100.0)) << code;
  }
  EXPECT_NE(messages().find(" 4.75 ERROR ---> MEDIUM IN PIPE NUMBER   2 CONTAINING"), std::string::npos);
}

TEST_F(GasFamily, TemperatureOfAPipeWithoutMolarMassIsZero) {
  // temperature() looks up PIPMM[|IPIPE| - 1], here index 1 for pipe -2; at or below 1e-6 it
  // returns 0 without any message or error.
  mm_[1] = 0.0;
  std::int32_t ipipe = -2;
  EXPECT_EQ(TPHMED(1.0, 400.0, 0.0, 1.0, ipipe, composition()), 0.0);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(messages(), "");
  // h(p, s) and the others do not look at the molar mass.
  EXPECT_EQ(SPHMED(1.0, 400.0, 0.0, 1.0, ipipe, composition()),
            gasprp(kSelectS, 1.0, gasprp(kSelectTH, 1.0, 400.0)));
}

TEST_F(GasFamily, MembersWithoutACompositionAndTheFuelsEnthalpyFromEntropy) {
  const std::int32_t ipipe = 2;
  // Members without the composition group get kNotGiven and one counted error each under a gas
  // code.
  EXPECT_EQ(HPXMED(1.0, 0.5, 0.0, 1.0, ipipe), kNotGiven);
  EXPECT_EQ(PTXMED(100.0, 0.5, 0.0, 1.0, ipipe), kNotGiven);
  EXPECT_EQ(NERRS(), 2);
  // The fuel entry hands h(p, s) to this entry with code 2.
  RSTCNT();
  const Composition c = composition();
  const double p = 2.0, s = gasprp(kSelectS, 2.0, 300.0), W = 0.0, code = 2.0;
  std::int32_t pipe = 2;
  // Built directly with code 2, as the fuel entry forwards it; the gas entry's HPS row never
  // checks the code.
  const Request r{Member::HPS, p, s, W, code, pipe, &c};
  EXPECT_EQ(gas_mixture_property(r), gasprp(kSelectH, p, gasprp(kSelectTS, p, s)));
  EXPECT_EQ(NERRS(), 0);
}

}  // namespace
}  // namespace vorcalc::gas_family_test
