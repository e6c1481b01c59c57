/*
 * Tests PTDAT2 and PTDIFF on small plants with one apparatus between inlet and outlet pipes whose
 * ends sit at 5 bar. The tests check the values and levels written to the pipes, the status and
 * missing counters, and the messages with their error and warning counts. Expected enthalpies come
 * from HPTMED, the routine the code itself calls for a filled temperature. Loops that check
 * messages case by case reset the counters and files after each case, so messages and counts
 * belong to that case alone.
 */
#include "engine/apparatus_kit/stream.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "engine/medium/properties.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;
using ::testing::HasSubstr;

// kNo fills every stream item that a case does not give.
constexpr double kNo = kNotGivenPreset;

// One apparatus (position 1, number 5) between `nin` inlet pipes (1..nin)
// and `nout` outlet pipes, all at a known 5 bar where they meet it.
struct StreamPlant : Plant {
  std::vector<std::int32_t> in, out;
  // Inlets are pipes 1..nin and outlets nin+1..nin+nout. Both ends of every pipe get 5 bar at
  // level 2, so h_at can evaluate expectations at 5 bar.
  StreamPlant(std::int32_t nin, std::int32_t nout) : Plant(3, nin + nout) {
    for (std::int32_t k = 1; k <= nin + nout; ++k) {
      if (k <= nin) {
        pipe(k, 2, 1);
        in.push_back(k);
      } else {
        pipe(k, 1, 3);
        out.push_back(k);
      }
      for (int j : {1, 2}) {
        p(k, j) = 5.0;
        kp(k, j) = 2;
      }
    }
  }
  double h_at(double p_bar, double T) {
    PassData d = data();
    std::int32_t pipe = -1;
    // Uses fraction 1.0 and medium -1.0 for every pipe, so expectations hold only for pipes of
    // that medium.
    return HPTMED(p_bar, T, 1.0, -1.0, pipe, composition_of(d));
  }
};

using StreamData = testing::ApparatusTest;

TEST_F(StreamData, DataNeedingOneInletOrOutletAreRefusedWithSeveral) {
  struct Case {
    std::int32_t nin, nout;
    double tin, tout, xin, xout, delt;
    bool refused;
  };
  const Case cases[] = {
      {2, 1, 20.0, kNo, kNo, kNo, kNo, true},  // TIN with two inlets
      {1, 2, kNo, 30.0, kNo, kNo, kNo, true},  // TOUT with two outlets
      {2, 1, kNo, kNo, 0.5, kNo, kNo, true},   // XIN with two inlets
      {1, 2, kNo, kNo, kNo, 1.0, kNo, true},   // XOUT with two outlets
      {1, 2, kNo, kNo, kNo, kNo, 5.0, true},   // a rise with two outlets
      {1, 2, kNo, kNo, kNo, kNo, 0.0, false},  // no rise is accepted
      {0, 1, 20.0, kNo, kNo, kNo, kNo, true},  // TIN without an inlet
  };
  // The loop never resets counters, so NERRS is compared with a running total of refused cases.
  std::int32_t errors = 0;
  for (const Case& c : cases) {
    StreamPlant pl(c.nin, c.nout);
    PassData d = pl.data();
    // Status 8 starts above 6, so an untouched status after a refusal stays 8.
    std::int32_t missing = 0, status = 8;
    vorcalc::StreamData v{c.tout, c.tin, c.xin, c.xout, c.delt};
    PTDAT2(5, missing, status, {pl.out, pl.in, c.nout, c.nin}, v, d);
    // The accepted zero rise adds nothing to the running total.
    errors += c.refused;
    EXPECT_EQ(NERRS(), errors);
    if (c.refused) {
      EXPECT_EQ(status, 8);
      // A refusal writes no temperature level at either end of any pipe.
      for (std::int32_t k = 1; k <= c.nin + c.nout; ++k) EXPECT_EQ(pl.kt(k, 1) + pl.kt(k, 2), 0);
    }
  }
  // Messages accumulate over all cases. Only the first refusal's lines are checked, and m[0] is
  // the blank line from the format's leading slash.
  const auto m = messages();
  ASSERT_GE(m.size(), 7u);
  EXPECT_EQ(m[1], " 4.02 ERROR ---> INCORRECT INPUT DATA FOR APPARATUS NUMBER   5 .");
  EXPECT_EQ(m[2], "                 TOUT,TIN,DELT,XIN OR XOUT CANNOT BE SPECIFIED IN COMBINATION");
  EXPECT_EQ(m[5], "                 A NODE OR JUNCTION IN THE PROCESS SCHEME !");
}

