#include <gmock/gmock.h>

#include "engine/apparatus/deaerator.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/base/wsform.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::deaerator_test {
namespace {

using testing_support::Plant;
constexpr double kNo = -8888.8;

// A deaerator at position 1 (number 7) with `nin` inlets (pipes 1..nin,
// from position 2) and outlets to position 3.
struct DeaeratorPlant : Plant {
  DeaeratorPlant(std::int32_t nin, std::int32_t nout) : Plant(3, nin + nout) {
    APNUM[0] = 7;
    APTYPE[0] = 7;
    for (std::int32_t k = 1; k <= nin + nout; ++k) {
      if (k <= nin) {
        pipe(k, 2, 1);
      } else {
        pipe(k, 1, 3);
      }
    }
  }
  void set(std::int32_t slot, double v) { APDAT[static_cast<std::size_t>(slot - 1) * 3] = v; }
  void inlet_pressure(std::int32_t k, double p_end, std::int32_t code) {
    p(k, 2) = p_end;
    kp(k, 2) = 2;
    PIPCON[3 * static_cast<std::size_t>(nlin) + static_cast<std::size_t>(k - 1)] = code;
  }
  std::int32_t run() {
    std::int32_t status = 99;
    PassData d = data();
    CALDEAE(1, status, d);
    return status;
  }
};

struct Deaerator : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    SETF97();
  }
};

TEST_F(Deaerator, OutletPressureAndEnthalpy) {
  struct Case {
    const char* what;
    double pin, tout;
    double p2, p3;  // inlet end pressures, main inlets by code 2
    double expected_pout;  // < 0: 1.0001 times the saturation pressure at TOUT
    bool saturated_liquid;
  };
  const double psat150 = PTXMED(150.0, 0.0, 1.0, -1.0, 3);
  const Case cases[] = {
      {"TOUT, no POUT", kNo, 150.0, kNo, kNo, 1.0001 * psat150, false},
      {"no TOUT: saturated liquid", kNo, kNo, 6.0, 8.0, 8.0, true},
      {"PIN given", 3.0, kNo, 6.0, 8.0, 3.0, true},
  };
  for (const Case& c : cases) {
    DeaeratorPlant pl(2, 1);
    pl.set(1, c.pin);
    pl.set(3, 0.0);  // DELP
    pl.set(5, c.tout);
    if (c.p2 != kNo) {
      pl.inlet_pressure(1, c.p2, 2);
      pl.inlet_pressure(2, c.p3, 2);  // the last main inlet gives PIN
    }
    pl.run();
    EXPECT_NEAR(pl.p(3, 1), c.expected_pout, 1e-9) << c.what;
    if (c.saturated_liquid) {
      EXPECT_EQ(pl.kh(3, 1), 2) << c.what;
      EXPECT_NEAR(pl.h(3, 1), HPXMED(c.expected_pout, 0.0, 1.0, -1.0, 3), 1e-9) << c.what;
    } else {
      EXPECT_EQ(pl.kp(3, 1), 2) << c.what;
    }
  }
  EXPECT_NEAR(psat150, 4.7616, 1e-3);
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Deaerator, TwoOutletsAreAnError) {
  DeaeratorPlant pl(1, 2);
  EXPECT_EQ(pl.run(), 99);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ::testing::ElementsAre("", "4.11 Error ---> Contact heater: apparatus no.    7",
                                                 "                Number of outlet pipes more than one not allowed.",
                                                 ""));
}

}  // namespace
}  // namespace vorcalc::deaerator_test
