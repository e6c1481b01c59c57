/*
 * Checks the fuel rows of the member routines (code 2) against direct calls of the fuel package.
 * The fixture writes a three-species file, loads it and builds a composition in which only pipe 7
 * holds the fuel. The property members must return exactly what FUELPR or FUELV gives. The heat
 * capacity, transport and quality members must each report message 4.75 once, and h(p, s) must
 * match the gas-mixture result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/gasmix/fuel.h"
#include "engine/gasmix/fuel_test_support.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/species_test_support.h"
#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

using testing::constant_cp;

constexpr double kFuel = 2.0;
constexpr std::int32_t kNlin = 8;
constexpr std::int32_t kPipe = 7;

// A dry fuel of three species with constant heat capacities in row 7; the
// other rows hold a different mixture.
class FuelFamily : public testing::FuelTest {
 protected:
  std::vector<SpeciesName> names{"C(S)", "O2", "N2"};
  std::vector<std::int32_t> positions;
  std::vector<double> matrix;
  // Sized kNlin + 7 = 15 to match one species column of the matrix; MIXMM fills only pipes 1 to
  // kNlin.
  std::vector<double> molar_masses = std::vector<double>(kNlin + 7, 0.0);
  std::vector<double> heating_values = std::vector<double>(kNlin, 20000.0);
  Composition comp;

  void SetUp() override {
    FuelTest::SetUp();
    std::ofstream(dir / "species", std::ios::binary)
        << " 3\n"
        << constant_cp("C(S)", 2.5, 1.0).text() << constant_cp("O2", 4.2, 3.6).text()
        << constant_cp("N2", 4.0, 3.5).text();
    load_species(dir / "species");
    for (const SpeciesName& n : names) positions.push_back(species_position(n.view()));
    const double fuel[] = {0.7, 0.2, 0.1};
    for (std::size_t i = 0; i < names.size(); ++i)
      for (std::int32_t row = 1; row <= kNlin + 7; ++row) matrix.push_back(row == kPipe ? fuel[i] : 0.3);
    for (std::int32_t pipe = 1; pipe <= kNlin; ++pipe) MIXMM(pipe, matrix, positions, kNlin, 3, molar_masses);
    comp = {names, matrix, molar_masses, positions, 3, kNlin, heating_values};
  }
  double package(std::int32_t selector, double p, double y) const {
    return FUELPR(selector, p, y, kPipe, names, matrix, molar_masses, positions, 3, kNlin, heating_values);
  }
  double volume() const { return FUELV(0.0, 0.0, kPipe, names, matrix, molar_masses, positions, 3, kNlin); }
};

TEST_F(FuelFamily, MembersCallTheFuelPackage) {
  struct Case {
    const char* member;
    std::function<double(std::int32_t&)> call;
    double expected;
    std::int32_t ipipe_after;  // the caller's variable
  };
  // The cases pair selector 1 with HPT, 2 with SPT and 3 with TPH, so `h` is the enthalpy the
  // h-given cases start from.
  const double h = package(1, 4.0, 350.0);
  const Case cases[] = {
      {"HPTMED", [&](std::int32_t& i) { return HPTMED(4.0, 350.0, 0.0, kFuel, i, comp); }, h, kPipe},
      {"SPTMED", [&](std::int32_t& i) { return SPTMED(4.0, 350.0, 0.0, kFuel, i, comp); }, package(2, 4.0, 350.0),
       kPipe},
      {"TPHMED", [&](std::int32_t& i) { return TPHMED(4.0, h, 0.0, kFuel, i, comp); }, package(3, 4.0, h), kPipe},
      {"SPHMED", [&](std::int32_t& i) { return SPHMED(4.0, h, 0.0, kFuel, i, comp); },
       package(2, 4.0, package(3, 4.0, h)), kPipe},
      {"VPTMED", [&](std::int32_t& i) { return VPTMED(4.0, 350.0, 0.0, kFuel, i, comp); }, volume(), -kPipe},
      {"VPHMED", [&](std::int32_t& i) { return VPHMED(4.0, h, 0.0, kFuel, i, comp); }, volume(), -kPipe},
  };
  // The round trip from h back to 350 K shows that the TPH and SPH cases run on a real state.
  EXPECT_NEAR(package(3, 4.0, h), 350.0, 0.01);
  for (const Case& c : cases) {
    // Each case starts with the pipe negative: the FUELPR branch writes |IPIPE| = 7 back, while
    // the volume branch passes a positive copy and leaves -7.
    std::int32_t ipipe = -kPipe;
    // Exact equality holds because the member must call the package with the same arguments; SPH
    // chains T from h, then s at that T.
    EXPECT_EQ(c.call(ipipe), c.expected) << c.member;
    EXPECT_EQ(ipipe, c.ipipe_after) << c.member;
  }
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(messages(), "");
}

TEST_F(FuelFamily, HeatCapacityAndTransportAreNotServed) {
  struct Case {
    const char* member;
    std::function<double()> call;
  };
  // A positive pipe, so the message names pipe 7.
  const std::int32_t ipipe = kPipe;
  const Case cases[] = {
      {"CPPTMED", [&] { return CPPTMED(4.0, 350.0, 0.0, kFuel, ipipe, comp); }},
      {"DVPTMED", [&] { return DVPTMED(4.0, 350.0, 0.0, kFuel, ipipe, comp); }},
      {"TCPTMED", [&] { return TCPTMED(4.0, 350.0, 0.0, kFuel, ipipe, comp); }},
      {"HPXMED", [&] { return HPXMED(4.0, 0.5, 0.0, kFuel, ipipe); }},
  };
  for (const Case& c : cases) {
    // Resets the counter so each case must add exactly one error.
    RSTCNT();
    EXPECT_EQ(c.call(), kNotGiven) << c.member;
    EXPECT_EQ(NERRS(), 1) << c.member;
  }
  // Finds the padded, CRLF-terminated line for the CPPT request, with pipe 7 and the fuel's name.
  EXPECT_NE(messages().find(" 4.75 ERROR ---> MEDIUM IN PIPE NUMBER   7 CONTAINING FUEL    . CP-VALUE   \r\n"),
            std::string::npos)
      << messages();
}

TEST_F(FuelFamily, EnthalpyFromEntropyAsForGasMixtures) {
  const std::int32_t ipipe = -kPipe;
  // The fuel entry forwards HPS to the gas entry, whose h(p, s) does not look at the code, so
  // codes 2 and 1 agree exactly.
  EXPECT_EQ(HPSMED(4.0, 7.0, 0.0, kFuel, ipipe, comp), HPSMED(4.0, 7.0, 0.0, 1.0, ipipe, comp));
  EXPECT_EQ(NERRS(), 0);
}

}  // namespace
}  // namespace vorcalc
