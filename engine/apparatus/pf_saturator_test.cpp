#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus/pf_saturator.h"
#include "engine/apparatus/species_test_fixture.h"
#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/run_state.h"

namespace vorcalc::pf_saturator_test {
namespace {

namespace ty = corvane::formats;

using ::testing::ElementsAre;

constexpr std::int32_t kPout = item_slot(ty::kParallelFlowSaturator, "POUT");
constexpr std::int32_t kDelpg = item_slot(ty::kParallelFlowSaturator, "DELPG");
constexpr std::int32_t kPing = item_slot(ty::kParallelFlowSaturator, "PING");
constexpr std::int32_t kPinw = item_slot(ty::kParallelFlowSaturator, "PINW");
constexpr std::int32_t kMaxit = item_slot(ty::kParallelFlowSaturator, "MAXIT");
constexpr std::int32_t kDele = item_slot(ty::kParallelFlowSaturator, "DELE");
constexpr std::int32_t kImeq = item_slot(ty::kParallelFlowSaturator, "IMEQ");
constexpr std::int32_t kRelhum = item_slot(ty::kParallelFlowSaturator, "RELHUM");
constexpr std::int32_t kEsttem = item_slot(ty::kParallelFlowSaturator, "ESTTEM");
constexpr std::int32_t kEstmlf = item_slot(ty::kParallelFlowSaturator, "ESTMLF");
constexpr std::int32_t kEstpgs = item_slot(ty::kParallelFlowSaturator, "ESTPGS");
constexpr std::int32_t kDsplit = item_slot(ty::kParallelFlowSaturator, "DSPLIT");

// IAPWS-IF97 saturation pressure (region 4): p_sat(60 C) = 0.199458019 bar.
// RELHUM 1 is used as 0.9999 (single precision, 0.99989998340606689): at
// ESTTEM 60 C and ESTPGS 1.01325 bar, y = 0.9999 x 0.199458019 / 1.01325
//   = 0.1968300717.
constexpr double kYNearlySaturated = 0.19683007168524028;

// The parallel-flow saturator at position 1 (number 10): gas inlet 1, water
// inlet 2 (code 2), gas outlet 3, water outlet 4 (code 2); dry nitrogen in.
struct PfSaturator : testing::TestPlant {
  static constexpr double kP = 1.01325;
  PfSaturator() : TestPlant(2, 2, ty::kParallelFlowSaturator) {
    testing::gas_components(*this, {"N2", "H2O"}, {1.0, 0.0});
    pipe(2, 2, 1, 1, 2);
    pipe(4, 1, 3, 2, 1);
    frac(2, 2) = 1.0;
    MIXMM(2, PIPCMP, CMPIDX, nlin, maxcom, PIPMM);
    CMPSTA[0] = CMPSTA[1] = 3;
    std::vector<double> items(50, kNotGivenPreset);
    items[kPout - 1] = kP;
    std::int32_t eeqcod = -8888;
    ApparatusName name("XXXXXXXXXXXX");
    DEFPFSAT(ApparatusItems(items.data(), 50), eeqcod, name);
    for (std::int32_t k = 1; k <= 50; ++k) item(k) = items[static_cast<std::size_t>(k - 1)];
    item(kImeq) = 1.0;
    RUNST.saturators.clear();
  }
  void stage(std::int32_t iter) {
    PassData d = testing::gas_data(*this, iter);
    d.EPS = 1e-4;
    std::vector<std::int32_t> in{1, 2}, out{3, 4};
    std::int32_t settled = 0;
    StageLists s{3, in, out, 2, 2, settled};
    CMPFSAT(1, s, d);
  }
  // The inlet states of a later main iteration: gas and water flows (kg/s)
  // and temperatures at the inlets, the gas outlet's start state.
  void later(double m_gas, double T_gas, double m_water, double T_water, double T_start) {
    PIPMFL = {m_gas, m_water, 0.0, 0.0};
    for (std::int32_t k = 1; k <= 4; ++k) p(k, 1) = p(k, 2) = kP;
    T(1, 2) = T_gas;
    T(2, 2) = T_water;
    h(1, 2) = testing::gas_enthalpy(*this, 1, 2);
    h(2, 2) = testing::gas_enthalpy(*this, 2, 2);
    T(3, 1) = T_start;
  }
  std::int32_t pass(std::int32_t status = 99) {
    PassData d = testing::gas_data(*this, 1);
    d.EPS = 1e-4;
    CALPFSAT(1, status, d);
    return status;
  }
};

using PfSaturatorTest = testing::SpeciesTest;

TEST_F(PfSaturatorTest, Defaults) {
  PfSaturator s;
  EXPECT_EQ(s.item(kRelhum), 0.99);
  EXPECT_EQ(s.item(kEstpgs), PfSaturator::kP);
  EXPECT_EQ(s.item(kMaxit), 25.0);
  EXPECT_EQ(s.item(kDele), 0.0);
  EXPECT_EQ(s.item(kDsplit), 0.0);
  std::vector<double> items(50, kNotGivenPreset);
  std::int32_t eeqcod = -8888;
  ApparatusName name("XXXXXXXXXXXX");
  DEFPFSAT(ApparatusItems(items.data(), 50), eeqcod, name);
  EXPECT_EQ(eeqcod, 2);
  EXPECT_EQ(name.view(), "PF SATURATOR");
}

TEST_F(PfSaturatorTest, FirstIterationNeedsTwoEstimates) {
  PfSaturator s;
  s.stage(0);
  EXPECT_THAT(messages(),
              ElementsAre("", " 3.116 ERROR   ---> A PARALLEL FLOW SATURATOR (APPARATUS NO.  10)",
                          "                    NEEDS DURING THE FIRST ITERATION AT LEAST TWO OF THE",
                          "                    THREE FOLLOWING ESTIMATIONS:", "                    - ESTPGS (DEFAULT=POUT)",
                          "                    - ESTMLF", "                    - ESTTEM", ""));
  EXPECT_EQ(NERRS(), 1);
}

TEST_F(PfSaturatorTest, FirstIterationFromTheEstimates) {
  struct Case {
    const char* what;
    double relhum, esttem, estmlf, estpgs;
    double y, T;
  };
  // ESTPGS and ESTMLF: the temperature where 0.1968 x 1.01325 / 0.99 bar
  // saturates, 60.0 C when the fraction is the one 60 C gives at 0.99.
  const double y99 = 0.99 * 0.19945801924678747 / PfSaturator::kP;
  const std::vector<Case> cases = {
      {"humidity 1 as 0.9999", 1.0, 60.0, kNotGiven, PfSaturator::kP, kYNearlySaturated, 60.0},
      {"pressure and fraction", 0.99, kNotGiven, y99, PfSaturator::kP, y99, 60.0},
      {"temperature and fraction", 0.99, 45.0, 0.05, kNotGiven, 0.05, 45.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PfSaturator s;
    s.item(kRelhum) = c.relhum;
    s.item(kEsttem) = c.esttem;
    s.item(kEstmlf) = c.estmlf;
    s.item(kEstpgs) = c.estpgs;
    s.stage(0);
    EXPECT_NEAR(s.frac(3, 2), c.y, 1e-12);
    EXPECT_NEAR(s.T(3, 1), c.T, 1e-6);
    EXPECT_EQ(s.T(4, 1), s.T(3, 1));
    EXPECT_EQ(s.frac(4, 2), 1.0);
    EXPECT_TRUE(messages().empty());
  }
}

// 1 kg/s of dry nitrogen at 200 C meets 0.01 kg/s of water at 20 C: the gas
// can hold all of it, so both leave at the temperature where the mixed gas
// has the mixed enthalpy, y = n_w / (n_N2 + n_w) with n_N2 = 1 / 0.0280134
// = 35.6972 mol/s and n_w = 0.01 / 0.01801528 = 0.555084 mol/s.
TEST_F(PfSaturatorTest, AllTheWaterEvaporates) {
  PfSaturator s;
  s.item(kEstmlf) = 0.0153;  // started near the result: no warning 3.115
  s.stage(0);
  s.later(1.0, 200.0, 0.01, 20.0, 60.0);
  const double H_in = s.h(1, 2) + 0.01 * s.h(2, 2);
  s.stage(1);
  const double y = 0.555084 / (35.6972 + 0.555084);
  EXPECT_NEAR(s.frac(3, 2), y, 2e-6);
  EXPECT_EQ(s.T(4, 1), s.T(3, 1));
  s.p(3, 1) = PfSaturator::kP;
  EXPECT_NEAR(testing::gas_enthalpy(s, 3, 1) * 1.01, H_in, 1e-6 * std::fabs(H_in));
  EXPECT_GT(s.T(3, 1), 150.0);
  EXPECT_TRUE(messages().empty()) << ::testing::PrintToString(messages());
}

TEST_F(PfSaturatorTest, IterationLimitWarnsWithItsCount) {
  PfSaturator s;
  s.item(kEstmlf) = 0.03;
  s.item(kMaxit) = 1.0;
  s.stage(0);
  s.later(1.0, 80.0, 2.0, 60.0, 20.0);
  s.stage(1);
  const std::vector<std::string> m = messages();
  ASSERT_EQ(m.size(), 6u) << ::testing::PrintToString(m);
  EXPECT_THAT(std::vector<std::string>(m.begin(), m.begin() + 4),
              ElementsAre("", " 3.103 WARNING ---> IN A PARALLEL FLOW SATURATOR (APPARATUS NO.  10)",
                          "                    THE ITERATIVE CALCULATION OF THE OUTLET TEMPERATURE AND",
                          "                    -COMPOSITION DID NOT CONVERGE IN  1 ITERATIONS."));
  EXPECT_TRUE(m[4].starts_with("                    THE ACCURRACY REACHED WAS ")) << m[4];
  EXPECT_EQ(m[4].size(), 20u + 26u + 10u);
  EXPECT_EQ(WRNCOUNT, 1);
}

// The trace of the iteration goes to the listing, one block per step.
TEST_F(PfSaturatorTest, TraceOnlyWithDsplit) {
  for (double dsplit : {0.0, 1.0}) {
    SCOPED_TRACE(dsplit);
    PfSaturator s;
    s.item(kEsttem) = 60.0;
    s.item(kDsplit) = dsplit;
    s.stage(0);
    s.later(1.0, 80.0, 2.0, 60.0, 40.0);
    s.stage(1);
    const std::vector<std::string> l = listing();
    fresh_files();
    if (dsplit == 0.0) {
      EXPECT_TRUE(l.empty());
      continue;
    }
    ASSERT_GE(l.size(), 9u);
    EXPECT_THAT(std::vector<std::string>(l.begin(), l.begin() + 4),
                ElementsAre("", " Iterative procedure in parallel flow saturator no.  10,",
                            " to calculate the outlet temperatures:", ""));
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[5], " iteration no.  1: gasoutlet temperature =   40.00");
    EXPECT_TRUE(l[6].starts_with("                 with molefraction water = ")) << l[6];
    EXPECT_TRUE(l[7].starts_with("                        watertemperature = ")) << l[7];
    EXPECT_TRUE(l[8].starts_with("                      new gastemperature = ")) << l[8];
    EXPECT_EQ((l.size() - 4) % 5, 0u);
  }
}

// The second main iteration compares with the first one's fraction.
TEST_F(PfSaturatorTest, PoorFirstEstimateWarnsInTheNextIteration) {
  PfSaturator s;
  s.item(kEsttem) = 60.0;
  s.item(kEstmlf) = 0.5;
  s.stage(0);
  s.later(1.0, 80.0, 2.0, 60.0, 40.0);
  s.stage(1);
  const std::vector<std::string> m = messages();
  ASSERT_GE(m.size(), 7u);
  EXPECT_THAT(std::vector<std::string>(m.end() - 7, m.end()),
              ElementsAre("", " 3.115 WARNING ---> FOR A PARALLEL FLOW SATURATOR (APPARATUS NUMBER  10),",
                          "                    THE GIVEN ESTIMATIONS FOR THE FIRST ITERATION ARE NOT",
                          "                    VERY WELL CHOSEN, THE MOLEFRACTION WATER IN THE GASOUTLETPIPE",
                          "                    DURING THE FIRST ITERATION DEVIATES THAN 0.1 FROM THE",
                          "                    CALCULATED MOLEFRACTION IN THE SECOND ITERATION!", ""));
}

TEST_F(PfSaturatorTest, PassCopiesOnlyAComputedOutletPressure) {
  struct Case {
    const char* what;
    std::int32_t gas_out_level;
    std::int32_t status;
  };
  // With the pressures the pass goes on to the outlet states (6).
  for (const Case& c : {Case{"computed", 2, 6}, Case{"fixed", 3, 8}}) {
    SCOPED_TRACE(c.what);
    PfSaturator s;
    s.item(kPout) = kNotGiven;
    s.item(kPing) = 2.0;
    s.item(kPinw) = 2.0;
    s.p(3, 1) = 1.9;
    s.kp(3, 1) = c.gas_out_level;
    EXPECT_EQ(s.pass(), c.status);
    EXPECT_EQ(s.kp(4, 1), c.status == 6 ? 2 : 0);
    if (c.status == 6) {
      EXPECT_EQ(s.p(4, 1), 1.9);
    }
  }
  // DELPG gives the gas outlet's pressure, computed, and so the water's.
  PfSaturator s;
  s.item(kPout) = kNotGiven;
  s.item(kPing) = 2.0;
  s.item(kPinw) = 2.0;
  s.item(kDelpg) = 0.1;
  EXPECT_EQ(s.pass(), 6);
  EXPECT_NEAR(s.p(4, 1), 1.9, 1e-12);
}

}  // namespace
}  // namespace vorcalc::pf_saturator_test
