#include "engine/results/equipment_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/results/testdata_file.h"
#include "engine/base/marker.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::equipment_tables_test {
namespace {

using testing_support::expected;

// A turbine, then the heat exchangers (a condenser, a heater of type 5,
// two exchangers of type 6 with RPSM -1 and 0), pumps and compressors (one
// with ETHAM stored as 1.0 and ETHAE given, one with neither, one driven
// by the turbine, one with ETHAM alone), a furnace (type 12, RPSM 2), and
// two generators, the first with COSPHI.
struct Equipment : testing_support::SolverFiles {
  static constexpr std::int32_t napp = 10, nturb = 1;
  std::vector<std::int32_t> apnum = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                            codes = {30, 40, 50, 60, 60, 80, 80, 290, 120, 290};
  std::string names =
      "TURBINE     CONDENSER   FW HEATER   HEX PARALLELHEX ZERO    PUMP A      PUMP B      COMPRESSOR A"
      "FURNACE     COMPRESSOR B";
  std::vector<double> apdat = std::vector<double>(napp * 50, kNotGiven);
  std::vector<double> qapp = {0, -12345.678, 2345.5, 100, 50, 0, 0, 0, -500, 0};
  std::vector<double> dt = std::vector<double>(2 * napp, 0.0);
  std::vector<std::int32_t> tdppmp = {8, 0, 0, 0, 0, 0, 0, 0, 0, 0}, genno = {1, 2};
  std::vector<double> genrea = {0.98, 0.97, 0.8, kNotGiven, 0, 0, 0, 0, 0, 0, 0, 0};

  Equipment() {
    item(4, 8) = -1.0, item(5, 8) = 0.0, item(9, 8) = 2.0;              // RPSM
    item(6, 8) = 1.0, item(6, 10) = 0.95, item(6, 16) = 0.95;           // ETHAM, ETHAE, ETHATT
    item(7, 16) = 0.9;
    item(8, 16) = 1.0;
    item(10, 8) = 0.97, item(10, 16) = 0.97;
    for (std::size_t r = 0; double v : {5.5, 2.25, 3.0, 1.5, 10.0, 20.0, 1.0, 2.0}) dt[r++] = v;
    dt[14] = 30.0, dt[15] = 40.0;  // row 8 = position 9 - NTURB
  }
  double& item(std::int32_t i, std::int32_t k) { return apdat[static_cast<std::size_t>((k - 1) * napp + i - 1)]; }
  void motors(std::int32_t numgen) {
    MOTTAB(napp, apnum, codes, names, apdat, 1, 10, tdppmp, genrea, numgen, genno);
  }
  void exchangers(std::int32_t turbines) { HXTAB(napp, codes, apdat, turbines, apnum, names, qapp, dt); }
};

TEST_F(Equipment, MotorsAndGenerators) {
  motors(2);
  EXPECT_EQ(listing(), expected("motors_generators.txt"));
}

// The flow runs counter unless RPSM is given and not above 0; a type 5
// heater has no RPSM. Heat is shown as its absolute value.
TEST_F(Equipment, HeatExchangers) {
  exchangers(nturb);
  EXPECT_EQ(listing(), expected("heat_exchangers.txt"));
}

// No generator and every pump and compressor driven by a turbine: not
// even the header; likewise without heat exchangers.
TEST_F(Equipment, NothingToListWritesNothing) {
  tdppmp = {8, 6, 7, 10, 0, 0, 0, 0, 0, 0};
  motors(0);
  codes = {30, 80, 90, 100, 110, 130, 140, 150, 210, 290};
  exchangers(nturb);
  EXPECT_EQ(listing(), "");
}

// With NTURB above the real number of turbines a row would lie before the
// table: its differences are not read but shown as not given.
TEST_F(Equipment, RowOutsideTheDifferencesTable) {
  exchangers(3);
  const std::string text = listing();
  EXPECT_NE(text.find("    2    CONDENSER      4          12345.68          -8888.80          -8888.80          "
                      "Counter \r\n"),
            std::string::npos);
  EXPECT_NE(text.find("    4    HEX PARALLEL   6            100.00              5.50              2.25          "
                      "Parallel\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace vorcalc::equipment_tables_test
