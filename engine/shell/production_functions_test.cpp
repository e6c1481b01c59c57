#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/shell/records_fixture.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"

namespace vorcalc {
namespace {

using ::testing::ElementsAre;

// Source 1 (DELM) -> heat exchanger with energy equation 5 (side 1) ->
// turbine 2 -> pump 3 -> free sink 4 in cycle 1; source 6 -> exchanger 5
// (side 2) -> free sink 7 in cycle 2.
struct ProductionFunctions : testing::PlantRecords {
  static constexpr const char* kPlant =
      " &APDATA NO=1, TYPE=10, DELM=10.0 &END\r\n"
      " &APDATA NO=2, TYPE=3, ETHAM=0.98 &END\r\n"
      " &APDATA NO=3, TYPE=8, ETHAM=0.95 &END\r\n"
      " &APDATA NO=4, TYPE=10 &END\r\n"
      " &APDATA NO=5, TYPE=12 &END\r\n"
      " &APDATA NO=6, TYPE=10, DELM=5.0 &END\r\n"
      " &APDATA NO=7, TYPE=10 &END\r\n"
      " 1 1 5 1 1\r\n 2 5 2 1 1\r\n 3 2 3 1 1\r\n 4 3 4 1 1\r\n"
      " 5 6 5 12 2\r\n 6 5 7 21 2\r\n";

