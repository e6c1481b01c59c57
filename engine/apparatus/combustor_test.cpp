#include "engine/apparatus/combustor.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {
namespace {

using testing::ReactingPlant;

// The apparatus tests with the shipped species database loaded.
struct CombustorTest : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    ASSERT_EQ(corvane::runtime::units().open(4, EXAMPLES_DIR "/VANEGAS", corvane::runtime::OpenStatus::Old), 0);
    GASRD();
  }
};

// Two pipes, fuel (1) and oxidant (2), over the given components.
struct Feed {
  std::vector<corvane::runtime::Text<8>> names;
  std::vector<double> x;
  std::vector<double> mm = std::vector<double>(9, 0.0);
  explicit Feed(std::vector<corvane::runtime::Text<8>> n) : names(std::move(n)), x(names.size() * 9, 0.0) {}
  void set(std::int32_t pipe, std::vector<double> f) {
    for (std::size_t j = 0; j < f.size(); ++j) x[j * 9 + static_cast<std::size_t>(pipe - 1)] = f[j];
  }
};

TEST_F(CombustorTest, StoichiometricRatioFollowsTheOxygenBalance) {
  struct Case {
    std::vector<double> fuel, oxidant;
    double fuel_mm, oxidant_mm, ratio;
  };
  // Components CH4, H2, CO, O2, N2, AR, H2O. Methane in air: 2 O2 per
  // mole against 0.21 supplied; the molar ratio when the fuel has no
  // molar mass; hydrogen and carbon monoxide need half a mole of O2 each.
  const Case cases[] = {
      {{1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.21, 0.79, 0, 0}, 0.016043, 0.028851, 2.0 / 0.21 * 0.028851 / 0.016043},
      {{1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.21, 0.79, 0, 0}, 0.0, 0.028851, 2.0 / 0.21},
      {{0, 0.5, 0.5, 0, 0, 0, 0}, {0, 0, 0, 1.0, 0, 0, 0}, 0.0, 0.032, 0.5},
      // Inert nitrogen, argon and water in the fuel change nothing.
      {{0.5, 0, 0, 0, 0.3, 0.1, 0.1}, {0, 0, 0, 0.21, 0.78, 0.01, 0}, 0.0, 0.0, 1.0 / 0.21},
  };
  Feed f({"CH4", "H2", "CO", "O2", "N2", "AR", "H2O"});
  for (const Case& c : cases) {
    f.set(1, c.fuel);
    f.set(2, c.oxidant);
    f.mm[0] = c.fuel_mm;
    f.mm[1] = c.oxidant_mm;
    double ratio = 0.0;
    STOICH(2, 7, f.names, f.x, 1, 2, f.mm, ratio);
    EXPECT_NEAR(ratio, c.ratio, 1e-12 * c.ratio);
  }
  // Methane in air by mass: about 17.13.
  f.set(1, cases[0].fuel);
  f.set(2, cases[0].oxidant);
  f.mm[0] = 0.016043;
  f.mm[1] = 0.028851;
  double ratio = 0.0;
  STOICH(2, 7, f.names, f.x, 1, 2, f.mm, ratio);
  EXPECT_NEAR(ratio, 17.13, 0.005);
}

