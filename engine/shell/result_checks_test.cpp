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
  // along it (the pressure's code of no drop, no enthalpy drop given);
  // temperatures at the start and the end.
  std::array<double, 6> PIPP{100.0, 10.0, 100.0, 10.0, 1000.0, 1000.0},
      PIPH{3375.0, 2900.0, 3375.0, 2900.0, kNotGiven, kNotGiven};
  std::array<double, 4> PIPT{500.0, 180.0, 500.0, 180.0};
  std::array<double, 3> e{-33750.0, 4750.0, 29000.0};
  // The pressure drop each pipe's data give it (&EXCOND), by the pipe code.
  std::vector<double> PDFDAT = std::vector<double>(2 * 3, kNotGiven);
  double surroundings = kNotGiven;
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
    states.PDFDAT = PDFDAT;
    topology.PIPNUM = PIPNUM;
    topology.PIPCON = PIPCON;
    return {Pipes(states, topology, compositions, RunCounts{.NLIN = 2, .NAPP = 3}),
            APNUM, APTYPE, e, names, APDAT, surroundings};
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

// The fixture's apparatus at one pressure: its 10 kg/s of steam from
// 3375 kJ/kg and 6.6 kJ/(kg K) to `h_out` and `s_out`, its balance what
// the steam gives up.
Plant at_one_pressure(std::int32_t type, double p, double h_out, double s_out) {
  Plant plant;
  plant.APTYPE[1] = type;
  plant.PIPP = {p, p, p, p, 1000.0, 1000.0};
  plant.PIPH = {3375.0, h_out, 3375.0, h_out, kNotGiven, kNotGiven};
  plant.s = {6.6, s_out, 6.6, s_out};
  plant.e[1] = 10.0 * (3375.0 - h_out);
  return plant;
}

TEST_F(ResultChecks, ASoundPlantPasses) { EXPECT_EQ(judge(Plant{}, 0), ""); }

