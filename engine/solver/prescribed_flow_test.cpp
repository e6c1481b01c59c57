#include "engine/solver/prescribed_flow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/counters.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;
using testing_support::SolverFiles;

// One condition: pipe 2 must carry `target` by varying item `item` of
// apparatus 1 (a source, number 10). Pipe 1 runs from apparatus 2 to 3,
// pipe 2 from 1 to 2, pipe 3 from 3 to 1.
struct PrescribedFlow : SolverFiles {
  Plant plant{3, 3};
  std::vector<std::int32_t> code_and_pipe{108, 2};
  std::vector<double> prescribed{20.0}, older_flow{0.0}, last_flow{0.0}, older_value{0.0}, newer_value{0.0};
  std::vector<double> solved{0.0, 10.0, 0.0};

  void SetUp() override {
    SolverFiles::SetUp();
    plant.APTYPE[0] = 10;
    plant.pipe(1, 2, 3);
    plant.pipe(2, 1, 2);
    plant.pipe(3, 3, 1);
    item(8) = 500.0;
  }
  double& item(std::int32_t k) { return plant.APDAT[static_cast<std::size_t>(3 * (k - 1))]; }
  void step(std::int32_t it) {
    const FlowVariations v{1, 1, code_and_pipe, prescribed, older_flow, last_flow, older_value, newer_value};
    PassData d = plant.data();
    d.EPS = 1e-4;
    vary_for_flows(v, d, d, d.EPS, solved, it);
  }
  // A secant already under way: older point (x_old, m_old), newer value x.
  void under_way(double x_old, double m_old, double x) {
    older_value[0] = x_old;
    older_flow[0] = m_old;
    newer_value[0] = item(8) = x;
  }
};

TEST_F(PrescribedFlow, StartsTwoPercentBelowTheInputValue) {
  step(1);
  EXPECT_EQ(item(8), 500.0);
  step(2);
  EXPECT_EQ(item(8), 490.0);
  EXPECT_EQ(newer_value[0], 490.0);
  EXPECT_EQ(older_value[0], 500.0);
  EXPECT_EQ(older_flow[0], 10.0);
}

