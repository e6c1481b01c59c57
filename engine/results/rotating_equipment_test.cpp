#include "engine/results/rotating_equipment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/results/testdata_file.h"
#include "engine/base/marker.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::rotating_equipment_test {
namespace {

using testing_support::expected;

// Two turbines (one with ETHAI given and ETHAM 1.0, one calculated with
// ETHAM 0.99), a boiler between them, a pump with ETHAM given and a
// compressor. The first turbine has four outlets: none at 40 bar with a
// loss, two at 10 bar (the first of them counts), one at 30 bar; the
// boiler's outlet carries a column-3 value that is not an exhaust loss.
struct Rotating : testing_support::SolverFiles {
  static constexpr std::int32_t napp = 5, nlin = 6;
  std::vector<std::int32_t> apnum = {11, 12, 13, 14, 15}, codes = {30, 10, 30, 80, 290};
  std::string names = "HP TURBINE  BOILER      LP TURBINE  FEED PUMP   COMPRESSOR  ";
  std::vector<double> apdat = std::vector<double>(napp * 50, kNotGiven);
  std::vector<std::int32_t> pipcon = {1, 1, 1, 1, 3, 2, 2, 3, 4, 5, 4, 1};
  std::vector<double> piph = std::vector<double>(nlin * 3, 0.0), pipp = std::vector<double>(nlin * 2, 1.0);

  Rotating() {
    item(1, 7) = 0.85, item(1, 8) = 1.0, item(1, 15) = 0.8;
    item(3, 8) = 0.99, item(3, 15) = 0.8812345;
    item(4, 8) = 0.95, item(4, 15) = 0.75;
    item(5, 7) = 0.88;
    for (std::size_t k = 0; double p : {40.0, 10.0, 10.0, 30.0, 0.05, 100.0}) pipp[k++] = p;
    for (std::size_t k = 0; double l : {0.0, 12.5, 20.0, 7.0, 0.0, 99.0}) piph[2 * nlin + k++] = l;
  }
  double& item(std::int32_t i, std::int32_t k) { return apdat[static_cast<std::size_t>((k - 1) * napp + i - 1)]; }
  void table() { OUTROT(napp, apnum, codes, names, apdat, pipcon, piph, nlin, pipp); }
};

TEST_F(Rotating, TurbinesPumpsAndCompressors) {
  table();
  EXPECT_EQ(listing(), expected("rotating_equipment.txt"));
}

// Without rotating equipment the table is only its new page.
TEST_F(Rotating, NoRotatingEquipmentIsAPageBreakAlone) {
  codes = {10, 10, 90, 40, 140};
  table();
  EXPECT_EQ(listing(), "1\r\n");
}

}  // namespace
}  // namespace vorcalc::rotating_equipment_test