TEST_F(StreamData, ARiseCarriesTheInletTemperatureToTheOutlet) {
  struct Case {
    double tin, tout;
    std::int32_t tout_level;
  };
  // TIN 20 and a rise of 15: the outlet gets 35, fixed only when TOUT was given.
  for (const Case& c : {Case{20.0, kNo, 2}, Case{20.0, 50.0, 3}}) {
    StreamPlant pl(1, 1);
    PassData d = pl.data();
    std::int32_t missing = 0, status = 8;
    vorcalc::StreamData v{c.tout, c.tin, kNo, kNo, 15.0};
    PTDAT2(5, missing, status, {pl.out, pl.in, 1, 1}, v, d);
    // The given TOUT of 50 in the second case is replaced too. Only the expected level tells the
    // two cases apart.
    EXPECT_EQ(v.tout, 35.0);
    EXPECT_EQ(pl.T(2, 1), 35.0);
    EXPECT_EQ(pl.kt(2, 1), c.tout_level);
    EXPECT_DOUBLE_EQ(pl.h(2, 1), pl.h_at(5.0, 35.0));
    EXPECT_EQ(pl.kh(2, 1), 2);
    EXPECT_EQ(pl.T(1, 2), 20.0);
    EXPECT_EQ(pl.kt(1, 2), 3);
    EXPECT_DOUBLE_EQ(pl.h(1, 2), pl.h_at(5.0, 20.0));
    // The single outlet completes in this call, so the apparatus ends in one pass.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(missing, 0);
  }
}

TEST_F(StreamData, AGivenOutletTemperatureFillsTheInletFromTheRise) {
  StreamPlant pl(1, 1);
  PassData d = pl.data();
  std::int32_t missing = 0, status = 8;
  vorcalc::StreamData v{80.0, kNo, kNo, kNo, 30.0};
  PTDAT2(5, missing, status, {pl.out, pl.in, 1, 1}, v, d);
  EXPECT_EQ(v.tin, 50.0);
  // The given outlet temperature keeps level 3, while the inlet filled from it gets level 2.
  EXPECT_EQ(pl.kt(2, 1), 3);
  EXPECT_EQ(pl.T(1, 2), 50.0);
  EXPECT_EQ(pl.kt(1, 2), 2);
  EXPECT_DOUBLE_EQ(pl.h(1, 2), pl.h_at(5.0, 50.0));
  EXPECT_EQ(status, 0);
}

TEST_F(StreamData, WithoutItemsTheStreamGoesOnFromWhatIsKnown) {
  // A known inlet enthalpy and no data: the inlet end is completed, the
  // outlet waits for another apparatus; a later call with the outlet
  // known ends the apparatus.
  StreamPlant pl(1, 2);
  pl.h(1, 2) = pl.h_at(5.0, 60.0);
  pl.kh(1, 2) = 2;
  PassData d = pl.data();
  std::int32_t missing = 0, status = 8;
  vorcalc::StreamData v{kNo, kNo, kNo, kNo, kNo};
  PTDAT2(5, missing, status, {pl.out, pl.in, 2, 1}, v, d);
  EXPECT_NEAR(pl.T(1, 2), 60.0, 1e-6);
  // With two outlets not yet complete, the call returns before lowering status.
  EXPECT_EQ(status, 8);
  EXPECT_EQ(NERRS(), 0);

  for (std::int32_t k : {2, 3}) {
    pl.h(k, 1) = pl.h_at(5.0, 60.0);
    pl.kh(k, 1) = 2;
  }
  // missing is reset so the second call starts from zero.
  missing = 0;
  PTDAT2(5, missing, status, {pl.out, pl.in, 2, 1}, v, d);
  // Now the outlets are complete, so status drops to 6. The complete inlet then turns 6 into
  // kComplete.
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(pl.T(3, 1), 60.0, 1e-6);
}

struct Diff : StreamData {};

