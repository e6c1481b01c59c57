// examples/potassium-throttle through the engine program: potassium vapour
// throttled by a valve, its outlet state against the potassium package, the
// high-temperature warning once on the message file, and the run that a
// source beyond the package's range ends.
#include <string>
#include <vector>

#include "tests/plant_listing.h"
#include "engine/workpairs/potassium_base.h"
#include "engine/workpairs/potassium_inverse.h"

namespace {

using corvane::end_to_end::last_numbers;
using corvane::end_to_end::Plant;
namespace fs = std::filesystem;

struct PotassiumThrottle : Plant {
  // Pressure, temperature, enthalpy, entropy and quality (%) of a pipe's
  // row in the listing's pipe table.
  std::vector<double> state(int pipe) const {
    const std::string start = std::string(pipe < 10 ? "    " : "   ") + std::to_string(pipe) + "  POTASIUM   |";
    for (const std::string& l : lines("OUTFIL1"))
      if (l.starts_with(start)) return last_numbers(l, 5);
    ADD_FAILURE() << "no row of pipe " << pipe;
    return std::vector<double>(5, 0.0);
  }
};

TEST_F(PotassiumThrottle, ThrottledVapour) {
  copy_example("potassium-throttle");
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  // No error; the one warning of the run (counted: the warning-count test
  // runs every example).
  EXPECT_EQ(errors(), std::vector<std::string>{
                          " WARNING----TEMPERATURE IS HIGHER THAN 900 GRAD-C, BUT LOWER THAN 1300 GRAD-C"});

  // The valve keeps the source's enthalpy; the outlet's temperature and
  // quality are the package's at 0.5 bar (the table prints 0.01 K,
  // 0.01 kJ/kg and 0.01 %).
  const double h = vorcalc::HPTKAL(1.0, 950.0, 1);
  const std::vector<double> in = state(1), out = state(2);
  EXPECT_NEAR(in[0], 1.0, 1e-9);
  EXPECT_NEAR(in[1], 950.0, 0.006);
  EXPECT_NEAR(in[2], h, 0.006);
  EXPECT_NEAR(out[0], 0.5, 1e-9);
  EXPECT_NEAR(out[2], h, 0.006);
  EXPECT_NEAR(out[1], vorcalc::TPHKAL(0.5, h), 0.006);
  EXPECT_NEAR(out[4], 100.0 * vorcalc::XPHKAL(0.5, h), 0.006);
  // Dissociation takes heat: the throttled vapour is colder, still
  // superheated, its entropy higher.
  EXPECT_LT(out[1], 950.0 - 30.0);
  EXPECT_GT(out[3], in[3]);

  // The run's one warning, the first evaluation above 900 degrees: the
  // source's enthalpy at 950; no file beside the run's named ones.
  const std::string warning =
      "\r\n WARNING----TEMPERATURE IS HIGHER THAN 900 GRAD-C, BUT LOWER THAN 1300 GRAD-C\r\n"
      "            THE TEMPERATURE    0.95000D+03 GRAD-C IS NOT VALID FOR ALL POTASSIUM EQUATIONS IN FUNCTION HPTKAL  "
      "\r\n\r\n\r\n";
  const std::string messages = text("OUTFIL3");
  EXPECT_NE(messages.find(warning), std::string::npos) << messages;
  EXPECT_FALSE(fs::exists(dir / "fort.8"));
  EXPECT_EQ(text("stderr.txt"), "");
}

// A source above 1300 degrees: the first property of its pipe ends the run
// with the package's message, and the run reports its error.
TEST_F(PotassiumThrottle, SourceBeyondTheRange) {
  copy_example("potassium-throttle");
  std::string data = text("INFILE1");
  const std::size_t at = data.find("TOUT=950.0");
  ASSERT_NE(at, std::string::npos);
  write("INFILE1", data.replace(at, 10, "TOUT=1350.0"));
  EXPECT_EQ(run("-s"), 1);
  const std::vector<std::string> m = lines("OUTFIL3");
  const std::vector<std::string> end = {
      "",
      " TEMPERATURE IS NOT VALID FOR POTASSIUMRANGE    0.13500D+04 GRAD-C IN FUNCTION HPTKAL  ",
      "",
      "",
      "0EXECUTION TERMINATED, TRACED BACK OBTAINED BY EVALUATING   Y = SQRT(-1.0) ",
      "",
      "",
      " Execution inhibited due to error count .....",
      " Number of errors:            1",
      "",
  };
  ASSERT_GE(m.size(), end.size());
  EXPECT_EQ(std::vector<std::string>(m.end() - static_cast<std::ptrdiff_t>(end.size()), m.end()), end);
  EXPECT_FALSE(fs::exists(dir / "OUTFIL4"));
  EXPECT_FALSE(fs::exists(dir / "fort.8"));
}

}  // namespace
