#include "engine/shell/geometry_records.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/marker.h"
#include "engine/shell/records_fixture.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"

namespace vorcalc {
namespace {

using ::testing::ElementsAre;

// A condenser (number 4, position 1) and a pump (8, position 2).
struct GeometryRecords : testing::PlantRecords {
  void read(std::int32_t numgeo, const std::string& data) {
    CycleControl& c = CYCCOM;
    c.NAPP = 2;
    c.NLIN = 2;
    c.NUMGEO = numgeo;
    open(data);
    place(1, 4, 4);
    place(2, 8, 8);
    RDGEOD();
    corvane::runtime::units().close_all();
  }
  std::int32_t integer(std::int32_t g, std::int32_t k) {
    return WORKAR.integers(cGEOINT)[static_cast<std::size_t>((k - 1) * CYCCOM.NUMGEO + g - 1)];
  }
  double real(std::int32_t g, std::int32_t k) {
    return WORKAR.reals(cGEOREA)[static_cast<std::size_t>((k - 1) * CYCCOM.NUMGEO + g - 1)];
  }
};

TEST_F(GeometryRecords, CondenserDefaultsPumpUnchanged) {
  read(2, " &GEODAT NO=8, DIAIN=0.5 &END\r\n &GEODAT NO=4, PRISEC=2, PITCH=0.04 &END\r\n");
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(WORKAR.integers(cGEONO)[0], 8);
  EXPECT_EQ(WORKAR.integers(cGEONO)[1], 4);
  EXPECT_EQ(real(1, 1), 0.5);
  EXPECT_EQ(real(1, 2), kNotGivenPreset);
  EXPECT_EQ(integer(1, 1), kNotGivenInt);
  EXPECT_EQ(integer(2, 1), 35500);
  EXPECT_EQ(integer(2, 2), 3550);
  EXPECT_EQ(integer(2, 3), 2);
  EXPECT_EQ(integer(2, 4), kNotGivenInt);
  const double expected[] = {0.018, 0.02, 0.04, 0.085, 1.4, 0.045};
  for (std::int32_t k = 1; k <= 6; ++k) EXPECT_NEAR(real(2, k), expected[k - 1], 1e-7) << k;
  for (std::int32_t k = 7; k <= 10; ++k) EXPECT_EQ(real(2, k), -8888.7998046875) << k;
  EXPECT_THAT(listing(), ElementsAre("", "", " GEOMETRICAL DATA", " ================", ""));
}

TEST_F(GeometryRecords, SharedSlotKeepsTheLastKey) {
  read(1, " &GEODAT NO=8, DIAIN=0.5, RCELL=0.7 &END\r\n");
  EXPECT_EQ(real(1, 1), 0.7);
}

TEST_F(GeometryRecords, BadCondenserGeometryAndMissingNumber) {
  read(2, " &GEODAT NO=4, DIAIN=0.02, DIAOUT=0.018 &END\r\n &GEODAT DIAIN=0.1 &END\r\n");
  EXPECT_EQ(NERRS(), 2);
  const auto m = messages();
  ASSERT_GE(m.size(), 10u);
  EXPECT_EQ(m[1], " 1.121 ERROR ---> NAMELIST &GEODAT");
  EXPECT_THAT(std::vector<std::string>(m.end() - 4, m.end()),
              ElementsAre("", " 1.120 ERROR ---> NAMELIST &GEODAT",
                          "                  NO APPARATUS NUMBER SPECIFIED, GIVE THE NUMBER: NO = ?", ""));
  EXPECT_EQ(real(2, 1), 0.1);
}

// Worded ERROR, it is a counted error: the records NUMGEO promises are
// not all there.
TEST_F(GeometryRecords, FewerRecordsThanCountedIsACountedError) {
  read(3, " &GEODAT NO=4 &END\r\n &GEODAT NO=8 &END\r\n");
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 1.20  ERROR ---> NAMELIST &CYCLE",
                                      "                  NUMGEO =   3, THIS IS NOT EQUAL WITH REAL NUMBER OF NAMELISTS WITH",
                                      "                  GEOMETRICAL DATA",
                                      "                  SPECIFY THE CORRECT NUMBER OF NAMELISTS !", ""));
}

}  // namespace
}  // namespace vorcalc
