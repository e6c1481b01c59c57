/*
 * Tests that each of the four user-routine placeholders only writes its warning and leaves its
 * arguments as they were. The fixture resets the counters and sends the messages unit to a file in
 * a fresh folder, so each test sees only its own records and counts. The hooks are called in a
 * fixed order, which is the order the expected warning records follow.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/test_folder.h"
#include "engine/user/user_routines.h"

namespace vorcalc {
namespace {

using ::testing::ElementsAreArray;

struct Placeholders : ::testing::Test {
  std::filesystem::path dir = testing::fresh_test_folder("user");
  // RSTCNT comes first so that NWRNS and NERRS count only the warnings this test writes.
  void SetUp() override {
    RSTCNT();
    corvane::runtime::units().open(kUnitMessages, (dir / "OUTFIL3").string(), corvane::runtime::OpenStatus::Unknown);
  }
  std::vector<std::string> messages() {
    // Closing every unit before reading makes the written records reach the file.
    corvane::runtime::units().close_all();
    return testing::read_records(dir / "OUTFIL3");
  }
};

// Each placeholder tells that no user routine was linked, counts nothing
// and changes nothing.
TEST_F(Placeholders, WarnAndChangeNothing) {
  std::array<double, 50> items{};
  // Every data item starts at 1.5, so a write by APSUB to the last item would show in items[49].
  items.fill(1.5);
  std::array<double, 3> extra{2.0, 3.0, 4.0};
  std::array<double, 10> geometry{};
  ApparatusHook a{1, {}, 10, 6, 0, items, 0, {}, {}, {}, {}, {}, {}, {}, {}, extra, {}, "", 0, {}, geometry};
  APSUB(a);
  double m = 5.0, h = 100.0, hc = 0.0, p = 10.0, pc = 1.0, t = 50.0, x = 0.0, xi = 1.0, medium = -1.0;
  PipeHook pipe{1, 0, 0.1, m, h, hc, p, pc, t, x, xi, medium, {}, 1, {}};
  PIPSUB(pipe);
  double truser = 700.0, untouched = kNotGiven;
  // TRUSER given for apparatus 12 draws a warning; apparatus 13 with kNotGiven is expected to draw
  // none, hence one USREAC block among the messages.
  USREAC(12, truser, {});
  USREAC(13, untouched, {});
  // FUNCOP's result is the not-given marker from UNDEF.
  EXPECT_EQ(FUNCOP(FunctionHook{}), -8888.8);
  EXPECT_THAT(messages(), ElementsAreArray(std::vector<std::string>{
                              "",
                              " 1.96 WARNING ---> NAMELIST &USUBR: ILLEGAL USE OF  A P S U B .",
                              "                   NO USER DEFINED SUBROUTINE SUPPLIED WHILE A NAMELIST",
                              "                   &USUBRT IS SPECIFIED WITH THE VARIABLE IAPSUB.",
                              "",
                              "",
                              " 1.97 WARNING ---> NAMELIST &USUBR: ILLEGAL USE OF  P I P S U B .",
                              "                   NO USER DEFINED SUBROUTINE SUPPLIED WHILE A NAMELIST",
                              "                   &USUBRT IS SPECIFIED WITH THE VARIABLE IPISUB.",
                              "",
                              "",
                              " 1.97 WARNING ---> ILLEGAL USE OF  U S R E A C !",
                              "                   NO USER DEFINED SUBROUTINE SUPPLIED WHILE TRUSER HAS BEEN",
                              "                   SPECIFIED FOR REACTOR WITH APPARATUS NUMBER   12",
                              "",
                              "",
                              " 1.98 WARNING ---> ILLEGAL USE OF  F U N C O P !",
                              "                   NO USER DEFINED OPTIMIZATION FUNCTION SUPPLIED",
                              "                   WHILE THIS HAS BEEN SPECIFIED IN INPUT."}));
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 4);  // the four warnings, each counted as it is written
  EXPECT_EQ(items[49], 1.5);
  EXPECT_EQ(extra[2], 4.0);
  // The pipe values are bound by reference: 5 + 100 + 10 + 50 = 165 only if PIPSUB left them as
  // they were.
  EXPECT_EQ(m + h + p + t, 165.0);
  EXPECT_EQ(truser, 700.0);
}

}  // namespace
}  // namespace vorcalc