// Methane (pipe 1, inlet code 2) and air (pipe 2) burnt to a flue gas
// (pipe 3, outlet code 5) in the combustor at position 1, number 10.
struct Burner : ReactingPlant {
  explicit Burner(std::int32_t nout = 1)
      : ReactingPlant(2, nout, 13, 20, {"CH4", "O2", "N2", "CO2", "H2O", "CO", "H2", "AR"}) {
    Burner& b = *this;
    b.pipe(1, 2, 1, 1, 2);
    b.pipe(3, 1, 3, 5, 1);
    b.frac(1, 1) = 1.0;
    b.frac(2, 2) = 0.21;
    b.frac(2, 3) = 0.79;
    for (std::int32_t k = 1; k <= 2; ++k) MIXMM(k, b.PIPCMP, b.CMPIDX, b.nlin, b.ncomp, b.PIPMM);
    std::array<double, 50> items;
    items.fill(kNotGiven);
    std::int32_t code = kNotGivenInt;
    ApparatusName name("XXXXXXXXXXXX");
    DEFCOMB(items, code, name);
    for (std::int32_t k = 1; k <= 50; ++k) b.item(k) = items[static_cast<std::size_t>(k - 1)];
    b.APEQCD[0] = code;
  }
  void stage() {
    PassData d = pass();
    std::int32_t settled = 0;
    const std::int32_t in[] = {1, 2}, out[] = {3};
    StageLists s{3, in, out, 2, 1, settled};
    CMCOMB(1, s, d);
    ncomp = d.NCOMP;
  }
  std::int32_t pass_run(std::int32_t status = 99) {
    PassData d = pass();
    d.EPS = 1e-4;
    CALCOMB(1, status, d);
    return status;
  }
  double h(std::int32_t k, double p, double T) {
    PassData d = pass();
    std::int32_t row = k;
    return HPTMED(p, T, 1.0, MEDCOD[static_cast<std::size_t>(k - 1)], row, composition_of(d));
  }
};

TEST_F(CombustorTest, MethaneInAirAtAGivenTemperatureGivesTheHandStoichiometry) {
  // Per mole of methane at LAMBDA 1.2: 2.4 O2 and 2.4 * 79/21 N2 in; CO2 1,
  // H2O 2, O2 0.4 and the nitrogen out. At 1000 C dissociation is far
  // below the tolerance.
  Burner b;
  b.item(kCombLambda) = 1.2;
  b.item(kCombTreact) = 1000.0;
  b.item(kCombPout) = 1.01325;
  b.item(kCombImeq2) = 2.0;
  b.stage();
  // The oxidant equation (row 2) gets LAMBDA times the stoichiometric ratio
  // in the fuel's column.
  double s0 = 0.0;
  STOICH(b.nlin, b.ncomp, b.COMPNM, b.PIPCMP, 1, 2, b.PIPMM, s0);
  EXPECT_DOUBLE_EQ(b.EQBASE.value(2, 1), 1.2 * s0);
  const double n2 = 2.4 * 79.0 / 21.0, total = 1.0 + 2.0 + 0.4 + n2;
  EXPECT_NEAR(b.frac(3, 4), 1.0 / total, 1e-7);
  EXPECT_NEAR(b.frac(3, 5), 2.0 / total, 1e-7);
  EXPECT_NEAR(b.frac(3, 2), 0.4 / total, 1e-7);
  EXPECT_NEAR(b.frac(3, 3), n2 / total, 1e-7);
  EXPECT_NEAR(b.frac(3, 1), 0.0, 1e-9);
  EXPECT_NEAR(b.react2[0], 1000.0, 1e-9);
  for (auto& m : messages()) ADD_FAILURE() << m;
}

TEST_F(CombustorTest, ReactionTemperatureClosesTheEnergyBalance) {
  // Methane and air at 25 C, no heat loss: the equilibrium flue gas must
  // carry the feed's enthalpy, by the gas-mixture package's own enthalpies.
  Burner b;
  b.item(kCombLambda) = 1.2;
  b.item(kCombPout) = 1.01325;
  for (std::int32_t k = 1; k <= 2; ++k) {
    b.p(k, 2) = 1.01325;
    b.T(k, 2) = 25.0;
  }
  // No fuel flow yet: the reactant enthalpy takes, and sets, 1 kg/s.
  for (b.iteration = 0; b.iteration < 6; ++b.iteration) b.stage();
  double s0 = 0.0;
  STOICH(b.nlin, b.ncomp, b.COMPNM, b.PIPCMP, 1, 2, b.PIPMM, s0);
  const double ofr = 1.2 * s0, T = b.react2[0];
  const double feed = b.h(1, 1.01325, 25.0) + ofr * b.h(2, 1.01325, 25.0);
  const double gas = (1.0 + ofr) * b.h(3, 1.01325, T);
  // Within 2 kJ per kg of fuel (4e-5 of its heating value): the flue gas's
  // water takes its enthalpy from the steam tables at its partial pressure,
  // the equilibrium's from the offset at 1.01325 bar, about 1 kJ/kg apart
  // here. Taking the energy per mole of the products instead of the
  // reacting matter would leave 4 kJ/kg.
  EXPECT_NEAR(gas, feed, 2.0) << T;
  EXPECT_EQ(b.PIPMFL[0], 1.0);
  EXPECT_GT(T, 1600.0);
  EXPECT_LT(T, 1800.0);
  // Dissociation at the flame leaves some CO and H2 in the gas.
  EXPECT_GT(b.frac(3, 6), 0.0);
  for (auto& m : messages()) ADD_FAILURE() << m;
}

