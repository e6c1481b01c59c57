#include "engine/results/rotating_equipment.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  testing_support::Plant plant{napp, nlin};
  std::string names = "HP TURBINE  BOILER      LP TURBINE  FEED PUMP   COMPRESSOR  ";

  Rotating() {
    plant.APNUM = {11, 12, 13, 14, 15}, plant.APTYPE = {30, 10, 30, 80, 290};
    std::ranges::fill(plant.APDAT, kNotGiven);
    item(1, 7) = 0.85, item(1, 8) = 1.0, item(1, 15) = 0.8;
    item(3, 8) = 0.99, item(3, 15) = 0.8812345;
    item(4, 8) = 0.95, item(4, 15) = 0.75;
    item(5, 7) = 0.88;
    const std::int32_t from[] = {1, 1, 1, 1, 3, 2}, to[] = {2, 3, 4, 5, 4, 1};
    for (std::int32_t k = 1; k <= nlin; ++k) plant.pipe(k, from[k - 1], to[k - 1]);
    std::ranges::fill(plant.PIPP, 1.0);
    for (std::int32_t k = 1; double p : {40.0, 10.0, 10.0, 30.0, 0.05, 100.0}) plant.p(k++, kPipeStart) = p;
    for (std::size_t k = 0; double l : {0.0, 12.5, 20.0, 7.0, 0.0, 99.0}) plant.PIPH[2 * nlin + k++] = l;
  }
  double& item(std::int32_t i, std::int32_t k) { return plant.APDAT[static_cast<std::size_t>((k - 1) * napp + i - 1)]; }
  void table() {
    const PassData d = plant.data();
    OUTROT(d, d, names);
  }
};

TEST_F(Rotating, TurbinesPumpsAndCompressors) {
  table();
  EXPECT_EQ(listing(), expected("rotating_equipment.txt"));
}

// Without rotating equipment the table is only its new page.
TEST_F(Rotating, NoRotatingEquipmentIsAPageBreakAlone) {
  plant.APTYPE = {10, 10, 90, 40, 140};
  table();
  EXPECT_EQ(listing(), "1\r\n");
}

}  // namespace
}  // namespace vorcalc::rotating_equipment_test
