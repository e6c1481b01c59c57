#include <gmock/gmock.h>

#include <string>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/shell/records_fixture.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"

namespace vorcalc {
namespace {

using ::testing::ElementsAre;

// Node 2, made an absorber after the input (which refuses the type), at
// position 3 behind free sink 3: its mass balance lies in column 2, not in
// the column of its position. Pipe 1 enters it with code 1, pipe 3 with
// code 2, pipe 2 leaves it with code 2.
struct AbsorberEquations : testing::PlantRecords {
  void read(std::int32_t nabsor, bool absorber) {
    CycleControl& c = CYCCOM;
    c.NAPP = 4;
    c.NLIN = 3;
    c.NABSOR = nabsor;
    run(" &APDATA NO=3, TYPE=10 &END\r\n"
        " &APDATA NO=1, TYPE=10, DELM=1.0 &END\r\n"
        " &APDATA NO=2, TYPE=11 &END\r\n"
        " &APDATA NO=4, TYPE=10, DELM=2.0 &END\r\n"
        " 1 1 2 1 1\r\n 2 2 3 2 1\r\n 3 4 2 2 1\r\n",
        true);
    if (absorber) WORKAR.integers(cAPTYPE)[2] = 17;
    MFRACEQ();
    corvane::runtime::units().close_all();
  }
  double coefficient(std::int32_t k, std::int32_t pipe) const {
    const CycleControl& c = CYCCOM;
    const std::int32_t e = c.NMASEQ + c.NENEQ + k;
    return WORKAR.equation_store().value(pipe, e);
  }
};

// Only the pipes with a code other than 1 at the absorber take part, with
// the signs of its mass balance.
TEST_F(AbsorberEquations, PipesWithCodeOtherThanOne) {
  read(1, true);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(coefficient(1, 1), 0.0);
  EXPECT_EQ(coefficient(1, 2), -1.0);
  EXPECT_EQ(coefficient(1, 3), 1.0);
  const auto out = listing();
  EXPECT_NE(std::find(out.begin(), out.end(), " MASSFRACTION EQUATIONS"), out.end());
  EXPECT_NE(std::find(out.begin(), out.end(), "   1  17  0. -1.  1."), out.end());
}

TEST_F(AbsorberEquations, CountDiffersFromCycleRecord) {
  read(2, false);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 1.14 ERROR ---> NAMELIST &CYCLE",
                                      "                 NABSOR =   2, IS GIVEN WHILE THE NUMBER OF ABSORBERS =   0 .",
                                      "                 SPECIFY THE CORRECT NUMBER OF ABSORBERS !", ""));
}

}  // namespace
}  // namespace vorcalc
