#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus/saturator.h"
#include "engine/apparatus/species_test_fixture.h"
#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/run_state.h"

namespace vorcalc::saturator_test {
namespace {

namespace ty = corvane::formats;

using ::testing::ElementsAre;

constexpr std::int32_t kPoutg = item_slot(ty::kSaturator, "POUTG");
constexpr std::int32_t kTing = item_slot(ty::kSaturator, "TING");
constexpr std::int32_t kToutg = item_slot(ty::kSaturator, "TOUTG");
constexpr std::int32_t kPinw = item_slot(ty::kSaturator, "PINW");
constexpr std::int32_t kPing = item_slot(ty::kSaturator, "PING");
constexpr std::int32_t kTinw = item_slot(ty::kSaturator, "TINW");
constexpr std::int32_t kToutw = item_slot(ty::kSaturator, "TOUTW");
constexpr std::int32_t kImeq = item_slot(ty::kSaturator, "IMEQ");
constexpr std::int32_t kRelhum = item_slot(ty::kSaturator, "RELHUM");
constexpr std::int32_t kEsttem = item_slot(ty::kSaturator, "ESTTEM");
constexpr std::int32_t kEstmlf = item_slot(ty::kSaturator, "ESTMLF");
constexpr std::int32_t kDelth = item_slot(ty::kSaturator, "DELTH");
constexpr std::int32_t kWfoteb = item_slot(ty::kSaturator, "WFOTEB");
constexpr std::int32_t kMlfh2o = item_slot(ty::kSaturator, "MLFH2O");

// By hand, with the molar masses of examples/VANEGAS (N2 0.0280134, H2O
// 0.01801528 kg/mol) and the IAPWS-IF97 saturation pressure (region 4):
//   p_sat(20 C) = 0.0233921477 bar, p_sat(120 C) = 1.98665400 bar.
// Dry N2 to 20 C at 1.01325 bar with RELHUM 0.99 (single precision,
// 0.9900000095367432): y = 0.99 x 0.0233921477 / 1.01325 = 0.0228553925;
//   M_out = (1 - y) 0.0280134 + y 0.01801528, q = (M_out / M_N2) / (1 - y)
//         = 1.0150419811 (kg gas out per kg gas in).
// The same from N2 with y_in 0.05: q = (M_out / M_in) (1 - y_in) / (1 - y)
//         = 0.9818105320.
// 10 kg/s of dry N2 against 0.01 kg/s of water: 356.972 mol/s of gas can
// take only 0.555084 mol/s, y = 0.555084 / (356.972 + 0.555084)
//         = 0.0015525658, and then q = 1.001: the gas takes the 0.01 kg/s.
constexpr double kY20 = 0.022855392464027815, kQ20 = 1.0150419810589042, kQWet = 0.9818105319733557;
constexpr double kYAllWater = 0.0015525657860221904;
constexpr double kMostWater = 0.9900000095367432;

// The saturator at position 1 (number 10): gas inlet 1 (code 1), water
// inlet 2 (code 2), gas outlet 3 (code 1), water outlet 4 (code 2);
// components N2 and H2O, the gas inlet dry nitrogen.
struct Saturator : testing::TestPlant {
  explicit Saturator(std::int32_t nin = 2) : TestPlant(nin, 2, ty::kSaturator) {
    testing::gas_components(*this, {"N2", "H2O"}, {1.0, 0.0});
    pipe(2, 2, 1, 1, 2);
    pipe(nin + 1, 1, 3, 1, 1);
    pipe(nin + 2, 1, 3, 2, 1);
    frac(2, 2) = 1.0;
    MIXMM(2, PIPCMP, CMPIDX, nlin, maxcom, PIPMM);
    CMPSTA[0] = CMPSTA[1] = 3;
    std::vector<double> items(50, kNotGivenPreset);
    std::int32_t eeqcod = -8888;
    ApparatusName name("XXXXXXXXXXXX");
    DEFSATU(ApparatusItems(items.data(), 50), eeqcod, name);
    for (std::int32_t k = 1; k <= 50; ++k) item(k) = items[static_cast<std::size_t>(k - 1)];
    APEQCD[0] = eeqcod;
    item(kImeq) = 1.0;
    RUNST.saturators.clear();
  }
  // The composition stage as the dispatcher calls it, with all pipes
  // listed; the count of compositions it settled.
  std::int32_t stage(std::int32_t iter = 0) {
    PassData d = testing::gas_data(*this, iter);
    d.EPS = 1e-4;
    std::vector<std::int32_t> in, out;
    for (std::int32_t k = 1; k <= nlin - 2; ++k) in.push_back(k);
    out = {nlin - 1, nlin};
    std::int32_t settled = 0;
    StageLists s{nlin, in, out, static_cast<std::int32_t>(in.size()), 2, settled};
    CMSATU(1, s, d);
    return settled;
  }
  // Coefficient of pipe k in the saturator's equation row 1.
  double coefficient(std::int32_t k) { return EQBASE.value(1, k); }
  std::int32_t pass(std::int32_t iter, std::int32_t status = 99) {
    PassData d = testing::gas_data(*this, iter);
    d.EPS = 1e-4;
    CALSATU(1, status, d);
    return status;
  }
};

using SaturatorTest = testing::SpeciesTest;

TEST_F(SaturatorTest, DefaultsMoveDelthAndSetTheHumidity) {
  Saturator s;
  EXPECT_EQ(s.APEQCD[0], 2);
  EXPECT_EQ(s.item(kRelhum), kMostWater);
  EXPECT_EQ(s.item(kWfoteb), 0.0);
  std::vector<double> items(50, kNotGivenPreset);
  items[kImeq - 1] = 4.5;
  items[kRelhum - 1] = 0.5;
  std::int32_t eeqcod = 1;
  ApparatusName name("MY SAT");
  DEFSATU(ApparatusItems(items.data(), 50), eeqcod, name);
  EXPECT_EQ(items[kDelth - 1], 4.5);
  EXPECT_EQ(items[kImeq - 1], kNotGivenPreset);
  EXPECT_EQ(items[kRelhum - 1], 0.5);
  EXPECT_EQ(eeqcod, 1);
  ApparatusName unnamed("XXXXXXXXXXXX");
  DEFSATU(ApparatusItems(items.data(), 50), eeqcod, unnamed);
  EXPECT_EQ(unnamed.view(), "SATURATOR   ");
}

TEST_F(SaturatorTest, GasOutletWaterFromTheHumidityAtTheGivenState) {
  struct Case {
    const char* what;
    double relhum, toutg, poutg, mlfh2o, y_in, y, q;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"saturated at 20 C", kMostWater, 20.0, 1.01325, kNotGiven, 0.0, kY20, kQ20, {}},
      {"saturation pressure above the pressure", 1.0, 120.0, 1.01325, kNotGiven, 0.0, kMostWater, NAN,
       {"", " 3.108 WARNING ---> IN A SATURATOR (APPARATUS NUMBER  10) THE PARTIAL",
        "                    PRESSURE OF WATERVAPOR IN THE GAS OUTLETPIPE (PIPE ",
        "                    NUMBER   3) IS GREATER THAN THE TOTAL PRESSURE.",
        "                    THE CONCENTRATION OF WATERVAPOR IS SET TO ITS MAXIMUM.",
        "                    EPAVORATING A GREAT AMOUNT OF WATER COSTS A LOT OF ENERGY,",
        "                    AND COULD RESULT IN VERY LOW TEMPERATURES AT THE OUTLET-",
        "                    PIPES, OR VERY HIGH TEMPERATURES AT THE INLETPIPES!!", ""}},
      {"no water taken up", kMostWater, kNotGiven, kNotGiven, 0.0, 0.0, 0.0, 1.0, {}},
      {"a wetter gas inlet goes on", kMostWater, 20.0, 1.01325, kNotGiven, 0.05, kY20, kQWet,
       {"", " 3.106 WARNING ---> THE HUMIDITY IN THE GAS INLETPIPE  OF A SATURATOR (APPARATUS",
        "                    NUMBER  10, PIPE   1) IS GREATER THAN THE HUMIDITY IN",
        "                    THE GAS OUTLETPIPE (PIPE   3)!", "                    CHECK THE TEMPERATURE OF THIS PIPE!!",
        ""}},
      {"below zero", kMostWater, -5.0, 1.01325, kNotGiven, 0.0, 0.0, 1.0,
       {"", " 3.111 WARNING ---> THE TEMPERATURE IN THE GAS OUTLETPIPE OF A SATURATOR",
        "                    (APPARATUS NR.  10, PIPE NR.   3) IS BELOW ZERO",
        "                    NO WATER IS LEFT IN THE GAS!!", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Saturator s;
    s.frac(1, 1) = 1.0 - c.y_in;
    s.frac(1, 2) = c.y_in;
    MIXMM(1, s.PIPCMP, s.CMPIDX, s.nlin, s.maxcom, s.PIPMM);
    s.item(kRelhum) = c.relhum;
    s.item(kToutg) = c.toutg;
    s.item(kPoutg) = c.poutg;
    s.item(kMlfh2o) = c.mlfh2o;
    // Both outlets settle: the water outlet to pure water.
    EXPECT_EQ(s.stage(), 2);
    EXPECT_EQ(s.CMPSTA[2], 2);
    EXPECT_EQ(s.CMPSTA[3], 2);
    EXPECT_EQ(s.frac(4, 2), 1.0);
    EXPECT_NEAR(s.frac(3, 2), c.y, 1e-12);
    EXPECT_NEAR(s.frac(3, 1), 1.0 - c.y, 1e-12);
    if (!std::isnan(c.q)) {
      EXPECT_NEAR(s.coefficient(1), c.q, 1e-9);
    }
    EXPECT_EQ(s.coefficient(3), -1.0);
    EXPECT_EQ(messages(), c.lines);
    EXPECT_EQ(WRNCOUNT, c.lines.empty() ? 0 : 1);
    EXPECT_EQ(NERRS(), 0);
    RSTCNT();
    fresh_files();
  }
}

TEST_F(SaturatorTest, RefusedDataStopTheStage) {
  struct Case {
    const char* what;
    std::int32_t nin;
    double relhum, toutg, mlfh2o;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"three inlets", 3, kMostWater, 20.0, kNotGiven,
       {"", " 3.101 ERROR   ---> A SATURATOR (APPARATUS NUMBER  10) MUST HAVE",
        "                    TWO IN- AND TWO OUTLET PIPES!!", ""}},
      {"mole fraction 1", 2, kMostWater, kNotGiven, 1.0,
       {"", " 3.126 ERROR   ---> FOR A SATURATOR (APPARATUS NUMBER  10) THE VALUE",
        "                    OF MLFH2O SHOULD BE BETWEEN 0 AND 1!!", ""}},
      {"humidity above 1", 2, 1.5, 20.0, kNotGiven,
       {"", " 3.109 ERROR   ---> FOR A SATURATOR (APPARATUS NUMBER  10) THE USER",
        "                    ASSIGNED VALUE FOR RELHUM SHOULD BE BETWEEN 0 AND 1!", ""}},
      {"beyond the critical temperature", 2, kMostWater, 374.15, kNotGiven,
       {"", " 3.107 ERROR   ---> FOR A SATURATOR (APPARATUS NUMBER  10) A GAS OUTLET",
        "                    TEMPERATURE (PIPE NUMBER   3) HIGHER THEN THE CRITICAL",
        "                    TEMPERATURE OF WATER, IS PHYSICALLY IMPOSSIBLE!!", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Saturator s(c.nin);
    s.item(kRelhum) = c.relhum;
    s.item(kToutg) = c.toutg;
    s.item(kPoutg) = 1.01325;
    s.item(kMlfh2o) = c.mlfh2o;
    s.stage();
    EXPECT_EQ(messages(), c.lines);
    EXPECT_EQ(NERRS(), 1);
    // No equation is written.
    EXPECT_EQ(s.coefficient(s.nlin - 1), 0.0);
    RSTCNT();
    fresh_files();
  }
}

TEST_F(SaturatorTest, ComponentListWithoutWaterIsAnError) {
  Saturator s;
  s.COMPNM[1] = corvane::runtime::Text<8>("O2");
  s.item(kToutg) = 20.0;
  s.item(kPoutg) = 1.01325;
  s.stage();
  EXPECT_THAT(messages(), ElementsAre("", " 3.117 ERROR   ---> FOR A SATURATOR (APPARATUS NUMBER  10) THE LIST OF",
                                      "                    COMPONENTS HAS NO \"H2O\": THE GAS CANNOT TAKE UP WATER!!",
                                      ""));
  EXPECT_EQ(NERRS(), 1);
}

TEST_F(SaturatorTest, FirstIterationWithoutAnOutletStateKeepsTheInletComposition) {
  Saturator s;
  s.frac(1, 1) = 0.9;
  s.frac(1, 2) = 0.1;
  s.stage();
  EXPECT_THAT(messages(),
              ElementsAre("", " 3.127 WARNING ---> FOR A SATURATOR (APPARATUS NUMBER  10) ESTMLF IS NOT",
                          "                    GIVEN, WHILE NEEDED. THE GASCOMPOSITION IN THE GAS",
                          "                    OUTLETPIPE IS SET TO THE SAME AS THAT OF THE GAS",
                          "                    INLETPIPE. DURING THE FIRST ITERATION NO WATER EVAPORATES!", ""));
  EXPECT_EQ(WRNCOUNT, 1);
  EXPECT_EQ(s.frac(3, 1), 0.9);
  EXPECT_EQ(s.frac(3, 2), 0.1);
  EXPECT_EQ(s.coefficient(1), 1.0);
  EXPECT_EQ(s.coefficient(3), -1.0);
}

// POUTG and TOUTG with DELMW: TOUTG is dropped, and without ESTMLF the
// first iteration takes the water it would saturate to; later iterations
// take DELMW (10 kg/s of N2 taking up 0.1 kg/s: y = 0.1 / 0.01801528 /
// (10 / 0.0280134 + 0.1 / 0.01801528) = 0.0153115).
TEST_F(SaturatorTest, GivenOutletStateWithEvaporatedWater) {
  Saturator s;
  s.item(kToutg) = 20.0;
  s.item(kPoutg) = 1.01325;
  s.item(item_slot(ty::kSaturator, "DELMW")) = 0.1;
  s.stage();
  EXPECT_THAT(messages(), ElementsAre("", " 3.113 WARNING ---> FOR A SATURATOR (APPARATUS NUMBER  10) POUTG AND TOUTG",
                                      "                    ARE GIVEN IN COMBINATION WITH DELMW OR MLFH2O.",
                                      "                    TOO MUCH DATA AVAILABLE, TOUTG IS IGNORED. IF DELMW IS",
                                      "                    GIVEN, WHILE ESTMLF IS NOT, THEN TOUTG WILL BE USED AS",
                                      "                    AN ESTIMATION DURING THE FIRST ITERATION !!", ""));
  EXPECT_EQ(WRNCOUNT, 1);
  EXPECT_FALSE(ISDEF(s.item(kToutg)));
  EXPECT_NEAR(s.frac(3, 2), kY20, 1e-12);
  s.PIPMFL = {10.0, 1.0, 10.1, 0.9};
  s.p(3, 1) = 1.01325;
  s.stage(1);
  const double n_w = 0.1 / 0.01801528;
  EXPECT_NEAR(s.frac(3, 2), n_w / (10.0 / 0.0280134 + n_w), 1e-12);
  // The gas takes exactly the evaporated water.
  EXPECT_NEAR((s.coefficient(1) - 1.0) * 10.0, 0.1, 1e-12);
}

TEST_F(SaturatorTest, OneInletKnownSettlesOnlyTheWaterOutlet) {
  Saturator s;
  s.CMPSTA[0] = 0;
  s.item(kToutg) = 20.0;
  s.item(kPoutg) = 1.01325;
  EXPECT_EQ(s.stage(), 1);
  EXPECT_EQ(s.CMPSTA[3], 2);
  EXPECT_EQ(s.CMPSTA[2], 0);
  EXPECT_EQ(s.coefficient(1), 0.0);
  // Once both inlets are known the gas outlet follows.
  s.CMPSTA[0] = 3;
  EXPECT_EQ(s.stage(), 1);
  EXPECT_EQ(s.CMPSTA[2], 2);
  EXPECT_NEAR(s.frac(3, 2), kY20, 1e-12);
}

TEST_F(SaturatorTest, WaterInletTooSmallGivesTheGasAllOfIt) {
  Saturator s;
  s.PIPMFL = {10.0, 0.01, 10.0, 0.0};
  // A later main iteration takes the gas outlet's state: 60 C, where the
  // gas would hold 19 % water.
  s.p(3, 1) = 1.01325;
  s.T(3, 1) = 60.0;
  s.stage(1);
  EXPECT_THAT(messages(), ElementsAre("", " 3.105 WARNING ---> IN A SATURATOR (APPARATUS NUMBER  10) THE DESIRED",
                                      "                    HUMIDITY RELHUM CAN NOT BE ACHIEVED, BECAUSE THE INLET-",
                                      "                    WATERSTREAM (PIPE NUMBER   2) IS NOT LARGE ENOUGH!!", ""));
  EXPECT_EQ(WRNCOUNT, 1);
  EXPECT_NEAR(s.frac(3, 2), kYAllWater, 1e-12);
  EXPECT_NEAR((s.coefficient(1) - 1.0) * 10.0, 0.01, 1e-12);
}

TEST_F(SaturatorTest, PoorFirstEstimateWarnsInTheNextIteration) {
  Saturator s;
  s.item(kEstmlf) = 0.3;
  s.item(kToutg) = 20.0;
  s.item(kPoutg) = 1.01325;
  s.stage();
  EXPECT_TRUE(messages().empty());
  fresh_files();
  s.p(3, 1) = 1.01325;
  s.T(3, 1) = 20.0;
  s.PIPMFL = {1.0, 1.0, 1.0, 1.0};
  s.stage(1);
  EXPECT_THAT(messages(), ElementsAre("", " 3.115 WARNING ---> FOR A SATURATOR (APPARATUS NUMBER  10) ESTMLF IS NOT",
                                      "                    VERY WELL CHOSEN, IT DEVIATES MORE THAN 0.1 FROM THE",
                                      "                    CALCULATED MOLEFRACTION WATER IN THE GAS OUTLETPIPE!", ""));
  EXPECT_NEAR(s.frac(3, 2), kY20, 1e-12);
}

// The pass: 1 kg/s of dry nitrogen at 30 C and 2 kg/s of water at 70 C, both
// at 1.01325 bar, the gas leaving at 50 C saturated.
struct SaturatorPass : Saturator {
  static constexpr double kP = 1.01325;
  SaturatorPass() {
    item(kPing) = kP;
    item(kPinw) = kP;
    item(kPoutg) = kP;
    item(kTing) = 30.0;
    item(kTinw) = 70.0;
    item(kToutg) = 50.0;
  }
};

TEST_F(SaturatorTest, PassWaitsOrWarnsByTheEnergyCode) {
  struct Case {
    const char* what;
    std::int32_t eeqcod;
    double toutw;
    std::int32_t status;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"one state open, code 1", 1, kNotGiven, 7, {}},
      {"no state open, code 2", 2, 60.0, 0,
       {"", " 4.102 WARNING ---> TOO MUCH DATA AVAILABLE FOR A SATURATOR",
        "                    (APPARATUS NR.  10), THE ENERGY BALANCE IS NOT USED.",
        "                    LEAVE OUT A TEMPERATURE OR CHANGE THE ENERGYCODE, TO",
        "                    AVOID THIS MESSAGE!", ""}},
      {"no state open, code 1", 1, 60.0, 0, {}},
      {"one state open, code 2, no estimate", 2, kNotGiven, 7,
       {"", " 4.101 ERROR   ---> FOR A SATURATUR (APPARATUS NUMBER  10) IF DELE IS",
        "                    GIVEN, THEN ESTTEM SHOULD ALSO BE GIVEN", ""}},
      {"water outlet boiling", 1, 105.0, 0,
       {"", " 4.104 WARNING ---> THE TEMPERATURE OF THE WATER IN THE WATEROUTLETPIPE",
        "                    OF A SATURATOR (APPARATUS NUMBER  10, PIPE NUMBER   4)",
        "                    IS ABOVE SATURATION TEMPERATURE", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaturatorPass s;
    s.APEQCD[0] = c.eeqcod;
    s.item(kToutw) = c.toutw;
    s.stage();
    fresh_files();
    EXPECT_EQ(s.pass(0), c.status);
    EXPECT_EQ(messages(), c.lines);
    RSTCNT();
    fresh_files();
  }
  SaturatorPass cold;
  cold.APEQCD[0] = 1;
  cold.item(kToutw) = 25.0;
  cold.stage();
  fresh_files();
  EXPECT_EQ(cold.pass(0), 0);
  EXPECT_THAT(messages(), ElementsAre("", " 4.105 WARNING ---> IN A SATURATOR (APPARATUS NUMBER  10) THE TEMPERATURE",
                                      "                    IN THE WATER OUTLETPIPE IS LOWER THAN THE TEMPERATURE IN",
                                      "                    THE GAS INLETPIPE!", ""));
  EXPECT_EQ(WRNCOUNT, 1);
}

TEST_F(SaturatorTest, FirstIterationTakesTheEstimateForTheOpenState) {
  SaturatorPass s;
  s.item(kEsttem) = 55.0;
  s.stage();
  EXPECT_EQ(s.pass(0), 0);
  EXPECT_EQ(s.T(4, 1), 55.0);
  EXPECT_EQ(s.kt(4, 1), 2);
  EXPECT_EQ(s.kh(4, 1), 2);
  // Every pressure follows the given ones; the water outlet takes the gas
  // outlet's.
  EXPECT_EQ(s.p(4, 1), SaturatorPass::kP);
  EXPECT_EQ(s.kp(4, 1), 2);
  EXPECT_TRUE(messages().empty());
}

// Later main iterations close the energy balance on the water outlet with
// the flows of the gas equation; WFOTEB 1 takes half of each change.
TEST_F(SaturatorTest, BalanceTemperatureDampedByWfoteb) {
  struct Result {
    double T, h;
  };
  const auto balance = [&](double wfoteb) {
    SaturatorPass s;
    s.item(kWfoteb) = wfoteb;
    s.item(kEsttem) = 55.0;
    s.stage();
    s.PIPMFL = {1.0, 2.0, 0.0, 0.0};  // outlet flows not yet solved
    s.T(4, 1) = 40.0;                 // the last main iteration's value
    s.p(3, 1) = SaturatorPass::kP;
    s.T(3, 1) = 50.0;
    s.stage(1);
    s.pass(1);
    EXPECT_EQ(s.kh(4, 1), 2);
    return Result{s.T(4, 1), s.h(4, 1)};
  };
  const Result free = balance(0.0);
  // The undamped state closes the balance: the gas takes its water, the
  // rest of the water leaves with the rest of the enthalpy.
  {
    SaturatorPass s;
    s.stage();
    s.p(3, 1) = s.p(4, 1) = SaturatorPass::kP;
    s.T(3, 1) = 50.0;
    s.T(1, 2) = 30.0;
    s.T(2, 2) = 70.0;
    s.p(1, 2) = s.p(2, 2) = SaturatorPass::kP;
    const double q = s.coefficient(1);
    const double h_gas_in = testing::gas_enthalpy(s, 1, 2), h_water_in = testing::gas_enthalpy(s, 2, 2);
    const double h_gas_out = testing::gas_enthalpy(s, 3, 1);
    const double water_out = 2.0 - (q - 1.0);
    EXPECT_NEAR(free.h, (h_gas_in + 2.0 * h_water_in - q * h_gas_out) / water_out, 1e-9);
  }
  const Result damped = balance(1.0);
  EXPECT_NEAR(damped.T, (40.0 + free.T) / 2.0, 1e-12);
  EXPECT_TRUE(messages().empty());
}

// A damped temperature still moving while the flows no longer change.
TEST_F(SaturatorTest, DampedTemperatureLaggingSettledFlowsIsWarned) {
  SaturatorPass s;
  s.item(kWfoteb) = 1.0;
  s.item(kEsttem) = 55.0;
  s.stage();
  s.PIPMFL = {1.0, 2.0, 0.0, 0.0};
  s.T(4, 1) = 40.0;
  s.p(3, 1) = SaturatorPass::kP;
  s.T(3, 1) = 50.0;
  s.stage(1);
  s.pass(1);
  EXPECT_TRUE(messages().empty());
  const double first = s.T(4, 1);
  for (auto* levels : {&s.KNWP, &s.KNWH, &s.KNWT}) levels->assign(levels->size(), 0);
  fresh_files();
  s.pass(2);
  EXPECT_THAT(messages(), ElementsAre("", " 4.103 WARNING ---> FOR A SATURATOR (APPARATUS NUMBER  10): AS THE MASSFLOWS",
                                      "                    CONVERGE, THE TEMPERATURE OF PIPE NUMBER   4 HAS NOT YET",
                                      "                    CONVERGED. YOU MAY WANT TO CANCEL WFOTEB OR DECREASE IT",
                                      "                    OR GIVE A BETTER ESTTEM", ""));
  EXPECT_EQ(WRNCOUNT, 1);
  EXPECT_GT(s.T(4, 1), first);
}

// Both known end pressures of a pipe against the rule of its pressure-loss
// code (column 3 of PIPP): at or above 1000 an absolute drop of code - 1000
// bar, above -999 a relative one, else no rule.
TEST_F(SaturatorTest, PipePressuresCheckedAgainstTheLossCode) {
  struct Case {
    const char* what;
    double code, p_end;
    std::int32_t end_level;
    bool warns;
  };
  const Case cases[] = {
      {"no drop, within 0.01 bar", 1000.0, 5.005, 2, false}, {"no drop, 0.02 bar off", 1000.0, 5.02, 2, true},
      {"absolute drop met", 1000.5, 4.5, 2, false},         {"relative drop missed", 0.1, 4.6, 2, true},
      {"relative drop met", 0.1, 4.5, 3, false},            {"no rule", -999.0, 1.0, 2, false},
      {"end not known", 1000.0, 1.0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Saturator s;
    s.p(1, 1) = 5.0;
    s.kp(1, 1) = 2;
    s.p(1, 2) = c.p_end;
    s.kp(1, 2) = c.end_level;
    s.PIPP[2 * static_cast<std::size_t>(s.nlin)] = c.code;
    check_pipe_pressures(1, testing::gas_data(s));
    const std::vector<std::string> warning = {
        "", " 4.39 WARNING--> IN PIPE  1 BOTH APPARATUS AT INLET AND AT OUTLET DETERMINE",
        "                 PRESSURE IN PIPE. P-DIFFERENCE SHOULD BE GIVEN VALUE: UNKNOWN", ""};
    EXPECT_EQ(messages(), c.warns ? warning : std::vector<std::string>{});
    EXPECT_EQ(WRNCOUNT, c.warns ? 1 : 0);
    RSTCNT();
    fresh_files();
  }
}

}  // namespace
}  // namespace vorcalc::saturator_test