TEST_F(CombustorTest, PipeErrorsAreCountedAndLeaveTheOutletsAlone) {
  struct Case {
    std::int32_t fuel_code, flue_code;
    bool third_inlet;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1, 5, false,
       {"", " 3.15 ERROR --->   COMBUSTOR (APPARATUS NUMBER  10)",
        "                   NO FUEL INLET PIPE CONNECTED (A FUEL INLET PIPE SHOULD BE",
        "                   CONNECTED WITH THE SMALL CIRCLE IN THE MIDDLE OF THE SYMBOL)."}},
      {2, 1, false,
       {"", " 3.12 ERROR --->   COMBUSTOR (APPARATUS NUMBER  10)", "                   NO GAS OUTLET PIPE CONNECTED."}},
      {2, 5, true,
       {"", " 3.11 ERROR --->   COMBUSTOR (APPARATUS NUMBER  10) MUST HAVE AT LEAST ONE",
        "                   AND NO MORE THAN TWO INLET PIPES.", ""}},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Burner b;
    b.item(kCombTreact) = 1000.0;
    b.pipe(1, 2, 1, 1, c.fuel_code);
    b.pipe(3, 1, 3, c.flue_code, 1);
    b.frac(3, 1) = 0.5;
    PassData d = b.pass();
    std::int32_t settled = 0;
    const std::int32_t in3[] = {1, 2, 2}, out[] = {3};
    StageLists s{3, std::span<const std::int32_t>(in3).first(c.third_inlet ? 3 : 2), out, c.third_inlet ? 3 : 2, 1,
                 settled};
    CMCOMB(1, s, d);
    EXPECT_EQ(NERRS(), 1);
    EXPECT_EQ(b.frac(3, 1), 0.5);
    EXPECT_EQ(messages(), c.lines);
  }
}

TEST_F(CombustorTest, FirstIterationEstimatesAreTold) {
  Burner b;
  b.item(kCombTreact) = 1000.0;
  b.item(kCombDpreac) = 0.5;
  b.stage();
  EXPECT_EQ(NWRNS(), 2);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "", " 3.14 WARNING ---> USING PRE-ESTIMATED VALUE FOR REACTION PRESSURE IN FIRST",
                            "                   ITERATION (PREACT =   4.50) IN APPARATUS NUMBER 10", "",
                            " 3.13 WARNING ---> USING PRE-ESTIMATED VALUE FOR OXIDANT/FUEL RATIO IN FIRST",
                            "                   ITERATION (OFRATI =15.00) IN APPARATUS NUMBER 10"}));
}

