#include "engine/results/exergy_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/species_test_support.h"
#include "engine/medium/properties.h"
#include "engine/results/testing/flue_gas_plant.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {
namespace {

// The inverse of the element matrix of CO2, N2, O2, H2O, AR over C, AR,
// O, H, N (the species file's element order), by hand: A has the rows
// CO2 (1 0 2 0 0), N2 (0 0 0 0 2), O2 (0 0 2 0 0), H2O (0 0 1 2 0),
// AR (0 1 0 0 0); its inverse (rows elements, columns species) below.
std::vector<double> hand_inverse() {
  std::vector<double> inverse(25 * 25, 0.0);
  const auto inv = [&](int i, int j, double v) { inverse[static_cast<std::size_t>((j - 1) * 25 + i - 1)] = v; };
  inv(1, 1, 1.0), inv(1, 3, -1.0);
  inv(2, 5, 1.0);
  inv(3, 3, 0.5);
  inv(4, 3, -0.25), inv(4, 4, 0.5);
  inv(5, 2, 0.5);
  return inverse;
}

void name_environment(std::vector<char>& species, std::vector<char>& elements) {
  const auto put = [](std::vector<char>& names, int slot, std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) names[static_cast<std::size_t>(slot * 8) + i] = name[i];
  };
  int slot = 0;
  for (const char* n : {"CO2", "N2", "O2", "H2O", "AR"}) put(species, slot++, n);
  slot = 0;
  for (const char* n : {"C", "AR", "O", "H", "N"}) put(elements, slot++, n);
}

// The first environment: CO2, N2, O2, H2O, AR at 25 deg C and 1.01325 bar.
struct FirstEnvironment : ::testing::Test {
  std::vector<char> species = std::vector<char>(5 * 8, ' '), elements = std::vector<char>(5 * 8, ' ');
  std::vector<double> fractions{static_cast<double>(0.0003F), static_cast<double>(0.7565F),
                                static_cast<double>(0.203F), static_cast<double>(0.0312F),
                                static_cast<double>(0.009F)};
  std::vector<double> inverse = hand_inverse();
  ExergyEnvironment env;
  std::filesystem::path messages;