// Each case sets the inlet end (pipe 1, end 2) and the outlet start (pipe 2, end 1) with their
// levels, applies one diff, and checks both ends, missing and any warning. For example, inlet 10
// computed, outlet 9 fixed and a drop of 2 give inlet 11 with 4.07. Inlet 10 fixed and outlet 9
// computed give outlet 8 with 4.08. The two skipped diffs leave everything unchanged, and level 1
// on both ends counts as unknown.
TEST_F(Diff, APressureDropOrTemperatureRiseFillsTheUnknownSide) {
  struct Case {
    DiffKind kind;
    double diff;
    double a;  // inlet end
    std::int32_t la;
    double b;  // outlet start
    std::int32_t lb;
    double a_after, b_after;
    std::int32_t missing_after;
    const char* warning;
  };
  const Case cases[] = {
      {DiffKind::Pressure, 2.0, 10.0, 2, 0.0, 0, 10.0, 8.0, -1, nullptr},
      {DiffKind::Pressure, 2.0, 0.0, 0, 8.0, 2, 10.0, 8.0, -1, nullptr},
      {DiffKind::Pressure, 2.0, 10.0, 2, 9.0, 3, 11.0, 9.0, 0, " 4.07 WARNING"},
      {DiffKind::Pressure, 2.0, 10.0, 3, 9.0, 2, 10.0, 8.0, 0, " 4.08 WARNING"},
      {DiffKind::Pressure, 2.0, 10.0, 3, 9.0, 3, 10.0, 9.0, 0, " 4.06 WARNING"},
      {DiffKind::Pressure, 2.0, 10.0, 2, 8.0, 2, 10.0, 8.0, 0, nullptr},
      {DiffKind::Pressure, kNo, 10.0, 2, 0.0, 0, 10.0, 0.0, 0, nullptr},
      {DiffKind::Pressure, 8888.7998046875, 10.0, 2, 0.0, 0, 10.0, 0.0, 0, nullptr},
      {DiffKind::Temperature, 15.0, 20.0, 3, 0.0, 0, 20.0, 35.0, -1, nullptr},
      {DiffKind::Temperature, 15.0, 0.0, 0, 35.0, 3, 20.0, 35.0, -1, nullptr},
      {DiffKind::Pressure, 2.0, 0.0, 1, 0.0, 0, 0.0, 0.0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    StreamPlant pl(1, 1);
    const bool pressure = c.kind == DiffKind::Pressure;
    (pressure ? pl.p(1, 2) : pl.T(1, 2)) = c.a;
    (pressure ? pl.kp(1, 2) : pl.kt(1, 2)) = c.la;
    (pressure ? pl.p(2, 1) : pl.T(2, 1)) = c.b;
    (pressure ? pl.kp(2, 1) : pl.kt(2, 1)) = c.lb;
    PassData d = pl.data();
    std::int32_t missing = 0;
    PTDIFF(5, missing, 1, 2, c.diff, c.kind, d, d.EPS);
    EXPECT_DOUBLE_EQ(pressure ? pl.p(1, 2) : pl.T(1, 2), c.a_after);
    EXPECT_DOUBLE_EQ(pressure ? pl.p(2, 1) : pl.T(2, 1), c.b_after);
    // missing starts at 0, so -1 means exactly one end was filled.
    EXPECT_EQ(missing, c.missing_after);
    if (!pressure) {  // the filled temperature brings its enthalpy
      // The filled end is the inlet end when the inlet started unknown, and otherwise the outlet
      // start. Its enthalpy must match 5 bar and the filled temperature.
      const std::int32_t k = c.la == 0 ? 1 : 2, j = c.la == 0 ? 2 : 1;
      EXPECT_DOUBLE_EQ(pl.h(k, j), pl.h_at(5.0, pressure ? 0.0 : (c.la == 0 ? 20.0 : 35.0)));
      EXPECT_EQ(pl.kh(k, j), 2);
    }
    const auto m = messages();
    if (c.warning) {
      ASSERT_GE(m.size(), 2u);
      EXPECT_THAT(m[1], HasSubstr(c.warning));
    } else {
      EXPECT_TRUE(m.empty());
    }
    // The warning written, if any, is counted.
    EXPECT_EQ(NWRNS(), c.warning ? 1 : 0);
    EXPECT_EQ(NERRS(), 0);
    // Counters and files are reset so the next case's NWRNS and message checks start empty.
    RSTCNT();
    fresh_files();
  }
}

TEST_F(Diff, WarningsNameTheKindAndThePipes) {
  StreamPlant pl(1, 1);
  // Pipe numbers 31 and 42 differ from positions 1 and 2, so the messages are shown to print
  // numbers.
  pl.PIPNUM = {31, 42};
  pl.T(1, 2) = 20.0;
  pl.kt(1, 2) = 3;
  pl.T(2, 1) = 40.0;
  pl.kt(2, 1) = 3;
  PassData d = pl.data();
  std::int32_t missing = 0;
  // Both ends are fixed at 20 and 40, but the rise of 15 expects 35, so 4.06 is written and both
  // values stay.
  PTDIFF(7, missing, 1, 2, 15.0, DiffKind::Temperature, d, d.EPS);
  // Both pressures are 5 bar at level 2, but a drop of 3 expects 2 at the outlet. The else branch
  // writes 4.08 and resets the outlet.
  PTDIFF(7, missing, 1, 2, 3.0, DiffKind::Pressure, d, d.EPS);  // outlet computed: the inlet is kept
  // Each message begins and ends with a blank line from its format's slashes, hence the two blanks
  // between the warnings.
  EXPECT_THAT(messages(),
              ::testing::ElementsAre("", " 4.06 WARNING ---> TOO MUCH DATA AVAILABLE FOR APPARATUS NR.   7:",
                                     "                   IN- AND OUTLETTEMPERATURE GIVEN (PIPES  31",
                                     "                   AND  42), WITH INCORRECT DEL, DEL IGNORED!!", "", "",
                                     " 4.08 WARNING ---> TOO MUCH DATA AVAILABLE FOR APPARATUS NR.   7:",
                                     "                   INLETPRESSURE    OF PIPE  42 IGNORED", ""));
}

}  // namespace
}  // namespace vorcalc
