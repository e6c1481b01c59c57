#include "engine/apparatus/gasifier.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/apparatus/combustor.h"
#include "engine/apparatus/defaults.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

using testing::ReactingPlant;

struct GasifierTest : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    ASSERT_EQ(corvane::runtime::units().open(4, EXAMPLES_DIR "/VANEGAS", corvane::runtime::OpenStatus::Old), 0);
    GASRD();
  }
};

// Molar masses of examples/VANEGAS (kg/mol).
constexpr double kC = 0.0120107, kH2 = 0.00201588, kO2 = 0.0319988, kSiO2 = 0.0600843;

// The gasifier at position 1 (number 10): fuel 1 (code 2), steam 2 (code
// 3), oxidant 3 (code 4) in; product gas 4 (code 5) and ash 5 (code 6)
// out. The fuel is C(S) 0.6, H2 0.3, O2 0.05, SIO2(S) 0.05 by moles.
struct Gasifier : ReactingPlant {
  static constexpr std::int32_t kMaxcom = 30;
  std::vector<std::int32_t> inlets{1, 2, 3};
  std::int32_t gas = 4, ash = 5;

  explicit Gasifier(std::int32_t nin = 3, std::int32_t nout = 2)
      : ReactingPlant(nin, nout, 23, kMaxcom, {"C(S)", "H2", "O2", "SIO2(S)", "H2O", "N2", "CO"}) {
    react3 = {1.0};
    inlets.resize(static_cast<std::size_t>(nin));
    const std::int32_t codes[] = {2, 3, 4, 2};
    for (std::int32_t k = 1; k <= nin; ++k) pipe(k, 2, 1, 1, codes[k - 1]);
    gas = nin + 1;
    ash = nout > 1 ? nin + 2 : 0;
    pipe(gas, 1, 3, 5, 1);
    if (ash != 0) pipe(ash, 1, 3, 6, 1);
    if (nin >= 1) feed(1, {0.6, 0.3, 0.05, 0.05, 0.0, 0.0});
    if (nin >= 2) feed(2, {0.0, 0.0, 0.0, 0.0, 1.0, 0.0});
    if (nin >= 3) feed(3, {0.0, 0.0, 0.95, 0.0, 0.0, 0.05});
    std::array<double, 50> items;
    items.fill(kNotGiven);
    std::int32_t code = kNotGivenInt;
    ApparatusName name("XXXXXXXXXXXX");
    DEFGASF(items, code, name, 10);
    for (std::int32_t k = 1; k <= 50; ++k) item(k) = items[static_cast<std::size_t>(k - 1)];
    APEQCD[0] = code;
    item(kGasfTreact) = 1300.0;
    item(kGasfPout2) = 20.0;
    item(kGasfOfrati) = 0.8;
    item(kGasfSfrati) = 0.3;
    item(kGasfImeq) = 3.0;
  }
  void feed(std::int32_t k, std::vector<double> x) {
    for (std::size_t j = 0; j < x.size(); ++j) frac(k, static_cast<std::int32_t>(j + 1)) = x[j];
    MIXMM(k, PIPCMP, CMPIDX, nlin, ncomp, PIPMM);
  }
  double& row(std::int32_t r) { return EQBASE.at(r, 1); }  // fuel column

  PassData pass() {
    PassData d = ReactingPlant::pass();
    d.EPS = 1e-4;
    return d;
  }
  void stage() {
    PassData d = pass();
    std::int32_t settled = 0;
    const std::int32_t out[] = {gas, ash};
    StageLists s{gas, inlets, std::span<const std::int32_t>(out).first(ash != 0 ? 2 : 1),
                 static_cast<std::int32_t>(inlets.size()), ash != 0 ? 2 : 1, settled};
    CMGASF(1, s, d);
    ncomp = d.NCOMP;
  }
  std::int32_t pass_run(std::int32_t status = 99) {
    PassData d = pass();
    CALGASF(1, status, d);
    return status;
  }
  double component(std::int32_t k, const char* name) {
    for (std::int32_t j = 1; j <= ncomp; ++j)
      if (COMPNM[static_cast<std::size_t>(j - 1)] == name) return frac(k, j);
    return 0.0;
  }
};

