#include "engine/apparatus/reactor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus/species_test_fixture.h"
#include "shared/formats/apparatus.h"
#include "engine/gasmix/formation.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"

namespace vorcalc::reactor_test {
namespace {

namespace ty = corvane::formats;
using ::testing::HasSubstr;

constexpr std::int32_t kPout = item_slot(ty::kReactor, "POUT");
constexpr std::int32_t kPin = item_slot(ty::kReactor, "PIN");
constexpr std::int32_t kDelp = item_slot(ty::kReactor, "DELP");
constexpr std::int32_t kDele = item_slot(ty::kReactor, "DELE");
constexpr std::int32_t kMaxit = item_slot(ty::kReactor, "MAXIT");
constexpr std::int32_t kRmass1 = item_slot(ty::kReactor, "RMASS(1)");
constexpr std::int32_t kEstmas = item_slot(ty::kReactor, "ESTMAS");
constexpr std::int32_t kPreact = item_slot(ty::kReactor, "PREACT");
constexpr std::int32_t kEstpgs = item_slot(ty::kReactor, "ESTPGS");
constexpr std::int32_t kTwgs = item_slot(ty::kReactor, "TWGS");
constexpr std::int32_t kTch4r = item_slot(ty::kReactor, "TCH4R");
constexpr std::int32_t kTruser = item_slot(ty::kReactor, "TRUSER");

// Components and their atoms C, H, O.
struct Species {
  std::string_view name;
  double C, H, O;
};
constexpr Species kSpecies[] = {
    {"CO", 1, 0, 1}, {"H2O", 0, 2, 1}, {"CO2", 1, 0, 2}, {"H2", 0, 2, 0}, {"CH4", 1, 4, 0}};

// The reactor at position 1 (number 10): inlets 1..nin, outlets after
// them; every pipe's gas of the components CO, H2O, CO2, H2, CH4, with room
// for `room` more. The inlets all carry `y`.
struct Reactor : testing::TestPlant {
  std::int32_t nin, nout, ncomp = 5;
  Reactor(std::initializer_list<double> y, std::int32_t inlets = 1, std::int32_t outlets = 1, std::int32_t room = 3)
      : TestPlant(inlets, outlets, ty::kReactor), nin(inlets), nout(outlets) {
    testing::gas_components(*this, {"CO", "H2O", "CO2", "H2", "CH4"}, y);
    maxcom = ncomp + room;
    PIPCMP.resize(static_cast<std::size_t>((nlin + 7) * maxcom), 0.0);
    COMPNM.resize(static_cast<std::size_t>(maxcom));
    CMPIDX.resize(static_cast<std::size_t>(maxcom), 0);
    for (std::int32_t k = 2; k <= nin; ++k) {
      for (std::int32_t c = 1; c <= ncomp; ++c) frac(k, c) = frac(1, c);
      PIPMM[static_cast<std::size_t>(k - 1)] = PIPMM[0];
    }
    std::vector<double> items(50, kNotGivenPreset);
    std::int32_t eeqcod = -8888;
    ApparatusName name("XXXXXXXXXXXX");
    DEFREAC(ApparatusItems(items.data(), 50), eeqcod, name);
    for (std::int32_t s = 1; s <= 50; ++s) item(s) = items[static_cast<std::size_t>(s - 1)];
  }
  void given(std::int32_t slot, double v) {
    item(slot) = v;
    if (slot == kPout) item(kPreact) = item(kEstpgs) = v;
  }
  std::int32_t outlet() const { return nin + 1; }
  double y(std::string_view name) {
    for (std::int32_t c = 1; c <= ncomp; ++c)
      if (COMPNM[static_cast<std::size_t>(c - 1)] == name) return frac(outlet(), c);
    return 0.0;
  }
  // The composition stage in main iteration `iter`.
  void stage(std::int32_t iter = 0) {
    PassData d = testing::gas_data(*this, iter);
    d.NCOMP = ncomp;
    d.EPS = 1e-6;
    std::vector<std::int32_t> in, out;
    for (std::int32_t k = 1; k <= nlin; ++k) (k <= nin ? in : out).push_back(k);
    std::int32_t settled = 0;
    StageLists s{outlet(), in, out, nin, nout, settled};
    CMREAC(1, s, d);
    ncomp = d.NCOMP;
  }
  // Atoms per mole of pipe k.
  std::array<double, 3> atoms(std::int32_t k) {
    std::array<double, 3> a{};
    for (std::int32_t c = 1; c <= ncomp; ++c)
      for (const Species& s : kSpecies)
        if (COMPNM[static_cast<std::size_t>(c - 1)] == s.name) {
          a[0] += frac(k, c) * s.C;
          a[1] += frac(k, c) * s.H;
          a[2] += frac(k, c) * s.O;
        }
    return a;
  }
};

using ReactorTest = testing::SpeciesTest;

// Data items of DEFREAC: POUT makes the reaction pressure and its first
// estimate, even over a given PREACT.
TEST_F(ReactorTest, DefaultsFillTheItemsAndTakePoutAsReactionPressure) {
  std::vector<double> items(50, kNotGivenPreset);
  items[kPout - 1] = 12.5;
  items[kPreact - 1] = 3.0;
  std::int32_t eeqcod = -8888;
  ApparatusName name("XXXXXXXXXXXX");
  DEFREAC(ApparatusItems(items.data(), 50), eeqcod, name);
  EXPECT_EQ(eeqcod, 1);
  EXPECT_EQ(name.view(), "REACTOR     ");
  EXPECT_EQ(items[kDele - 1], 0.0);
  EXPECT_EQ(items[kMaxit - 1], 25.0);
  EXPECT_EQ(items[kEstmas - 1], 1.0);
  EXPECT_EQ(items[kPreact - 1], 12.5);
  EXPECT_EQ(items[kEstpgs - 1], 12.5);
  EXPECT_FALSE(ISDEF(items[kTwgs - 1]));
}

// The fits against the constants the species file's Gibbs energies give
// (1 bar standard state; the species polynomials are not the fits'
// source, so they agree only to some per cent).
TEST_F(ReactorTest, EquilibriumFitsAgreeWithTheGibbsEnergiesOfTheSpeciesFile) {
  EXPECT_NEAR(shift_constant(400.0), 11.73, 0.005);
  EXPECT_NEAR(shift_constant(726.85), 1.37, 0.005);
  EXPECT_NEAR(reforming_constant(726.85), 25.4, 0.05);
  const std::vector<SpeciesName> names{"CO", "H2O", "CO2", "H2", "CH4"};
  for (double TK = 800.0; TK <= 1200.0; TK += 50.0) {
    std::array<double, 5> g{};
    SPCGIB(1.0, TK - 273.15, 5, names, g);
    const double RT = 8.3143 * TK;
    const double shift = std::exp(-(g[2] + g[3] - g[0] - g[1]) / RT);
    const double reforming = std::exp(-(g[0] + 3.0 * g[3] - g[4] - g[1]) / RT);
    EXPECT_NEAR(shift_constant(TK - 273.15) / shift, 1.0, 0.10) << TK;
    EXPECT_NEAR(reforming_constant(TK - 273.15) / reforming, 1.0, 0.10) << TK;
    if (TK == 1000.0) {
      EXPECT_NEAR(shift, 1.44, 0.01);
      EXPECT_NEAR(reforming, 26.5, 0.1);
    }
  }
}

// Hand solution at TWGS 400 C (K = 11.73): 0.1 + z = sqrt K (0.4 - z),
// z = (0.4 sqrt K - 0.1) / (1 + sqrt K) = 0.28700; the shift keeps the
// number of moles, so the fractions move by z.
TEST_F(ReactorTest, ShiftBringsSyngasToEquilibrium) {
  Reactor r({0.4, 0.4, 0.1, 0.1, 0.0});
  r.given(kPout, 20.0);
  r.given(kTwgs, 400.0);
  r.stage();
  EXPECT_NEAR(r.y("CO"), 0.1130, 1e-4);
  EXPECT_NEAR(r.y("H2O"), 0.1130, 1e-4);
  EXPECT_NEAR(r.y("CO2"), 0.3870, 1e-4);
  EXPECT_NEAR(r.y("H2"), 0.3870, 1e-4);
  EXPECT_EQ(r.y("CH4"), 0.0);
  const auto in = r.atoms(1), out = r.atoms(2);
  for (std::size_t e = 0; e < 3; ++e) EXPECT_NEAR(out[e], in[e], 1e-12);
  EXPECT_NEAR(r.PIPMM[1], r.PIPMM[0], 1e-14);
  // The first main iteration seeds the flows with ESTMAS.
  EXPECT_EQ(r.PIPMFL, (std::vector<double>{1.0, 1.0}));
  EXPECT_EQ(r.PIPMRK, (std::vector<std::int32_t>{2, 2}));
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(ANYWRN());
}

// At 1000 K the fits give about K_shift 1.37 and K_ref 25.4 bar^2; the
// outlet at 10 bar meets both on its partial pressures, and the elements
// keep their ratios.
TEST_F(ReactorTest, ReformingAndShiftTogetherMeetBothConstants) {
  Reactor r({0.0, 0.75, 0.0, 0.0, 0.25});
  r.given(kPout, 10.0);
  r.given(kTch4r, 726.85);
  r.given(kTwgs, 726.85);
  r.stage();
  const double P = 10.0;
  const double shift = r.y("CO2") * r.y("H2") / (r.y("CO") * r.y("H2O"));
  const double reforming = r.y("CO") * std::pow(r.y("H2"), 3) * P * P / (r.y("CH4") * r.y("H2O"));
  EXPECT_NEAR(shift, 1.37, 0.01);
  EXPECT_NEAR(reforming, 25.4, 0.15);
  // Reforming raises the moles by a third here: on the inlet's moles the
  // constant would be missed by that factor squared.
  EXPECT_GT(r.PIPMM[0] / r.PIPMM[1], 1.2);
  const auto in = r.atoms(1), out = r.atoms(2);
  EXPECT_NEAR(out[1] / out[0], in[1] / in[0], 1e-9);
  EXPECT_NEAR(out[2] / out[0], in[2] / in[0], 1e-9);
  double sum = 0.0;
  for (std::int32_t c = 1; c <= r.ncomp; ++c) sum += r.frac(2, c);
  EXPECT_NEAR(sum, 1.0, 1e-14);
  EXPECT_FALSE(ANYWRN());
}

// Without a reaction pressure in the first main iteration nothing reacts;
// MAXIT 0 makes no step (3.121 with 0 steps); both leave the inlet gas.
TEST_F(ReactorTest, NoReactionWithoutPressureOrSteps) {
  struct Case {
    const char* what;
    double pin, maxit;
    bool warns;
  };
  const Case cases[] = {
      {"no PREACT, ESTPGS or PIN", -8888.8, 25.0, false},
      {"MAXIT 0", 20.0, 0.0, true},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Reactor r({0.4, 0.4, 0.1, 0.1, 0.0});
    r.given(kTwgs, 400.0);
    r.given(kPin, c.pin);
    r.given(kMaxit, c.maxit);
    r.stage();
    for (std::int32_t k = 1; k <= 5; ++k) EXPECT_NEAR(r.frac(2, k), r.frac(1, k), 1e-15) << c.what;
    EXPECT_EQ(NWRNS(), c.warns ? 1 : 0) << c.what;
    if (c.warns) {
      EXPECT_EQ(messages(), (std::vector<std::string>{
                                "",
                                " 3.121 WARNING ---> NO CONVERGENCE IN CALCULATION OF COMPOSITION IN A REACTOR",
                                "                     (APPARATUS NR.  10) ITERATIONS INHIBITED AFTER   0 STEPS!",
                                "                     FOR A SOLUTION TO THIS PROBLEM, SEE THE USERMANUAL PART III.",
                                ""}))
          << c.what;
    }
  }
}

// In later main iterations the reaction pressure is the outlet's, and a
// step limit reached warns with the steps made.
TEST_F(ReactorTest, LaterIterationsReactAtTheOutletPressure) {
  Reactor r({0.0, 0.75, 0.0, 0.0, 0.25});
  r.given(kTch4r, 726.85);
  r.given(kTwgs, 726.85);
  r.given(kMaxit, 1.0);
  r.p(2, kPipeStart) = 10.0;
  r.PIPMFL = {2.0, 2.0};
  r.stage(1);
  EXPECT_EQ(r.PIPMFL, (std::vector<double>{2.0, 2.0}));
  EXPECT_THAT(messages(), ::testing::Contains(HasSubstr("ITERATIONS INHIBITED AFTER   1 STEPS!")));
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_GT(r.y("CO"), 0.0);
}

TEST_F(ReactorTest, InletFlowsOfTheFirstIteration) {
  struct Case {
    const char* what;
    std::int32_t nin;
    std::vector<double> rmass;
    std::vector<double> flows;  // inlets, then the outlet
    bool warns;
  };
  const Case cases[] = {
      {"one inlet without RMASS", 1, {}, {3.0, 3.0}, false},
      {"two inlets without RMASS", 2, {}, {1.5, 1.5, 3.0}, true},
      {"two inlets, one RMASS", 2, {0.2}, {1.5, 1.5, 3.0}, true},
      {"two inlets with RMASS", 2, {0.2, 0.8}, {0.6, 2.4, 3.0}, false},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Reactor r({0.4, 0.4, 0.1, 0.1, 0.0}, c.nin);
    r.given(kEstmas, 3.0);
    for (std::size_t i = 0; i < c.rmass.size(); ++i) r.given(kRmass1 + static_cast<std::int32_t>(i), c.rmass[i]);
    r.stage();
    EXPECT_THAT(r.PIPMFL, ::testing::Pointwise(::testing::DoubleNear(1e-15), c.flows)) << c.what;
    EXPECT_EQ(NWRNS(), c.warns ? 1 : 0) << c.what;
    const std::vector<std::string> m = messages();
    if (c.warns) {
      EXPECT_EQ(m, (std::vector<std::string>{"", " 3.123 WARNING ---> IF MORE THEN ONE INLETPIPE IS CONNECTED TO A REACTOR",
                                             "                    (APPARATUS NR.  10), YOU MUST SPECIFY RMASS!", ""}))
          << c.what;
    } else {
      EXPECT_TRUE(m.empty()) << c.what;
    }
  }
}

TEST_F(ReactorTest, WrongPipesStopTheRun) {
  for (const auto& [nin, nout] : {std::pair{6, 1}, std::pair{1, 2}}) {
    fresh_files();
    RSTCNT();
    Reactor r({0.4, 0.4, 0.1, 0.1, 0.0}, nin, nout);
    r.given(kPout, 20.0);
    EXPECT_THROW(r.stage(), corvane::runtime::RunStopped) << nin << " " << nout;
    EXPECT_EQ(NERRS(), 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{"", " 3.122 ERROR   ---> CONNECTED TO A REACTOR (APPARATUS NUMBER  10)",
                                                    "                     MUST BE 1 INLET AND 1 OUTLETPIPE!", ""}));
  }
}

// A species the reactions produce joins the component list, up to MAXCOM.
TEST_F(ReactorTest, ProducedSpeciesJoinTheComponentsUpToMaxcom) {
  {
    Reactor r({0.0, 0.75, 0.0, 0.0, 0.25}, 1, 1, 3);
    r.ncomp = 2;  // only H2O and CH4 are components (their columns first)
    r.COMPNM[0] = "CH4";
    r.COMPNM[1] = "H2O";
    r.CMPIDX[0] = 11;
    r.CMPIDX[1] = 25;
    r.frac(1, 1) = 0.25;
    r.frac(1, 2) = 0.75;
    r.given(kPout, 10.0);
    r.given(kTch4r, 726.85);
    r.stage();
    // Database order: CO (7) before H2 (24).
    EXPECT_EQ(r.ncomp, 4);
    EXPECT_EQ(r.COMPNM[2].trim(), "CO");
    EXPECT_EQ(r.COMPNM[3].trim(), "H2");
    EXPECT_EQ(r.CMPIDX[2], 7);
    EXPECT_EQ(r.CMPIDX[3], 24);
    EXPECT_NEAR(r.frac(2, 4), 3.0 * r.frac(2, 3), 1e-14);  // 3 H2 per CO
    EXPECT_FALSE(ANYERR());
  }
  fresh_files();
  Reactor r({0.0, 0.75, 0.0, 0.0, 0.25}, 1, 1, 0);
  r.ncomp = r.maxcom = 2;
  r.COMPNM = {"CH4", "H2O"};
  r.CMPIDX = {11, 25};
  r.frac(1, 1) = 0.25;
  r.frac(1, 2) = 0.75;
  r.given(kPout, 10.0);
  r.given(kTch4r, 726.85);
  EXPECT_THROW(r.stage(), corvane::runtime::RunStopped);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{"", " 1.19 ERROR   --->  NAMELIST &CYCLE",
                                                  "                    NUMBER OF COMPONENTS FOUND:  3",
                                                  "                    DEFAULT NO MORE ALLOWED THAN:  2",
                                                  "                    CHANGE THE PARAMETER MAXCOM IN NAMELIST &CYCLE!",
                                                  ""}));
}