TEST_F(CombustorTest, DefaultsZeroTheDifferencesAndDropToutBesideLambda) {
  std::array<double, 50> items;
  items.fill(kNotGiven);
  items[kCombTout - 1] = 900.0;
  items[kCombLambda - 1] = 1.1;
  items[kCombDtreac - 1] = 5.0;
  std::int32_t code = kNotGivenInt;
  ApparatusName name("XXXXXXXXXXXX");
  DEFCOMB(items, code, name);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(name, ApparatusName("COMBUSTOR"));
  EXPECT_EQ(items[kCombTout - 1], kNotGivenPreset);
  EXPECT_EQ(items[kCombDtreac - 1], 5.0);
  for (std::int32_t k : {kCombDpreac, kCombDele, kCombDtash, kCombDpash}) EXPECT_EQ(items[k - 1], 0.0) << k;
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(messages(),
            (std::vector<std::string>{"", " 4.013 WARNING ---> COMBUSTOR",
                                      "                    TOUT AND LAMBDA CANNOT BE SPECIFIED BOTH FOR COMBUSTOR.",
                                      "                    TOUT IS NEGLECTED!", ""}));
}

TEST_F(CombustorTest, PassRefusesPipeCountsOtherThanOneOrTwo) {
  struct Case {
    bool third_inlet;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {true,
       {"", " 4.12  ERROR ---> NUMBER OF INLET PIPES MORE THAN TWO NOT ALLOWED FOR",
        "                  COMBUSTER (APPARATUS NUMBER   10).", ""}},
      {false,
       {"", " 4.11  ERROR ---> NUMBER OF OUTLET PIPES MORE THAN TWO NOT ALLOWED FOR",
        "                  COMBUSTER (APPARATUS NUMBER   10).", ""}},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Burner b(2);
    if (c.third_inlet)
      b.pipe(4, 2, 1);
    else
      b.pipe(3, 3, 2), b.pipe(4, 3, 2);
    EXPECT_EQ(b.pass_run(), 8);
    EXPECT_EQ(NERRS(), 1);
    EXPECT_EQ(b.PIPMFL[0], 0.0);
    EXPECT_EQ(messages(), c.lines);
  }
}

TEST_F(CombustorTest, PassSeedsTheFirstFlowsAndCarriesThePressures) {
  Burner b(2);
  b.item(kCombLambda) = 1.2;
  b.item(kCombPin) = 20.0;
  b.item(kCombDelp) = 0.5;
  EXPECT_LE(b.pass_run(), 7);
  EXPECT_EQ(b.PIPMFL, (std::vector<double>{1.0, 15.0, 16.0, static_cast<double>(0.01f)}));
  EXPECT_EQ(b.PIPMRK, (std::vector<std::int32_t>{2, 2, 2, 2}));
  EXPECT_EQ(b.p(1, 2), 20.0);
  EXPECT_EQ(b.kp(1, 2), 3);
  EXPECT_EQ(b.p(3, 1), 19.5);
  EXPECT_EQ(b.kp(3, 1), 2);
  // The ash leaves at the reaction pressure: the flue gas's with DPREAC 0.
  EXPECT_EQ(b.p(4, 1), 19.5);
  EXPECT_EQ(b.kp(4, 1), 2);

  fresh_files();
  Burner over(1);
  over.item(kCombPin) = 20.0;
  over.item(kCombPout) = 19.0;
  over.item(kCombDelp) = 0.5;
  over.pass_run();
  EXPECT_EQ(over.p(3, 1), 19.0);
  EXPECT_EQ(messages(),
            (std::vector<std::string>{
                "", " 4.113 WARNING ---> TOO MUCH DATA AVAILABLE FOR COMBUSTOR (APPARATUS NUMBER   10).",
                "                    INLET AND OUTLET PRESSURE ARE COMPUTABLE FROM INPUT, DOWNSTREAM",
                "                    OR UPSTREAM APPARATUS WHILE DELP HAS BEEN SPECIFIED.",
                "                    DELP IGNORED !", ""}));
}

// Air-factor mode (code 1, no LAMBDA) with the flue gas at TOUT and the
// first ratio ESTOFR = `share` times the stoichiometric one.
struct AirFactor : Burner {
  double stoichiometric = 0.0;
  AirFactor(double share, double tout) {
    APEQCD[0] = 1;
    item(kCombImeq2) = 1.0;
    item(kCombPin) = 1.1;
    item(kCombDelp) = 0.0;
    item(kCombTin) = 25.0;
    item(kCombTout) = tout;
    const double product[] = {0.0, 0.03, 0.73, 0.08, 0.16};
    for (std::int32_t j = 1; j <= 5; ++j) frac(3, j) = product[j - 1];
    MIXMM(3, PIPCMP, CMPIDX, nlin, ncomp, PIPMM);
    STOICH(nlin, ncomp, COMPNM, PIPCMP, 1, 2, PIPMM, stoichiometric);
    item(kCombEstofr) = share * stoichiometric;
  }
};

