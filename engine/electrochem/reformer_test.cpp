#include "engine/electrochem/reformer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apparatus/species_test_fixture.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/passkit/protocol.h"

namespace vorcalc::reformer_test {
namespace {

using corvane::runtime::RunStopped;
using corvane::runtime::Text;
using ReformerTest = testing::SpeciesTest;

constexpr std::int32_t kSfrati = 16, kFirstRatio = 19, kPreact = 17, kTreact = 18;

// The reformer at position 1 (number 10): methane on pipe 1 (code 2),
// steam on pipe 2 (code 3), the reformed gas on pipe 3 (code 4), the
// heating stream in on pipe 4 and out on pipe 5; the other ends at
// positions 2 to 6.
struct Reformer : testing_support::Plant {
  std::vector<std::int32_t> reacls{10};
  std::vector<double> reacmp, react1{0.0}, react2{0.0}, react3{0.0}, wk1, wk2, wk3, wk4, wk5;
  std::int32_t ncomp = 0, iteration = 0;

  explicit Reformer(std::vector<std::string_view> components = {"CH4", "H2O", "H2"}, std::int32_t max = 20)
      : Plant(7, 6, max) {
    APTYPE[0] = 20;
    for (auto* v : {&reacmp, &wk1, &wk2, &wk3, &wk4, &wk5}) v->assign(static_cast<std::size_t>(max), 0.0);
    for (std::string_view c : components) {
      COMPNM[static_cast<std::size_t>(ncomp++)] = Text<8>(c);
      SPINDX(ncomp, COMPNM, CMPIDX);
    }
    MEDCOD.assign(static_cast<std::size_t>(nlin), 1.0);
    pipe(1, 2, 1, 1, 2);
    pipe(2, 3, 1, 1, 3);
    pipe(3, 1, 4, 4, 1);
    pipe(4, 5, 1, 1, 1);
    pipe(5, 1, 6, 1, 1);
    pipe(6, 7, 7, 1, 1);  // not connected to the reformer unless a case says so
    composition(1, "CH4");
    composition(2, "H2O");
    std::array<double, 50> items;
    items.fill(kNotGiven);
    items[kPreact - 1] = 20.0;
    items[kTreact - 1] = 850.0;
    std::int32_t code = kNotGivenInt;
    Text<12> name("XXXXXXXXXXXX");
    DEFREFO(items, code, name, 10);
    for (std::int32_t k = 1; k <= 50; ++k) item(k) = items[static_cast<std::size_t>(k - 1)];
    APEQCD[0] = code;
  }
  double& item(std::int32_t slot) { return APDAT[static_cast<std::size_t>(slot - 1) * static_cast<std::size_t>(napp)]; }
  std::int32_t column(std::string_view name) const {
    for (std::int32_t c = 1; c <= ncomp; ++c)
      if (COMPNM[static_cast<std::size_t>(c - 1)] == name) return c;
    return 0;
  }
  // Pipe k holds the pure species `name`.
  void composition(std::int32_t k, std::string_view name) {
    ASSERT_NE(column(name), 0) << name;
    for (std::int32_t c = 1; c <= maxcom; ++c) frac(k, c) = 0.0;
    frac(k, column(name)) = 1.0;
    MIXMM(k, PIPCMP, CMPIDX, nlin, ncomp, PIPMM);
  }
  double feed(std::string_view name) const {
    const std::int32_t c = column(name);
    EXPECT_NE(c, 0) << name;
    return c != 0 ? wk1[static_cast<std::size_t>(c - 1)] : 0.0;
  }