  void SetUp() override {
    name_environment(species, elements);
    env.T0 = 25.0, env.p0 = 1.01325, env.NENVSP = 5;
    env.ENVSPC = species, env.ENVELM = elements, env.ENVMF = fractions, env.ENVINV = inverse;
    testing::load_species_file(SHIPPED_SPECIES_FILE);
    auto& u = corvane::runtime::units();
    messages = std::filesystem::path(::testing::TempDir()) / "exergy_stage_messages";
    std::filesystem::remove(messages);
    ASSERT_EQ(u.open(kUnitMessages, messages.string(), corvane::runtime::OpenStatus::Unknown), 0);
    RSTCNT();
  }
  void TearDown() override {
    corvane::runtime::units().close_all();
    GASDATA = {};
    RSTCNT();
  }
  std::string message_text() {
    corvane::runtime::units().close(kUnitMessages);
    std::ifstream in(messages, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::erase(text, '\r');
    return text;
  }
};

TEST_F(FirstEnvironment, ReferenceSpeciesMethaneAndAnUndefinedElement) {
  const std::vector<SpeciesName> names{"CO2", "N2", "O2", "H2O", "AR", "CH4", "SO2"};
  const ComponentExergies r = ENVEXG(env, names, 7);
  // A reference species is worth what its dilution in the environment
  // costs: -R T0 ln x, R = 8.3143 kJ/(kmol K), T0 = 298.15 K.
  const double RT0 = 8.3143 * 298.15;
  for (int j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(r.exergy[static_cast<std::size_t>(j)], -RT0 * std::log(fractions[static_cast<std::size_t>(j)]), 1e-6);
    EXPECT_TRUE(r.defined[static_cast<std::size_t>(j)]);
  }
  EXPECT_NEAR(r.exergy[0], 20110.0, 5.0);  // CO2: 20.11 MJ/kmol
  // Methane by hand from published Gibbs energies of formation at 298.15 K
  // (kJ/kmol): CO2 -394360, H2O (gas) -228570, CH4 -50720.
  //   e(O2)  = -RT0 ln 0.203                      =   3952.8
  //   e(C)   = e(CO2) + 394360 - e(O2)            = 410515.5
  //   e(H2)  = e(H2O) + 228570 - e(O2) / 2        = 235188.8
  //   e(CH4) = -50720 + e(C) + 2 e(H2)            = 830173
  // (published standard value about 832000); within 0.1 %.
  EXPECT_NEAR(r.exergy[5], 830173.0, 830.0);
  EXPECT_TRUE(r.defined[5]);
  // Sulphur is no element of this environment.
  EXPECT_EQ(r.exergy[6], 0.0);
  EXPECT_FALSE(r.defined[6]);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(message_text(),
            "\n 1.162 WARNING ---> NAMELIST &ENVIRN\n"
            "                    THE ELEMENT S       IS NOT DEFINED\n"
            "                    THE EXERGY OF COMPONENTS CONTAINING THIS ELEMENT \n"
            "                    IS ASSUMED TO BE ZERO\n\n");
}

// One apparatus, hand-made sums. Total (A): side 1 in 100 out 80, side 2
// in 50 out 60, both 150 and 140. Chemical (B): side 1 30/20, side 2
// 10/5, both 40/25. Thermo-mechanical (C = A - B): side 1 70/60, side 2
// 40/55, both 110/115. Deaerator S 20, G 35; drum gains -40 (digit 1)
// and 30; gasifier Q 4. POWER -5; EXFUEL 1000 and DELM 0.05 (X = 50)
// where a case gives them.
ExergySums hand_sums() {
  ExergySums s;
  s.total = {{{100, 80}, {50, 60}, {150, 140}}};
  s.chemical = {{{30, 20}, {10, 5}, {40, 25}}};
  s.physical = {{{70, 60}, {40, 55}, {110, 115}}};
  s.deaerator_cold = 20, s.deaerator_mixed = 35;
  s.drum_gain_1 = -40, s.drum_gain_other = 30;
  s.gasifier_q = 4;
  return s;
}

struct EfficiencyCase {
  const char* title;
  std::int32_t code;
  bool fuel;
  double eff1, eff2, eff3;
  double power = -5.0;
};

TEST(ExergyEfficiencies, EveryRowOfTheTypeTable) {
  const double M = kNotGivenPreset;
  // Efficiency 1 is a share of the exergy absorbed only where what is
  // delivered is not negative: the hand sums' flows lose exergy (140 out of
  // 150 in), so a boiler that raises them, a machine whose power runs the
  // wrong way, a pump that lowers them deliver none.
  const std::vector<EfficiencyCase> cases = {
      {"boiler with fuel exergy", 10, true, M, 140.0 / 200.0, M},
      {"reheater without fuel exergy", 20, false, M, M, M},
      {"turbine taking power in", 30, false, M, 135.0 / 150.0, M},
      {"turbine giving 5 kW off", 30, false, 5.0 / 10.0, 145.0 / 150.0, M, 5.0},
      {"fuel cell", 210, false, M, 135.0 / 150.0, M},
      {"pump", 80, false, M, 140.0 / 155.0, M},
      {"compressor", 290, false, M, 140.0 / 155.0, M},
      // Side 1 gives up exergy and side 2 gains it (an exchanger below the
      // surroundings' temperature): side 2 delivers.
      {"condenser", 40, false, (60.0 - 50.0) / (100.0 - 80.0), 140.0 / 150.0, M},
      {"heater", 50, false, 0.5, 140.0 / 150.0, M},
      {"heater of the other kind", 60, false, 0.5, 140.0 / 150.0, M},
      {"heat exchanger", 120, false, 0.5, 140.0 / 150.0, M},
      {"moisture separator", 220, false, 0.5, 140.0 / 150.0, M},
      {"deaerator", 70, false, (35.0 - 20.0) / (150.0 - 140.0 - 20.0 + 35.0), 140.0 / 150.0, M},
      {"combustor", 130, false, (115.0 - 110.0) / (40.0 - 25.0), 140.0 / 150.0, M},
      {"drum", 150, false, 30.0 / 40.0, 140.0 / 150.0, M},
      {"reformer whose chemical exergy falls", 200, false, M, 140.0 / 150.0, M},
      {"gasifier delivering less than nothing", 230, false, M, 140.0 / 150.0, (5.0 - 4.0) / (10.0 - 4.0)},
      {"sink of code 103", 103, false, 1.0, 1.0, M},
      {"source of code 104", 104, false, 1.0, 1.0, M},
      {"node", 90, false, M, 140.0 / 150.0, M},
  };
  for (const EfficiencyCase& c : cases) {
    SCOPED_TRACE(c.title);
    std::vector<std::int32_t> type{c.code};
    std::vector<double> items(30, kNotGiven), eff(3, 0.0);
    items[24] = c.power;
    if (c.fuel) items[14] = 1000.0, items[7] = 0.05;
    EXRRST(1, type, 1, items, hand_sums(), eff);
    EXPECT_DOUBLE_EQ(eff[0], c.eff1);
    EXPECT_DOUBLE_EQ(eff[1], c.eff2);
    EXPECT_DOUBLE_EQ(eff[2], c.eff3);
  }
}

// Side 1 heated and gaining exergy, side 2 giving it up (an exchanger
// above the surroundings' temperature): side 1's gain over side 2's loss.
TEST(ExergyEfficiencies, HeatTransferDeliveredBySide1WhenItGains) {
  ExergySums s;
  s.total = {{{80, 100}, {60, 50}, {140, 150}}};
  std::vector<std::int32_t> type{120};
  std::vector<double> items(30, kNotGiven), eff(3, 0.0);
  EXRRST(1, type, 1, items, s, eff);
  EXPECT_DOUBLE_EQ(eff[0], 20.0 / 10.0);
}

// Heat taken in from outside (10 kW of exergy beside the hand sums, which
// lose 10 kW: a loss of 20) is absorbed exergy: each efficiency 1 counts it
// in its denominator, as the loss does, so none passes 100 % (a combustor
// heated from outside once read 102.53 %), and efficiency 2 in its
// incoming exergy.
TEST(ExergyEfficiencies, HeatTakenInIsAbsorbedExergy) {
  struct Case {
    const char* title;
    std::int32_t code;
    double eff1;
  };
  const Case cases[] = {
      {"combustor", 130, (115.0 - 110.0) / (40.0 - 25.0 + 10.0)},
      {"heat exchanger, side 2 delivering", 120, (60.0 - 50.0) / (100.0 - 80.0 + 10.0)},
      {"deaerator", 70, (35.0 - 20.0) / (150.0 - 140.0 + 10.0 - 20.0 + 35.0)},
      {"drum", 150, 30.0 / (40.0 + 10.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ExergySums s = hand_sums();
    s.heat = 10.0;
    std::vector<std::int32_t> type{c.code};
    std::vector<double> items(30, kNotGiven), eff(3, 0.0);
    EXRRST(1, type, 1, items, s, eff);
    EXPECT_DOUBLE_EQ(eff[0], c.eff1);
    EXPECT_DOUBLE_EQ(eff[1], 140.0 / 160.0);
  }
  // A reformer whose side 2 gains chemical exergy and a gasifier that
  // delivers some: their absorbed exergy takes the heat in too.
  ExergySums s = hand_sums();
  s.heat = 10.0;
  s.chemical[1] = {5, 10}, s.physical[1] = {45, 50};
  std::vector<std::int32_t> reformer{200};
  std::vector<double> items(30, kNotGiven), eff(3, 0.0);
  EXRRST(1, reformer, 1, items, s, eff);
  EXPECT_DOUBLE_EQ(eff[0], (10.0 - 5.0) / (100.0 - 80.0 - 50.0 + 45.0 + 10.0));
  s = hand_sums();
  s.heat = 10.0, s.total[1] = {50, 70}, s.gasifier_q = 0.0;
  std::vector<std::int32_t> gasifier{230};
  EXRRST(1, gasifier, 1, items, s, eff);
  EXPECT_DOUBLE_EQ(eff[0], (70.0 + 80.0 - 100.0 - 40.0) / (10.0 + 10.0));
}

// The estimate of a fuel's chemical exergy from its lower heating value,
// and its largest error: 0.9775 x 42000 + 2410 = 43465 kJ/kg, within
// 0.0065 x 42000 + 69 = 342 kJ/kg.
TEST(FuelExergy, FromTheHeatingValueWithItsLargestError) {
  EXPECT_NEAR(FUELEX(42000.0), 43465.0, 1e-9);
  EXPECT_NEAR(FUELEF(42000.0), 342.0, 1e-9);
  EXPECT_NEAR(FUELEF(0.0), 69.0, 1e-12);
}

TEST(ExergyEfficiencies, ZeroDenominatorsKeepTheMarker) {
  // Nothing flows in or through side 2: every quotient over them is left.
  ExergySums s;
  std::vector<double> items(30, kNotGiven), eff(3, 0.0);
  for (const std::int32_t code : {30, 120, 130, 150, 230, 90}) {
    SCOPED_TRACE(code);
    std::vector<std::int32_t> type{code};
    EXRRST(1, type, 1, items, s, eff);
    EXPECT_EQ(eff[0], kNotGivenPreset);
    EXPECT_EQ(eff[1], kNotGivenPreset);
    EXPECT_EQ(eff[2], kNotGivenPreset);
  }
}


// The second environment (15 deg C) against a water pipe and three gases of
// N2, O2, CO2 and H2O, all at the environment state: their physical
// exergy is 0 and their chemical exergy that of their mixing with the
// environment, R T0 sum y ln(y / y0) per kmol (R T0 = 8.3143 x 288.15 =
// 2395.76 kJ/kmol), for a gas that keeps all its water there:
//
//  pipe | gas                          | sum y ln(y/y0) | M kg/kmol | e kJ/kg
//  -----+------------------------------+----------------+-----------+--------
//    1  | water                        |       -        |     -     |  0
//    3  | N2 .78 O2 .20 CO2 .015 H2O .005|   0.059005   |  29.0005  |  4.874
//    4  | N2 .79 O2 .21                 |   0.026556   |  28.8504  |  2.205
//
// with y0 N2 0.7678, O2 0.206, CO2 0.0003, H2O 0.0168. Pipe 2 (N2 .70 O2
// .02 CO2 .08 H2O .20, 27.3732 kg/kmol) holds more water than the
// environment's air can (ps = 0.017057 bar, 0.016834 of p0): per kmol of it
// 0.013698 kmol stay vapour beside the other gases, x N2 0.86027, O2
// 0.024579, CO2 0.098317, H2O 0.016834, sum n ln(x/y0) = 0.500479, and the
// 0.186302 kmol condensed are liquid worth R T0 ln(0.016834 / 0.0168) each:
// (0.500479 + 0.186302 x 0.002022) x 2395.76 / 27.3732 = 43.84 kJ/kg. The
// condensed water's enthalpy and entropy come from the steam formulation,
// joined to the species polynomials at 800 deg C, its element exergy from
// the polynomials: at 15 deg C they part by some 30 J per mol of water,
// 0.23 kJ/kg here.
struct SecondEnvironment : testing::FlueGasPlant {
  std::vector<char> species = std::vector<char>(5 * 8, ' '), elements = std::vector<char>(5 * 8, ' ');
  std::vector<double> fractions{static_cast<double>(0.0003F), static_cast<double>(0.7678F),
                                static_cast<double>(0.206F), static_cast<double>(0.0168F),
                                static_cast<double>(0.0091F)};
  std::vector<double> inverse = hand_inverse();
  std::vector<double> pipex = std::vector<double>(8), pipexc = std::vector<double>(4), pipexl = std::vector<double>(8),
                      apexl = std::vector<double>(2), apexef = std::vector<double>(3), cmph = std::vector<double>(4),
                      cmps = std::vector<double>(4);

  void SetUp() override {
    FlueGasPlant::SetUp();
    name_environment(species, elements);
    PassData d = data();
    for (std::int32_t k = 1; k <= 4; ++k)
      for (std::int32_t j = 1; j <= 2; ++j) {
        plant.p(k, j) = 1.01325, plant.T(k, j) = 15.0;
        std::int32_t pipe = k;
        plant.h(k, j) = HPTMED(1.01325, 15.0, 1.0, plant.MEDCOD[static_cast<std::size_t>(k - 1)], pipe,
                               composition_of(d));
      }
  }
};

TEST_F(SecondEnvironment, PipesAtTheEnvironmentStateHoldTheirMixingExergy) {
  ExergyEnvironment env;
  env.T0 = 15.0, env.p0 = 1.01325, env.NENVSP = 5;
  env.ENVSPC = species, env.ENVELM = elements, env.ENVMF = fractions, env.ENVINV = inverse;
  const PassData d = data();
  ENVCMP(d, 10, env, {pipex, pipexc, pipexl, apexl, apexef, cmph, cmps});
  EXPECT_EQ(pipexc[0], 0.0);
  // The mixture's water follows the steam formulation and the species
  // values the polynomials of the species file; for 0.5 % water they part
  // by less than 0.1 kJ/kg.
  EXPECT_NEAR(pipexc[2], 4.874, 0.1);
  EXPECT_NEAR(pipexc[3], 2.205, 0.01);
  EXPECT_NEAR(pipexc[1], 43.84, 0.3);
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_NEAR(pipex[k], pipexc[k], 1e-6);
    EXPECT_NEAR(pipex[4 + k], pipexc[k], 1e-6);
  }
}

}  // namespace
}  // namespace vorcalc