TEST_F(ReactorTest, UserReactionWithoutAUserRoutineIsReported) {
  Reactor r({0.4, 0.4, 0.1, 0.1, 0.0});
  r.given(kPout, 20.0);
  r.given(kTruser, 500.0);
  r.stage();
  EXPECT_THAT(messages(), ::testing::Contains(" 1.97 WARNING ---> ILLEGAL USE OF  U S R E A C !"));
  for (std::int32_t k = 1; k <= 5; ++k) EXPECT_NEAR(r.frac(2, k), r.frac(1, k), 1e-15);
}

TEST_F(ReactorTest, SpeciesFileWithOtherPositionsIsRefused) {
  Reactor r({0.4, 0.4, 0.1, 0.1, 0.0});
  r.given(kPout, 20.0);
  r.given(kTwgs, 400.0);
  GASDATA.SPNAME[8] = "CO2X";
  r.stage();
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(r.frac(2, 1), 0.0);  // the outlet untouched
  EXPECT_THAT(messages(), ::testing::Contains(HasSubstr("HOLDS CO2X AT POSITION   9, NOT CO2")));
}

TEST_F(ReactorTest, ConvergenceLooksAtTheFirstFifteenPositions) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::size_t, std::pair<double, double>>> changes;  // position: old, new
    bool converged;
  };
  const Case cases[] = {
      {"nothing moves", {{7, {0.5, 0.5}}}, true},
      {"a small relative move", {{7, {0.5, 0.5 * (1.0 + 5e-6)}}}, true},
      {"a move of twice tol / 10", {{7, {0.5, 0.5 * (1.0 + 2e-5)}}}, false},
      {"a species appears", {{3, {0.0, 1e-3}}}, false},
      {"a tiny species appears", {{3, {0.0, 1e-7}}}, true},
      {"only H2 and H2O move", {{24, {0.1, 0.2}}, {25, {0.3, 0.1}}}, true},
      {"position 15 moves", {{15, {0.1, 0.2}}}, false},
  };
  for (const Case& c : cases) {
    std::array<double, 100> now{}, old{};
    for (const auto& [k, v] : c.changes) {
      old[k - 1] = v.first;
      now[k - 1] = v.second;
    }
    EXPECT_EQ(RXCONV(now, old, 1e-4), c.converged) << c.what;
  }
}

