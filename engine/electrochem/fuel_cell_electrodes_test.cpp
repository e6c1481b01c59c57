#include "engine/electrochem/fuel_cell_electrodes.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/species_test_fixture.h"
#include "engine/electrochem/fuel_cell_test_gases.h"
#include "engine/base/counters.h"

namespace vorcalc::fuel_cell_electrodes_test {
namespace {

using ::testing::ElementsAre;
using Electrodes = testing::SpeciesTest;

// The model's species list, in its order.
const auto& kNames = testing::kCellSpecies;
using Species = testing::CellSpecies;
using enum testing::CellSpecies;

struct Gas {
  std::array<double, 12> x{};
  Gas(std::initializer_list<std::pair<Species, double>> amounts) {
    for (const auto& [s, v] : amounts) x[s] = v;
  }
};

constexpr double kTol = 1e-9;

TEST_F(Electrodes, OxygenDemandOfEachSpecies) {
  struct Case {
    Gas gas;
    double demand;
  };
  const Case cases[] = {
      {{{H2, 1.0}}, 1.0},  {{{CO, 1.0}}, 1.0},  {{{CH4, 1.0}}, 4.0},  {{{C, 1.0}}, 2.0},
      {{{O2, 1.0}}, -2.0}, {{{CO2, 1.0}}, 0.0}, {{{H2O, 1.0}}, 0.0}, {{{N2, 1.0}}, 0.0},
      // 0.5 H2 + 0.25 CH4 + 0.25 CO2: 0.5 + 0.25 * 4.
      {{{H2, 0.5}, {CH4, 0.25}, {CO2, 0.25}}, 1.5},
  };
  for (const Case& c : cases) EXPECT_NEAR(FCELEM(12, kNames, c.gas.x), c.demand, kTol);
  EXPECT_EQ(FCELEM(0, kNames, cases[0].gas.x), 0.0);
}

// Cathode gases after c = a b / r oxygen atoms were taken up; amounts by
// hand, then divided by their total.
TEST_F(Electrodes, CathodeByKind) {
  struct Case {
    const char* kind;
    double a, b, r, th2oos;
    Gas in;
    double total;
    Gas out;  // amounts before the division by the total
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      // c = 0.5 * 1 / 2 = 0.25: O2 - 0.125, product water + 0.25.
      {"PAFC", 0.5, 1.0, 2.0, 0.0, {{O2, 0.21}, {N2, 0.79}}, 1.125, {{O2, 0.085}, {N2, 0.79}, {H2O, 0.25}}, {}},
      // The polymer cell adds the dragged water 2 c TH2OOS = 0.5.
      {"SPFC", 0.5, 1.0, 2.0, 1.0, {{O2, 0.21}, {N2, 0.79}}, 1.625, {{O2, 0.085}, {N2, 0.79}, {H2O, 0.75}}, {}},
      {"SOFC-DIR", 0.5, 1.0, 2.0, 0.0, {{O2, 0.21}, {N2, 0.79}}, 0.875, {{O2, 0.085}, {N2, 0.79}}, {}},
      // Carbonate and direct-carbon cells give up one CO2 per oxygen atom.
      {"DCFC", 0.4, 1.0, 2.0, 0.0, {{O2, 0.21}, {CO2, 0.3}, {N2, 0.49}}, 0.7,
       {{O2, 0.11}, {CO2, 0.1}, {N2, 0.49}}, {}},
      // Too little water in an alkaline cell: counted, and the negative
      // water is divided like the rest.
      {"AFC", 0.5, 1.0, 2.0, 0.0, {{O2, 0.21}, {N2, 0.69}, {H2O, 0.1}}, 0.625,
       {{O2, 0.085}, {N2, 0.69}, {H2O, -0.15}},
       {"", " 21.85  ERROR  ---> FUEL CELL (APPARATUS NUMBER  12)",
        "                    NOT ENOUGH WATER PRESENT AT THE CATHODE.",
        "                    AN AFC NEEDS AT THE CATHODE TWO TIMES MORE WATER THAN",
        "                    THE AMOUNT OF OXYGEN THAT IS CONVERTED.",
        "                   (1/2 O2 + H2O + 2e-  => 2OH-)", ""}},
      {"MCFC-IIR", 0.5, 1.0, 2.0, 0.0, {{O2, 0.1}, {CO2, 0.2}, {N2, 0.7}}, 0.625,
       {{O2, -0.025}, {CO2, -0.05}, {N2, 0.7}},
       {"", " 21.86  ERROR --->  FUEL CELL (APPARATUS NUMBER  12)",
        "                    NEGATIVE CO2 CONCENTRATION AT CATHODE!", "", "",
        " 21.87  ERROR --->  FUEL CELL (APPARATUS NUMBER  12)",
        "                    NEGATIVE O2 CONCENTRATION AT CATHODE!", ""}},
      // A text that is no kind takes nothing from the gas.
      {"SOFC", 0.5, 1.0, 2.0, 0.0, {{O2, 0.42}, {N2, 1.58}}, 2.0, {{O2, 0.42}, {N2, 1.58}}, {}},
      // An empty gas keeps its zeros.
      {"PAFC", 0.0, 1.0, 2.0, 0.0, {}, 0.0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fresh_files();
    RSTCNT();
    std::array<double, 12> x = c.in.x;
    double total = -1.0;
    FCCATH(12, 12, kNames, c.a, c.b, c.r, FuelCellKind(c.kind), c.th2oos, x, total);
    EXPECT_NEAR(total, c.total, kTol);
    for (std::size_t j = 0; j < 12; ++j)
      EXPECT_NEAR(x[j], c.total != 0.0 ? c.out.x[j] / c.total : 0.0, kTol) << kNames[j].trim();
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(NERRS(), c.messages.empty() ? 0 : (c.messages.size() > 7 ? 2 : 1));
  }
}

// Gibbs energies that make every equilibrium constant 1 (all zero), and
// ones that make the shift constant 2 and the Boudouard constant 1/2 at
// 1000 K (CO2 lower by R T ln 2).
std::array<double, 12> gibbs_unit() { return {}; }
std::array<double, 12> gibbs_shift_two() {
  std::array<double, 12> g{};
  g[CO2] = -8.3143 * 1000.0 * std::log(2.0);
  return g;
}
constexpr double kT1000 = 1000.0 - 273.15;

// Anode gases after conversion and equilibrium, worked by hand (amounts
// before the division by the total).
TEST_F(Electrodes, AnodeByKind) {
  struct Case {
    const char* name;
    const char* kind;
    double u, th2oos, xshift;
    std::array<double, 12> g;
    Gas in;
    double total;
    Gas out;
    double th2oos_after;
    bool normalised;
  };
  const double z2 = (1.5 - std::sqrt(1.93)) / 2.0;   // shift to K = 2: z^2 - 1.5 z + 0.08 = 0
  const double zb = (-1.0 + std::sqrt(7.4)) / 8.0;   // Boudouard to K = 1: 4 z^2 + z - 0.4 = 0
  const Gas syngas = {{H2, 0.4}, {CO, 0.2}, {H2O, 0.3}, {CO2, 0.1}};
  const Case cases[] = {
      // u = 0 converts nothing; the oxide cell still shifts: CO2 0.1 + z,
      // H2 0.4 + z, CO 0.2 - z, H2O 0.3 - z with K = 2.
      {"SOFC u 0", "SOFC-ER", 0.0, 0.0, UNDEF(), gibbs_shift_two(), syngas, 1.0,
       {{H2, 0.4 + z2}, {CO, 0.2 - z2}, {H2O, 0.3 - z2}, {CO2, 0.1 + z2}}, 0.0, true},
      // Half the H2 and CO burn to H2O and CO2 (0.2, 0.1, 0.5, 0.2), then
      // K = 1: (0.2 + z)^2 = (0.1 - z)(0.5 - z), z = 0.01.
      {"SOFC-IIR", "SOFC-IIR", 0.5, 0.0, UNDEF(), gibbs_unit(), syngas, 1.0,
       {{H2, 0.21}, {CO, 0.09}, {H2O, 0.49}, {CO2, 0.21}}, 0.0, true},
      // Carbonate: CO2 + u (2 CO + H2) = 0.5; then (0.5 + z)(0.2 + z) =
      // (0.1 - z)(0.5 - z), z = -0.05 / 1.3.
      {"MCFC-ER", "MCFC-ER", 0.5, 0.0, UNDEF(), gibbs_unit(), syngas, 1.3,
       {{H2, 0.2 - 0.05 / 1.3}, {CO, 0.1 + 0.05 / 1.3}, {H2O, 0.5 + 0.05 / 1.3}, {CO2, 0.5 - 0.05 / 1.3}}, 0.0,
       true},
      // Phosphoric acid: H2 halved; without a shift fraction nothing else.
      {"PAFC no shift", "PAFC", 0.5, 0.0, UNDEF(), gibbs_unit(), syngas, 0.8,
       {{H2, 0.2}, {CO, 0.2}, {H2O, 0.3}, {CO2, 0.1}}, 0.0, true},
      {"PAFC shift 0", "PAFC", 0.5, 0.0, 0.0, gibbs_unit(), syngas, 0.8,
       {{H2, 0.2}, {CO, 0.2}, {H2O, 0.3}, {CO2, 0.1}}, 0.0, true},
      // Full shift from (0.2, 0.2, 0.3, 0.1): (0.1 + z)(0.2 + z) =
      // (0.2 - z)(0.3 - z), z = 0.05; half of it with the fraction 0.5.
      {"PAFC shift 1", "PAFC", 0.5, 0.0, 1.0, gibbs_unit(), syngas, 0.8,
       {{H2, 0.25}, {CO, 0.15}, {H2O, 0.25}, {CO2, 0.15}}, 0.0, true},
      {"PAFC shift 0.5", "PAFC", 0.5, 0.0, 0.5, gibbs_unit(), syngas, 0.8,
       {{H2, 0.225}, {CO, 0.175}, {H2O, 0.275}, {CO2, 0.125}}, 0.0, true},
      // Alkaline: two waters per hydrogen burnt.
      {"AFC", "AFC", 0.5, 0.0, UNDEF(), gibbs_unit(), {{H2, 0.8}, {H2O, 0.2}}, 1.4, {{H2, 0.4}, {H2O, 1.0}}, 0.0,
       true},
      // Polymer cell: the drag 2 u TH2OOS H2 = 0.2 leaves 0.3 water.
      {"SPFC wet", "SPFC", 0.4, 0.5, UNDEF(), gibbs_unit(), {{H2, 0.5}, {H2O, 0.5}}, 0.6, {{H2, 0.3}, {H2O, 0.3}},
       0.5, true},
      // The drag 0.9 exceeds the water 0.1: TH2OOS = 0.1 / (2 0.5 0.9).
      {"SPFC short", "SPFC", 0.5, 1.0, UNDEF(), gibbs_unit(), {{H2, 0.9}, {H2O, 0.1}}, 0.45, {{H2, 0.45}}, 0.1 / 0.9,
       true},
      {"SPFC dry", "SPFC", 0.5, 3.75, UNDEF(), gibbs_unit(), {{H2, 1.0}}, 0.5, {{H2, 0.5}}, 0.0, true},
      // Direct carbon: CO2 + 3 u C = 0.4, C 0.9; Boudouard to K = 1:
      // (2 z)^2 = 0.4 - z (the solid carbon counts in the total).
      {"DCFC", "DCFC", 0.1, 0.0, 1.0, gibbs_unit(), {{C, 1.0}, {CO2, 0.1}}, 1.3,
       {{C, 0.9 - zb}, {CO2, 0.4 - zb}, {CO, 2.0 * zb}}, 0.0, true},
      // Carbon 0.3 cannot give the extent 0.414 the equilibrium wants: the
      // equilibrium fails, the total is still the sum, nothing is divided.
      {"DCFC failed", "DCFC", 0.4, 0.0, 1.0, gibbs_unit(), {{C, 0.5}, {CO2, 0.5}}, 1.4, {{C, 0.3}, {CO2, 1.1}}, 0.0,
       false},
      // A shift fraction of 3 overshoots to negative hydrogen: from H2 and
      // CO2 0.3 the equilibrium has 0.15 of each; 3 * 0.15 - 2 * 0.3.
      {"PAFC overshoot", "PAFC", 0.0, 0.0, 3.0, gibbs_unit(), {{H2, 0.3}, {CO2, 0.3}}, 0.6,
       {{H2, -0.15}, {CO2, -0.15}, {CO, 0.45}, {H2O, 0.45}}, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_files();
    RSTCNT();
    std::array<double, 12> x = c.in.x;
    double total = -1.0, th2oos = c.th2oos;
    bool failed = false;
    FCANOD(12, 12, kNames, c.u, FuelCellKind(c.kind), kT1000, c.g, th2oos, c.xshift, x, total, failed);
    EXPECT_NEAR(total, c.total, 1e-7);
    const double divisor = c.normalised ? c.total : 1.0;
    for (std::size_t j = 0; j < 12; ++j) EXPECT_NEAR(x[j], c.out.x[j] / divisor, 1e-7) << kNames[j].trim();
    EXPECT_NEAR(th2oos, c.th2oos_after, kTol);
  }
}

TEST_F(Electrodes, AnodeMessages) {
  std::array<double, 12> x = Gas{{H2, 0.9}, {H2O, 0.1}}.x;
  double total = 0.0, th2oos = 3.75;
  bool failed = false;
  FCANOD(7, 12, kNames, 0.5, FuelCellKind("SPFC"), kT1000, gibbs_unit(), th2oos, UNDEF(), x, total, failed);
  EXPECT_EQ(WRNCOUNT, 1);
  EXPECT_THAT(messages(), ElementsAre("", " 21.80 WARNING ---> FUEL CELL (APPARATUS NUMBER   7)",
                                      "                    SPECIDFIED AMOUNT OF WATER TRANSPORTED THROUGH MEMBRANE",
                                      "                    BY OSMOTIC EFFECTS, COULD NOT BE REACHED, BECAUSE THERE",
                                      "                    IS NOT ENOUGH WATER AVAILABLE AT THE ANODE!",
                                      "                    CURRENT VALUE OF \"TH2OOS\":  3.750 [mole H2O/mole H+]",
                                      "                    DECREASE THIS VALUE OR SUPPLY MORE WATER AT THE ANODE.", ""));

  fresh_files();
  RSTCNT();
  x = Gas{{H2, 0.3}, {CO2, 0.3}}.x;
  FCANOD(7, 12, kNames, 0.0, FuelCellKind("PAFC"), kT1000, gibbs_unit(), th2oos, 3.0, x, total, failed);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 21.81  ERROR --->  FUEL CELL (APPARATUS NUMBER   7)",
                                      "                    NEGATIVE H2 CONCENTRATION AT ANODE!", ""));
}

// Direct internal reforming brings the converted gas to reforming and
// shift equilibrium together (both constants 1 here): the elements of the
// converted gas are kept, and both equilibrium conditions hold.
TEST_F(Electrodes, DirectInternalReformingReachesBothEquilibria) {
  struct Case {
    const char* kind;
    double C, H, O;  // atoms in the converted gas, by hand
  };
  // From CH4 0.2, H2 0.2, CO 0.1, H2O 0.4, CO2 0.1 with u = 0.5: H2 0.1,
  // CO 0.05, CH4 0.1, H2O 0.7, CO2 0.25 (oxide) or 0.8 (carbonate).
  const Case cases[] = {{"SOFC-DIR", 0.4, 2.0, 1.25}, {"MCFC-DIR", 0.95, 2.0, 2.35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::array<double, 12> x = Gas{{CH4, 0.2}, {H2, 0.2}, {CO, 0.1}, {H2O, 0.4}, {CO2, 0.1}}.x;
    double total = 0.0, th2oos = 0.0;
    bool failed = true;
    FCANOD(3, 12, kNames, 0.5, FuelCellKind(c.kind), kT1000, gibbs_unit(), th2oos, UNDEF(), x, total, failed);
    ASSERT_FALSE(failed);
    std::array<double, 12> n;
    for (std::size_t j = 0; j < 12; ++j) n[j] = x[j] * total;
    EXPECT_NEAR(n[CH4] + n[CO] + n[CO2], c.C, 1e-9);
    EXPECT_NEAR(4 * n[CH4] + 2 * n[H2] + 2 * n[H2O], c.H, 1e-9);
    EXPECT_NEAR(n[CO] + 2 * n[CO2] + n[H2O], c.O, 1e-9);
    EXPECT_NEAR(n[CO2] * n[H2] / (n[CO] * n[H2O]), 1.0, 1e-3);
    EXPECT_NEAR(n[CO] * std::pow(n[H2], 3) / (n[CH4] * n[H2O]), 1.0, 1e-3);
  }
}

// The positions are kept for the list they were found in. A list written
// anew in the same storage (another order, a name padded otherwise, fewer
// names given) has its own positions, and a cathode of the rewritten list
// gives up the oxygen where that list now holds it.
TEST_F(Electrodes, PositionsFollowTheListsContent) {
  std::array<SpeciesName, 12> list = kNames;
  struct Case {
    const char* change;
    void (*rewrite)(std::array<SpeciesName, 12>& list);
    std::int32_t n;
    CellPositions expected;  // H2, CH4, H2O, CO, CO2, C(S), O2
  };
  const Case cases[] = {
      {"the model's list", [](std::array<SpeciesName, 12>&) {}, 12, {0, 1, 3, 4, 5, 9, 11}},
      {"oxygen and hydrogen swapped", [](std::array<SpeciesName, 12>& l) { std::swap(l[0], l[11]); }, 12,
       {11, 1, 3, 4, 5, 9, 0}},
      {"water named with leading blanks", [](std::array<SpeciesName, 12>& l) { l[3] = SpeciesName("  H2O"); }, 12,
       {11, 1, -1, 4, 5, 9, 0}},
      {"the last name left out", [](std::array<SpeciesName, 12>&) {}, 11, {-1, 1, -1, 4, 5, 9, 0}},
      {"carbon dioxide twice: the first counts", [](std::array<SpeciesName, 12>& l) { l[2] = SpeciesName("CO2"); },
       11, {-1, 1, -1, 4, 2, 9, 0}},
      {"the model's list again", [](std::array<SpeciesName, 12>& l) { l = kNames; }, 12, {0, 1, 3, 4, 5, 9, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.rewrite(list);
    const CellPositions at = cell_positions(c.n, list);
    const CellPositions& e = c.expected;
    EXPECT_THAT((std::array{at.H2, at.CH4, at.H2O, at.CO, at.CO2, at.C, at.O2}),
                ElementsAre(e.H2, e.CH4, e.H2O, e.CO, e.CO2, e.C, e.O2));
  }

  // The cathode first of the model's list, then of the swapped one.
  for (const bool swapped : {false, true}) {
    list = kNames;
    if (swapped) std::swap(list[0], list[11]);
    std::array<double, 12> x{};
    x[swapped ? 0 : 11] = 0.21;
    x[N2] = 0.79;
    double total = 0.0;
    FCCATH(12, 12, list, 0.5, 1.0, 2.0, FuelCellKind("SOFC-DIR"), 0.0, x, total);
    EXPECT_NEAR(total, 0.875, kTol);
    EXPECT_NEAR(x[swapped ? 0 : 11], 0.085 / 0.875, kTol);
  }
}

}  // namespace
}  // namespace vorcalc::fuel_cell_electrodes_test