TEST_F(GasifierTest, PipeAndDataErrorsAreAllWrittenThenStopTheRun) {
  const std::string head31 = " 3.31 ERROR --->   GASIFIER (APPARATUS NUMBER  10) MUST HAVE AT LEAST ONE";
  const std::string tail31 = "                   AND NO MORE THAN THREE SECUNDARY INLET PIPES.";
  const std::string line35[] = {
      " 3.35 ERROR --->   A GASIFIER (APPARATUS NUMBER  10) WITH A OXIDANTPIPE",
      "                   CONNECTED TO IT MUST HAVE A SPECIFICATION OF =OFRATI= OR",
      "                   =ESTOFR=.",
      "                   IN CASE =ESTOFR= IS SPECIFIED, SET EEQCOD=2. NO TEMPERATURE",
      "                   CAN BE CALCULATED. THE VALUE FOR =ESTOFR= COULD BE (1.0+/-0.15)"};
  const std::string line39[] = {" 3.39 ERROR --->   STEAM LINK (PIPE   2) SHOULD CONTAIN MEDIUM GASMIX!",
                                "                   I.E. 100% H2O (APPARATUS NUMBER  10)."};
  struct Case {
    const char* name;
    std::int32_t nin, nout;
    std::function<void(Gasifier&)> change;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"no reacting inlet", 0, 2, [](Gasifier&) {}, {"", head31, tail31, ""}},
      {"four reacting inlets", 4, 2, [](Gasifier&) {}, {"", head31, tail31, ""}},
      {"no product-gas outlet", 3, 2, [](Gasifier& g) { g.pipe(4, 1, 3, 1, 1); },
       {"", " 3.32 ERROR --->   NO GASLINK AT OUTLET OF GASIFIER (APPARATUS NUMBER  10).", ""}},
      {"steam of another gas-mixture code", 3, 2, [](Gasifier& g) { g.MEDCOD[1] = 1.5; },
       {"", line39[0], line39[1], ""}},
      {"steam as water", 3, 2, [](Gasifier& g) { g.MEDCOD[1] = -1.0; }, {"", line39[0], line39[1], ""}},
      {"oxidant without a ratio", 3, 2, [](Gasifier& g) { g.item(kGasfOfrati) = kNotGiven; },
       {"", line35[0], line35[1], line35[2], line35[3], line35[4], ""}},
      {"ratio to find without TREACT", 3, 2,
       [](Gasifier& g) {
         g.item(kGasfEstofr) = 0.7;
         g.item(kGasfTreact) = kNotGiven;
       },
       {"", " 3.36 ERROR --->   IN A GASIFIER (APPARATUS NUMBER  10) =TREACT= MUST BE GIVEN",
        "                   IF =OFRATI= IS TO BE CALCULATED!"}},
      // Every error is told before the run ends.
      {"four inlets and no ratio", 4, 2, [](Gasifier& g) { g.item(kGasfOfrati) = kNotGiven; },
       {"", head31, tail31, "", "", line35[0], line35[1], line35[2], line35[3], line35[4], ""}},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Gasifier g(c.nin, c.nout);
    c.change(g);
    EXPECT_THROW(g.stage(), corvane::runtime::RunStopped) << c.name;
    std::int32_t errors = 0;
    for (const std::string& l : c.lines) errors += l.find(" ERROR ") != std::string::npos ? 1 : 0;
    EXPECT_EQ(NERRS(), errors) << c.name;
    EXPECT_EQ(messages(), c.lines) << c.name;
  }
}

TEST_F(GasifierTest, InletsWithoutAMeaningAndAMissingTableEntryAreCountedErrors) {
  struct Case {
    const char* name;
    std::function<void(Gasifier&)> change;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"inlet of code 5", [](Gasifier& g) { g.pipe(2, 2, 1, 1, 5); },
       {"", " ERROR --->   GASIFIER (APPARATUS NUMBER  10): INLET PIPE   2 HAS CODE   5.",
        "              USE CODE 2 FOR THE FUEL, 3 FOR THE STEAM AND 4 FOR THE OXIDANT.", ""}},
      {"no fuel", [](Gasifier& g) { g.pipe(1, 2, 1, 1, 3); },
       {"", " ERROR --->   GASIFIER (APPARATUS NUMBER  10): NO FUEL INLET PIPE (CODE 2).", ""}},
      {"more reacting apparatus than NUMCEC", [](Gasifier& g) { g.numcec = 0; },
       {"", " ERROR --->   GASIFIER (APPARATUS NUMBER  10) HAS NO ENTRY IN THE TABLE OF THE",
        "              REACTING APPARATUS: RAISE NUMCEC OF &CYCLE.", ""}},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Gasifier g;
    c.change(g);
    g.frac(4, 1) = 0.25;
    g.stage();
    EXPECT_EQ(NERRS(), 1) << c.name;
    EXPECT_EQ(g.frac(4, 1), 0.25) << c.name;
    EXPECT_EQ(g.react2[0], 0.0) << c.name;
    EXPECT_EQ(messages(), c.lines) << c.name;
  }
}

