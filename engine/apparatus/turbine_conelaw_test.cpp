#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "engine/apparatus/turbine.h"
#include "engine/apparatus/turbine_design.h"
#include "engine/apparatus/testing/turbine_plant.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/wsform.h"

namespace vorcalc::turbine_conelaw_test {
namespace {

namespace ty = corvane::formats;

constexpr std::int32_t kEthai = item_slot(ty::kTurbine, "ETHAI");
constexpr std::int32_t kGdcode = item_slot(ty::kTurbine, "GDCODE");

using ConeLaw = testing::ApparatusTest;

TEST_F(ConeLaw, SectionStepAtDesignCappedAndPlain) {
  // At the design state the step gives the design pressure back.
  EXPECT_NEAR(CONSTP(20.0, 5.0, 90.0, 0.12677, 0.39515, 20.0, 5.0, 90.0, 0.12677, 0.39515), 20.0, 1e-12);
  // Far more flow than at design: at most 1.5 times the design pressure.
  EXPECT_EQ(CONSTP(20.0, 5.0, 900.0, 0.12677, 0.39515, 20.0, 5.0, 90.0, 0.12677, 0.39515), 30.0);
  EXPECT_EQ(NWRNS(), 0);
  // A section exponent of exactly 2 takes the plain cone law, with warning 4.34.
  const double p = CONSTP(16.0, 4.0, 90.0, 1.0, 2.0, 20.0, 5.0, 90.0, 0.12677, 0.39515);
  EXPECT_NEAR(p, (std::sqrt(16.0 + 400.0 - 25.0) + 16.0) / 2.0, 1e-12);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 4.34 WARNING ---> BLEEDERPRESSURE CALCULATED WITH THE =CONE-LAW= :",
                            "",
                            "                   - DESIGN BLEEDER PRESSURE =  20.0000",
                            "                   - CONS2                   = -8888.80",
                            "                   - POLYTROPE EXPONENT      =   2.0000",
                            "",
                        }));
}

// The test plant's turbine designed with ETHAI 0.85 (its record in its row
// of the design tables), then calculated off design from that record.
struct OffDesign : testing::TurbinePlant, testing::TurbineTables {

  OffDesign() {
    item(kEthai) = 0.85;
    item(kGdcode) = 1;
    run_pass(0, 0);
    PassData d = data_with_record(0);
    PLDTURB(1, 0, d, d, d, d.NTURB, d.EPS);
  }
  PassData data_with_record(std::int32_t ndload) {
    PassData d = data();
    d.EPS = 1e-4;
    d.NDLOAD = ndload;
    attach(d);
    return d;
  }
  // The next main iteration: the outlet states are open again.
  std::int32_t run_pass(std::int32_t ndload, std::int32_t iter, double dfactr = 1.0) {
    for (std::int32_t k : {2, 3, 4})
      for (std::int32_t j : {1, 2}) kh(k, j) = kt(k, j) = kx(k, j) = 0;
    PassData d = data_with_record(ndload);
    d.ITER = iter;
    d.DFACTR = dfactr;
    std::int32_t status = 99;
    CALTURB(1, status, d);
    return status;
  }
};

TEST_F(ConeLaw, OffDesignAtTheDesignFlowReproducesTheDesignPressures) {
  SETF97();
  OffDesign t;
  EXPECT_EQ((std::vector<std::int32_t>(t.lbleed.begin(), t.lbleed.begin() + 5)),
            (std::vector<std::int32_t>{4, 3, 2, 1, 0}));
  const double h2 = t.h(4, 1), h_bleed = t.h(2, 1);
  // Off design only the outlet pressure is given; the inlet's comes back
  // from the design record as well.
  t.kp(1, 2) = 0;
  t.p(1, 2) = 0.0;
  EXPECT_EQ(t.run_pass(1, 1), 0);
  EXPECT_NEAR(t.p(1, 2), 100.0, 1e-9);
  EXPECT_NEAR(t.p(2, 1), 20.0, 1e-9);
  EXPECT_NEAR(t.p(3, 1), 5.0, 1e-9);
  EXPECT_NEAR(t.h(4, 1), h2, 1e-6);
  EXPECT_NEAR(t.h(2, 1), h_bleed, 1e-6);
  EXPECT_EQ(NWRNS() + NERRS(), 0);
}

TEST_F(ConeLaw, LessFlowLowersTheBleedPressures) {
  SETF97();
  OffDesign t;
  t.PIPMFL = {80.0, 8.0, 8.0, 64.0};
  EXPECT_EQ(t.run_pass(1, 1), 0);
  EXPECT_LT(t.p(2, 1), 20.0);
  EXPECT_GT(t.p(2, 1), 0.8 * 20.0 / 2.0 + 10.0 - 1.0);  // damped: halfway from the old estimate
  EXPECT_LT(t.p(3, 1), 5.0);
  EXPECT_LT(t.p(1, 2), 100.0);
}

TEST_F(ConeLaw, FirstIterationStartsFromTheScaledDesignPressures) {
  SETF97();
  OffDesign t;
  for (std::int32_t k : {2, 3}) t.kp(k, 1) = 0;
  t.kp(1, 2) = 0;
  t.run_pass(1, 0, 0.8);
  EXPECT_NEAR(t.p(2, 1), 16.0, 1e-12);
  EXPECT_NEAR(t.p(3, 1), 4.0, 1e-12);
  EXPECT_NEAR(t.p(1, 2), 80.0, 1e-12);
}

}  // namespace
}  // namespace vorcalc::turbine_conelaw_test
