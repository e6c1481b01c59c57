// examples/brine-loop: a closed loop of 30 % ethylene glycol (cycle 2)
// between hot water (cycle 3) and cold water (cycle 1), through the engine
// program. Hand values from the published double-polynomial fit of the
// glycol solution (x = 30 mass-%), evaluated apart from the engine:
//
//   quantity                                   value            use
//   mean cp, 25 -> 35 C                        3.76784 kJ/(kg K)  glycol duty = m cp dT
//   density at 25 C                            1036.583 kg/m3   pump: dh = v dp / ETHAI
//   pump enthalpy rise, 3 -> 4 bar, ETHAI 0.7  0.13782 kJ/kg
//   molar mass, 1 / (0.3/62.07 + 0.7/18.0152)  22.8889 kg/kmol
//
//   exchanger  glycol side                     water side
//   2          side 1, 25 -> 35 C, 4 -> 3.5 bar  10 kg/s, 60 -> 45 C at 3 bar
//   3          side 2, 35 -> 25 C, 3.5 -> 3 bar  side 1, 10 -> 20 C at 3 bar
#include <cmath>
#include <string>
#include <vector>

#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::Plant;
using corvane::end_to_end::PipeRow;

constexpr double kMeanCp = 3.76784, kPumpRise = 0.13782, kMolarMass = 22.8889;

struct BrineLoop : Plant {
  std::vector<PipeRow> p;
  void SetUp() override {
    Plant::SetUp();
    copy_example("brine-loop");
    ASSERT_EQ(run("-s"), 0);
    p = pipes();
    ASSERT_EQ(p.size(), 8u);
  }
  double duty(int in, int out) const { return p[in].m * (p[in].h - p[out].h); }
};

TEST_F(BrineLoop, ConvergesWithoutErrorsOrRangeMessages) {
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  EXPECT_EQ(errors(), std::vector<std::string>{});
  for (const std::string& l : lines("OUTFIL3")) {
    EXPECT_EQ(l.find("VALIDITY RANGE"), std::string::npos) << l;
    EXPECT_EQ(l.find("Warning"), std::string::npos) << l;
  }
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p[k].medium, "E G/H2O");
    EXPECT_NEAR(p[k].m / p[k].mole, kMolarMass, 1e-3);
  }
}

// Each exchanger's glycol duty is its water duty, and both are the glycol's
// m cp dT by the hand value of cp.
TEST_F(BrineLoop, ExchangerDutiesMatchTheHandValues) {
  struct Case {
    int glycol_in, glycol_out, water_in, water_out;
  };
  for (const Case c : {Case{1, 2, 4, 5}, Case{2, 3, 7, 6}}) {
    SCOPED_TRACE(c.glycol_in);
    const double glycol = std::fabs(duty(c.glycol_in, c.glycol_out));
    const double water = std::fabs(duty(c.water_in, c.water_out));
    EXPECT_NEAR(glycol, water, 1e-4 * water);
    const double by_hand = p[c.glycol_in].m * kMeanCp * std::fabs(p[c.glycol_in].t - p[c.glycol_out].t);
    EXPECT_NEAR(glycol, by_hand, 5e-3 * by_hand);
  }
  EXPECT_NEAR(p[2].t, 35.0, 0.005);
  EXPECT_NEAR(p[3].t, 25.0, 0.005);
}

TEST_F(BrineLoop, PumpRaisesTheEnthalpyByVdpOverEfficiency) {
  EXPECT_NEAR(p[1].h - p[3].h, kPumpRise, 0.01);
  const auto pump = energy_balance(1);
  ASSERT_EQ(pump.size(), 3u);
  EXPECT_NEAR(pump[0], -p[1].m * (p[1].h - p[3].h) / 1000.0, 0.0005);
}

}  // namespace