TEST_F(GasifierTest, FirstIterationPressureEstimateIsToldWithDpreac) {
  Gasifier g;
  g.item(kGasfPout2) = kNotGiven;
  g.item(kGasfDpreac) = 0.5;
  g.stage();
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "", " 3.33 WARNING ---> USING PRE-ESTIMATED VALUE FOR REACTION PRESSURE IN FIRST",
                            "                   ITERATION (PREACT = 25.50) IN APPARATUS NUMBER 10"}));
}

TEST_F(GasifierTest, FlowRatiosGoOnlyIntoTheRowsOfThePipesPresent) {
  // Per kg of fuel (M = 0.6 C + 0.3 H2 + 0.05 O2 + 0.05 SiO2) the ash is
  // its silica, 0.05 / M moles of SiO2: the oxygen suffices to gasify all
  // the carbon, none deposits.
  const double m_fuel = 0.6 * kC + 0.3 * kH2 + 0.05 * kO2 + 0.05 * kSiO2;
  const double ash = 0.05 / m_fuel * kSiO2;
  constexpr double kUntouched = -7.0;
  struct Case {
    const char* name;
    std::int32_t nin, nout;
    bool sfrati;
    std::array<double, 3> rows;  // IMEQ - 2, IMEQ - 1, IMEQ
  };
  const Case cases[] = {
      {"steam, oxidant and ash", 3, 2, true, {0.3, 0.8, ash}},
      {"steam and oxidant", 3, 1, true, {kUntouched, 0.3, 0.8}},
      {"steam alone", 2, 1, true, {kUntouched, kUntouched, 0.3}},
      {"steam without SFRATI, oxidant and ash", 3, 2, false, {kUntouched, 0.8, ash}},
  };
  for (const Case& c : cases) {
    Gasifier g(c.nin, c.nout);
    if (!c.sfrati) g.item(kGasfSfrati) = kNotGiven;
    for (std::int32_t r = 1; r <= 3; ++r) g.row(r) = kUntouched;
    g.stage();
    for (std::int32_t r = 1; r <= 3; ++r)
      EXPECT_NEAR(g.row(r), c.rows[static_cast<std::size_t>(r - 1)], 1e-6 * std::fabs(g.row(r))) << c.name << r;
    if (c.nout == 2) {
      EXPECT_EQ(g.PIPLHV[static_cast<std::size_t>(g.ash - 1)], kNotGiven) << c.name;
    }
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(GasifierTest, SolidCarbonLeavesForTheAshOnlyAboveTheCutOffAndWithAnAshPipe) {
  // The equilibrium of R = 2 moles of reacting matter, N = 1.5 moles of
  // products per mole, no bypass; the ash row holds A = 0.1 mole of SiO2.
  const double cut = static_cast<double>(5e-5f);
  struct Case {
    double yC;
    bool ash_pipe, moves;
  };
  const Case cases[] = {{cut, true, false}, {6e-5, true, true}, {0.02, true, true}, {0.02, false, false}};
  for (const Case& c : cases) {
    Gasifier g(1, 2);
    const std::int32_t n = g.nlin;
    g.frac(n + 3, 4) = 1.0;  // SIO2(S)
    std::vector<double> y(Gasifier::kMaxcom, 0.0);
    y[0] = c.yC;              // C(S)
    y[1] = 0.6 - c.yC;        // H2
    y[6] = 0.4;               // CO
    PassData d = g.pass();
    double A = 0.1;
    settle_products(d, g.gas, c.ash_pipe ? g.ash : 0, 0.0, 2.0, 1.5, A, y);
    if (c.moves) {
      // nC = R N yC leaves; the gas is the rest, renormalised.
      const double nC = 2.0 * 1.5 * c.yC;
      EXPECT_NEAR(A, 0.1 + nC, 1e-15) << c.yC;
      EXPECT_EQ(g.frac(g.gas, 1), 0.0) << c.yC;
      EXPECT_NEAR(g.frac(g.gas, 7), 0.4 / (1.0 - c.yC), 1e-15) << c.yC;
      EXPECT_NEAR(g.frac(g.ash, 1), nC / (0.1 + nC), 1e-15) << c.yC;
      EXPECT_NEAR(g.frac(g.ash, 4), 0.1 / (0.1 + nC), 1e-15) << c.yC;
    } else {
      EXPECT_EQ(A, 0.1) << c.yC;
      EXPECT_DOUBLE_EQ(g.frac(g.gas, 1), c.yC) << c.yC;
      EXPECT_DOUBLE_EQ(g.frac(g.gas, 7), 0.4) << c.yC;
      if (c.ash_pipe) {
        EXPECT_EQ(g.frac(g.ash, 4), 1.0) << c.yC;
      }
    }
  }
}

TEST_F(GasifierTest, DefaultsAndAProductTemperatureBesideACalculatedReaction) {
  struct Case {
    double tout2, treact, tash;
    std::int32_t errors;
  };
  const Case cases[] = {{1200.0, kNotGiven, kNotGiven, 1},
                        {1200.0, 1250.0, kNotGiven, 0},
                        {1200.0, kNotGiven, 900.0, 0},
                        {kNotGiven, kNotGiven, kNotGiven, 0}};
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    std::array<double, 50> items;
    items.fill(kNotGiven);
    items[kGasfTout2 - 1] = c.tout2;
    items[kGasfTreact - 1] = c.treact;
    items[kGasfTash - 1] = c.tash;
    items[kGasfDtreac - 1] = 5.0;
    std::int32_t code = kNotGivenInt;
    ApparatusName name("XXXXXXXXXXXX");
    DEFGASF(items, code, name, 10);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(name, ApparatusName("GASIFIER"));
    EXPECT_EQ(items[kGasfDtreac - 1], 5.0);
    for (std::int32_t k : {kGasfDpreac, kGasfDele, kGasfDtash, kGasfDpash}) EXPECT_EQ(items[k - 1], 0.0) << k;
    EXPECT_EQ(NERRS(), c.errors);
    if (c.errors == 1) {
      EXPECT_EQ(messages(),
                (std::vector<std::string>{"",
                                          " ERROR ---> GASIFIER (APPARATUS NUMBER  10): TOUT2 IS GIVEN WHILE TREACT IS",
                                          "            CALCULATED FROM THE ENERGY BALANCE. GIVE TREACT (WITH DTREAC),",
                                          "            OR LEAVE TOUT2 OUT, OR GIVE TASH.", ""}));
    }
  }
}

TEST_F(GasifierTest, PassStopsOnTooManyOutletsAndSeedsTheFirstFlows) {
  {
    Gasifier g(3, 2);
    g.pipe(2, 1, 3, 7, 1);  // a third outlet
    EXPECT_THROW(g.pass_run(), corvane::runtime::RunStopped);
    EXPECT_EQ(NERRS(), 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{"", " 4.11 ERROR ---> INCORRECT NUMBER OF OUTLET PIPES FOR",
                                                    "                 GASIFIER (APPARATUS NR.  10).", ""}));
  }
  // Balance mode (code 2) without ESTOFR: the inlets at 20 bar and given
  // temperatures, the gas at POUT2 = 19 bar; the product-gas temperature
  // alone is open, so the first flows are set and the energy balance
  // gives its enthalpy.
  fresh_files();
  RSTCNT();
  Gasifier g(3, 1);
  g.APEQCD[0] = 2;
  g.item(kGasfPin2) = 20.0;
  g.item(kGasfPout2) = 19.0;
  g.item(kGasfTin2) = 300.0;
  g.item(kGasfTreact) = 1300.0;
  EXPECT_EQ(g.pass_run(), 0);
  EXPECT_EQ(g.PIPMFL, (std::vector<double>{1.0, 0.3, 0.8, 1.0 + 0.3 + 0.8}));
  EXPECT_EQ(g.p(1, 2), 20.0);
  EXPECT_EQ(g.kp(1, 2), 3);
  EXPECT_EQ(g.p(4, 1), 19.0);
  EXPECT_EQ(g.kh(4, 1), 2);
  const double in = g.h(1, 2) + 0.3 * g.h(2, 2) + 0.8 * g.h(3, 2);
  EXPECT_NEAR(2.1 * g.h(4, 1), in, 1e-9 * std::fabs(in));
  EXPECT_EQ(NERRS(), 0);
}

