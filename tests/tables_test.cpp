// The equipment, composition and heating-value tables in the listings of
// the bundled plants.
#include <sstream>
#include <string>
#include <vector>

#include "engine/gasmix/species.h"
#include "tests/plant_listing.h"
#include "platform/runtime/units.h"
#include "engine/base/files.h"
#include "engine/water_if97/region1.h"

namespace {

using corvane::end_to_end::PipeRow;
using corvane::end_to_end::Plant;

// The numbers of a listing line, read after its first `skip` words.
std::vector<double> numbers(const std::string& line, int skip) {
  std::istringstream in(line);
  std::string word;
  for (int k = 0; k < skip && in >> word; ++k) {
  }
  std::vector<double> out;
  for (double v = 0.0; in >> v;) out.push_back(v);
  return out;
}

// examples/steam-plant: the generator (ETAGEN 0.98 without COSPHI), the
// two motor-driven pumps (ETHAM 0.95, ETHAE left to its default of 1), the
// condenser taking the cooling water's heat, and the two heaters holding
// their DELTH of 3 K as high terminal difference.
TEST_F(Plant, SteamPlantEquipmentTables) {
  copy_example("steam-plant");
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");

  const std::string motors = " MOTORS AND GENERATORS ";
  EXPECT_EQ(row_after(motors, "    1 "),
            "    1    GENERATOR                                                98.00  input  ");
  for (const char* pump : {"    8 ", "    9 "})
    EXPECT_EQ(row_after(motors, pump),
              std::string(pump) + "   PUMP           8      95.00  input      100.00  default  95.00  input  ");

  const std::string exchangers = " HEAT EXCHANGING EQUIPMENT";
  const std::string condenser = row_after(exchangers, "    5 ");
  EXPECT_TRUE(condenser.starts_with("    5    CONDENSER      4 ")) << condenser;
  EXPECT_TRUE(condenser.ends_with("          Counter ")) << condenser;
  const double cooling = 500.0 * (vorcalc::H1PT(0.2, 303.15) - vorcalc::H1PT(0.2, 293.15));
  ASSERT_EQ(numbers(condenser, 2).size(), 4u) << condenser;  // type, heat, high, low
  EXPECT_NEAR(numbers(condenser, 2)[1], cooling, 1e-3 * cooling);
  for (const char* heater : {"    6 ", "   10 "}) {
    const std::string r = row_after(exchangers, heater);
    ASSERT_EQ(numbers(r, 3).size(), 4u) << r;
    EXPECT_EQ(numbers(r, 3)[0], 5.0) << r;
    EXPECT_NEAR(numbers(r, 3)[2], 3.0, 0.005) << r;
  }
}

// examples/radiation-furnace: its two gas pipes of flue gas (N2 0.72, O2
// 0.04, CO2 0.12, H2O 0.11, AR 0.01) in the composition table, with molar
// mass and water load from the shipped species file and no humidity (no
// saturation pressure above the critical point); their rows in the
// heating-value table; the furnace among the heat exchangers with the
// water's heat and the differences 1400 - 400 and 900 - 300 K.
TEST_F(Plant, FurnaceCompositionAndExchangerTables) {
  copy_example("radiation-furnace");
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");

  using namespace vorcalc;
  auto& u = corvane::runtime::units();
  ASSERT_EQ(u.open(kUnitSpecies, (dir / "INFILE2").string(), corvane::runtime::OpenStatus::Old), 0);
  GASRD();
  u.close(kUnitSpecies);
  struct Component { const char* name; double x; };
  double dry = 0.0;
  for (const Component& c : {Component{"N2", 0.72}, Component{"O2", 0.04}, Component{"CO2", 0.12},
                             Component{"AR", 0.01}})
    dry += c.x * SPMM(c.name);
  const double molar = dry + 0.11 * SPMM("H2O"), load = 1000.0 * 0.11 * SPMM("H2O") / dry;

  // The input form lists pipe 1 as read; the calculated one both pipes.
  const std::string title = " COMPOSITION OF FLUIDS IN PIPES CONTAINING GASMIX (MOLE FRACTION)";
  EXPECT_EQ(row_after(title, " PIPES ->"), " PIPES ->       1");
  const std::vector<std::string> all = lines("OUTFIL1");
  std::vector<std::string> last;
  for (const std::string& l : all) {
    if (l == title) last.clear();
    last.push_back(l);
  }
  const auto find = [&](const std::string& start) {
    for (const std::string& l : last)
      if (l.starts_with(start)) return l;
    return std::string();
  };
  EXPECT_EQ(find(" PIPES ->"), " PIPES ->       1       2");
  EXPECT_EQ(find(" N2 "), " N2         0.7200  0.7200");
  EXPECT_EQ(find(" H2O "), " H2O        0.1100  0.1100");
  for (double v : numbers(find(" MOLMASS"), 1)) EXPECT_NEAR(v, 1000.0 * molar, 0.0051);
  EXPECT_EQ(find(" RH "), " RH            n/a     n/a     (--)    ");
  const std::vector<double> x = numbers(find(" x "), 1);
  ASSERT_EQ(x.size(), 2u);
  for (double v : x) EXPECT_NEAR(v, load, 0.0051);

  const std::string heating = " HEATING VALUES OF FLUIDS IN PIPES CONTAINING GASMIX OR FUEL";
  EXPECT_NE(row_after(heating, "   1 "), "");
  EXPECT_NE(row_after(heating, "   2 "), "");
  EXPECT_EQ(row_after(heating, "   3 "), "");  // water and steam

  const std::string furnace = row_after(" HEAT EXCHANGING EQUIPMENT", "    2 ");
  const std::vector<double> v = numbers(furnace, 3);
  ASSERT_EQ(v.size(), 4u) << furnace;
  const std::vector<PipeRow> p = pipes();
  ASSERT_EQ(p.size(), 5u);
  const double heat = p[3].m * (p[4].h - p[3].h);
  EXPECT_NEAR(v[1], heat, 1e-4 * heat);  // the flow is listed to 5 digits
  EXPECT_EQ(v[2], 1000.0);
  EXPECT_EQ(v[3], 600.0);
  EXPECT_TRUE(furnace.ends_with("          Counter ")) << furnace;
}

}  // namespace