// The pass: pressures from POUT and DELP, the outlet's enthalpy the first
// inlet's, less DELE over its flow after the first main iteration.
TEST_F(ReactorTest, PassCarriesTheFirstInletsEnthalpyLessTheHeatLoss) {
  for (const std::int32_t iter : {0, 1}) {
    Reactor r({0.4, 0.4, 0.1, 0.1, 0.0});
    r.frac(2, 1) = 0.1130;
    r.frac(2, 2) = 0.1130;
    r.frac(2, 3) = 0.3870;
    r.frac(2, 4) = 0.3870;
    r.PIPMM[1] = r.PIPMM[0];
    r.given(kPout, 20.0);
    r.given(kDelp, 0.5);
    r.given(kDele, 100.0);
    r.PIPMFL = {4.0, 4.0};
    r.T(1, kPipeEnd) = 400.0;
    r.kt(1, kPipeEnd) = 3;
    const std::int32_t status = r.run(CALREAC, iter);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(r.p(1, kPipeEnd), 20.5);
    EXPECT_EQ(r.p(2, kPipeStart), 20.0);
    const double h_in = testing::gas_enthalpy(r, 1, kPipeEnd);
    EXPECT_NEAR(r.h(1, kPipeEnd), h_in, 1e-9);
    EXPECT_NEAR(r.h(2, kPipeStart), iter == 0 ? h_in : h_in - 25.0, 1e-9) << iter;
    EXPECT_NEAR(testing::gas_enthalpy(r, 2, kPipeStart), r.h(2, kPipeStart), 1e-6) << iter;
    EXPECT_EQ(r.kh(2, kPipeStart), 2);
    EXPECT_EQ(r.kt(2, kPipeStart), 2);
  }
}

}  // namespace
}  // namespace vorcalc::reactor_test

namespace vorcalc::reactor_test {
namespace {

// An outlet enthalpy that no temperature of the gas gives (far below any
// state of it): the temperature search finds none, and the reactor says so.
TEST_F(ReactorTest, OutletEnthalpyWithoutATemperatureIsAnError) {
  Reactor r({0.4, 0.4, 0.1, 0.1, 0.0});
  r.frac(2, 1) = r.frac(2, 2) = r.frac(2, 3) = r.frac(2, 4) = 0.25;
  r.PIPMM[1] = r.PIPMM[0];
  r.given(kPout, 20.0);
  r.PIPMFL = {4.0, 4.0};
  r.known_p(1, kPipeEnd, 20.0);
  r.h(1, kPipeEnd) = -1e6;
  r.kh(1, kPipeEnd) = 3;
  r.run(CALREAC, 0);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ::testing::Contains(
                              " 4.271 ERROR ---> NO OUTLET TEMPERATURE FITS THE OUTLET ENTHALPY OF A REACTOR"));
  EXPECT_LT(r.kt(2, kPipeStart), 2);
}

}  // namespace
}  // namespace vorcalc::reactor_test