// h (kJ/kg) by the property package of composition row `row` at p and T,
// with the medium code of pipe `medium`.
double row_enthalpy(Gasifier& g, double p, double T, std::int32_t medium, std::int32_t row) {
  PassData d = g.pass();
  std::int32_t r = row;
  return HPTMED(p, T, 1.0, g.MEDCOD[static_cast<std::size_t>(medium - 1)], r, composition_of(d));
}

TEST_F(GasifierTest, ReactantEnthalpyTakesTheAshAndBypassOutAtTheirOwnStates) {
  // A later iteration: fuel 1 at 2 kg/s, steam 0.3 and oxidant 0.8 per kg
  // of fuel, DELE 50 kW, PREACT 20 bar and TREACT 1300 C less DPREAC 0.5
  // and DTREAC 10 give the gas state pG = 19.5 bar, TG = 1290 C. The ash
  // (row NLIN + 3) is SiO2, the bypass (row NLIN + 2) N2; A and B are moles
  // per kg of fuel. The reacting matter is 0.6 C + 0.4 H2.
  //
  //   h = (hF + 0.3 hS + 0.8 hO - q - EA - EB) / D, result 1000 h M
  //   q  = DELE / mF = 50 / 2                    = 25 kJ/kg
  //   M  = 0.6 * 0.0120107 + 0.4 * 0.00201588    = 0.008012772 kg/mol
  //   EA = h_ash(pA, TA) * A * M(SiO2)   when A > 0.001, else 0
  //   EB = h_byp(pG, TB) * B * M(N2)     when B > 0.001, else 0
  //   D  = 2.1 - A * M(SiO2) - (B > 0.001 ? B * M(N2) : 0)
  //
  //   case              A       B       TA    pA    TB    D
  //   derived states    0.2     0.5     1250  18.0  1290  2.1 - 0.01201686 - 0.0140067 = 2.07397644
  //   given states      0.2     0.5     900   15.0  1100  2.07397644
  //   traces            0.0005  0.0005  -     -     -     2.1 - 0.00003004215 = 2.09996995785
  //
  // Derived: TA = TG - DTASH (40), pA = pG - DPASH (1.5), TB = TG; given:
  // TASH 900, PASH 15 and TOUT2 1100 for the bypass. A trace of ash still
  // leaves its mass out of D; a trace of bypass does not.
  constexpr double kN2 = 0.0280134, kMreact = 0.008012772, q = 25.0;
  struct Case {
    const char* name;
    double A, B;
    bool given;
    double TA, pA, TB, D;
  };
  const Case cases[] = {
      {"derived states", 0.2, 0.5, false, 1250.0, 18.0, 1290.0, 2.07397644},
      {"given states", 0.2, 0.5, true, 900.0, 15.0, 1100.0, 2.07397644},
      {"traces", 0.0005, 0.0005, false, 0.0, 0.0, 0.0, 2.09996995785},
  };
  for (const Case& c : cases) {
    Gasifier g(3, 2);
    g.iteration = 1;
    const std::int32_t n = g.nlin;
    g.frac(n + 3, 4) = 1.0;  // SIO2(S)
    g.frac(n + 2, 6) = 1.0;  // N2
    g.PIPMM[static_cast<std::size_t>(n + 2)] = kSiO2;
    g.PIPMM[static_cast<std::size_t>(n + 1)] = kN2;
    g.work[0] = 0.6;  // C(S)
    g.work[1] = 0.4;  // H2
    g.PIPMFL[0] = 2.0;
    g.item(kGasfDele) = 50.0;
    g.item(kGasfDpreac) = 0.5;
    g.item(kGasfDtreac) = 10.0;
    g.item(kGasfDtash) = 40.0;
    g.item(kGasfDpash) = 1.5;
    if (c.given) {
      g.item(kGasfTash) = 900.0;
      g.item(kGasfPash) = 15.0;
      g.item(kGasfTout2) = 1100.0;
    }
    const double states[3][2] = {{22.0, 150.0}, {21.0, 250.0}, {20.5, 200.0}};
    for (std::int32_t k = 1; k <= 3; ++k) {
      g.p(k, kPipeEnd) = states[k - 1][0];
      g.T(k, kPipeEnd) = states[k - 1][1];
    }
    const double hF = row_enthalpy(g, 22.0, 150.0, 1, 1), hS = row_enthalpy(g, 21.0, 250.0, 2, 2);
    const double hO = row_enthalpy(g, 20.5, 200.0, 3, 3);
    const double EA = c.A > 0.001 ? row_enthalpy(g, c.pA, c.TA, g.ash, n + 3) * c.A * kSiO2 : 0.0;
    const double EB = c.B > 0.001 ? row_enthalpy(g, 19.5, c.TB, g.gas, n + 2) * c.B * kN2 : 0.0;
    const double expected = 1000.0 * (hF + 0.3 * hS + 0.8 * hO - q - EA - EB) / c.D * kMreact;

    ReactantPipes r;
    r.fuel = 1;
    r.steam = 2;
    r.oxidant = 3;
    r.product = g.gas;
    r.ash = g.ash;
    r.steam_ratio = 0.3;
    r.oxidant_ratio = 0.8;
    PassData d = g.pass();
    EXPECT_NEAR(HREACT(1, r, 20.0, 1300.0, c.A, c.B, d, d, d), expected, 1e-6 * std::fabs(expected)) << c.name;
  }
}

