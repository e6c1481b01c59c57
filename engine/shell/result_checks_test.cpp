#include "engine/shell/result_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/shell/run_fixture.h"

namespace vorcalc {
namespace {

using testing::ScratchRun;

// A source (1) feeding a machine or fitting (2) that feeds a sink (3):
// pipe 1 from 1 to 2, pipe 2 from 2 to 3, 10 kg/s of steam expanding from
// 100 to 10 bar with its entropy rising, the balance of 2 its power.
struct Plant {
  std::array<std::int32_t, 3> APNUM{1, 2, 3}, APTYPE{10, 3, 10};
  std::array<std::int32_t, 2> PIPNUM{1, 2};
  std::array<std::int32_t, 8> PIPCON{1, 2, 2, 3, 1, 1, 2, 1};
  std::array<double, 2> PIPMFL{10.0, 10.0};
  // Pressures and enthalpies at the start and the end of each pipe, then
  // along it (no drop given); temperatures at the start and the end.
  std::array<double, 6> PIPP{100.0, 10.0, 100.0, 10.0, kNotGiven, kNotGiven},
      PIPH{3375.0, 2900.0, 3375.0, 2900.0, kNotGiven, kNotGiven};
  std::array<double, 4> PIPT{500.0, 180.0, 500.0, 180.0};
  std::array<double, 3> e{-33750.0, 4750.0, 29000.0};
  std::string names = "SOURCE      MACHINE     SINK        ";
  // Entropy at the start and the end of each pipe, and the gas enthalpy
  // the temperature gives back (none: steam).
  std::array<double, 4> s{6.6, 6.9, 6.6, 6.9}, gas{kNotGiven, kNotGiven, kNotGiven, kNotGiven};
  std::vector<double> APDAT = std::vector<double>(3 * 50, kNotGiven);
  // What the pipes view reads, pointing at the tables above.
  PipeStateTables states;
  Topology topology;
  CompositionTables compositions;

