#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus/moisture_separator.h"
#include "engine/apparatus/species_test_fixture.h"
#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc::moisture_separator_test {
namespace {

namespace ty = corvane::formats;

using ::testing::ElementsAre;

constexpr std::int32_t kDele = item_slot(ty::kMoistureSeparator, "DELE");
constexpr std::int32_t kRpsm = item_slot(ty::kMoistureSeparator, "RPSM");
constexpr std::int32_t kPout2 = item_slot(ty::kMoistureSeparator, "POUT2");
constexpr std::int32_t kTout2 = item_slot(ty::kMoistureSeparator, "TOUT2");
constexpr std::int32_t kImeq = item_slot(ty::kMoistureSeparator, "IMEQ");
constexpr std::int32_t kCgrati = item_slot(ty::kMoistureSeparator, "CGRATI");
constexpr std::int32_t kDelth = item_slot(ty::kMoistureSeparator, "DELTH");

// Humid nitrogen (N2 0.85, H2O 0.15 by moles) at 1.01325 bar, by hand with
// the molar masses of examples/VANEGAS (N2 0.0280134, H2O 0.01801528):
//   M(in) = 0.85 * 0.0280134 + 0.15 * 0.01801528 = 0.026513682 kg/mol
// Cooled to 30 C: the IAPWS-IF97 saturation pressure at 30 C is
// 0.0424668810 bar, below y P = 0.1519875 bar, so the gas leaves saturated
// with y(H2O) = 0.0424668810 / 1.01325 = 0.0419115529 and the condensate
// per unit gas mass is (0.15 - y) (0.01801528 / M(in)) / (1 - y) = 0.0766557342.
// With CGRATI 0.05 instead: per kg of gas 1 / M(in) mol in, 0.05 / 0.01801528 mol
// condensed, so y = (0.15 nin - nc) / (nin - nc) = 0.0824829977 and the gas
// leaves at its dew point, T_sat(y P = 0.0835766) = 42.3417909 C.
constexpr double kYSaturated = 0.0419115528919611, kCondensatePerGas = 0.0766557341646778;
constexpr double kYDew = 0.08248299768600148, kDewPoint = 42.34179090299517;
constexpr double kPressure = 1.01325;

// The separator at position 1 (number 10): gas inlet pipe 1, gas outlet 2
// (code 2), condensate outlet 3 (code 3); components N2 and H2O.
struct Cooler : testing::TestPlant {
  Cooler(std::int32_t nout = 2, std::int32_t gas_code = 2) : TestPlant(1, nout, 22) {
    testing::gas_components(*this, {"N2", "H2O"}, {0.85, 0.15});
    pipe(2, 1, 3, gas_code, 1);
    if (nout == 2) pipe(3, 1, 3, 3, 1);
    item(kPout2) = kPressure;
    item(kImeq) = 1.0;
  }
  void stage(std::int32_t iter = 0) {
    PassData d = testing::gas_data(*this, iter);
    std::vector<std::int32_t> in{1}, out;
    for (std::int32_t k = 2; k <= nlin; ++k) out.push_back(k);
    std::int32_t settled = 0;
    StageLists s{1, in, out, 1, static_cast<std::int32_t>(out.size()), settled};
    CMMSEP(1, s, d);
  }
};

using MoistureSeparator = testing::SpeciesTest;

TEST_F(MoistureSeparator, DefaultsMoveDelthOutOfTheEquationSlot) {
  std::vector<double> items(50, kNotGivenPreset);
  items[kImeq - 1] = 12.5;
  std::int32_t eeqcod = -8888;
  ApparatusName name("XXXXXXXXXXXX");
  DEFMSEP(ApparatusItems(items.data(), 50), eeqcod, name);
  EXPECT_EQ(eeqcod, 1);
  EXPECT_EQ(name.view(), "MOIST. SEP. ");
  EXPECT_EQ(items[kDelth - 1], 12.5);
  EXPECT_EQ(items[kImeq - 1], kNotGivenPreset);
  EXPECT_EQ(items[kRpsm - 1], 1.0);
  EXPECT_EQ(items[kDele - 1], 0.0);
}

TEST_F(MoistureSeparator, GasCooledBelowItsDewPointLeavesSaturated) {
  Cooler c;
  c.item(kTout2) = 30.0;
  c.stage();
  EXPECT_NEAR(c.frac(2, 2), kYSaturated, 1e-9);
  EXPECT_NEAR(c.frac(2, 1), 1.0 - kYSaturated, 1e-9);
  EXPECT_EQ(c.frac(3, 1), 0.0);
  EXPECT_EQ(c.frac(3, 2), 1.0);
  EXPECT_NEAR(c.PIPMM[1], (1.0 - kYSaturated) * 0.0280134 + kYSaturated * 0.01801528, 1e-9);
  EXPECT_NEAR(c.PIPMM[2], 0.01801528, 1e-9);
  // The condensate's mass equation: r m(in) - m(condensate) = 0.
  EXPECT_NEAR(c.EQBASE.value(1, 1), kCondensatePerGas, 1e-8);
  EXPECT_EQ(c.EQBASE.value(1, 3), -1.0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(MoistureSeparator, GasAboveItsDewPointKeepsItsWater) {
  Cooler c;
  c.item(kTout2) = 60.0;  // p_sat 0.19946 bar above y P = 0.15199 bar
  c.stage();
  EXPECT_EQ(c.frac(2, 2), 0.15);
  EXPECT_DOUBLE_EQ(c.frac(2, 1), 0.85);
  EXPECT_EQ(c.EQBASE.value(1, 1), 0.0);
}

TEST_F(MoistureSeparator, GivenCondensateLeavesTheGasAtItsDewPoint) {
  Cooler c;
  c.item(kCgrati) = 0.05;
  c.stage();
  EXPECT_NEAR(c.frac(2, 2), kYDew, 1e-9);
  EXPECT_NEAR(c.T(2, 1), kDewPoint, 1e-5);
  EXPECT_EQ(c.kt(2, 1), 2);
  EXPECT_EQ(c.kh(2, 1), 2);
  EXPECT_NEAR(c.PIPMFL[2], 0.05, 1e-12);
  // A later main iteration takes the flows and the gas outlet's state.
  c.PIPMFL[0] = 10.0;
  c.PIPMFL[2] = 0.5;
  c.p(2, 1) = kPressure;
  c.stage(1);
  EXPECT_NEAR(c.frac(2, 2), kYDew, 1e-9);
}

TEST_F(MoistureSeparator, Messages) {
  struct Case {
    const char* what;
    std::int32_t nout, gas_code;
    double cgrati, tout2;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"one outlet", 1, 2, kNotGiven, 30.0,
       {"", " 3.41 ERROR ---> A MOISTURE SEPARATOR (APPARATUS NR.  10) MUST HAVE ONE",
        "                 SECONDAIRY INLET PIPE AND TWO SECONDAIRY OUTLET PIPES.", ""}},
      {"no gas code", 2, 4, kNotGiven, 30.0,
       {"", " 3.42 ERROR ---> INCORRECT PIPECODES FOR MOISTURE SEPARATOR (APPARATUS NR  10).",
        "                 USE THE FOLLOWING CODES:", "                 - GAS PIPE        :  CODE = 2",
        "                 - CONDENSATE PIPE :  CODE = 3", ""}},
      {"both modes", 2, 2, 0.05, 30.0,
       {"", " 3.45 ERROR   ---> MOISTURE SEPARATOR (APPARATUS NUMBER  10)",
        "                   ALWAYS SPECIFY POUT2 OR ESTPGS.",
        "                   TO DETERMINE MASS FLOW OF CONDENSATE, SPECIFY CGRATI",
        "                   DO =NOT= SPECIFY TOUT2 OR ESTTGS",
        "                   TO DETERMINE EXIT GAS TEMPERATURE SPECIFY TOUT2 OR ESTTGS",
        "                   DO =NOT= SPECIFY CGRATI", ""}},
      {"too much condensate", 2, 2, 0.2, kNotGiven,
       {"", " 3.44 WARNING ---> IN A MOISTURE SEPARATOR (APPARATUS NR.  10) NOT ENOUGH ",
        "                   WATER IS COMING IN, TO REACH THE REQUIRED  MASSFLOW ",
        "                   RATE OF CONDENSATE!!", ""}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Cooler c(k.nout, k.gas_code);
    c.item(kCgrati) = k.cgrati;
    c.item(kTout2) = k.tout2;
    c.stage();
    EXPECT_EQ(messages(), k.lines);
    const bool warning = k.lines[1].find("WARNING") != std::string::npos;
    EXPECT_EQ(NERRS(), warning ? 0 : 1);
    EXPECT_EQ(WRNCOUNT, warning ? 1 : 0);
    if (warning) {
      EXPECT_EQ(c.frac(2, 2), 0.0);  // the gas leaves dry, without a dew point
      EXPECT_EQ(c.kt(2, 1), 0);
    }
    RSTCNT();
    fresh_files();
  }
}

TEST_F(MoistureSeparator, DryInletCondensesNothing) {
  Cooler c;
  c.frac(1, 1) = 1.0;
  c.frac(1, 2) = 0.0;
  c.item(kTout2) = 30.0;
  c.stage();
  EXPECT_THAT(messages(), ElementsAre("", " 3.43 WARNING ---> NO \"H2O\" IN INLET PIPE OF COOLER",
                                      "                   (APPARATUS NUMBER  10, PIPE NUMBER   1).",
                                      "                   CHANGE COMPOSTION FOR THIS PIPE !", ""));
  EXPECT_EQ(WRNCOUNT, 1);
  EXPECT_EQ(c.frac(2, 1), 1.0);
  EXPECT_EQ(c.frac(2, 2), 0.0);
  EXPECT_EQ(c.EQBASE.value(1, 1), 0.0);
}


// The pass: humid gas in at 80 C cooled to 30 C against cooling water
// from 20 C, in a later main iteration with 1 kg/s gas, 0.05 kg/s
// condensate and 5 kg/s water.
struct Plant5 : testing::TestPlant {
  Plant5() : TestPlant(2, 3, 22) {
    testing::gas_components(*this, {"N2", "H2O"}, {0.85, 0.15});
    for (std::int32_t k = 2; k <= 3; ++k)
      for (std::int32_t c = 1; c <= 2; ++c) frac(k, c) = frac(1, c);
    PIPMM[1] = PIPMM[2] = PIPMM[0];
    // Pipes: 1 gas in, 2 coolant in, 3 gas out, 4 condensate, 5 coolant out.
    pipe(1, 2, 1, 1, 2);
    pipe(2, 2, 1, 1, 1);
    pipe(3, 1, 3, 2, 1);
    pipe(4, 1, 3, 3, 1);
    pipe(5, 1, 3, 1, 1);
    MEDCOD[1] = MEDCOD[4] = -1.0;
    APSID1 = {5, 0, 0, 2, 0, 0};  // side-1 outlet and inlet of position 1
    APDAT.assign(APDAT.size(), kNotGivenPreset);
    APEQCD[0] = 2;
    item(kDele) = 0.0;
    item(1) = 3.0;        // PIN1
    item(3) = 0.0;        // DELP1
    item(4) = 20.0;       // TIN1
    item(9) = kPressure;  // PIN2
    item(11) = 0.0;       // DELP2
    item(12) = 80.0;      // TIN2
    item(13) = 30.0;      // TOUT2
    PIPMFL = {1.0, 5.0, 0.95, 0.05, 5.0};
  }
  // Sweeps of the pass in a later main iteration until it is done.
  std::int32_t pass() {
    std::int32_t status = 99;
    for (std::int32_t sweep = 0; sweep < 3 && status != 0; ++sweep) {
      PassData d = testing::gas_data(*this, 1);
      CALMSEP(1, status, d);
    }
    return status;
  }
};

TEST_F(MoistureSeparator, PassCompletesTheCoolantFromTheEnergyBalance) {
  Plant5 c;
  EXPECT_EQ(c.pass(), 0);
  EXPECT_EQ(c.T(3, 1), 30.0);
  EXPECT_NEAR(c.T(4, 1), 30.0 - 1e-6, 1e-12);
  EXPECT_EQ(c.p(4, 1), kPressure);
  EXPECT_EQ(c.kh(5, 1), 2);
  const double in = 1.0 * testing::gas_enthalpy(c, 1, 2) + 5.0 * c.h(2, 2);
  const double out = 0.95 * c.h(3, 1) + 0.05 * c.h(4, 1) + 5.0 * c.h(5, 1);
  EXPECT_NEAR(in, out, 1e-6);
  EXPECT_GT(c.T(5, 1), 20.0);
  EXPECT_THAT(messages(), ElementsAre());
}

TEST_F(MoistureSeparator, PassWithEveryTemperatureGivenWarns) {
  Plant5 c;
  c.item(5) = 25.0;  // TOUT1 as well
  EXPECT_EQ(c.pass(), 0);
  EXPECT_THAT(messages(), ElementsAre("", " 4.56 WARNING ---> TOO MUCH DATA AVAILABLE FOR A MOISTURE SEPARATOR",
                                      "                   (APPARATUS NR.  10) ENERGYBALANCE NOT USED TO CALCULATE",
                                      "                   A TEMPERATURE!", ""));
  EXPECT_EQ(WRNCOUNT, 1);
}


TEST_F(MoistureSeparator, PassChecksTheCoolantPipes) {
  {
    SCOPED_TRACE("coolant outlet with another code: counted, the pass goes on");
    Plant5 c;
    c.pipe(5, 1, 3, 2, 1);
    EXPECT_EQ(c.pass(), 0);
    const auto m = messages();
    ASSERT_GE(m.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(m.begin(), m.begin() + 5),
              (std::vector<std::string>{"",
                                        " 4.?? WARNING ---> WRONG USE OF PIPECODES FOR PIPES OF THE PRIMAIRY MEDIUM",
                                        "                   OF A MOISTURE SEPARATOR (APPARATUS NR.  10)",
                                        "                   THEY SHOULD BOTH HAVE HAD CODE 1 !", ""}));
    EXPECT_GE(WRNCOUNT, 1);
    EXPECT_NEAR(c.T(4, 1), 30.0 - 1e-6, 1e-12);
  }
  RSTCNT();
  fresh_files();
  {
    SCOPED_TRACE("coolant side without its outlet: error 4.11 on every sweep");
    Plant5 c;
    c.APSID1 = {0, 0, 0, 2, 0, 0};
    std::int32_t status = 99;
    PassData d = testing::gas_data(c, 1);
    CALMSEP(1, status, d);
    EXPECT_THAT(messages(), ElementsAre("", " 4.11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN TWO NOT ALLOWED FOR",
                                        "                 MOISTURE SEPARATOR (APPARATUS NUMBER  10).", ""));
    EXPECT_EQ(NERRS(), 1);
  }
}


TEST_F(MoistureSeparator, PassFindsTheGasOutletByTheOutletIteration) {
  Plant5 c;
  c.item(kTout2) = kNotGivenPreset;
  c.item(5) = 25.0;  // TOUT1: the gas outlet is the state left
  EXPECT_EQ(c.pass(), 0);
  // The gas leaves 1 K warmer than the condensate, by the energy balance.
  EXPECT_NEAR(c.T(3, 1) - c.T(4, 1), 1.0, 0.01);
  const double in = 1.0 * testing::gas_enthalpy(c, 1, 2) + 5.0 * c.h(2, 2);
  const double out = 0.95 * c.h(3, 1) + 0.05 * c.h(4, 1) + 5.0 * c.h(5, 1);
  EXPECT_NEAR(in, out, 1e-6);
  EXPECT_EQ(listing()[0], " EQTOUT, ITERATION NO.  1");
}

}  // namespace
}  // namespace vorcalc::moisture_separator_test
