#include "engine/shell/terline_records.h"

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

// A furnace (type 12, number 5) and a heat exchanger (type 6, number 6).
struct TerlinRecords : testing::PlantRecords {
  void read(std::int32_t nmterl, const std::string& data) {
    CycleControl& c = CYCCOM;
    c.NAPP = 2;
    c.NLIN = 2;
    c.NMTERL = nmterl;
    open(data);
    place(1, 5, 12);
    place(2, 6, 6);
    RDTERL();
    corvane::runtime::units().close_all();
  }
  double tab(std::int32_t i, std::int32_t k) {
    return WORKAR.reals(cTERTAB)[static_cast<std::size_t>((k - 1) * CYCCOM.NMTERL + i - 1)];
  }
};

TEST_F(TerlinRecords, FurnaceRowAndOpenRange) {
  struct Case {
    double tp;
    bool stored;
  };
  const Case cases[] = {{200.0, false}, {2000.0, false}, {200.01, true}, {1100.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tp);
    fresh_folder();
    read(2, " &TERLIN NO=5, TP=" + std::to_string(c.tp) + " &END\r\n");
    EXPECT_EQ(tab(1, 1), 5.0);
    EXPECT_EQ(tab(1, 2), kNotGivenPreset);
    EXPECT_EQ(tab(1, 4), kNotGivenPreset);
    EXPECT_EQ(NERRS(), c.stored ? 0 : 1);
    if (c.stored) EXPECT_NEAR(tab(1, 3), c.tp, 1e-9);
    else EXPECT_EQ(tab(1, 3), kNotGivenPreset);
  }
  EXPECT_THAT(messages(), ElementsAre());
}

TEST_F(TerlinRecords, RejectedNumbersKeepTheMarker) {
  read(3, " &TERLIN NO=6, TP=900 &END\r\n &TERLIN NO=9 &END\r\n &TERLIN TP=100 &END\r\n");
  EXPECT_EQ(NERRS(), 4);
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(tab(i, 1), kNotGivenPreset) << i;
  EXPECT_EQ(tab(1, 3), 900.0);
  EXPECT_THAT(messages(),
              ElementsAre("", " 1.123 ERROR ---> NAMELIST &TERLIN",
                          "                  APPARATUS NUMBER   6 IS NOT AN APPARATUS OF TYPE 12 !", "", "",
                          " 1.122 ERROR ---> NAMELIST &TERLIN",
                          "                  APPARATUS NUMBER   9 IS NOT SPECIFIED IN NAMELIST &APDATA !", "", "",
                          " 1.121 ERROR ---> NAMELIST &TERLIN",
                          "                  NO APPARATUS NUMBER SPECIFIED FOR USE OF TER LINDEN DIAGRAM !", "", "",
                          " 1.124 ERROR ---> NAMELIST &TERLIN",
                          "                  AVARAGE PIPE WALLTEMPERATURE TP OUT OF RANGE.",
                          "                  TP =  100.00 WHILE 200 <= TP <= 2000", ""));
}

}  // namespace
}  // namespace vorcalc