// Secant steps worked by hand; EPS = 1e-4.
TEST_F(PrescribedFlow, SecantSteps) {
  struct Case {
    const char* what;
    double x_old, m_old, x, m, target, x_new;
  };
  const Case cases[] = {
      // slope (10 - 9.8) / (500 - 490) = 0.02; 490 + (20 - 9.8) / 0.02
      {"secant", 500.0, 10.0, 490.0, 9.8, 20.0, 1000.0},
      // dX = 0 taken as EPS: slope (10 - 9) / 1e-4 = 1e4; 100 + 1 / 1e4
      {"same value twice", 100.0, 10.0, 100.0, 9.0, 10.0, 100.0001},
      // slope (10 - 9.9999) / (100 - 110) = -1e-5, steepened to -1e-4:
      // 110 + (9.9998 - 9.9999) / -1e-4
      {"flat slope keeps its sign", 100.0, 10.0, 110.0, 9.9999, 9.9998, 111.0},
      // met in this iteration: |m - m*| / m* = 4e-6 < 0.05 EPS
      {"condition met", 500.0, 10.0, 490.0, 19.99992, 20.0, 490.0},
      // a prescription of 0 is met within 0.05 EPS kg/s
      {"zero flow met", 500.0, 10.0, 490.0, 0.000004, 0.0, 490.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    under_way(c.x_old, c.m_old, c.x);
    solved[1] = c.m;
    prescribed[0] = c.target;
    step(3);
    EXPECT_NEAR(item(8), c.x_new, 1e-9 * c.x_new);
    EXPECT_NEAR(newer_value[0], c.x_new, 1e-9 * c.x_new);
  }
  EXPECT_EQ(messages(), "");
}

TEST_F(PrescribedFlow, ValueDrivenToTheFloorIsHeldAtOneHundredth) {
  // slope (2 - 1) / (1 - 0.5) = 2; 0.5 + (0.2 - 1) / 2 = 0.1 -> 0.1; then
  // from (0.5, 1) to (0.1, 0.9): slope 0.25, 0.1 + (0.2 - 0.9) / 0.25 = -2.7
  under_way(1.0, 2.0, 0.5);
  solved[1] = 1.0;
  prescribed[0] = 0.2;
  step(3);
  EXPECT_NEAR(item(8), 0.1, 1e-12);
  solved[1] = 0.9;
  step(4);
  EXPECT_EQ(item(8), 0.01);
  EXPECT_EQ(newer_value[0], 0.01);
  EXPECT_DOUBLE_EQ(older_value[0], 0.1);
  EXPECT_EQ(older_flow[0], 0.9);
  EXPECT_EQ(last_flow[0], 0.9);
  EXPECT_EQ(NWRNS(), 1);  // warning 6.03 below
  EXPECT_EQ(messages(),
            "\r\n"
            " 6.17 WARNING ---> DURING ITERATION TO CALCULATE THE BEST FIT OF INPUT\r\n"
            "                   CONDITION OF VARIABLE  DELM  OF APPARATUS NUMBER  10\r\n"
            "                   SUBJECT TO INITIALIZED MASS FLOW IN PIPE NUMBER   2 .\r\n"
            "                   THIS CONDITION IS NOW:      -2.7000\r\n"
            "                   EXAMINE CLOSELY THE PRESCRIBED CONDITIONS AND CHECK IF\r\n"
            "                   THE SPECIFIED MASS FLOW CAN BE OBTAINED BY VARYING THE\r\n"
            "                   QUANTITY IDENTIFIED BY \"VAR\" ANY HOW.\r\n"
            "                   EXECUTION CONTINUED WITH THE VALUE 0.01 !\r\n");
}

// A source's flow is held negative: the floor mirrors to -0.01. From
// (-1, 2) to (-0.5, 1.5) towards no flow: slope (2 - 1.5) / (-1 + 0.5) = -1,
// so -0.5 + (0 - 1.5) / -1 = 1 would turn the source into a sink.
TEST_F(PrescribedFlow, NegativeValueHeldBelowZero) {
  under_way(-1.0, 2.0, -0.5);
  solved[1] = 1.5;
  prescribed[0] = 0.0;
  step(3);
  EXPECT_EQ(item(8), -0.01);
  EXPECT_NE(messages().find("THIS CONDITION IS NOW:       1.0000\r\n"), std::string::npos);
}

// A changed pressure or temperature item makes every pipe of the
// apparatus (2 and 3, fixed levels included) be calculated afresh; pipe 1
// and any other item leave the levels alone.
TEST_F(PrescribedFlow, LevelsResetOnlyForPressuresAndTemperatures) {
  for (std::int32_t k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    const bool resets = k == 1 || k == 2 || k == 4 || k == 5 || k == 9 || k == 10 || k == 12 || k == 13;
    for (auto* v : {&plant.KNWP, &plant.KNWH, &plant.KNWT, &plant.KNWX}) v->assign(6, 3);
    plant.XISTA.assign(3, 4);
    code_and_pipe[0] = 100 + k;
    item(k) = 50.0;
    step(2);
    for (std::int32_t l = 1; l <= 3; ++l)
      for (std::int32_t j = 1; j <= 2; ++j) {
        const std::int32_t level = resets && l != 1 ? 0 : 3;
        EXPECT_EQ(plant.kp(l, j), level);
        EXPECT_EQ(plant.kh(l, j), level);
        EXPECT_EQ(plant.kt(l, j), level);
        EXPECT_EQ(plant.kx(l, j), level);
      }
    EXPECT_EQ(plant.XISTA, (resets ? std::vector<std::int32_t>{4, 0, 0} : std::vector<std::int32_t>{4, 4, 4}));
  }
}

TEST(FlowDeviation, RelativeOrAbsoluteForNoFlow) {
  EXPECT_DOUBLE_EQ(flow_deviation(11.0, 10.0), 0.1);
  EXPECT_DOUBLE_EQ(flow_deviation(9.0, 10.0), 0.1);
  EXPECT_DOUBLE_EQ(flow_deviation(0.5, 0.0), 0.5);
}

}  // namespace
}  // namespace vorcalc
