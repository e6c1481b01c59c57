// Error 2.13 names what the data set gives: the values to remove when the
// mass-flow equations outnumber the pipes, the values this plant could
// give when they fall short.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/shell/rundriver.h"
#include "engine/shell/run_fixture.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"

namespace vorcalc {
namespace {

struct CountMessages : testing::ScratchRun {
  // The lines of the message file after `heading`, up to the next blank line.
  std::vector<std::string> lines_after(const std::string& heading) {
    const std::vector<std::string> all = lines("OUTFIL3");
    auto at = std::ranges::find(all, std::string(17, ' ') + heading);
    std::vector<std::string> named;
    if (at != all.end())
      for (++at; at != all.end() && !at->empty(); ++at) named.push_back(*at);
    return named;
  }
};

TEST_F(CountMessages, NamesTheGivenValuesThatMakeTooManyOrCouldMakeUpTooFew) {
  struct Case {
    const char* what;
    std::string data_set;
    const char* heading;
    std::vector<std::string> named;
  };
  const std::string indent(17, ' ');
  const Case cases[] = {
      // 10 kg/s from the source and the valve's own 10 kg/s: three
      // equations for two pipes.
      {"a source's DELM and a valve's flow",
       " &CYCLE NAPP=3, NLIN=2 &END\r\n &SYSTEM SYSTYP='OPEN' &END"
       "\r\n &APDATA NO=1, TYPE=10, POUT=10.0, TOUT=50.0, DELM=10.0 &END"
       "\r\n &APDATA NO=2, TYPE=14, RMASS(1)=10.0 &END\r\n &APDATA NO=3, TYPE=10 &END"
       "\r\n 1 1 2 1 1\r\n 2 2 3 1 1\r\n &MEDIUM PIPE=1, TYPE='WATERSTM' &END",
       "THESE GIVEN VALUES (  1 TOO MANY):",
       {indent + "* DELM OF APPARATUS NUMBER   1 (SINK/SOURCE)", indent + "* RMASS(1) OF APPARATUS NUMBER   2 (VALVE)"}},
      // Steam of 10 kg/s condensed by cooling water whose flow nothing
      // sets: the source's and the condenser's balances and the side of
      // the steam, three equations for four pipes.
      {"a condenser without its energy equation",
       " &CYCLE NAPP=5, NLIN=4, NCYCLE=2 &END\r\n &SYSTEM SYSTYP='OPEN','OPEN' &END"
       "\r\n &APDATA NO=1, TYPE=10, POUT=0.1, TOUT=60.0, DELM=10.0 &END\r\n &APDATA NO=2, TYPE=10 &END"
       "\r\n &APDATA NO=3, TYPE=4, MEDNR1=1, EEQCOD=2 &END"
       "\r\n &APDATA NO=4, TYPE=10, POUT=2.0, TOUT=20.0 &END\r\n &APDATA NO=5, TYPE=10 &END"
       "\r\n 1 1 3 1 1\r\n 2 3 2 1 1\r\n 3 4 3 2 2\r\n 4 3 5 2 2"
       "\r\n &MEDIUM PIPE=1, TYPE='WATERSTM' &END\r\n &MEDIUM PIPE=3, TYPE='WATERSTM' &END",
       "IN THIS PLANT ONE MORE EQUATION COMES FROM:",
       {indent + "* EEQCOD 1 IN STEAD OF 2 FOR APPARATUS NUMBER   3 (CONDENSER)",
        indent + "* DELM FOR APPARATUS NUMBER   2 (SINK/SOURCE)", indent + "* DELM FOR APPARATUS NUMBER   4 (SINK/SOURCE)",
        indent + "* DELM FOR APPARATUS NUMBER   5 (SINK/SOURCE)"}},
  };
  for (const Case& c : cases) {
    write_inputs(c.data_set);
    KVMAIN();
    EXPECT_EQ(lines_after(c.heading), c.named) << c.what << "\n" << read("OUTFIL3");
    // The first error a user reads is the one that names the values.
    const std::vector<std::string> all = lines("OUTFIL3");
    const auto first_error = std::ranges::find_if(all, [](const std::string& l) { return l.find("ERROR --->") != std::string::npos; });
    ASSERT_NE(first_error, all.end()) << c.what;
    EXPECT_TRUE(first_error->starts_with(" 2.13 ERROR")) << c.what << ": " << *first_error;
    corvane::runtime::units().close_all();
    RSTCNT();
  }
}

// Too few equations keep the whole list of ways to add one, in its words,
// before what this plant offers.
TEST_F(CountMessages, TooFewKeepsTheListOfWaysToAddAnEquation) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1 &END\r\n &SYSTEM SYSTYP='OPEN' &END"
               "\r\n &APDATA NO=1, TYPE=10, POUT=10.0, TOUT=50.0 &END\r\n &APDATA NO=2, TYPE=10 &END"
               "\r\n 1 1 2 1 1\r\n &MEDIUM PIPE=1, TYPE='WATERSTM' &END");
  KVMAIN();
  const std::vector<std::string> ways = lines_after("THE NUMBER OF EQUATIONS IS INCREASED WITH 1 BY SPECIFYING:");
  ASSERT_EQ(ways.size(), 15u) << read("OUTFIL3");
  EXPECT_EQ(ways.front(), std::string(17, ' ') + "* PARAMETER EEQCOD 1 IN STEAD OF 2 (APPARATUS TYPES");
  EXPECT_EQ(ways.back(), std::string(17, ' ') + "* PARAMETER SFRATI FOR A \"REFORMER\" OR A \"GASIFIER\"");
  EXPECT_EQ(lines_after("IN THIS PLANT ONE MORE EQUATION COMES FROM:"),
            (std::vector<std::string>{std::string(17, ' ') + "* DELM FOR APPARATUS NUMBER   1 (SINK/SOURCE)",
                                      std::string(17, ' ') + "* DELM FOR APPARATUS NUMBER   2 (SINK/SOURCE)"}));
}

}  // namespace
}  // namespace vorcalc
