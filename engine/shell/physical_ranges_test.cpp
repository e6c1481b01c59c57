#include "engine/shell/physical_ranges.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>

#include "engine/base/apitem.h"
#include "engine/base/marker.h"

namespace vorcalc::physical_ranges_test {
namespace {

// Every &APDATA key of the dictionary that names a temperature, pressure,
// difference or efficiency by its family has that quantity, so a key the
// dictionary gains is checked without a second list to remember.
TEST(PhysicalRanges, DictionaryKeysHaveTheQuantityOfTheirFamily) {
  for (const ApdataKey& k : kApdataRealKeys) {
    SCOPED_TRACE(k.name);
    const std::string_view n = k.name;
    const Quantity q = item_quantity(n);
    Quantity family = q;
    if (n.starts_with("TIN") || n.starts_with("TOUT") || n.starts_with("ESTT")) family = Quantity::Temperature;
    if (n.starts_with("PIN") || n.starts_with("POUT")) family = Quantity::Pressure;
    if (n.starts_with("DELP") || n.starts_with("DELT")) family = Quantity::Difference;
    if (n.starts_with("ETHA") && n != "ETHAID") family = Quantity::Efficiency;
    if (n == "ETHAID") family = Quantity::EfficiencyOrPercentage;
    EXPECT_EQ(q, family);
  }
  EXPECT_EQ(item_quantity("TUCODE"), Quantity::Other);
  EXPECT_EQ(item_quantity("ETHAID"), Quantity::EfficiencyOrPercentage);  // may be given in percent
  EXPECT_EQ(item_quantity("DELM"), Quantity::Flow);
  EXPECT_EQ(item_quantity("DELE"), Quantity::Power);
  EXPECT_EQ(item_quantity("EXFUEL"), Quantity::Energy);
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

}  // namespace
}  // namespace vorcalc::physical_ranges_test