// A gasifier that seeks OFRATI: ESTOFR given, TREACT 1300 C, the product
// gas at POUT2 = 20 bar, no ash pipe. The first main iteration sets the
// start composition, OFRATI (row 3) = ESTOFR = 0.8 and the slope 1e-4;
// then the second iteration's flows and inlet enthalpies are set. An
// `inert` oxidant carries the fuel's own matter and no steam enters, so
// that the gas's composition cannot follow OFRATI.
struct SeekingGasifier : Gasifier {
  explicit SeekingGasifier(bool inert = false) : Gasifier(3, 1) {
    if (inert) {
      feed(3, {0.6, 0.3, 0.05, 0.05, 0.0, 0.0});
      item(kGasfSfrati) = 0.0;
    }
    item(kGasfEstofr) = 0.8;
    item(kGasfOfrati) = kNotGiven;
    stage();
    iteration = 1;
    PIPMFL[0] = 1.0;
    PIPMFL[1] = item(kGasfSfrati);
    p(gas, kPipeStart) = 20.0;
  }
  // h (kJ/kg) of the product gas of the first iteration at 20 bar and T.
  double gas_h(double T) {
    PassData d = pass();
    std::int32_t k = gas;
    return HPTMED(20.0, T, 1.0, MEDCOD[static_cast<std::size_t>(gas - 1)], k, composition_of(d));
  }
  // Inlet enthalpies about h0: fuel h0 + dF, steam h0, oxidant h0 + dO.
  // With 0.8 dO = -dF the balance (hF + s hS + o hO) / (1 + s + o) gives
  // h0 at OFRATI 0.8 (s = SFRATI) and tends to h0 + dO as OFRATI grows.
  void inlets_about(double h0, double dF, double dO) {
    h(1, kPipeEnd) = h0 + dF;
    h(2, kPipeEnd) = h0;
    h(3, kPipeEnd) = h0 + dO;
  }
};

