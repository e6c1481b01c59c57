// examples/ammonia-water-loop: a closed loop of ammonia-water (w = 0.5)
// through the engine program, its listing against the package's own
// properties:
//
//   pipe  state                              p [bar]   given
//   5     pump outlet, ETHAI 0.8               20      h8 + (h(20, s8) - h8)/0.8
//   6     evaporator outlet, superheated       20      T = 200 C
//   7     turbine exhaust, ETHAI 0.8, wet       5      h6 - 0.8 (h6 - h(5, s6))
//   8     condensate, bubble point              5      x = 0
//   evaporator   m (h6 - h5) = 100 kg/s (h3 - h4) of hot water, 250 -> 120 C at 50 bar
//   condenser    m (h7 - h8) = cooling water (h2 - h1), 20 -> 30 C at 2 bar
//
// Every temperature and quality of the loop is the package's T(p, h) and
// x(p, h) of the listed pressure and enthalpy; h(p, s) is the package's
// T(p, s) followed by h(p, T).
#include <cmath>
#include <string>
#include <vector>

#include "tests/plant_listing.h"
#include "engine/workpairs/nh3h2o.h"

namespace ammonia_water_loop_test {
namespace {

using corvane::end_to_end::last_numbers;
using corvane::end_to_end::Plant;

constexpr double kKelvin = 273.1499938964844;
constexpr double kW = 0.5;

// One call of the package on a state of the loop's mixture.
struct Package {
  double T = 0, p = 0, h = 0, s = 0, w = kW, wL = 0, wG = 0, x = 0, result = 0;
  double operator()(int f) {
    vorcalc::NH3H2O(T, p, h, s, w, wL, wG, x, result, f);
    return result;
  }
};

double h_pt(double p, double t) { return Package{.T = t + kKelvin, .p = p}(4); }
double s_pt(double p, double t) { return Package{.T = t + kKelvin, .p = p}(11); }
double s_ph(double p, double h) {
  Package st{.p = p, .h = h};
  st(3);
  return st(11);
}
double h_ps(double p, double s) {
  Package st{.p = p, .s = s};
  st(12);
  return st(4);
}

// A row of the listing's pipe table with its quality (%) and mass fraction.
struct Row {
  double m = 0, p = 0, t = 0, h = 0, s = 0, x = 0, w = 0;
};

struct AmmoniaWaterLoop : Plant {
  std::vector<Row> rows;
  void SetUp() override {
    Plant::SetUp();
    copy_example("ammonia-water-loop");
    ASSERT_EQ(run("-s"), 0);
    rows.resize(9);
    for (const std::string& l : lines("OUTFIL1")) {
      std::istringstream in(l);
      int no = 0;
      std::string medium, bar;
      Row r;
      if (!(in >> no >> medium >> bar >> r.m) || bar != "|" || no < 1 || no > 8 || rows[no].p != 0) continue;
      const bool pair = medium == "NH3-H2O";
      const auto v = last_numbers(l, pair ? 6 : 5);
      r.p = v[0], r.t = v[1], r.h = v[2], r.s = v[3], r.x = v[4], r.w = pair ? v[5] : 0.0;
      rows[no] = r;
    }
  }
};

TEST_F(AmmoniaWaterLoop, RunsToTheEnd) {
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  EXPECT_EQ(errors(), std::vector<std::string>{});
  for (int k = 5; k <= 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(rows[k].w, kW);
    EXPECT_NEAR(rows[k].m, rows[5].m, 1e-3);
  }
}

// The listed temperatures and qualities are the package's T(p, h) and
// x(p, h) of the listed pressures and enthalpies (within what the
// enthalpy's two decimals move them).
TEST_F(AmmoniaWaterLoop, StatesAreThePackagesOwn) {
  for (int k = 5; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const Row& r = rows[k];
    const double t = Package{.p = r.p, .h = r.h}(3) - kKelvin, x = Package{.p = r.p, .h = r.h}(7);
    EXPECT_NEAR(t, r.t, 0.01);
    EXPECT_NEAR(100.0 * x, r.x, 0.01);
  }
  EXPECT_NEAR(rows[6].t, 200.0, 0.005);
  EXPECT_NEAR(rows[6].h, h_pt(20.0, 200.0), 0.005);
  EXPECT_EQ(rows[8].x, 0.0);
  EXPECT_GT(rows[7].x, 1.0);
  EXPECT_LT(rows[7].x, 99.0);
  // The condensate leaves at the bubble point of w at 5 bar.
  Package bubble{.p = 5.0, .wL = kW};
  bubble(27);
  EXPECT_NEAR(rows[8].t, bubble.T - kKelvin, 0.006);
}

// The wet exhaust: its liquid w' and vapour w'' hold the mixture at the
// listed quality by the lever rule.
TEST_F(AmmoniaWaterLoop, ExhaustPhases) {
  Package phases{.p = rows[7].p, .h = rows[7].h};
  phases(29);
  EXPECT_LT(phases.wL, kW);
  EXPECT_GT(phases.wG, kW);
  EXPECT_NEAR(100.0 * (kW - phases.wL) / (phases.wG - phases.wL), rows[7].x, 0.02);
}

// Turbine and pump ends from the package's h(p2, s1) and their isentropic
// efficiencies.
TEST_F(AmmoniaWaterLoop, TurbineAndPumpEnds) {
  const double h6 = h_pt(20.0, 200.0);
  const double h7 = h6 - 0.8 * (h6 - h_ps(5.0, s_pt(20.0, 200.0)));
  EXPECT_NEAR(rows[7].h, h7, 0.01);
  const double h8 = rows[8].h;
  const double h5 = h8 + (h_ps(20.0, s_ph(5.0, h8)) - h8) / 0.8;
  EXPECT_NEAR(rows[5].h, h5, 0.02);
}

// Energy balances: each heat exchanger's heat, by the listing's table of
// heat-exchanging equipment, is what the loop's side takes or gives, and
// the system's total of transmitted energy closes, within EPS (1e-4) of
// the heat taken in.
TEST_F(AmmoniaWaterLoop, EnergyBalancesClose) {
  const auto transmitted = [&](const std::string& start) {
    const std::string row = row_after(" HEAT EXCHANGING EQUIPMENT", start);
    EXPECT_FALSE(row.empty()) << start;
    // heat, high and low terminal difference, then the flow direction's word
    return row.empty() ? NAN : last_numbers(row.substr(0, row.find_last_of("0123456789") + 1), 3)[0];
  };
  const double heat = transmitted("    2    HEAT EXCHR+E");
  EXPECT_NEAR(rows[5].m * (rows[6].h - rows[5].h), heat, 1e-4 * heat);
  EXPECT_NEAR(rows[3].m * (rows[3].h - rows[4].h), heat, 1e-4 * heat);
  const double condensing = transmitted("    4    CONDENSER");
  EXPECT_NEAR(rows[7].m * (rows[7].h - rows[8].h), condensing, 1e-4 * condensing);
  const auto turbine = energy_balance(3), pump = energy_balance(1);
  ASSERT_EQ(turbine.size(), 3u);
  ASSERT_EQ(pump.size(), 3u);
  EXPECT_NEAR(turbine[0], rows[6].m * (rows[6].h - rows[7].h) / 1000.0, 0.0005);
  EXPECT_NEAR(pump[0], -rows[5].m * (rows[5].h - rows[8].h) / 1000.0, 0.0005);
  const std::string total = row_after(" ENERGY BALANCE OF THE SYSTEM", "       TOTAL TRANSMITTED :");
  ASSERT_FALSE(total.empty());
  for (const double t : last_numbers(total, 3)) EXPECT_LE(std::fabs(t), 1e-4 * heat / 1000.0);
}

}  // namespace
}  // namespace ammonia_water_loop_test
