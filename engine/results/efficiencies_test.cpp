#include "engine/results/efficiencies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/marker.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::efficiencies_test {
namespace {

using Efficiencies = testing_support::SolverFiles;

std::string expected(const char* name) {
  std::ifstream in(std::filesystem::path(RESULTS_TESTDATA_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A boiler, a turbine without a generator, a motor-driven pump and a heat
// output fed by pipe 1 (10 kg/s at 400 kJ/kg, reference 104.9 kJ/kg), and
// a consumer of 300 kW.
struct Plant {
  static constexpr std::int32_t napp = 4, nlin = 1;
  std::vector<std::int32_t> apnum = {1, 2, 3, 4}, codes = {10, 30, 80, 104};
  std::string names = "BOILER      TURBINE     PUMP        HEAT OUTPUT ";
  std::vector<double> apdat = std::vector<double>(napp * 50, kNotGiven);
  std::vector<double> e = {-100000, 40000, -500, 0}, ax = std::vector<double>(2 * napp, 0.0);
  std::vector<std::int32_t> pipcon = {3, 4, 1, 1}, apsid1 = std::vector<std::int32_t>(2 * napp, 0),
                            pipnum = {1};
  std::vector<double> m = {10}, h = {300, 400, 0}, lhv = {0}, h0 = {104.9, 104.9};

  Plant() {
    apdat[0 + 9 * napp] = 0.9;    // ETHAB
    apdat[1 + 7 * napp] = 0.98;   // ETHAM
    apdat[2 + 15 * napp] = 0.9;   // ETHATT
  }
  EfficiencyData data() const {
    EfficiencyData d;
    d.NAPP = napp, d.NLIN = nlin;
    d.APNUM = apnum, d.APTYPE = codes, d.PIPCON = pipcon, d.APSID1 = apsid1, d.PIPNUM = pipnum;
    d.APNAMS = names, d.APDAT = apdat, d.e = e, d.AX = ax, d.PIPMFL = m, d.PIPH = h, d.PIPLHV = lhv, d.H0 = h0;
    return d;
  }
};

TEST_F(Efficiencies, NarrowTableOfASmallPlant) {
  data_set(" &AUXPOW NAME='FANS', POWER=300.0 &END\n");
  const Plant plant;
  EFFTAB(plant.data());
  EXPECT_EQ(listing(), expected("efficiencies_narrow.txt"));
}

TEST_F(Efficiencies, NothingToList) {
  data_set("");
  Plant plant;
  plant.codes = {20, 90, 90, 90};
  plant.e = {10, 0, 0, 0};  // a reheater that releases heat absorbs nothing
  EFFTAB(plant.data());
  const std::string text = listing();
  const std::string end = "|\r\n\r\n\r\n                           === NO DATA AVAILABLE ===\r\n";
  ASSERT_GT(text.size(), end.size());
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST_F(Efficiencies, WideLayoutWithoutExergyInputShowsDashes) {
  data_set("");
  Plant plant;
  EfficiencyData d = plant.data();
  d.EXGFLG = true;
  EFFTAB(d);
  const std::string text = listing();
  EXPECT_NE(text.find("      | EFFICIENCIES||      GROSS              |        35.280 %            |"
                      "          -    %            |\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("      " + std::string(100, '-') + "\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vorcalc::efficiencies_test