TEST_F(GasifierTest, OxidantRatioLoopEndsAtOnceWhenTheBalanceIsMet) {
  SeekingGasifier g;
  const double slope = static_cast<double>(1e-4f);
  ASSERT_EQ(g.row(3), 0.8);
  ASSERT_EQ(g.item(kGasfOfrati), slope);
  // The gas already stands at the balance's temperature for OFRATI 0.8:
  // the first trial meets it, so neither the ratio nor the slope moves.
  g.T(g.gas, kPipeStart) = 900.0;
  g.inlets_about(g.gas_h(900.0), -120.0, 150.0);
  g.stage();
  EXPECT_EQ(g.row(3), 0.8);
  EXPECT_EQ(g.item(kGasfOfrati), slope);
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(GasifierTest, OxidantRatioLoopGivesUpAfterSixteenTrials) {
  // The gas stands above every temperature the balance can reach: its
  // enthalpy would be h0 + 200, the balance never passes h0 + 150 and the
  // gas's composition stays, so no OFRATI meets it and the warning comes
  // once, after the sixteenth trial. The first trial misses by about
  // 100 K, inside the 200 K that would call ESTOFR poor.
  SeekingGasifier g(true);
  g.T(g.gas, kPipeStart) = 900.0;
  g.inlets_about(g.gas_h(900.0) - 200.0, -120.0, 150.0);
  g.stage();
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "", " 3.37 WARNING ---> IN A GASIFIER (APPARATUS NUMBER  10) THE ITERATIVE",
                            "                   PROCEDURE TO CALCULATE OFRATI REACHED ITS MAX NUMBER",
                            "                   OF ITERATIONS.", ""}));
}

