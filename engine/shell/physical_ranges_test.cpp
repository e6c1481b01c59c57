#include "engine/shell/physical_ranges.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/apitem.h"
#include "engine/base/marker.h"
#include "engine/shell/rundriver.h"
#include "engine/shell/run_fixture.h"

namespace vorcalc::physical_ranges_test {
namespace {

// Every &APDATA key of the dictionary that names a temperature, pressure,
// difference or efficiency by its family has that quantity, so a key the
// dictionary gains is checked without a second list to remember.
TEST(PhysicalRanges, DictionaryKeysHaveTheQuantityOfTheirFamily) {
  for (const ApdataKey& k : kApdataRealKeys) {
    SCOPED_TRACE(k.name);
    const std::string_view n = k.name;
    const Quantity q = k.quantity;
    Quantity family = q;
    if (n.starts_with("TIN") || n.starts_with("TOUT") || n.starts_with("ESTT")) family = Quantity::Temperature;
    if (n.starts_with("PIN") || n.starts_with("POUT")) family = Quantity::Pressure;
    if (n.starts_with("DELP") || n.starts_with("DELT")) family = Quantity::Difference;
    if (n.starts_with("ETHA") && n != "ETHAID") family = Quantity::Efficiency;
    if (n == "ETHAID") family = Quantity::EfficiencyOrPercentage;
    EXPECT_EQ(q, family);
  }
  const auto quantity = [](std::string_view key) {
    const ApdataKey* k = find_apdata_real_key(key);
    return k != nullptr ? k->quantity : Quantity::Other;
  };
  EXPECT_EQ(quantity("TUCODE"), Quantity::Other);
  EXPECT_EQ(quantity("ETHAID"), Quantity::EfficiencyOrPercentage);  // may be given in percent
  EXPECT_EQ(quantity("DELM"), Quantity::Flow);
  EXPECT_EQ(quantity("DELE"), Quantity::Power);
  EXPECT_EQ(quantity("EXFUEL"), Quantity::Energy);
}

TEST(PhysicalRanges, BoundsOfEachQuantity) {
  constexpr double eps = 1e-4, inf = std::numeric_limits<double>::infinity();
  struct Case {
    Quantity q;
    double v;
    bool in;
  };
  const Case cases[] = {
      {Quantity::Temperature, -273.15, false}, {Quantity::Temperature, -273.0, true},
      {Quantity::Temperature, 0.0, true},      {Quantity::Temperature, 1400.0, true},
      {Quantity::Temperature, 1e4, true},      {Quantity::Temperature, 1.0001e4, false},
      {Quantity::Temperature, 1e39, false},    {Quantity::Difference, -1e4, true},
      {Quantity::Difference, 1e300, false},    {Quantity::Pressure, 0.0, true},
      {Quantity::Pressure, 5e-5, true},        {Quantity::Pressure, -0.5, false},
      {Quantity::Pressure, 221.2, true},       {Quantity::Pressure, 1e9, false},
      {Quantity::Flow, -500.0, true},          {Quantity::Flow, 1e6, true},
      {Quantity::Flow, 1e9, false},            {Quantity::Power, -8000.0, true},
      {Quantity::Power, 3.5e38, false},        {Quantity::Power, 1.111e14, true},        {Quantity::Efficiency, 0.0, true},
      {Quantity::Efficiency, 1e-300, true},    {Quantity::Efficiency, 0.85, true},
      {Quantity::Efficiency, 1.0, true},       {Quantity::Efficiency, 1.5, false},
      {Quantity::Efficiency, -0.2, false},     {Quantity::Efficiency, 85.0, false},
      // A design efficiency: a fraction, or a percentage above 10 as the
      // turbine reads it; between 1 and 10 it would be an efficiency above 1.
      {Quantity::EfficiencyOrPercentage, 0.0, true},    {Quantity::EfficiencyOrPercentage, 0.85, true},
      {Quantity::EfficiencyOrPercentage, 1.0, true},    {Quantity::EfficiencyOrPercentage, 1.5, false},
      {Quantity::EfficiencyOrPercentage, 10.0, false},  {Quantity::EfficiencyOrPercentage, 10.5, true},
      {Quantity::EfficiencyOrPercentage, 85.0, true},   {Quantity::EfficiencyOrPercentage, 100.0, true},
      {Quantity::EfficiencyOrPercentage, 100.5, false}, {Quantity::EfficiencyOrPercentage, -0.5, false},
      {Quantity::Fraction, 0.0, true},
      {Quantity::Fraction, 1.0001, false},     {Quantity::Energy, 51500.0, true},
      {Quantity::Energy, -1e300, false},       {Quantity::Other, 55000.0, true},
      {Quantity::Other, 1e300, false},         {Quantity::Other, inf, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.q) << " " << c.v);
    EXPECT_EQ(in_physical_range(c.q, c.v, eps), c.in);
  }
}

// A gas mixture's highest temperature bounds only the apparatus a gas
// mixture passes: a gas source and a water source, each feeding a sink of
// its own, are both given 5,500 C, and only the gas source is refused.
struct GasTemperatures : testing::ScratchRun {
  // Runs the inputs written with the shipped species file; the messages
  // of the gas temperature check.
  std::vector<std::string> run_and_refused() {
    std::filesystem::copy_file(SHIPPED_SPECIES_FILE, "INFILE2", std::filesystem::copy_options::overwrite_existing);
    KVMAIN();
    corvane::runtime::units().close_all();
    std::vector<std::string> refused;
    for (const std::string& l : lines("OUTFIL3"))
      if (l.find("1.021") != std::string::npos) refused.push_back(l);
    return refused;
  }
};

TEST_F(GasTemperatures, OnlyTheApparatusAGasPassesAreRefused) {
  write_inputs(" &CYCLE NAPP=4, NLIN=2 &END"
               "\r\n &SYSTEM SYSTYP='OPEN' &END"
               "\r\n &APDATA NO=1, TYPE=10, POUT=1.1, TOUT=5500.0, DELM=1.0 &END"
               "\r\n &APDATA NO=2, TYPE=10 &END"
               "\r\n &APDATA NO=3, TYPE=10, POUT=10.0, TOUT=5500.0, DELM=1.0 &END"
               "\r\n &APDATA NO=4, TYPE=10 &END"
               "\r\n 1 1 2 1 1"
               "\r\n 2 3 4 1 1"
               "\r\n &MEDIUM PIPE=1, TYPE='GASMIX', SPECIE='N2', 'O2', MOLFR=0.79, 0.21 &END"
               "\r\n &MEDIUM PIPE=2, TYPE='WATERSTM' &END");
  const std::vector<std::string> refused = run_and_refused();
  EXPECT_EQ(refused, std::vector<std::string>{
                         " 1.021 ERROR ---> NAMELIST &APDATA: APPARATUS NUMBER   1: TOUT =  5.50000E+03"})
      << read("OUTFIL3");
}

// Each type is held to its own temperature items: a gas source, then a
// combustor whose reaction temperature (an item the source does not have)
// and outlet temperature are both too high.
TEST_F(GasTemperatures, EachApparatusIsHeldToItsOwnTypesTemperatures) {
  write_inputs(" &CYCLE NAPP=3, NLIN=2 &END"
               "\r\n &SYSTEM SYSTYP='OPEN' &END"
               "\r\n &APDATA NO=1, TYPE=10, POUT=1.1, TOUT=1000.0, DELM=1.0 &END"
               "\r\n &APDATA NO=2, TYPE=13, TOUT=5600.0, TREACT=5700.0 &END"
               "\r\n &APDATA NO=3, TYPE=10 &END"
               "\r\n 1 1 2 1 1"
               "\r\n 2 2 3 1 1"
               "\r\n &MEDIUM PIPE=1, TYPE='GASMIX', SPECIE='N2', 'O2', MOLFR=0.79, 0.21 &END"
               "\r\n &MEDIUM PIPE=2, TYPE='GASMIX', SPECIE='N2', 'O2', MOLFR=0.79, 0.21 &END");
  const std::vector<std::string> refused = run_and_refused();
  EXPECT_EQ(refused, (std::vector<std::string>{
                         " 1.021 ERROR ---> NAMELIST &APDATA: APPARATUS NUMBER   2: TOUT =  5.60000E+03",
                         " 1.021 ERROR ---> NAMELIST &APDATA: APPARATUS NUMBER   2: TREACT =  5.70000E+03"}))
      << read("OUTFIL3");
}

}  // namespace
}  // namespace vorcalc::physical_ranges_test