TEST_F(CombustorTest, AirFactorModeNeverGoesBelowStoichiometric) {
  AirFactor b(0.9, 1200.0);
  EXPECT_EQ(b.pass_run(), 0);
  EXPECT_DOUBLE_EQ(b.EQBASE.value(1, 1), static_cast<double>(1.05f) * b.stoichiometric);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{"", " 4.110 WARNING--> VALUE FOR LAMBDA<1 (AIR DEFICIT)",
                                                  "                  PROGRAM ASSUMES EXCESS AIR LEVEL", ""}));
}

TEST_F(CombustorTest, AirFactorModeRefusesATemperatureAboveTheAdiabaticOne) {
  AirFactor b(1.0005, 2500.0);
  EXPECT_EQ(b.pass_run(), 0);
  EXPECT_EQ(b.EQBASE.value(1, 1), 0.0);
  EXPECT_EQ(NERRS(), 1);
  const std::vector<std::string> expected = {
      "",
      " 4.111 ERROR  --> USER DEFINED TEMPERATURE AT OUTLET OF COMBUSTER (APNO.   10),",
      "                  TOUT = 2500.000, HIGHER THAN ADIABATIC TEMPERATURE:                  CAN NOT BE REACHED!",
      ""};
  EXPECT_EQ(messages(), expected);
}

TEST_F(CombustorTest, BalanceModeDropsToutAndAnEmptyAshPipeCarriesNothing) {
  // Code 2 without LAMBDA: the flue-gas temperature follows from the energy
  // balance, so a given TOUT goes. The ash pipe (4) has no components.
  Burner b(2);
  b.item(kCombPin) = 1.1;
  b.item(kCombDelp) = 0.0;
  b.item(kCombTout) = 1200.0;
  b.item(kCombTreact) = 1500.0;
  b.item(kCombDtash) = 100.0;
  b.pass_run();
  EXPECT_EQ(b.item(kCombTout), kNotGivenPreset);
  EXPECT_EQ(b.T(4, 1), 1400.0);
  EXPECT_EQ(b.T(4, 2), 1400.0);
  EXPECT_EQ(b.PIPH[b.idx(4, 1)], 0.0);
  EXPECT_EQ(b.kh(4, 1), 2);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(NERRS(), 1);
  const std::vector<std::string> expected = {
      "",
      " 4.112 ERROR  --> NO COMPONENTS IN ASHPIPE OF COMBUSTER  (APNO.   10)",
      "                  TEMPERATURE AND ENTHALPY AT OUTLET SET 0.",
      "                  TOO MUCH DATA MAY RESULT!",
      "",
      "",
      " 4.115 WARNING ---> TOO MUCH DATA AVAILABLE FOR COMBUSTOR (APPARATUS NUMBER   10).",
      "                    TOUT IS SPECIFIED WHILE EEQCOD = 2.",
      "                    TOUT IGNORED !",
      ""};
  EXPECT_EQ(messages(), expected);
}

}  // namespace
}  // namespace vorcalc