TEST_F(GasifierTest, OxidantRatioThatMeetsNoBalanceStaysTheNearestTrial) {
  // The gas stands 200 kJ/kg above h0. "beyond reach": the balance climbs
  // from h0 - 120 towards h0 + 150 as OFRATI grows, so every larger ratio
  // comes nearer and the row must get one above the start 0.8. "flat":
  // every inlet at h0, the balance is h0 whatever the ratio and the
  // temperature hardly moves, so a secant may have no denominator; the
  // steps of the start slope (1e-4 per K of a 100 K miss) cannot carry the
  // ratio past 0.8 + 16 x 0.01. Either way the row holds a ratio a trial
  // reacted, positive and finite, and the slot keeps a finite slope.
  struct Case {
    const char* name;
    double dF, dO;
    double low, high;  // where the row's ratio must lie
  };
  const Case cases[] = {
      {"beyond reach", -120.0, 150.0, 0.8001, HUGE_VAL},
      {"flat", 0.0, 0.0, 1e-9, 0.96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RSTCNT();
    SeekingGasifier g(true);
    g.T(g.gas, kPipeStart) = 900.0;
    g.inlets_about(g.gas_h(900.0) - 200.0, c.dF, c.dO);
    g.stage();
    EXPECT_EQ(NWRNS(), 1);
    const double ratio = g.row(3);
    EXPECT_TRUE(std::isfinite(ratio));
    EXPECT_GE(ratio, c.low);
    EXPECT_LE(ratio, c.high);
    EXPECT_TRUE(std::isfinite(g.item(kGasfOfrati)));
  }
}

TEST_F(GasifierTest, LaterIterationsReactAtTheProductGasPressure) {
  // Without PREACT or POUT2 a later iteration reacts at the product gas's
  // pressure plus DPREAC: the methane the equilibrium keeps is that of a
  // given POUT2 of the same sum, and falls at a lower pressure.
  double reference = 0.0;
  struct Case {
    const char* name;
    double pout2, gas_p, dpreac;
  };
  const Case cases[] = {
      {"POUT2 given", 20.0, 5.0, 0.0},
      {"gas pipe", kNotGiven, 20.0, 0.0},
      {"gas pipe and DPREAC", kNotGiven, 19.5, 0.5},
      {"low gas pipe", kNotGiven, 5.0, 0.0},
  };
  for (const Case& c : cases) {
    Gasifier g(3, 1);
    g.item(kGasfTreact) = 700.0;
    g.stage();
    g.iteration = 1;
    g.item(kGasfPout2) = c.pout2;
    g.item(kGasfDpreac) = c.dpreac;
    g.p(g.gas, kPipeStart) = c.gas_p;
    g.stage();
    const double ch4 = g.component(g.gas, "CH4");
    if (reference == 0.0) {
      reference = ch4;
      ASSERT_GT(reference, 1e-4);
    } else if (c.gas_p + c.dpreac == 20.0) {
      EXPECT_NEAR(ch4, reference, 1e-9) << c.name;
    } else {
      EXPECT_LT(ch4, 0.7 * reference) << c.name;
    }
  }
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(NERRS(), 0);
}

}  // namespace
}  // namespace vorcalc
