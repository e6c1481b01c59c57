// The mass-flow equation system in the listing: printed when the main
// calculation first assembles it (print level 1 or less) and again by the
// post-processing (print level 2 or less).
#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine_run.h"

namespace {

using corvane::end_to_end::Engine;

// The Rankine example's system: turbine, boiler, the source's DELM of
// 10 kg/s into pipe 1, pump.
const std::vector<std::string> kSystem = {
    " SYSTEM-EQUATIONS",
    " ================" + std::string(92, ' ') + "MASS/POWER",
    std::string(108, ' ') + "[kg/s]/[kJ/s]",
    " EQUATION     PIPE NO'S  --->",
    "    NO         1         2         3         4",
    "",
    "     1       0.000     0.000     1.000    -1.000" + std::string(63, ' ') + "0.000E+00",
    "",
    "     2       0.000     1.000    -1.000     0.000" + std::string(63, ' ') + "0.000E+00",
    "",
    "     3      -1.000     0.000     0.000     0.000" + std::string(62, ' ') + "-1.000E+01",
    "",
    "     4       1.000    -1.000     0.000     0.000" + std::string(63, ' ') + "0.000E+00",
};

TEST_F(Engine, SystemEquationsByPrintLevel) {
  struct Case {
    const char* nprint;
    int blocks;
  };
  for (const Case& c : {Case{"0", 2}, Case{"2", 1}, Case{"3", 0}}) {
    SCOPED_TRACE(c.nprint);
    copy_example("rankine");
    std::string data = text("INFILE1");
    data.replace(data.find("NPRINT=0"), 8, std::string("NPRINT=") + c.nprint);
    write("INFILE1", data);
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");

    const std::vector<std::string> listing = lines("OUTFIL1");
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i + kSystem.size() <= listing.size(); ++i)
      if (std::equal(kSystem.begin(), kSystem.end(), listing.begin() + static_cast<std::ptrdiff_t>(i)))
        starts.push_back(i);
    ASSERT_EQ(static_cast<int>(starts.size()), c.blocks);
    // The post-processing's copy starts a page of its own.
    if (c.blocks > 0) {
      EXPECT_EQ(listing[starts.back() - 2], "1");
    }
    for (const char* file : {"OUTFIL1", "OUTFIL2", "OUTFIL3", "OUTFIL4", "stderr.txt"})
      std::filesystem::remove(dir / file);
    for (const char* file : {"INFILE1", "INFILE2", "INFILE3"}) std::filesystem::remove(dir / file);
  }
}

}  // namespace
