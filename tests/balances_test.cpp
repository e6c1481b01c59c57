// The rotating-equipment table and the energy balance in the listing of
// the bundled steam plant.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::Plant;

// The three numbers of an energy-balance row after its leading words.
std::vector<double> columns(const std::string& line) { return corvane::end_to_end::last_numbers(line, 3); }

// examples/steam-plant: both turbines with ETHAI 0.85 and the default
// ETHAM, no exhaust area so no exhaust column; both pumps with ETHAI 0.8,
// their mechanical efficiency fixed whatever ETHAM says.
TEST_F(Plant, SteamPlantRotatingEquipment) {
  copy_example("steam-plant");
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  const std::string title = " ROTATING EQUIPMENT ";
  for (const char* turbine : {"    2 ", "    4 "})
    EXPECT_EQ(row_after(title, turbine), std::string(turbine) + "   TURBINE        3      85.00  input      100.00  default");
  for (const char* pump : {"    8 ", "    9 "})
    EXPECT_EQ(row_after(title, pump), std::string(pump) + "   PUMP           8      80.00  input      100.00  fixed  ");
}

// In a plant of water and steam alone the total energy flows of an
// apparatus inside the cycle equal its enthalpy flows: every pipe carries
// no heating value and the reference enthalpies cancel over its balanced
// mass flows. The turbines give power, the boiler and the pumps take it;
// the total row adds the printed rows (here near 0: the sources and sinks
// close the balance).
TEST_F(Plant, SteamPlantEnergyBalance) {
  copy_example("steam-plant");
  ASSERT_EQ(run("-s"), 0);
  const std::string title = " ENERGY BALANCE OF THE SYSTEM";
  for (const char* no : {"     1 ", "     2 ", "     3 ", "     4 ", "     8 ", "     9 "}) {
    const std::vector<double> v = columns(row_after(title, no));
    ASSERT_EQ(v.size(), 3u) << no;
    EXPECT_NEAR(v[1], v[0], 0.0015) << no;
    EXPECT_NEAR(v[2], v[0], 0.0015) << no;
  }
  EXPECT_GT(columns(row_after(title, "     2 "))[0], 1.0);
  EXPECT_GT(columns(row_after(title, "     4 "))[0], 1.0);
  EXPECT_LT(columns(row_after(title, "     1 "))[0], -1.0);
  EXPECT_LT(columns(row_after(title, "     9 "))[0], 0.0);

  std::vector<double> sums(3, 0.0);
  bool table = false;
  std::vector<double> total;
  int rows = 0;
  for (const std::string& l : lines("OUTFIL1")) {
    if (l == title) table = true;
    if (!table) continue;
    if (l.starts_with("       TOTAL TRANSMITTED :")) {
      total = columns(l);
      break;
    }
    std::istringstream in(l);
    int no = 0;
    if (l.size() > 40 && in >> no) {
      const std::vector<double> v = columns(l);
      for (std::size_t k = 0; k < 3; ++k) sums[k] += v[k];
      ++rows;
    }
  }
  ASSERT_EQ(total.size(), 3u);
  EXPECT_GE(rows, 12);  // every apparatus, then the pipes that change state
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(total[k], sums[k], 0.01) << k;
}

// DELE given to a model that has no place for it (the valve, the separator,
// a gasifier without an energy balance) is named at input as ignored, and
// the run is the example's own: every pipe as without it, and no energy
// balance judged by the value the model never took. Where the model reads
// DELE (the condenser with its energy equation) nothing is said.
TEST_F(Plant, DeleThatTheModelDoesNotReadIsNamedAndIgnored) {
  struct Case { const char* example; const char* given; const char* replaced; const char* warning; };
  const Case cases[] = {
      {"refrigeration-r22", "TYPE=14, DELP=10.3", "TYPE=14, DELE=10.0, DELP=10.3",
       "                   APPARATUS NUMBER (  3): TYPE 14 (VALVE) WITH EEQCOD = 2 DOES NOT READ DELE."},
      {"coal-gasification", "TYPE=26, DELP5=0.2", "TYPE=26, DELE=20.0, DELP5=0.2",
       "                   APPARATUS NUMBER (  8): TYPE 26 (SEPARATOR) WITH EEQCOD = 2 DOES NOT READ DELE."},
      {"coal-gasification", "TYPE=23, EEQCOD=0,", "TYPE=23, EEQCOD=0, DELE=50.0,",
       "                   APPARATUS NUMBER (  4): TYPE 23 (GASIFIER) WITH EEQCOD = 0 DOES NOT READ DELE."},
      {"refrigeration-r22", "TYPE=4, DELP1=0.0", "TYPE=4, DELE=0.0, DELP1=0.0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replaced);
    copy_example(c.example);
    ASSERT_EQ(run("-s"), 0);
    const std::vector<corvane::end_to_end::PipeRow> unchanged = pipes();
    std::string data = text("INFILE1");
    const std::size_t at = data.find(c.given);
    ASSERT_NE(at, std::string::npos);
    data.replace(at, std::string(c.given).size(), c.replaced);
    write("INFILE1", data);
    ASSERT_EQ(run("-s"), 0) << text("OUTFIL3");
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    const std::vector<std::string> messages = lines("OUTFIL3");
    const bool named = std::ranges::find(messages, " 1.29 WARNING ---> NAMELIST &APDATA") != messages.end();
    EXPECT_EQ(named, c.warning != nullptr);
    if (c.warning != nullptr) {
      EXPECT_NE(std::ranges::find(messages, c.warning), messages.end()) << text("OUTFIL3");
    }
    const std::vector<corvane::end_to_end::PipeRow> p = pipes();
    ASSERT_EQ(p.size(), unchanged.size());
    for (std::size_t k = 1; k < p.size(); ++k) {
      EXPECT_EQ(p[k].m, unchanged[k].m) << k;
      EXPECT_EQ(p[k].t, unchanged[k].t) << k;
      EXPECT_EQ(p[k].h, unchanged[k].h) << k;
    }
    for (const char* file : {"INFILE1", "INFILE2", "INFILE3"}) std::filesystem::remove(dir / file);
  }
}

}  // namespace
