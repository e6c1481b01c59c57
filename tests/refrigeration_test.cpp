// examples/refrigeration-r22 through the engine program: an R22 vapour
// compression cycle whose cooling COP is checked against the hand value of
// the refrigerant block's own states, and the run that a state beyond the
// block's limits ends.
#include <string>
#include <vector>

#include "tests/plant_listing.h"
#include "engine/workpairs/freon.h"

namespace {

using corvane::end_to_end::last_numbers;
using corvane::end_to_end::Plant;
namespace fs = std::filesystem;

constexpr std::int32_t kR22 = 2;

struct Refrigeration : Plant {
  // The heat transmitted (kW) in apparatus `no`'s row of the heat
  // exchanging equipment.
  double heat(int no) const {
    const std::string row = row_after(" HEAT EXCHANGING EQUIPMENT", "    " + std::to_string(no) + "    ");
    EXPECT_FALSE(row.empty()) << no;
    return row.empty() ? 0.0 : last_numbers(row.substr(0, 45), 1)[0];
  }
};

// The hand calculation, from the block's states (engine units):
//
//   state                         | given                | value
//   1 evaporator outlet           | 5.0 bar, 5 degC      | h1 = 208.927 kJ/kg, s1 = -2.51963 kJ/(kg K)
//   2s isentropic at condensation | 15.3 bar, s1         | h2s = 237.839 kJ/kg
//   2 compressor outlet           | h1 + (h2s - h1)/0.75 | h2 = 247.476 kJ/kg (74.59 degC)
//   3 condenser outlet            | 15.3 bar, x = 0      | h3 = 49.576 kJ/kg (39.92 degC)
//   4 valve outlet                | 5.0 bar, h4 = h3     | x4 = 0.2406 (0.16 degC)
//
//   COP = (h1 - h4) / (h2 - h1) = 159.351 / 38.549 = 4.1337
//
// With 1 kg/s of R22 the evaporator takes 159.35 kW from the chilled water
// and the compressor needs 38.55 kW; the condenser gives both, 197.90 kW,
// to the cooling water.
TEST_F(Refrigeration, CoolingCopFromTheBlocksStates) {
  copy_example("refrigeration-r22");
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  EXPECT_EQ(errors(), std::vector<std::string>{});

  const double h1 = vorcalc::FREON(1, 5.0, 5.0, kR22);
  const double s1 = vorcalc::FREON(9, 5.0, h1, kR22);
  const double h2 = h1 + (vorcalc::FREON(2, 15.3, s1, kR22) - h1) / 0.75;
  const double h4 = vorcalc::FREON(3, 15.3, 0.0, kR22);
  const double cop = (h1 - h4) / (h2 - h1);
  EXPECT_NEAR(cop, 4.1337, 1e-4);

  const double evaporator = heat(4), condenser = heat(2);
  const double power = table_value("      | AUX.POWER   ||");
  EXPECT_NEAR(evaporator / power, cop, 1e-3 * cop);
  // The energy balance closes within EPS (1e-4) and the listing's 0.01 kW.
  EXPECT_NEAR(condenser, evaporator + power, 1e-4 * condenser + 0.015);

  // The cycle's states in the pipe table: 1 kg/s from the valve; the
  // condensate saturated at 15.3 bar, the valve keeping its enthalpy.
  const auto p = pipes();
  ASSERT_EQ(p.size(), 9u);
  EXPECT_NEAR(p[8].m, 1.0, 1e-9);
  EXPECT_NEAR(p[8].h, h1, 0.006);
  EXPECT_NEAR(p[5].h, h2, 0.006);
  EXPECT_NEAR(p[6].h, h4, 0.006);
  EXPECT_NEAR(p[7].h, h4, 0.006);
  EXPECT_NEAR(p[6].t, vorcalc::FREON(11, 15.3, 0.0, kR22), 0.006);
  // Chilled water from 12 to 7 degC and cooling water from 25 to 35 degC
  // take their flows from the two exchangers' balances.
  EXPECT_NEAR(p[3].m * (p[3].h - p[4].h), evaporator, 0.01 * p[3].m + 0.01);
  EXPECT_NEAR(p[1].m * (p[2].h - p[1].h), condenser, 0.01 * p[1].m + 0.01);
}

// The evaporator's outlet at 300 degC lies above the block's highest
// temperature (950 R, 254.6 degC): the first property of that state ends
// the run with the block's message, and the run reports its error.
TEST_F(Refrigeration, StateBeyondTheBlocksLimits) {
  copy_example("refrigeration-r22");
  std::string data = text("INFILE1");
  const std::size_t at = data.find("TOUT1=5.0");
  ASSERT_NE(at, std::string::npos);
  write("INFILE1", data.replace(at, 9, "TOUT1=300.0"));
  EXPECT_EQ(run("-s"), 1);
  const std::vector<std::string> m = lines("OUTFIL3");
  const std::vector<std::string> end = {
      "**** TEMPERATURE  1031.67 NOT BETWEEN   312.00 AND   950.00 R IN FREON FUNCTION  HPTFRE ",
      "",
      "   1031.6699616837504     ",
      "",
      " Execution inhibited due to error count .....",
      " Number of errors:            1",
      "",
  };
  ASSERT_GE(m.size(), end.size());
  EXPECT_EQ(std::vector<std::string>(m.end() - static_cast<std::ptrdiff_t>(end.size()), m.end()), end);
  EXPECT_FALSE(fs::exists(dir / "OUTFIL4"));
}

}  // namespace