namespace vorcalc {
namespace {

TEST_F(CombustorTest, RichFlameSendsItsSootToTheAshPipe) {
  // LAMBDA 0.2: 0.4 mole of O2 per mole of CH4 cannot hold its carbon at
  // 1000 C; with the ash pipe (4) the solid carbon leaves the flue gas.
  // By the carbon balance per kg of fuel: the fuel's 1 / M(CH4) moles of C
  // less those of the flue gas, whose moles follow from its nitrogen (the
  // air's 0.79, LAMBDA times the stoichiometric ratio per kg of fuel).
  Burner b(2);
  b.item(kCombLambda) = 0.2;
  b.item(kCombTreact) = 1000.0;
  b.item(kCombPout) = 1.01325;
  b.item(kCombImeq1) = 1.0;
  PassData d = b.pass();
  std::int32_t settled = 0;
  const std::int32_t in[] = {1, 2}, out[] = {3, 4};
  StageLists s{3, in, out, 2, 2, settled};
  CMCOMB(1, s, d);
  b.ncomp = d.NCOMP;
  double s0 = 0.0;
  STOICH(b.nlin, b.ncomp, b.COMPNM, b.PIPCMP, 1, 2, b.PIPMM, s0);
  const double m_ch4 = 0.01604246, m_air = 0.79 * 0.0280134 + 0.21 * 0.0319988, m_c = 0.0120107;
  const double n2 = 0.2 * s0 / m_air * 0.79;
  const auto y = [&](std::int32_t k, const char* name) {
    for (std::int32_t j = 1; j <= b.ncomp; ++j)
      if (b.COMPNM[static_cast<std::size_t>(j - 1)] == name) return b.frac(k, j);
    return 0.0;
  };
  const double gas_moles = n2 / y(3, "N2");
  const double soot = 1.0 / m_ch4 - gas_moles * (y(3, "CO") + y(3, "CO2") + y(3, "CH4"));
  EXPECT_GT(soot, 0.01 / m_ch4);
  EXPECT_EQ(y(3, "C(S)"), 0.0);
  EXPECT_EQ(y(4, "C(S)"), 1.0);
  EXPECT_NEAR(b.EQBASE.value(1, 1), soot * m_c, 1e-6 * soot * m_c);
  for (auto& m : messages()) ADD_FAILURE() << m;
}

TEST_F(CombustorTest, BalanceModeRecalculatesAFlueGasTemperatureKnownDownstream) {
  // Code 2 without LAMBDA: methane and air at 1.1 bar and 25 C, the flue
  // gas's state already known (level 2) from downstream. The warning
  // is told and counted, and the energy balance gives the flue gas the
  // feed's enthalpy with the first flows 1 and 15 kg/s.
  Burner b;
  b.item(kCombPin) = 1.1;
  b.item(kCombDelp) = 0.0;
  b.item(kCombTin) = 25.0;
  b.T(3, 1) = 1200.0;
  b.kt(3, 1) = 2;
  b.PIPH[b.idx(3, 1)] = -500.0;
  b.kh(3, 1) = 2;
  const double product[] = {0.0, 0.03, 0.73, 0.08, 0.16};
  for (std::int32_t j = 1; j <= 5; ++j) b.frac(3, j) = product[j - 1];
  MIXMM(3, b.PIPCMP, b.CMPIDX, b.nlin, b.ncomp, b.PIPMM);
  EXPECT_EQ(b.pass_run(), 0);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(messages(),
            (std::vector<std::string>{
                "", " 4.114 WARNING ---> TOO MUCH DATA AVAILABLE FOR COMBUSTOR (APPARATUS NUMBER   10).",
                "                    THE OUTLET TEMPERATURE IS COMPUTABLE FROM UPSTREAM",
                "                    APPARATUS WHILE EEQCOD = 2. THE TEMPERATURE COMPUTED FROM",
                "                    UPSTREAM APPARATUS WILL BE IGNORED AND THE OUTLET TEMPERATURE",
                "                    WILL BE RECALCULATED WITH THE ENERGY BALANCE OF THE COMBUSTOR !", ""}));
  const double feed = b.h(1, 1.1, 25.0) + 15.0 * b.h(2, 1.1, 25.0);
  EXPECT_NEAR(16.0 * b.PIPH[b.idx(3, 1)], feed, 1e-9 * std::fabs(feed));
  EXPECT_NE(b.T(3, 1), 1200.0);
}

}  // namespace
}  // namespace vorcalc
