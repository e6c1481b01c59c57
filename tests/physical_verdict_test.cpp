// The physical verdict at the end of a run, through the engine program:
// every bundled example is a plant that can be, and small changes to them
// that make one that cannot are refused with the message that says why.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine_run.h"

namespace {

using corvane::end_to_end::bundled_examples;
using corvane::end_to_end::Engine;
namespace fs = std::filesystem;

// The messages of the verdict: the first line of each, by its number.
std::vector<std::string> verdicts(const std::vector<std::string>& messages) {
  static const char* const kNumbers[] = {" 1.013 ", " 1.014 ", " 1.015 ", " 1.016 ", " 1.017 ", " 1.020 ",
                                         " 1.022 ", " 1.023 ", " 1.024 ", " 1.025 ", " 1.026 ", " 1.027 "};
  std::vector<std::string> found;
  for (const std::string& line : messages)
    for (const char* number : kNumbers)
      if (line.starts_with(number)) found.push_back(line);
  return found;
}

// No bundled example breaks a balance, the second law or its pressures.
TEST_F(Engine, NoBundledExampleBreaksTheVerdict) {
  const auto examples = bundled_examples();
  ASSERT_FALSE(examples.empty());
  for (const std::string& example : examples) {
    SCOPED_TRACE(example);
    start_over_with(example);
    run("-s");
    EXPECT_EQ(verdicts(lines("OUTFIL3")), std::vector<std::string>{});
  }
}

// Small changes to the regenerative steam plant, each refused at input or
// at the end of the run with its own message.
TEST_F(Engine, ImpossibleChangesToTheSteamPlantAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> changes;
    const char* message;  // its first line
    const char* detail;   // a line of it that names the fault
  };
  const Case cases[] = {
      {"a reheater's pressure loss of -5 bar would raise 20 bar to 25",
       {{"TYPE=2, PIN=20.0, DELP=0.0", "TYPE=2, PIN=20.0, DELP=-5.0"}},
       " 1.028 ERROR ---> NAMELIST &APDATA",
       "                 APPARATUS NUMBER (  3): TYPE  2 (REHEATER): DELP = -5.00000E+00"},
      {"a reheater given 25 bar at its outlet over 20 at its inlet",
       {{"TYPE=2, PIN=20.0, DELP=0.0", "TYPE=2, PIN=20.0, POUT=25.0"}},
       " 1.028 ERROR ---> NAMELIST &APDATA",
       "                 APPARATUS NUMBER (  3): TYPE  2 (REHEATER): POUT =  2.50000E+01"},
      {"a condenser's steam side losing -0.05 bar",
       {{"PIN2=0.1, DELP2=0.0", "PIN2=0.1, DELP2=-0.05"}},
       " 1.028 ERROR ---> NAMELIST &APDATA",
       "                 APPARATUS NUMBER (  5): TYPE  4 (CONDENSER): DELP2 = -5.00000E-02"},
      // The feed pump delivers 100 bar into pipe 16, whose end the boiler
      // now puts at 100 + 5 bar: the pipe would raise the pressure.
      {"the boiler's DELP 5 over the feed pump's and its own POUT 100",
       {{"TYPE=1, POUT=100.0,", "TYPE=1, POUT=100.0, DELP=5.0,"}},
       " 1.024 ERROR ---> PIPE   16: ITS PRESSURE GOES FROM  1.0000E+02 TO  1.0500E+02 BAR ALONG IT,",
       "                 NOT TO THE  1.0000E+02 BAR ITS DATA GIVE IT:"},
      // Cooling water entering at 50 C and leaving at 55 C over steam that
      // condenses at 0.1 bar, 45.81 C: the steam would heat water warmer
      // than itself at both ends.
      {"cooling water at 50 C over steam condensing at 45.81 C",
       {{"POUT=2.0, TOUT=20.0", "POUT=2.0, TOUT=50.0"}, {"TOUT1=30.0", "TOUT1=55.0"}},
       " 1.027 ERROR ---> IN HEAT EXCHANGER    5 SIDE 2 GIVES OFF HEAT, YET IS THE COLDER AT BOTH ENDS:",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_over_with("steam-plant");
    std::string data = text("INFILE1");
    for (const auto& [from, to] : c.changes) {
      const std::size_t at = data.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      data.replace(at, from.size(), to);
    }
    write("INFILE1", data);
    EXPECT_EQ(run("-s"), 1);
    EXPECT_TRUE(has_line("OUTFIL3", c.message)) << text("OUTFIL3");
    if (c.detail != nullptr) {
      EXPECT_TRUE(has_line("OUTFIL3", c.detail)) << text("OUTFIL3");
    }
    EXPECT_FALSE(fs::exists(dir / "OUTFIL4"));
  }
}

}  // namespace