  // Reads the plant and then the production functions of `records`, with
  // `hexe` exchangers of type 12 to be given one.
  void read(std::int32_t nprodf, const std::string& records, std::int32_t hexe = 1) {
    CycleControl& c = CYCCOM;
    c.NAPP = 7;
    c.NLIN = 6;
    c.NCYCLE = 2;
    c.NTURB = 1;
    c.NPRODF = nprodf;
    run(std::string(kPlant) + records, true);
    equations_before = c.NENEQ;
    RDPROF(hexe);
    corvane::runtime::units().close_all();
  }
  // The coefficient of pipe k in the production function f (from 1).
  double coefficient(std::int32_t f, std::int32_t k) const {
    const CycleControl& c = CYCCOM;
    const std::int32_t e = c.NMASEQ + equations_before + f;
    return WORKAR.equation_store().value(k, e);
  }
  double rhs(std::int32_t f) const {
    return WORKAR.reals(cEQRHS)[static_cast<std::size_t>(equations_before + f - 1)];
  }
  std::int32_t equations_before = 0;
};

// Each listed apparatus adds its mass balance weighted by its drive
// efficiency: the turbine's ETHAM, the pump's 1/ETHAM, 1 for the others.
TEST_F(ProductionFunctions, WeightedBalancesAndPowerInKilowatts) {
  read(2, " &PROFUN POWER=5.0, IPAPP=2, 3 &END\r\n &PROFUN POWER=0.0, IPAPP=5 &END\r\n");
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(CYCCOM.NENEQ, equations_before + 2);
  const double turbine = 0.98, pump = 1.0 / 0.95;
  EXPECT_EQ(coefficient(1, 1), 0.0);
  EXPECT_DOUBLE_EQ(coefficient(1, 2), turbine);
  EXPECT_DOUBLE_EQ(coefficient(1, 3), -turbine + pump);
  EXPECT_DOUBLE_EQ(coefficient(1, 4), -pump);
  EXPECT_EQ(rhs(1), 5000.0);
  // The exchanger's energy balance: what enters equals what leaves.
  const double balance[] = {1.0, -1.0, 0.0, 0.0, 1.0, -1.0};
  for (std::int32_t k = 1; k <= 6; ++k) EXPECT_EQ(coefficient(2, k), balance[k - 1]) << k;
  EXPECT_EQ(rhs(2), 0.0);
  const auto out = listing();
  EXPECT_NE(std::find(out.begin(), out.end(),
                      " POWER/HEAT PRODUCTION IS TO BE    5.0000 MW, PRODUCED BY THE FOLLOWING APPARATI:   2   3"),
            out.end());
  EXPECT_NE(std::find(out.begin(), out.end(), " RIGHTHANDSIDE OF ENERGY EQUATION NR  1 SET TO0.5000E+04"), out.end());
}

// A generator's efficiency divides the power: the turbine delivers the
// generator's output before its losses; the generator learns the number of
// its equation.
TEST_F(ProductionFunctions, GeneratorEfficiencyDividesThePower) {
  CYCCOM.NUMGEN = 1;
  CYCCOM.NAPP = 7;
  CYCCOM.NLIN = 6;
  CYCCOM.NCYCLE = 2;
  CYCCOM.NTURB = 1;
  CYCCOM.NPRODF = 2;
  run(std::string(kPlant) + " &PROFUN POWER=4.9, IPAPP=2 &END\r\n &PROFUN POWER=0.0, IPAPP=5 &END\r\n", true);
  equations_before = CYCCOM.NENEQ;
  WORKAR.integers(cGENAPP)[0] = 2;
  WORKAR.reals(cGENREA)[0] = 0.98;
  RDPROF(1);
  corvane::runtime::units().close_all();
  EXPECT_NEAR(rhs(1), 4900.0 / 0.98, 1e-9);
  EXPECT_EQ(WORKAR.integers(cGENINT)[2], equations_before + 1);
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(ProductionFunctions, ListErrorsAreCountedAndTheEquationsStillBuilt) {
  read(3,
       " &PROFUN POWER=1.0 &END\r\n"                // empty list: 1.52 and 1.53
       " &PROFUN IPAPP=9, 4 &END\r\n"               // unknown number, free sink with one pipe
       " &PROFUN POWER=2.0, IPAPP=5, 5 &END\r\n");  // type 12 twice: counted down past 0
  EXPECT_EQ(NERRS(), 5);
  EXPECT_EQ(rhs(1), 1000.0);
  EXPECT_EQ(rhs(2), 1000.0);  // POWER kept from the record before
  EXPECT_EQ(coefficient(3, 5), 2.0);
  EXPECT_THAT(messages(),
              ElementsAre("", " 1.52 ERROR ---> NAMELIST &PROFUN",
                          "                 NO APPARATUS NUMBER SPECIFIED FOR POWER PRODUCTION IN ONE",
                          "                 OR MORE NAMELISTS &PROFUN !", "", "", " 1.53 ERROR ---> NAMELIST &PROFUN",
                          "                 AT LEAST ONE APPARATUS SHOULD BE",
                          "                 OF TYPE : 1, 2, 3, 4, 8, 10, 12, 17 OR 18.", "", "",
                          " 1.51 ERROR ---> NAMELIST &PROFUN",
                          "                 APPARATUS NUMBER   9 IS NOT SPECIFIED IN NAMELIST &APDATA !", "", "",
                          " 1.55 ERROR ---> NAMELIST &PROFUN", "                 TYPE 10 WITH ONE PIPE (APPARATUS NUMBER   4)",
                          "                 NOT POSSIBLE IN NAMELIST &PROFUN", "",
                          " 1.54 ERROR ---> FOR -1 APPARATUS OF TYPE 12, NO PRODUCTION FUNCTION SPECIFIED.",
                          "                 FOR EVERY APPARATUS OF TYPE 12 SHOULD BE SPECIFIED A NAMELIST",
                          "                 &PROFUN !"));
}

// A record must name at least one apparatus that adds power or heat: the
// pump (in the plant above) does, a node, a node with energy or a
// deaerator in its place does not.
TEST_F(ProductionFunctions, ARecordOfOnlyIdleApparatusIsRefused) {
  const struct Case {
    const char* type;
    bool refused;
  } cases[] = {{"TYPE=8, ETHAM=0.95", false}, {"TYPE=9", true}, {"TYPE=11", true}, {"TYPE=7", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::string plant = kPlant;
    const std::string pump = "TYPE=8, ETHAM=0.95";
    plant.replace(plant.find(pump), pump.size(), c.type);
    CycleControl& cc = CYCCOM;
    cc.NAPP = 7;
    cc.NLIN = 6;
    cc.NCYCLE = 2;
    cc.NTURB = 1;
    cc.NPRODF = 2;
    RSTCNT();
    run(plant + " &PROFUN POWER=1.0, IPAPP=3 &END\r\n &PROFUN POWER=0.0, IPAPP=5 &END\r\n", true);
    RDPROF(1);
    corvane::runtime::units().close_all();
    const auto out = messages();
    EXPECT_EQ(std::find(out.begin(), out.end(), " 1.53 ERROR ---> NAMELIST &PROFUN") != out.end(), c.refused);
    EXPECT_EQ(NERRS(), c.refused ? 1 : 0);
  }
}

}  // namespace
}  // namespace vorcalc
