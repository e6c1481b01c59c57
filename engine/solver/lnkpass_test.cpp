#include "engine/solver/lnkpass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;
using testing_support::SolverFiles;

// The test's apparatus model: what a visit does, and the visits made.
std::function<void(std::int32_t, std::int32_t&, PassData&)> model;
std::vector<std::int32_t> visits;

void test_pass(std::int32_t position, std::int32_t& status, PassData& d) {
  visits.push_back(position);
  model(position, status, d);
}

class Pass : public SolverFiles {
 protected:
  void SetUp() override {
    SolverFiles::SetUp();
    visits.clear();
  }
  static std::int32_t count(const std::string& text, const std::string& what) {
    std::int32_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

// Every pipe end fully known: a stall lists nothing as unknown.
void complete_all(Plant& pl) {
  for (std::int32_t k = 1; k <= pl.nlin; ++k)
    for (std::int32_t j = 1; j <= 2; ++j) {
      pl.p(k, j) = 5.0, pl.T(k, j) = 100.0, pl.h(k, j) = 400.0;
      pl.kp(k, j) = pl.kt(k, j) = pl.kh(k, j) = 2;
    }
}

TEST_F(Pass, SweepsAlternateUntilEveryApparatusIsComplete) {
  // Apparatus 1 waits for 2, 3 for 4, 4 for 1; 2 needs nothing.
  const std::int32_t needs[] = {0, 2, 0, 4, 1};
  // Each visit marks a pipe of its own; the marks are cleared before every
  // visit of iteration 0, a mark set before the pass included.
  Plant pl(4, 3);
  complete_all(pl);
  pl.PIPMRK = {0, 7, 0};
  PassData d = pl.data();
  model = [&](std::int32_t i, std::int32_t& status, PassData& data) {
    EXPECT_EQ(pl.PIPMRK, (std::vector<std::int32_t>{0, 0, 0})) << "visit of apparatus " << i;
    data.PIPMRK.set((i - 1) % 3 + 1, 7);
    const std::int32_t need = needs[i];
    status = (need == 0 || data.APSTAT[static_cast<std::size_t>(need - 1)] == 0) ? 0 : 5;
  };
  LNKPASS(d, test_pass);
  EXPECT_EQ(visits, (std::vector<std::int32_t>{1, 2, 3, 4, 4, 3, 1, 3, 4, 3}));
  EXPECT_EQ(pl.APSTAT, (std::vector<std::int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(NERRS(), 0);

  // All complete at once: one sweep; later iterations keep the marks.
  visits.clear();
  d.ITER = 1;
  model = [&](std::int32_t, std::int32_t& status, PassData&) {
    EXPECT_EQ(pl.PIPMRK, (std::vector<std::int32_t>{0, 0, 7}));  // the last visit's, apparatus 3
    status = 0;
  };
  LNKPASS(d, test_pass);
  EXPECT_EQ(visits, (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST_F(Pass, StallWithoutSaturationCandidatesListsThePipes) {
  // Pipes 1-4 between apparatus 10 -> 20, 20 -> 30, 30 -> 10, 10 -> 20.
  Plant pl(3, 4);
  pl.pipe(1, 1, 2);
  pl.pipe(2, 2, 3);
  pl.pipe(3, 3, 1);
  pl.pipe(4, 1, 2);
  pl.PIPNUM = {11, 12, 13, 104};
  complete_all(pl);
  // Pressures through every width (0.1 is below the single-precision 0.1
  // it is compared with); zero temperature and enthalpy are known
  // values; pipe 3 has a known pressure of 0 bar; pipe 4's end is unknown.
  pl.p(1, 1) = 0.05, pl.p(1, 2) = 0.5;
  pl.p(2, 1) = 5.0, pl.p(2, 2) = 50.0;
  pl.p(3, 1) = 500.0, pl.p(3, 2) = 0.0;
  pl.p(4, 1) = 0.1, pl.T(4, 1) = 0.0, pl.h(4, 1) = 0.0;
  pl.T(1, 1) = -12.345, pl.h(1, 1) = 2800.125;
  pl.kp(4, 2) = 0, pl.kt(4, 2) = 0, pl.kh(4, 2) = 0;
  PassData d = pl.data();
  model = [](std::int32_t, std::int32_t& status, PassData&) { status = 3; };
  LNKPASS(d, test_pass);
  EXPECT_EQ(visits, (std::vector<std::int32_t>{1, 2, 3, 3, 2, 1}));
  const std::string u = "---- ? ----";
  const std::string want =
      "\r\n"
      " 4.01 ERROR --> TOO LESS DATA AVAILABLE FOR COMPUTING THE THERMODYNAMIC\r\n"
      "                PROPERTIES OF ALL LINKS.\r\n"
      "                THE PROGRAMS GIVES A HIGHER PRIORITY TO PRESSURES, SO CHECK\r\n"
      "                THE PRESSURES FIRST !\r\n"
      "\r\n"
      "                PIPE   APPARATUS      PRESSURE    TEMPERATURE    ENTHALPY\r\n"
      "                 NO       NO            [bar]        [\xB0" "C]        [kJ/kg]\r\n"
      "\r\n"
      "                 11       10           0.05000         -12.35        2800.12\r\n"
      "                          20            0.5000         100.00         400.00\r\n"
      "                 12       20             5.000         100.00         400.00\r\n"
      "                          30             50.00         100.00         400.00\r\n"
      "                 13       30             500.0         100.00         400.00\r\n"
      "                          10       " + u + "         100.00         400.00\r\n"
      "\r\n"
      "                104       10           0.10000           0.00           0.00\r\n"
      "                          20       " + u + "    " + u + "    " + u + "\r\n";
  EXPECT_EQ(messages(), want);
  EXPECT_EQ(NERRS(), 1);  // one report, however many pipes it lists (13 and 104)
}

TEST_F(Pass, StallFallsBackToTheSaturationPressureOnce) {
  // Pipe 1's start: saturated water at 100 degrees, pressure unknown. The
  // apparatus completes once it has that pressure.
  Plant pl(2, 2);
  pl.pipe(1, 1, 2);
  pl.pipe(2, 2, 1);
  complete_all(pl);
  pl.kp(1, 1) = 0;
  pl.kx(1, 1) = 3;
  pl.x(1, 1) = 0.0;
  pl.XISTA = {3, 3};
  PassData d = pl.data();
  model = [&](std::int32_t, std::int32_t& status, PassData&) { status = pl.kp(1, 1) >= 2 ? 0 : 4; };
  LNKPASS(d, test_pass);
  // The retry repeats the stalled sweep's direction.
  EXPECT_EQ(visits, (std::vector<std::int32_t>{1, 2, 2, 1, 2, 1}));
  EXPECT_EQ(messages(), " Try to calculate a pressure in a pipe from saturation conditions.\r\n");
  EXPECT_EQ(pl.kp(1, 1), 2);
  EXPECT_DOUBLE_EQ(pl.p(1, 1), PTXMED(100.0, 0.0, 1.0, -1.0, 1));
  EXPECT_NEAR(pl.p(1, 1), 1.0133, 1e-3);
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Pass, SaturationRetryEndsWithTheReport) {
  struct Case {
    const char* what;
    std::int32_t candidates;
    std::int32_t tries;  // "Try" lines
    bool fails;
  };
  for (const Case& c : {Case{"two candidates at once: no retry", 2, 0, false},
                        Case{"one candidate that never helps: bounded", 1, 1001, true}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    Plant pl(2, 2);
    pl.pipe(1, 1, 2);
    pl.pipe(2, 2, 1);
    complete_all(pl);
    pl.XISTA = {3, 3};
    for (std::int32_t k = 1; k <= c.candidates; ++k) pl.kp(k, 1) = 0, pl.kx(k, 1) = 3;
    PassData d = pl.data();
    model = [](std::int32_t, std::int32_t& status, PassData&) { status = 4; };
    LNKPASS(d, test_pass);
    const std::string m = messages();
    EXPECT_EQ(count(m, " Try to calculate a pressure"), c.tries);
    EXPECT_EQ(count(m, " Trying to calculate a pressure in a pipe from saturation conditions fails."),
              c.fails ? 1 : 0);
    EXPECT_EQ(count(m, " 4.01 ERROR"), 1);
    EXPECT_EQ(NERRS(), 1);  // though every pipe end is known by now, the pass did not end
    TearDown();
  }
}

TEST_F(Pass, APassRoutineLoweringItsStatusWithoutEndMeetsTheBound) {
  Plant pl(1, 1);
  complete_all(pl);
  PassData d = pl.data();
  model = [](std::int32_t, std::int32_t& status, PassData&) { status = status > 0 ? -1 : status - 1; };
  LNKPASS(d, test_pass);
  EXPECT_EQ(visits.size(), 200u + 2000u + 10u);
  EXPECT_EQ(count(messages(), " 4.01 ERROR"), 1);
  EXPECT_EQ(NERRS(), 1);
}

TEST_F(Pass, AnErrorOfAPassRoutineEndsThePassAtOnce) {
  Plant pl(3, 1);
  PassData d = pl.data();
  model = [](std::int32_t i, std::int32_t& status, PassData&) {
    status = 5;
    if (i == 2) CNTERR();
  };
  LNKPASS(d, test_pass);
  EXPECT_EQ(visits, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(messages(), "");
}

TEST_F(Pass, TraceEntriesShareOneListingLine) {
  Plant pl(2, 1);
  complete_all(pl);
  PassData d = pl.data();
  d.NXXX = 1;
  model = [](std::int32_t i, std::int32_t& status, PassData&) { status = i == 1 ? 0 : 8; };
  LNKPASS(d, test_pass);
  // Forward sweep, then backward (apparatus 2 only visited), then a stall.
  const std::string want =
      " \r\n"
      "+  10:99\r\n"
      "+       -> 0\r\n"
      "+            20:99\r\n"
      "+                 -> 8\r\n"
      " \r\n"
      "+  20: 8\r\n"
      "+       -> 8\r\n"
      "+            10: 0\r\n";
  EXPECT_EQ(listing(), want);
}

}  // namespace
}  // namespace vorcalc