  PlantResults results() {
    states.PIPP = PIPP;
    states.PIPH = PIPH;
    states.PIPT = PIPT;
    states.PIPMFL = PIPMFL;
    topology.PIPNUM = PIPNUM;
    topology.PIPCON = PIPCON;
    return {Pipes(states, topology, compositions, RunCounts{.NLIN = 2, .NAPP = 3}), APNUM, APTYPE, e, names, APDAT};
  }
  PipeProperties media() const {
    return {[this](std::int32_t k, std::int32_t j) { return s[static_cast<std::size_t>((j - 1) * 2 + k - 1)]; },
            [this](std::int32_t k, std::int32_t j) { return gas[static_cast<std::size_t>((j - 1) * 2 + k - 1)]; }};
  }
};

struct ResultChecks : ScratchRun {
  void SetUp() override {
    ScratchRun::SetUp();
    open_messages();
  }
  static void open_messages() {
    std::filesystem::remove("OUTFIL3");
    ASSERT_EQ(corvane::runtime::units().open(kUnitMessages, "OUTFIL3", corvane::runtime::OpenStatus::Unknown), 0);
  }
  // Runs the check and closes the messages, returning them.
  std::string judge(Plant plant, int expected) {
    EXPECT_EQ(check_results(plant.results(), plant.media()), expected);
    EXPECT_EQ(NERRS(), expected);
    corvane::runtime::units().close(kUnitMessages);
    return read("OUTFIL3");
  }
};

TEST_F(ResultChecks, ASoundPlantPasses) { EXPECT_EQ(judge(Plant{}, 0), ""); }

// Each fault alone, with the first line of its message.
TEST_F(ResultChecks, EachImpossibleResultIsOneCountedError) {
  struct Case {
    const char* what;
    void (*spoil)(Plant&);
    const char* message;
  };
  const Case cases[] = {
      {"negative flow (through a boiler, judged by its flows alone)",
       [](Plant& p) {
         p.APTYPE[1] = 1;
         p.PIPMFL[1] = -0.001;
       },
       " 1.013 ERROR ---> PIPE    2 CARRIES A NEGATIVE MASS FLOW OF -1.0000E-03 KG/S:"},
      {"outlet above inlet", [](Plant& p) { p.PIPP[1] = p.PIPP[3] = 150.0; },
       " 1.020 ERROR ---> APPARATUS    2 (MACHINE     ): THE PRESSURE GOES FROM  1.0000E+02 BAR (PIPE    1)"},
      {"entropy falls", [](Plant& p) { p.s[1] = p.s[3] = 6.5; },
       " 1.015 ERROR ---> THE ENTROPY OF THE FLOWS FALLS BY  1.0000E+00 KW/K IN APPARATUS    2 (MACHINE     ),"},
      {"a valve's balance open by 2 kW of 29 MW",
       [](Plant& p) {
         p.APTYPE[1] = 14;
         p.PIPH = {3375.0, 3375.0, 3375.0, 3375.0, kNotGiven, kNotGiven};
         p.PIPP[1] = p.PIPP[3] = 100.0;
         p.e[1] = 2.0 + 3.375;  // beyond 1e-4 of the largest enthalpy flow, 3.375 kW
       },
       " 1.014 ERROR ---> THE ENERGY BALANCE OF APPARATUS    2 (MACHINE     ) IS OPEN BY  5.3750E+00 KW:"},
      {"temperature beyond 10,000 C", [](Plant& p) { p.PIPT[3] = 2e4; },
       " 1.016 ERROR ---> PIPE    2: END TEMPERATURE =  2.0000E+04 LIES OUTSIDE ITS PHYSICAL RANGE:"},
      {"gas temperature not its enthalpy's", [](Plant& p) { p.gas[0] = 3375.0 - 0.2; },
       " 1.022 ERROR ---> PIPE    1: THE GAS MIXTURE'S ENTHALPY  3.3750E+03 KJ/KG AT   100.000 BAR"},
      {"steam losing 500 kW along its pipe", [](Plant& p) { p.PIPH[2] = 3325.0; },
       " 1.023 ERROR ---> PIPE    1: ITS ENTHALPY GOES FROM  3.3750E+03 TO  3.3250E+03 KJ/KG ALONG IT,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RSTCNT();
    open_messages();
    Plant plant;
    c.spoil(plant);
    const std::string text = judge(plant, 1);
    EXPECT_EQ(text.substr(0, text.find("\r\n", 2) + 2), std::string("\r\n") + c.message + "\r\n");
    EXPECT_NE(text.find("THE CALCULATION DID NOT SUCCEED."), std::string::npos);
  }
}

// Within their tolerances rounding passes: a valve's balance open by 1 kW,
// entropy falling by 1e-5 kJ/(kg K), a gas enthalpy 0.05 kJ/kg off, a
// flow of -0.0004 kg/s, a valve leaving the pressure as it is.
TEST_F(ResultChecks, RoundingWithinTheTolerancesPasses) {
  Plant p;
  p.APTYPE[1] = 14;
  p.PIPH = {3375.0, 3375.0, 3375.0, 3375.0, kNotGiven, kNotGiven};
  p.PIPP[1] = p.PIPP[3] = 100.0;
  p.e[1] = 1.0;
  p.s = {6.6, 6.59999, 6.6, 6.59999};
  p.gas[0] = 3375.05;
  p.PIPMFL[0] = -0.0004;
  EXPECT_EQ(judge(p, 0), "");
}

// A node with energy takes its DELE from outside: its balance is that
// energy, and open only without it.
TEST_F(ResultChecks, TheEnergyFromOutsideIsTheGivenDele) {
  Plant p;
  p.APTYPE[1] = 11;
  p.PIPP[1] = p.PIPP[3] = 100.0;
  p.APDAT[6 * 3 + 1] = 4750.0;  // DELE (slot 7) of the apparatus at position 2
  EXPECT_EQ(judge(p, 0), "");
  RSTCNT();
  open_messages();
  p.APDAT[6 * 3 + 1] = kNotGiven;
  EXPECT_NE(judge(p, 1).find(" 1.014 ERROR ---> THE ENERGY BALANCE OF APPARATUS    2 (MACHINE     ) IS OPEN BY  4.7500E+03 KW:"),
            std::string::npos);
}

// A pipe's enthalpy falls along it by the drop its data give it (&EXCOND
// DELH), and by nothing else: 50 kJ/kg given passes, 50 kJ/kg more is heat
// lost where nothing exchanges any, and 0.3 kJ/kg of 3375 is rounding.
TEST_F(ResultChecks, APipeChangesItsEnthalpyOnlyByItsGivenDrop) {
  struct Case { const char* what; double end, drop; int errors; };
  for (const Case& c : {Case{"the given drop", 3325.0, 50.0, 0}, Case{"twice the given drop", 3275.0, 50.0, 1},
                        Case{"rounding", 3374.7, kNotGiven, 0}, Case{"a rise, none given", 3400.0, kNotGiven, 1}}) {
    SCOPED_TRACE(c.what);
    RSTCNT();
    open_messages();
    Plant p;
    p.PIPH[2] = c.end;
    p.PIPH[4] = c.drop;  // along pipe 1
    const std::string text = judge(p, c.errors);
    EXPECT_EQ(text.find(" 1.023 ERROR") != std::string::npos, c.errors == 1);
  }
}

}  // namespace
}  // namespace vorcalc