// Each fault alone, with the first line of its message.
TEST_F(ResultChecks, EachImpossibleResultIsOneCountedError) {
  struct Case {
    const char* what;
    void (*spoil)(Plant&);
    const char* message;
  };
  const Case cases[] = {
      {"negative flow (out of a separator, whose entropy is not judged)",
       [](Plant& p) {
         p.APTYPE[1] = 26;
         p.PIPP[1] = p.PIPP[3] = 100.0;
         p.PIPMFL[1] = -0.001;
         p.e[1] = 0.0;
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
      {"temperature beyond 10,000 C (at an end throttled to 9 bar, not in its start's state)",
       [](Plant& p) {
         p.PIPT[3] = 2e4;
         p.PIPP[3] = 9.0;
       },
       " 1.016 ERROR ---> PIPE    2: END TEMPERATURE =  2.0000E+04 LIES OUTSIDE ITS PHYSICAL RANGE:"},
      {"gas temperature not its enthalpy's", [](Plant& p) { p.gas[0] = 3375.0 - 0.2; },
       " 1.022 ERROR ---> PIPE    1: THE GAS MIXTURE'S ENTHALPY  3.3750E+03 KJ/KG AT   100.000 BAR"},
      {"steam losing 500 kW along its pipe", [](Plant& p) { p.PIPH[2] = 3325.0; },
       " 1.023 ERROR ---> PIPE    1: ITS ENTHALPY GOES FROM  3.3750E+03 TO  3.3250E+03 KJ/KG ALONG IT,"},
      {"a pressure rising along a pipe without a drop", [](Plant& p) { p.PIPP[2] = 105.0; },
       " 1.024 ERROR ---> PIPE    1: ITS PRESSURE GOES FROM  1.0000E+02 TO  1.0500E+02 BAR ALONG IT,"},
      {"a turbine whose flows take power in", [](Plant& p) { p.e[1] = -4750.0; },
       " 1.025 ERROR ---> APPARATUS    2 (MACHINE     ) TAKES IN A POWER OF  4.7500E+03 KW,"},
      {"a pump whose flows give power off",
       [](Plant& p) {
         p.APTYPE[1] = 8;
         p.PIPP = {10.0, 100.0, 10.0, 100.0, 1000.0, 1000.0};
         p.PIPH = {200.0, 195.0, 200.0, 195.0, kNotGiven, kNotGiven};
         p.e[1] = 50.0;
       },
       " 1.025 ERROR ---> APPARATUS    2 (MACHINE     ) GIVES OFF A POWER OF  5.0000E+01 KW,"},
      {"a boiler missing its given heat input of 1000 kW",
       [](Plant& p) {
         p.APTYPE[1] = 1;
         p.PIPP[2] = 10.0;
         p.PIPH[0] = p.PIPH[2] = 2900.0;
         p.PIPH[1] = p.PIPH[3] = 3375.0;
         p.s = {6.6, 7.6, 6.6, 7.6};
         p.e[1] = -4750.0;
         p.APDAT[6 * 3 + 1] = -1000.0;  // DELE of the boiler at position 2
       },
       " 1.014 ERROR ---> THE ENERGY BALANCE OF APPARATUS    2 (MACHINE     ) IS OPEN BY -3.7500E+03 KW:"},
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

// The pressure goes along a pipe by its drop. A drop given to it
// (&EXCOND) holds both ways; where none is given an apparatus may throttle
// the pipe's end below its start (a drain into a condenser), never raise it.
TEST_F(ResultChecks, APipeChangesItsPressureOnlyByItsDrop) {
  struct Case { const char* what; double code, given, end; int errors; };
  for (const Case& c : {Case{"no drop, none given", 1000.0, kNotGiven, 100.0, 0},
                        Case{"a rise, no drop given", 1000.0, kNotGiven, 100.5, 1},
                        Case{"a throttled end, no drop given", 1000.0, kNotGiven, 2.2, 0},
                        Case{"5 bar given", 1005.0, 1005.0, 95.0, 0},
                        Case{"5 bar given, 10 bar lost", 1005.0, 1005.0, 90.0, 1},
                        Case{"a share of 5 % given", 0.05, 0.05, 95.0, 0},
                        Case{"rounding of 0.005 bar", 1000.0, kNotGiven, 100.005, 0},
                        Case{"no relation", -999.9, -999.9, 130.0, 0}}) {
    SCOPED_TRACE(c.what);
    RSTCNT();
    open_messages();
    Plant p;
    p.APTYPE[1] = 14;  // a valve, whose end pressure may fall or stay
    p.PIPP = {100.0, c.end, c.end, c.end, c.code, 1000.0};
    p.PIPH = {3375.0, 3375.0, 3375.0, 3375.0, kNotGiven, kNotGiven};
    p.e[1] = 0.0;
    p.PDFDAT[0] = c.given;
    const std::string text = judge(p, c.errors);
    EXPECT_EQ(text.find(" 1.024 ERROR ---> PIPE    1:") != std::string::npos, c.errors == 1) << text;
  }
}

// A pipe whose ends hold one state (100 bar and 3375 kJ/kg at both ends of
// pipe 1) has one temperature at both: 0.1 K apart one of them was left
// from another state, 0.04 K is rounding. Ends of different states (a
// throttled end) or without a temperature are not compared.
TEST_F(ResultChecks, APipesEndsOfOneStateHaveOneTemperature) {
  struct Case { const char* what; double p_end, h_end, T_end; int errors; };
  for (const Case& c : {Case{"0.1 K apart", 100.0, 3375.0, 500.1, 1}, Case{"0.04 K apart", 100.0, 3375.0, 499.96, 0},
                        Case{"a throttled end", 90.0, 3375.0, 495.0, 0},
                        Case{"another enthalpy (along a given drop)", 100.0, 3374.0, 499.5, 0},
                        Case{"no temperature at the end", 100.0, 3375.0, kNotGiven, 0}}) {
    SCOPED_TRACE(c.what);
    RSTCNT();
    open_messages();
    Plant p;
    p.APTYPE[1] = 14;  // a valve
    p.PIPP = {100.0, c.p_end, c.p_end, c.p_end, 1000.0, 1000.0};
    p.PIPH = {3375.0, c.h_end, c.h_end, c.h_end, 3375.0 - c.h_end, kNotGiven};
    p.PIPT = {500.0, 500.0, c.T_end, 500.0};
    p.s = {6.6, 6.6, 6.6, 6.6};
    p.e[1] = 0.0;
    const std::string text = judge(p, c.errors);
    if (c.errors == 1) {
      EXPECT_EQ(text, "\r\n 1.029 ERROR ---> PIPE    1: ONE PRESSURE OF  1.0000E+02 BAR AND ENTHALPY OF  3.3750E+03 KJ/KG\r\n"
                      "                 AT BOTH ENDS, YET   500.00 C AT ITS START AND   500.10 C AT ITS END:\r\n"
                      "                 THE CALCULATION DID NOT SUCCEED.\r\n");
    }
  }
}

// Heat given off carries entropy away where it leaves the plant, at the
// surroundings' temperature: 10 kg/s whose entropy falls by 0.1 kJ/(kg K),
// 1 kW/K, while their enthalpy falls by 30 kJ/kg, 300 kW given off. At
// 15 C (none given) the heat carries 300 / 288.15 = 1.04112 kW/K away and
// the apparatus makes 0.04112 kW/K; at 40 C only 300 / 313.15 = 0.95801
// kW/K, and the entropy falls by 0.041993 kW/K. A source or sink that a
// stream passes through is judged alike.
TEST_F(ResultChecks, HeatGivenOffCarriesItsEntropyAwayAtTheSurroundings) {
  struct Case { const char* what; std::int32_t type; double surroundings; const char* message; };
  for (const Case& c :
       {Case{"a boiler at 15 C", 1, kNotGiven, nullptr},
        Case{"a boiler at 40 C", 1, 40.0,
             " 1.026 ERROR ---> THE ENTROPY FALLS BY  4.1993E-02 KW/K IN APPARATUS    2 (MACHINE     ),\r\n"
             "                 WITH THE  3.0000E+02 KW OF HEAT IT GIVES OFF AT   40.00 C:"},
        Case{"a cooler at 15 C", 10, kNotGiven, nullptr},
        Case{"a cooler at 40 C", 10, 40.0, " 1.026 ERROR ---> THE ENTROPY FALLS BY  4.1993E-02 KW/K"}}) {
    SCOPED_TRACE(c.what);
    RSTCNT();
    open_messages();
    Plant p = at_one_pressure(c.type, 100.0, 3345.0, 6.5);
    p.PIPT = {500.0, 480.0, 500.0, 480.0};
    p.surroundings = c.surroundings;
    const std::string text = judge(p, c.message != nullptr ? 1 : 0);
    if (c.message != nullptr) {
      EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
  }
}

// Heat that leaves a stream colder than the surroundings leaves it no
// warmer than that stream: 300 kW from a stream at -20 C carry away
// 300 / 253.15 = 1.18507 kW/K, more than the 1 kW/K its flows lose.
TEST_F(ResultChecks, HeatLeavesNoWarmerThanTheColdestFlow) {
  Plant p = at_one_pressure(1, 1.0, 3345.0, 6.5);
  p.PIPT = {-10.0, -20.0, -10.0, -20.0};
  p.surroundings = 40.0;
  EXPECT_EQ(judge(p, 0), "");
}

// Every type's entropy is judged but the ideal separator's, whose model
// parts a mixture into pure streams without the work that takes: 10 kg/s
// losing 0.1 kJ/(kg K) in a drum is an error, in a separator none.
TEST_F(ResultChecks, TheIdealSeparatorAloneMayLowerEntropy) {
  struct Case { const char* what; std::int32_t type; int errors; };
  for (const Case& c : {Case{"a drum", 15, 1}, Case{"a heat exchanger", 6, 1}, Case{"a separator", 26, 0}}) {
    SCOPED_TRACE(c.what);
    RSTCNT();
    open_messages();
    const std::string text = judge(at_one_pressure(c.type, 100.0, 3375.0, 6.5), c.errors);
    EXPECT_EQ(text.find(" 1.015 ERROR ---> THE ENTROPY OF THE FLOWS FALLS BY  1.0000E+00 KW/K IN APPARATUS    2") !=
                  std::string::npos,
              c.errors == 1)
        << text;
  }
}

}  // namespace
}  // namespace vorcalc
