// The count of warnings a run shows at its end is the number of warnings
// its messages file holds, and a run that ends normally holds no message
// worded ERROR: for every bundled example, and for data sets that reach
// warnings whose writers once left them uncounted or worded them ERROR.

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <string_view>

#include "tests/engine_run.h"

namespace corvane::end_to_end {
namespace {

constexpr const char* kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";

struct WarningCount : Engine {
  // The count the status lines show at the end of a run without a display.
  int shown() const {
    static const std::regex warnings(R"(Warnings: *([0-9]+) )");
    std::smatch match;
    const std::string status = text("stderr.txt");
    if (!std::regex_search(status, match, warnings)) {
      ADD_FAILURE() << "no count in: " << status;
      return -1;
    }
    return std::stoi(match[1].str());
  }
  // The records of the messages file that say `word`, in any case.
  int written(std::string_view word = "WARNING") const {
    int count = 0;
    for (std::string line : lines("OUTFIL3")) {
      std::ranges::transform(line, line.begin(), [](unsigned char c) { return std::toupper(c); });
      count += line.find(word) != std::string::npos;
    }
    return count;
  }
};

TEST_F(WarningCount, EveryExampleShowsTheWarningsItsMessagesHold) {
  int examples = 0;
  for (const fs::directory_entry& example : fs::directory_iterator(EXAMPLES_DIR)) {
    if (!fs::exists(example.path() / "INFILE1")) continue;
    const std::string name = example.path().filename().string();
    SCOPED_TRACE(name);
    SetUp();
    copy_example(name);
    run("", kNoDisplay);
    EXPECT_EQ(shown(), written()) << text("OUTFIL3");
    EXPECT_EQ(written("ERROR"), 0) << text("OUTFIL3");
    ++examples;
  }
  EXPECT_GE(examples, 20);
}

// An example with one record changed each time, so that the run writes a
// warning that was written without being counted, or that was counted as a
// warning while it read ERROR.
TEST_F(WarningCount, FormerlyUncountedWarningsCount) {
  struct Case {
    const char* message;
    const char* example;
    const char* from;
    const char* to;
  } cases[] = {
      // SUBTYP 2 on the sink, which has an inlet.
      {" 4.09 WARNING", "steam-plant", "&APDATA NO=12, TYPE=10 &END", "&APDATA NO=12, TYPE=10, SUBTYP=2 &END"},
      // &EXCOND: DELP = -999.9, meant as DELPR.
      {" 1.67 WARNING", "steam-plant", " @ EOF DS", " &EXCOND PIPE=3, DELP=-999.9 &END\n @ EOF DS"},
      // &EXCOND: DELP with DELGH and DELPF.
      {" 1.66  WARNING", "steam-plant", " @ EOF DS", " &EXCOND PIPE=3, DELP=0.0, DELGH=0.0, DELPF=0.0 &END\n @ EOF DS"},
      // 80 % ethylene glycol, beyond the correlation's 56.1 %: a warning at
      // every property call, the run's values those of the correlation.
      {" WARNING MEDIUM TYPE \"LIQUIDS\":", "brine-loop", "C=30", "C=80"},
  };
  // The glycol's run ends normally; its warnings (one a property call, so
  // their number follows the iteration's path) are those it wrote.
  const Case& glycol = cases[std::size(cases) - 1];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SetUp();
    copy_example(c.example);
    std::string dataSet = text("INFILE1");
    const std::size_t at = dataSet.find(c.from);
    ASSERT_NE(at, std::string::npos);
    dataSet.replace(at, std::string(c.from).size(), c.to);
    write("INFILE1", dataSet);
    run("", kNoDisplay);
    const std::string messages = text("OUTFIL3");
    ASSERT_NE(messages.find(c.message), std::string::npos) << messages;
    EXPECT_GE(shown(), 1);
    EXPECT_EQ(shown(), written()) << messages;
    // Where the run ends normally, nothing it wrote said ERROR.
    if (last_line("OUTFIL3") == " Calculation finished normally") {
      EXPECT_EQ(written("ERROR"), 0) << messages;
    }
    if (&c == &glycol) {
      EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    }
  }
}

}  // namespace
}  // namespace corvane::end_to_end
