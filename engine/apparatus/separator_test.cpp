/*
 * Checks the general separator's composition stage and pass against numbers worked by hand for an
 * inlet of N2 0.7, CO2 0.2 and H2O 0.1 by moles. Split builds a plant around the separator at
 * position 1 and runs CMSEPA on it. SplitPass adds the pressures, temperatures and flows that the
 * pass needs, and runs CALSEPA or EQTOUT directly. The expected values come from the inlet's molar
 * mass kInlet and one unit of inlet flow, which CMSEPA sets on iteration 0. The message cases
 * compare the exact lines written and the error and warning counters, which are reset between
 * cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus/separator.h"
#include "engine/medium/properties.h"
#include "engine/passkit/pipestate.h"
#include "engine/apparatus/species_test_fixture.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

// Molar masses of examples/VANEGAS.
constexpr double kN2 = 0.0280134, kCO2 = 0.0440095, kH2O = 0.01801528;
// The inlet N2 0.7, CO2 0.2, H2O 0.1 by moles.
constexpr double kInlet = 0.7 * kN2 + 0.2 * kCO2 + 0.1 * kH2O;

// The separator at position 1 (number 10): inlets 1..nin, then the main
// outlet (code 5) and the separated outlet (code 6); &NONCEC rows per pipe.
struct Split : testing::TestPlant {
  std::int32_t nin;
  // These tables become NCSEP and NCBYP. They have nlin * (maxcom + 1) entries, with one extra
  // column for the basis flag.
  std::vector<double> conc, sep;
  Split(std::int32_t inlets = 1, std::int32_t outlets = 2, std::int32_t main_code = 5)
      : TestPlant(inlets, outlets, 26), nin(inlets) {
    testing::gas_components(*this, {"N2", "CO2", "H2O"}, {0.7, 0.2, 0.1});
    pipe(nin + 1, 1, 3, main_code, 1);
    pipe(nin + 2, 1, 3, 6, 1);
    conc.assign(static_cast<std::size_t>(nlin * (maxcom + 1)), 0.0);
    sep = conc;
    item(15) = 1.0;
  }
  // Addresses component c of pipe 1, the first inlet, with a stride of nlin per component;
  // c5(maxcom + 1) is the basis flag.
  double& c5(std::int32_t c) { return conc[static_cast<std::size_t>((c - 1) * nlin)]; }
  double& b6(std::int32_t c) { return sep[static_cast<std::size_t>((c - 1) * nlin)]; }
  void mass_basis() { c5(maxcom + 1) = 1.0; }
  std::int32_t main() const { return nin + 1; }
  std::int32_t separated() const { return nin + 2; }
  // Uses iteration 0 by default, so CMSEPA seeds the inlet flow to 1.0.
  void stage(std::int32_t iter = 0) {
    PassData d = testing::gas_data(*this, iter);
    d.NCSEP = conc;
    d.NCBYP = sep;
    std::vector<std::int32_t> in, out;
    for (std::int32_t k = 1; k <= nlin; ++k) (k <= nin ? in : out).push_back(k);
    std::int32_t settled = 0;
    StageLists s{1, in, out, nin, static_cast<std::int32_t>(out.size()), settled};
    CMSEPA(1, s, d);
  }
};

using GeneralSeparator = testing::SpeciesTest;

// Every item must keep its preset, while the equation code and the padded name come from the
// defaults.
TEST_F(GeneralSeparator, Defaults) {
  std::vector<double> items(50, kNotGivenPreset);
  std::int32_t eeqcod = -8888;
  ApparatusName name("XXXXXXXXXXXX");
  DEFSEPA(ApparatusItems(items.data(), 50), eeqcod, name);
  EXPECT_EQ(eeqcod, 2);
  EXPECT_EQ(name.view(), "SEPARATOR   ");
  EXPECT_EQ(items, std::vector<double>(50, kNotGivenPreset));
}

// CO2 is 0.2 mol per mol in, so 0.18 leaves separated and 0.02 stays. The main total is then 0.82,
// and the separated outlet is pure CO2.
TEST_F(GeneralSeparator, SeparatesAFractionOfAComponent) {
  Split s;
  s.b6(2) = 0.9;  // nine tenths of the CO2
  s.stage();
  // Main outlet: 0.7, 0.02, 0.1 mol of every mol in, over 0.82.
  EXPECT_NEAR(s.frac(2, 1), 0.7 / 0.82, 1e-12);
  EXPECT_NEAR(s.frac(2, 2), 0.02 / 0.82, 1e-12);
  EXPECT_NEAR(s.frac(2, 3), 0.1 / 0.82, 1e-12);
  EXPECT_EQ(s.frac(3, 2), 1.0);
  EXPECT_NEAR(s.PIPMM[2], kCO2, 1e-12);
  EXPECT_EQ(s.MEDCOD[1], 1.0);
  EXPECT_EQ(s.MEDCOD[2], 1.0);
  // 0.18 mol CO2 per mol in leave separated: by mass 0.18 M(CO2) / M(in).
  const double a = 0.18 * kCO2 / kInlet;
  EXPECT_NEAR(s.PIPMFL[2], a, 1e-12);
  EXPECT_NEAR(s.PIPMFL[1], 1.0 - a, 1e-12);
  EXPECT_EQ(s.PIPMFL[0], 1.0);
  // All three pipes end up marked at level 2.
  EXPECT_EQ(s.PIPMRK, (std::vector<std::int32_t>{2, 2, 2}));
  EXPECT_NEAR(s.EQBASE.value(1, 1), a, 1e-12);   // row 1, inlet
  EXPECT_EQ(s.EQBASE.value(1, 3), -1.0);     // row 1, separated outlet
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(NERRS(), 0);
}

// The free N2 and CO2 supply 0.9 mol, so T = 0.9/0.95 and H2O receives 0.05 T.
TEST_F(GeneralSeparator, MainOutletReachesAGivenMoleFraction) {
  Split s;
  s.c5(3) = 0.05;  // H2O in the main outlet
  s.stage();
  // The free components keep their ratio over the remaining 0.95.
  EXPECT_NEAR(s.frac(2, 1), 0.7 / 0.9 * 0.95, 1e-12);
  EXPECT_NEAR(s.frac(2, 2), 0.2 / 0.9 * 0.95, 1e-12);
  EXPECT_NEAR(s.frac(2, 3), 0.05, 1e-12);
  EXPECT_NEAR(s.frac(3, 3), 1.0, 1e-12);
  // Separated: 0.1 - 0.05 * 0.9 / 0.95 mol of water per mol in.
  EXPECT_NEAR(s.PIPMFL[2], (0.1 - 0.05 * 0.9 / 0.95) * kH2O / kInlet, 1e-12);
  // The &NONCEC row stays as given.
  EXPECT_EQ(s.c5(3), 0.05);
}

// With two inlets, pipes 3 and 4 are the main and separated outlets. Equal masses of N2 and CO2
// give x(N2) = M(CO2) / (M(N2) + M(CO2)). All of the H2O leaves separated.
TEST_F(GeneralSeparator, FullySpecifiedMassFractionsTakeWhatTheScarcestAllows) {
  Split s(2, 2);  // a second inlet is accepted and left out of the split
  s.mass_basis();
  s.c5(1) = 0.5;
  s.c5(2) = 0.5;
  s.stage();
  // CO2 is 0.2 M(CO2) / M(in) = 0.29133 of the inlet mass: the main outlet
  // takes all of it and as much N2, the rest leaves separated.
  const double A = 2.0 * 0.2 * kCO2 / kInlet;
  EXPECT_NEAR(s.frac(3, 1), kCO2 / (kN2 + kCO2), 1e-12);
  EXPECT_EQ(s.frac(3, 3), 0.0);
  const double n2 = (0.7 * kN2 / kInlet - A / 2.0) / kN2, h2o = 0.1 / kInlet;
  EXPECT_NEAR(s.frac(4, 1), n2 / (n2 + h2o), 1e-12);
  EXPECT_NEAR(s.frac(4, 2), 0.0, 1e-15);
  EXPECT_NEAR(s.PIPMFL[3], 1.0 - A, 1e-12);
  EXPECT_TRUE(messages().empty());
}

TEST_F(GeneralSeparator, Messages) {
  struct Case {
    const char* what;
    std::int32_t nin, nout, main_code;
    double medium, c1, c2, b1, b2, b3;
    bool counted;
    std::vector<std::string> lines;
  };
  // The counted flag says whether NERRS rises by one. In "not enough N2" every component ends in
  // the main outlet, so error 3.72 follows warning 3.75.
  const std::vector<Case> cases = {
      {"two inlets, three outlets", 2, 3, 5, 1.0, 0, 0, 0.5, 0, 0, true,
       {"", " 3.71 ERROR ---> SEPARATOR (APPARATUS NUMBER  10) MUST HAVE ONE",
        "                 SECONDAIRY INLET PIPE OR TWO SECONDAIRY OUTLET PIPES.", ""}},
      {"no main outlet", 1, 2, 4, 1.0, 0, 0, 0.5, 0, 0, true,
       {"", " 3.73 ERROR ---> WRONG PIPECODES FOR A GENERAL SEPARATOR (APPARATUS NR  10)!!",
        "                 THE CODES SHOULD BE:", "                 MAIN OUTLET                      - CODE 5",
        "                 OUTLET WITH SEPARATED COMPONENTS - CODE 6", ""}},
      {"medium 0.5", 1, 2, 5, 0.5, 0, 0, 0.5, 0, 0, true,
       {"", " 3.74 ERROR ---> FOR A GENERAL SEPARATOR (APPARATUS NR  10) THE MEDIUM OF",
        "                 THE INLET PIPE (PIPE NR   1) SHOULD BE \"GASMIX\" OR \"FUEL\"!", ""}},
      {"sum above one", 1, 2, 5, 1.0, 0.6, 0.5, 0, 0, 0, true,
       {"", " 3.78 ERROR --->  IN A GENERAL SEPARATOR (APPARATUS NUMBER  10 PIPE NR.",
        "                   1), THE SUM OF THE USERASSIGNED CONCENTRATIONS IS",
        "                  GREATER THAN 1.0. CHECK NAMELIST &NONCEC!!", ""}},
      {"given twice", 1, 2, 5, 1.0, 0.5, 0, 0.5, 0.5, 0, false,
       {"", " 3.77 WARNING ---> IN A GENERAL SEPARATOR (APPARATUS NUMBER  10 PIPE NR.",
        "                     1), A SPECIFICATION FOR A COMPONENT TO BE                   SEPARATED IS ASSIGNED "
        "TWICE.",
        "                   THE ASSIGNED CONCENTRATION FOR THE MAIN OUTLET IS IGNORED!!", ""}},
      {"all separated", 1, 2, 5, 1.0, 0, 0, 1.0, 1.0, 1.0, false,
       {"", " 3.76 WARNING ---> IN A GENERAL SEPARATOR (APPARATUS NUMBER  10) THE IN-",
        "                   COMING MOLEFLOWS HAVE ALL BEEN ENTIERLY BEEN SEPATATED",
        "                   INTO THE SEPARATOR OUTLET (PIPE NR.  3).", "                   CHECK NAMELIST &NONCEC!",
        ""}},
      {"not enough N2", 1, 2, 5, 1.0, 0.9, 0, 0, 0, 0, true,
       {"", " 3.75 WARNING ---> IN A GENERAL SEPARATOR (APPARATUS NUMBER  10) THE IN-",
        "                   COMING MOLEFLOW OF A COMPONENT IN THE INLET (PIPE NR.  1)                   WAS NOT "
        "SUFFICIENT TO REACH THE DESIRED CONCENTRATION",
        "                   THE ENTIRE MOLEFLOW OF THAT COMPONENT WAS DIRECTED TO",
        "                   THE MAIN OUTLET!!", "", "",
        " 3.72 ERROR ---> NO COMPONENTS HAVE SEPARATED INTO SEPARATOR",
        "                 (APPARATUS NUMBER  10, PIPE NUMBER   3).",
        "                 CHECK INPUT OF NAMELIST &NONCEC !", ""}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Split s(k.nin, k.nout, k.main_code);
    s.MEDCOD[0] = k.medium;
    s.c5(1) = k.c1;
    s.c5(2) = k.c2;
    s.b6(1) = k.b1;
    s.b6(2) = k.b2;
    s.b6(3) = k.b3;
    s.stage();
    EXPECT_EQ(messages(), k.lines);
    EXPECT_EQ(NERRS(), k.counted ? 1 : 0);
    // A warning among the lines is counted as it is written.
    EXPECT_EQ(WRNCOUNT, std::ranges::count_if(k.lines, [](const std::string& line) {
                return line.find("WARNING") != std::string::npos;
              }));
    // The counters and files are reset so that each case starts from zero.
    RSTCNT();
    fresh_files();
  }
}

TEST_F(GeneralSeparator, EdgesOfTheSplit) {
  {
    SCOPED_TRACE("all separated: the main outlet carries the inlet's composition");
    Split s;
    for (std::int32_t c = 1; c <= 3; ++c) s.b6(c) = 1.0;
    s.stage();
    // The main outlet is empty, so the inlet's fractions are copied exactly; the separated outlet
    // is normalised, hence the tolerance below.
    EXPECT_EQ(s.frac(2, 1), 0.7);
    EXPECT_NEAR(s.frac(3, 1), 0.7, 1e-12);
    // a = (1/M(in)) * M(in) / 1 = 1.
    EXPECT_NEAR(s.PIPMFL[2], 1.0, 1e-12);
  }
  fresh_files();
  {
    SCOPED_TRACE("nothing separated: the separated outlet carries the inlet's composition, a = 0");
    Split s;
    s.stage();
    // An empty separated outlet gets the inlet's fractions, and a = 0.
    EXPECT_EQ(s.frac(3, 2), 0.2);
    EXPECT_EQ(s.PIPMFL[2], 0.0);
    EXPECT_EQ(s.EQBASE.value(1, 1), 0.0);
  }
  fresh_files();
  {
    // 0.7 + 0.3 reaches the completion limit, so A is capped by CO2.
    SCOPED_TRACE("concentrations summing to 1.0 take the fully specified branch");
    Split s;
    s.c5(1) = 0.7;
    s.c5(2) = 0.3;
    s.stage();
    // N2 limits: A = 1 / M(in) mol of which N2 0.7: CO2 0.3 > 0.2 limits instead.
    EXPECT_NEAR(s.frac(2, 1), 0.7, 1e-12);
    EXPECT_NEAR(s.frac(2, 2), 0.3, 1e-12);
    // Main: A = 0.2 / 0.3 / M(in) mol; separated N2 0.7 - 0.7 A M(in), H2O 0.1.
    const double n2 = 0.7 - 0.7 * 0.2 / 0.3;
    EXPECT_NEAR(s.frac(3, 1), n2 / (n2 + 0.1), 1e-12);
  }
}


// The pass: the inlet (pipe 1) at 2 bar and 100 C, both outlets at the
// inlet pressure, 1 kg/s split 0.8 main and 0.2 separated, all of the
// inlet's gas.
struct SplitPass : Split {
  // Both outlets start with the inlet's composition and molar mass, so their enthalpies are
  // defined before the pass.
  SplitPass() {
    APDAT.assign(APDAT.size(), kNotGivenPreset);
    for (std::int32_t k = 2; k <= 3; ++k) {
      for (std::int32_t c = 1; c <= 3; ++c) frac(k, c) = frac(1, c);
      PIPMM[static_cast<std::size_t>(k - 1)] = PIPMM[0];
    }
    PIPMFL = {1.0, 0.8, 0.2};
    item(1) = 2.0;    // PIN
    item(3) = 0.0;    // DELP5
    item(11) = 0.0;   // DELP6
    item(4) = 100.0;  // TIN
  }
  double h(std::int32_t k, std::int32_t j) { return testing::gas_enthalpy(*this, k, j); }
};

// Status 99 starts the pass with the pressures, and it ends at 0. Iteration 1 hands TEMDIF on as
// the heat loss.
TEST_F(GeneralSeparator, PassSetsTheOutletsTemdifApart) {
  SplitPass s;
  s.item(16) = 10.0;  // TEMDIF
  std::int32_t status = 99;
  {
    PassData d = testing::gas_data(s, 1);
    CALSEPA(1, status, d);
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(s.p(2, 1), 2.0);
  EXPECT_EQ(s.p(3, 1), 2.0);
  // This tolerance matches EQTOUT's accuracy.
  EXPECT_NEAR(s.T(2, 1) - s.T(3, 1), 10.0, 0.01);
  // The energy balance takes TEMDIF as its heat loss (kW).
  EXPECT_NEAR(1.0 * s.h(1, 2) - 0.8 * s.h(2, 1) - 0.2 * s.h(3, 1), 10.0, 1e-6);
  const auto trace = listing();
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(trace[0], " EQTOUT, ITERATION NO.  1");
  EXPECT_EQ(trace[1].substr(0, 7), " TGAS= ");
  // The last listing line carries the final error e.
  EXPECT_EQ(trace.back().substr(0, 15), " WITH ACCURACY ");
  EXPECT_LE(std::fabs(std::stod(trace.back().substr(15))), 0.01);
  EXPECT_TRUE(messages().empty());
}

// With no main flow every dT is 0, so e stays at 10 for all 25 steps. The warning is counted once,
// and no error is counted.
TEST_F(GeneralSeparator, EqtoutStopsAfterTwentyFiveSteps) {
  SplitPass s;
  s.PIPMFL = {1.0, 0.0, 1.0};  // no gas flow: no step changes the difference
  s.known_p(1, 2, 2.0);
  s.known_p(2, 1, 2.0);
  s.known_p(3, 1, 2.0);
  s.T(1, 2) = 100.0;
  s.kt(1, 2) = 2;
  s.known_h(1, 2, s.h(1, 2));
  {
    PassData d = testing::gas_data(s, 1);
    EQTOUT(1, 0.0, 1, 2, 3, 10.0, d, d, d);
  }
  const auto trace = listing();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), std::string(" EQTOUT, ITERATION NO. 25")), 1);
  const auto m = messages();
  ASSERT_EQ(m.size(), 8u);
  const std::string last = "                     10.00 \xB0" "C, BUT ";
  EXPECT_EQ(m[6].substr(0, last.size()), last);
  EXPECT_EQ(std::vector<std::string>(m.begin(), m.begin() + 6),
            (std::vector<std::string>{"", " 4.65 WARNING ---> IN THE CALCULATION OF THE OUTLET TEMPERATURES OF A",
                                      "                   GENERAL SEPARATOR (APPARATUS NR.  10) THE MAXIMUM",
                                      "                   NUMBER OF ITERATIONS WAS REACHED!!",
                                      "                   THE CALCULATIONS PROCEED WITH A TEMPERATURE DIFFERENCE",
                                      "                   BETWEEN THE OUTLETPIPES, THAT IS NOT THE USER ASSIGNED"}));
  EXPECT_EQ(WRNCOUNT, 1);
  EXPECT_EQ(NERRS(), 0);
}

// In the first case PHIGH gives the main outlet POUT6; in the second, DELP5 0 sets it at the inlet
// pressure.
TEST_F(GeneralSeparator, PassNeglectsADifferenceThatDisagrees) {
  struct Case {
    std::int32_t given, diff;
    double given_value, diff_value, delp5;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {10, 11, 1.5, 0.1, kNotGivenPreset,  // the main outlet takes POUT6 from the other outlet
       {"", " 4.77 WARNING ---> TO MUCH DATA AVAILABLE FOR PIPE   3 CONNECTED WITH SEPARATOR",
        "                   (APPARATUS NUMBER  10).",
        "                   TO PROCEED CALCULATION, THE DELP6 OF THIS APPARATUS IS", "                   NEGLECTED.",
        ""}},
      {13, 14, 50.0, -10.0, 0.0,
       {"", " 4.76 WARNING ---> TO MUCH DATA AVAILABLE FOR PIPE   3 CONNECTED WITH SEPARATOR",
        "                   (APPARATUS NUMBER  10).",
        "                   TO PROCEED CALCULATION, THE DELT6 OF THIS APPARATUS IS", "                   NEGLECTED.",
        ""}},
  };
  for (const Case& c : cases) {
    SplitPass s;
    s.item(3) = c.delp5;
    s.item(c.given) = c.given_value;
    s.item(c.diff) = c.diff_value;
    s.run(CALSEPA, 1);
    EXPECT_EQ(messages(), c.lines);
    EXPECT_EQ(WRNCOUNT, c.lines.empty() ? 0 : 1);
    EXPECT_EQ(NERRS(), 0);
    RSTCNT();
    fresh_files();
  }
}

}  // namespace
}  // namespace vorcalc