  PassData pass() {
    PassData d = data();
    d.ITER = iteration;
    d.EPS = 1e-4;
    d.NCOMP = ncomp;
    d.NUMCEC = 1;
    d.REACLS = reacls;
    d.REACMP = reacmp;
    d.REACT1 = react1;
    d.REACT2 = react2;
    d.REACT3 = react3;
    d.CMPWK1 = wk1;
    d.CMPWK2 = wk2;
    d.CMPWK3 = wk3;
    d.CMPWK4 = wk4;
    d.CMPWK5 = wk5;
    return d;
  }
  void stage() {
    PassData d = pass();
    std::int32_t settled = 0;
    StageLists s{3, {}, {}, 0, 0, settled};
    CMREFO(1, s, d);
    ncomp = d.NCOMP;
  }
};

// Defaults: code 2 and the name; the reaction pressure and temperature
// have none, and a record without either is refused.
TEST_F(ReformerTest, DefaultsAndTheRequiredReactionState) {
  struct Case {
    std::int32_t code;
    double preact, treact;
    std::int32_t expected_code;
    std::string message;
  };
  const Case cases[] = {
      {kNotGivenInt, 20.0, 850.0, 2, ""},
      {1, 20.0, 850.0, 1, ""},
      {kNotGivenInt, kNotGiven, 850.0, 2,
       "\r\n 1.030 ERROR ---> REFORMER (APPARATUS NUMBER   7):\r\n"
       "                  REACTION PRESSURE PREACT NOT SPECIFIED!\r\n"},
      {kNotGivenInt, 20.0, kNotGivenPreset, 2,
       "\r\n 1.030 ERROR ---> REFORMER (APPARATUS NUMBER   7):\r\n"
       "                  REACTION TEMPERATURE TREACT NOT SPECIFIED!\r\n"},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    std::array<double, 50> items;
    items.fill(kNotGiven);
    items[kPreact - 1] = c.preact;
    items[kTreact - 1] = c.treact;
    std::int32_t code = c.code;
    Text<12> name("XXXXXXXXXXXX");
    DEFREFO(items, code, name, 7);
    EXPECT_EQ(code, c.expected_code);
    EXPECT_EQ(name.view(), "REFORMER    ");
    std::string text;
    for (const std::string& line : messages()) text += line + "\r\n";
    EXPECT_EQ(text, c.message);
    EXPECT_EQ(NERRS(), c.message.empty() ? 0 : 1);
  }
}

// The reformed gas of methane with steam at a steam-to-carbon ratio of 3
// (SFRATI 3.369 kg/kg) at 800 C and 1.01325 bar. The equilibrium of the
// reforming (CH4 + H2O = CO + 3 H2) and shift (CO + H2O = CO2 + H2)
// reactions, worked out apart from the engine from the species
// polynomials with the pressures referred to 1.01325 bar:
//   K_reforming = 167.99 (atm^2), K_shift = 1.08256
//   CH4 0.000404, H2 0.557260, CO 0.108328, CO2 0.058069, H2O 0.275938
//   (methane conversion 99.76 %, 5.9952 mol of gas per mol of methane,
//   1.4988 per mol of feed).
// At one atmosphere the steam is all but ideal, so the engine's
// minimisation, which takes the water's Gibbs energy from the water and
// steam formulation, meets the ideal-gas constants closely.
TEST_F(ReformerTest, MethaneAndSteamReachTheReformingEquilibrium) {
  Reformer r;
  r.item(kSfrati) = 3.369;
  r.item(kPreact) = 1.01325;
  r.item(kTreact) = 800.0;
  r.stage();
  for (const std::string& m : messages()) ADD_FAILURE() << m;
  ASSERT_EQ(NERRS(), 0);
  const std::pair<std::string_view, double> expected[] = {
      {"CH4", 0.000404}, {"H2", 0.557260}, {"CO", 0.108328}, {"CO2", 0.058069}, {"H2O", 0.275938}};
  double sum = 0.0;
  for (const auto& [name, x] : expected) {
    const std::int32_t c = r.column(name);
    ASSERT_NE(c, 0) << name;
    EXPECT_NEAR(r.frac(3, c), x, 5e-5) << name;
    sum += r.frac(3, c);
  }
  EXPECT_NEAR(sum, 1.0, 1e-6);
  // The mass of a mole of feed leaves as react3 moles of reformed gas.
  const double feed_mass = 0.25 * 0.01604246 + 0.75 * 0.01801528;
  EXPECT_NEAR(r.react3[0] * r.PIPMM[2], feed_mass, 1e-6 * feed_mass);
  EXPECT_NEAR(r.react3[0], 1.4988, 2e-4);
}

// The feed of the equilibrium and the component list, case by case. With
// pure methane (M = 0.01604246 kg/mol) and pure steam (0.01801528), a mass
// ratio S is the molar ratio W = 0.8904918 S, and the feed holds
// 1 / (1 + W) methane:
//   S = 3.369: W = 3.000067, CH4 0.2499958
//   S = 1.5:   W = 1.335738, CH4 0.4281303
//   S = 2.0:   W = 1.780984, CH4 0.3595850
//   S = 2.5:   W = 2.226230, CH4 0.3099593
// Hydrogen (0.00201588) as the fuel with S = 1: W = 0.1118983, H2 0.8993628.
TEST_F(ReformerTest, FeedAndComponentListByCase) {
  struct Case {
    std::string name;
    std::function<void(Reformer&)> setup;
    std::function<void(Reformer&)> check;
    std::int32_t warnings = 0;
  };
  const auto methane = [](double x) {
    return [x](Reformer& r) {
      EXPECT_NEAR(r.feed("CH4"), x, 1e-7);
      EXPECT_NEAR(r.feed("H2O"), 1.0 - x, 1e-7);
    };
  };
  const std::vector<std::string_view> fuel_cell = {"H2",  "CH4", "H2S",  "H2O", "CO", "CO2",
                                                   "N2",  "AR",  "HCL",  "C(S)", "SO2", "O2"};
  const std::vector<std::string_view> all_but_carbon = {"H2", "CH4", "H2S", "H2O", "CO", "CO2", "N2",
                                                        "AR", "HCL", "SO2", "O2",  "HF"};
  const Case cases[] = {
      {"SFRATI given", [](Reformer& r) { r.item(kSfrati) = 3.369; }, methane(0.2499958)},
      {"no steam inlet: the fuel alone",
       [](Reformer& r) {
         r.item(kSfrati) = 3.369;
         r.pipe(2, 7, 7);
       },
       methane(1.0)},
      {"SFRATI 0 with a steam inlet", [](Reformer& r) { r.item(kSfrati) = 0.0; }, methane(1.0)},
      {"first iteration: the estimate in item 19", [](Reformer& r) { r.item(kFirstRatio) = 1.5; },
       methane(0.4281303)},
      {"first iteration without an estimate", [](Reformer&) {}, methane(0.3595850)},
      {"later iterations: the pipes' mass flows",
       [](Reformer& r) {
         r.iteration = 2;
         r.item(kFirstRatio) = 1.5;
         r.PIPMFL[0] = 1.0;
         r.PIPMFL[1] = 2.5;
       },
       methane(0.3099593)},
      {"later iterations without steam flow: the estimate, with a warning",
       [](Reformer& r) {
         r.iteration = 2;
         r.PIPMFL[0] = 1.0;
       },
       methane(0.3595850), 1},
      {"later iterations without fuel flow: the estimate, with a warning",
       [](Reformer& r) {
         r.iteration = 2;
         r.PIPMFL[1] = 2.5;
       },
       methane(0.3595850), 1},
      {"two fuel inlets: the later pipe",
       [](Reformer& r) {
         r.item(kSfrati) = 1.0;
         r.pipe(6, 7, 1, 1, 2);
         r.composition(6, "H2");
       },
       [](Reformer& r) {
         EXPECT_NEAR(r.feed("H2"), 0.8993628, 1e-7);
         EXPECT_NEAR(r.feed("H2O"), 1.0 - 0.8993628, 1e-7);
         EXPECT_EQ(r.feed("CH4"), 0.0);
       }},
      {"a fuel without composition yet: no equilibrium",
       [](Reformer& r) {
         r.item(kSfrati) = 3.369;
         r.frac(1, 1) = 0.0;
         r.PIPMM[0] = 0.0;
       },
       [](Reformer& r) {
         for (std::int32_t c = 1; c <= r.ncomp; ++c) EXPECT_EQ(r.frac(3, c), 0.0) << c;
         EXPECT_EQ(r.react3[0], 0.0);
       }},
      {"steam without composition yet: no equilibrium",
       [](Reformer& r) {
         r.item(kSfrati) = 3.369;
         r.frac(2, 2) = 0.0;
         r.PIPMM[1] = 0.0;
       },
       [](Reformer& r) {
         for (std::int32_t c = 1; c <= r.ncomp; ++c) EXPECT_EQ(r.frac(3, c), 0.0) << c;
       }},
      {"the 13th species HF joins a fuel-cell list",
       [&](Reformer& r) {
         r = Reformer(fuel_cell);
         r.item(kSfrati) = 3.369;
       },
       [](Reformer& r) {
         ASSERT_EQ(r.ncomp, 13);
         EXPECT_EQ(r.COMPNM[12].view(), "HF      ");
         EXPECT_EQ(r.CMPIDX[12], species_position("HF"));
         EXPECT_NEAR(r.feed("CH4"), 0.2499958, 1e-7);
       }},
      {"a list that holds all 13 stays as it is",
       [&](Reformer& r) {
         std::vector<std::string_view> all = fuel_cell;
         all.push_back("HF");
         r = Reformer(all, 13);
         r.item(kSfrati) = 3.369;
       },
       [](Reformer& r) {
         EXPECT_EQ(r.ncomp, 13);
         EXPECT_NEAR(r.feed("CH4"), 0.2499958, 1e-7);
       }},
      {"a list at MAXCOM without C(S)",
       [&](Reformer& r) {
         r = Reformer(all_but_carbon, 12);
         r.item(kSfrati) = 3.369;
       },
       [this](Reformer& r) {
         EXPECT_EQ(r.ncomp, 12);
         EXPECT_EQ(NERRS(), 1);
         std::string text;
         for (const std::string& line : messages()) text += line + "\r\n";
         EXPECT_EQ(text,
                   "\r\n 1.019 ERROR ---> NAMELIST &CYCLE\r\n"
                   "                  NUMBER OF COMPONENTS IS LARGER THAN MAXCOM ( 12).\r\n"
                   "                  INCREASE MAXCOM!\r\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_files();
    RSTCNT();
    Reformer r;
    c.setup(r);
    r.stage();
    c.check(r);
    EXPECT_EQ(WRNCOUNT, c.warnings);
    if (c.name.find("MAXCOM") == std::string::npos) {
      EXPECT_EQ(NERRS(), 0);
    }
  }
}

// Without the fuel inlet or the reformed-gas outlet the run stops at once;
// without a heating inlet or outlet the stage refuses with a counted error.
TEST_F(ReformerTest, PipeCodesThatDoNotMakeAReformer) {
  struct Case {
    std::string name;
    std::function<void(Reformer&)> setup;
    bool stops;
    std::string message;
  };
  const std::string codes =
      "\r\n 3.062 ERROR ---> REFORMER (APPARATUS NUMBER  10): INCORRECT PIPECODES SPECIFIED.\r\n";
  const std::string heating =
      "\r\n 3.063 ERROR ---> REFORMER (APPARATUS NUMBER  10):\r\n"
      "                  NO HEATING INLET OR NO HEATING OUTLET PIPE CONNECTED.\r\n";
  const Case cases[] = {
      {"no fuel inlet", [](Reformer& r) { r.pipe(1, 2, 1, 1, 1); }, true, codes},
      {"no reformed-gas outlet", [](Reformer& r) { r.pipe(3, 1, 4, 5, 1); }, true, codes},
      {"no heating inlet", [](Reformer& r) { r.pipe(4, 7, 7); }, false, heating},
      {"no heating outlet", [](Reformer& r) { r.pipe(5, 7, 7); }, false, heating},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_files();
    RSTCNT();
    Reformer r;
    r.item(kSfrati) = 3.369;
    c.setup(r);
    if (c.stops)
      EXPECT_THROW(r.stage(), RunStopped);
    else
      r.stage();
    std::string text;
    for (const std::string& line : messages()) text += line + "\r\n";
    EXPECT_EQ(text, c.message);
    EXPECT_EQ(NERRS(), 1);
    EXPECT_EQ(r.frac(3, r.column("H2")), 0.0);
  }
}

// The pass with every pipe state known but the heating outlet's (water
// and steam, 10 bar): in the first main iteration the flows start from
// the ratios per unit fuel, SFRATI 3 and RPSM 2: fuel 1, steam 3, reformed
// gas 4, heating stream 8 kg/s. The energy balance with DELE 40 kW,
//   1 * 3000 + 3 * 3100 + 8 * 3400 - 4 * 3500 - 8 h = 40,
// gives h = 3182.5 kJ/kg. With EEQCOD 1 the system's energy equation
// decides instead: the pass leaves the outlet open and its state digits
// as they stand, side 1 complete (0) and side 2 with its pressures set
// and a state open (7).
TEST_F(ReformerTest, PassClosesTheEnergyBalanceOnTheHeatingOutlet) {
  struct Case {
    std::int32_t eeqcod;
    std::int32_t status;
    double h_out;
    std::int32_t level;
  };
  const Case cases[] = {{2, kComplete, 3182.5, kLevelComputed}, {1, 70, 0.0, kLevelUnknown}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eeqcod);
    Reformer r;
    r.MEDCOD.assign(6, -1.0);
    r.APEQCD[0] = c.eeqcod;
    r.item(kSfrati) = 3.0;
    r.item(8) = 2.0;   // RPSM
    r.item(7) = 40.0;  // DELE
    r.item(3) = 0.0;   // DELP1
    r.item(11) = 0.0;  // DELP2
    const double h[] = {3000.0, 3100.0, 3500.0, 3400.0};
    for (std::int32_t k = 1; k <= 5; ++k)
      for (std::int32_t j : {kPipeStart, kPipeEnd}) {
        r.p(k, j) = 10.0;
        r.kp(k, j) = kLevelComputed;
        if (k == 5) continue;
        r.h(k, j) = h[k - 1];
        r.kh(k, j) = kLevelComputed;
        r.T(k, j) = 250.0;
        r.kt(k, j) = kLevelComputed;
      }
    PassData d = r.pass();
    std::int32_t status = kNotVisited;
    CALREFO(1, status, d);
    EXPECT_EQ(status, c.status);
    EXPECT_NEAR(r.h(5, kPipeStart), c.h_out, 1e-9);
    EXPECT_EQ(r.kh(5, kPipeStart), c.level);
    if (c.eeqcod == 2) {
      const double flows[] = {1.0, 3.0, 4.0, 8.0, 8.0};
      for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(r.PIPMFL[k], flows[k]) << "pipe " << k + 1;
    }
    EXPECT_EQ(NERRS(), 0);
  }
}

}  // namespace
}  // namespace vorcalc::reformer_test
