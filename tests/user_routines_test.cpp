// A user's engine (the test routines of user_engine/routines.cpp linked in
// place of the placeholders) on the steam plant, with &USUBRT handing the
// high-pressure heater 10 to APSUB twice (the list 10, 0, 10), then the
// feed pump 9, which has no &GEODAT record, and the feed water pipe 15 to
// PIPSUB.
#include <sstream>
#include <string>
#include <vector>

#include "tests/plant_listing.h"
#include "engine/water_if97/region1.h"

namespace {

using corvane::end_to_end::PipeRow;
using corvane::end_to_end::Plant;

struct Call {
  std::string hook;
  int iteration = 0, number = 0;
  std::vector<double> values;        // what follows the number
  std::vector<std::vector<double>> pipes;  // APSUB: pipe number, mass flow, start temperature, mass fraction
};

std::vector<Call> calls(const std::vector<std::string>& lines) {
  std::vector<Call> out;
  for (const std::string& l : lines) {
    std::istringstream in(l);
    Call c;
    in >> c.hook >> c.iteration >> c.number;
    for (std::string word; in >> word;) {
      if (word.find(':') == std::string::npos) {
        c.values.push_back(std::stod(word));
        continue;
      }
      std::vector<double> pipe;
      std::istringstream fields(word);
      for (std::string f; std::getline(fields, f, ':');) pipe.push_back(std::stod(f));
      c.pipes.push_back(pipe);
    }
    out.push_back(c);
  }
  return out;
}

TEST_F(Plant, UserRoutinesGetTheirArgumentsAndGiveBackWhatTheyMay) {
  copy_example("steam-plant");
  std::string data = text("INFILE1");
  data.replace(data.find("NUMGEN=1,"), 9, "NUMGEN=1, NUMGEO=1,");
  data.replace(data.find(" @ EOF DS"), 9,
               " &GEODAT NO=10, CD_LIM=7.0 &END\r\n &USUBRT IAPSUB=10, 0, 10, 9, IPISUB=15 &END\r\n @ EOF DS");
  write("INFILE1", data);
  ASSERT_EQ(run("-s", "", USER_ENGINE_PROGRAM), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  // The mark the routine leaves in data item 50, which neither type uses,
  // is seen by the data echo after the calculation.
  EXPECT_EQ(errors(), std::vector<std::string>(
                          2, " 1.23 WARNING ---> THE ABOVE APARATUS DATA CONTAIN   1 FOR THIS TYPE ILLEGAL"));

  const std::vector<Call> log = calls(lines("USERCALLS"));
  ASSERT_GE(log.size(), 8U);
  ASSERT_EQ(log.size() % 4, 0U);
  const std::vector<PipeRow> listed = pipes();
  for (std::size_t k = 0; k < log.size(); k += 4) {
    const int it = static_cast<int>(k / 4);
    SCOPED_TRACE(it);
    const Call &first = log[k], &second = log[k + 1], &pump = log[k + 2], &pipe = log[k + 3];
    ASSERT_EQ(first.hook, "APSUB");
    ASSERT_EQ(second.hook, "APSUB");
    ASSERT_EQ(pump.hook, "APSUB");
    ASSERT_EQ(pipe.hook, "PIPSUB");
    // Without a &GEODAT record the pump gets not-given values, and what
    // the routine writes there is not kept.
    EXPECT_EQ(pump.number, 9);
    ASSERT_EQ(pump.values.size(), 4U);
    EXPECT_EQ(pump.values[0], 8.0);
    EXPECT_NEAR(pump.values[2], -8888.8, 1e-3);
    EXPECT_EQ(first.iteration, it);
    EXPECT_EQ(first.number, 10);
    // type, data item 50, the geometry's last value, the pipe count
    ASSERT_EQ(first.values.size(), 4U);
    EXPECT_EQ(first.values[0], 5.0);
    EXPECT_EQ(first.values[3], 4.0);
    if (it == 0) {
      EXPECT_NEAR(first.values[1], -8888.8, 1e-3);
      EXPECT_EQ(first.values[2], 7.0);
    } else {
      // the marks of the iteration before came back
      EXPECT_EQ(first.values[1], it - 1);
      EXPECT_EQ(first.values[2], it - 1);
    }
    EXPECT_EQ(second.values[1], it);
    EXPECT_EQ(second.values[2], it);
    // Side 1 (feed water in by 15, out by 16), then side 2 (bleed in by 4,
    // drain out by 17); the spoilt mass flows did not come back, the mass
    // fractions did.
    ASSERT_EQ(second.pipes.size(), 4U);
    const int order[] = {15, 16, 4, 17};
    for (std::size_t j = 0; j < 4; ++j) {
      EXPECT_EQ(first.pipes[j][0], order[j]);
      EXPECT_EQ(second.pipes[j][0], order[j]);
      EXPECT_EQ(second.pipes[j][1], first.pipes[j][1]);
      EXPECT_EQ(second.pipes[j][3], 0.5);
      if (it > 0) {
        EXPECT_GT(second.pipes[j][1], 0.0);
      }
    }
    // PIPSUB: volume flow, mass flow, start pressure (bar) and temperature
    // (C), mass fraction; the volume flow is the mass flow times the
    // specific volume of the compressed feed water at the pipe's start.
    EXPECT_EQ(pipe.number, 15);
    ASSERT_EQ(pipe.values.size(), 5U);
    const double v = vorcalc::V1PT(pipe.values[2] / 10.0, pipe.values[3] + 273.15);
    EXPECT_NEAR(pipe.values[0], pipe.values[1] * v, 1e-5 * pipe.values[0]);
    EXPECT_EQ(pipe.values[4], 0.5);
  }
  // The last call saw the calculated feed-water flow.
  EXPECT_NEAR(log.back().values[1], listed[15].m, 1e-4 * listed[15].m);
}

// A user routine's pause box under "-s" gets the answer of a run nobody
// watches, and the run goes on; its stop box ends the run as a failure
// with its text as the message. On a terminal both boxes are lines on
// standard error.
TEST_F(Plant, UserRoutineBoxes) {
  copy_example("steam-plant");
  std::string data = text("INFILE1");
  data.replace(data.find(" @ EOF DS"), 9, " &USUBRT IAPSUB=10 &END\r\n @ EOF DS");
  write("INFILE1", data);

  ASSERT_EQ(run("-s", "USER_BOX=pause", USER_ENGINE_PROGRAM), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  const std::vector<Call> paused = calls(lines("USERCALLS"));
  ASSERT_GE(paused.size(), 4U);
  EXPECT_EQ(paused[0].hook, "PAUSEBOX");
  EXPECT_EQ(paused[0].number, 10);
  EXPECT_EQ(paused[1].hook, "APSUB");
  EXPECT_EQ(text("stderr.txt"), "");

  ASSERT_EQ(run("-s", "USER_BOX=stop", USER_ENGINE_PROGRAM), 1);
  EXPECT_TRUE(has_line("OUTFIL3", " ===> ERROR --> Run stopped: Heater level too high"));
  EXPECT_TRUE(has_line("OUTFIL3", " Execution inhibited due to error count ....."));
  EXPECT_EQ(last_line("OUTFIL3"), " Number of errors:            1");
  EXPECT_EQ(text("stderr.txt"), "");

  ASSERT_EQ(run("", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM USER_BOX=stop", USER_ENGINE_PROGRAM), 1);
  const std::string terminal = text("stderr.txt");
  EXPECT_NE(terminal.find("Programmed STOP...: Heater level too high\n"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("Failure\n"), std::string::npos) << terminal;
}

}  // namespace
