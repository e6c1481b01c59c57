/*
 * Tests the unit registry: the compiled-in table, loading a table file and falling back from a
 * broken one, and registering types. It also tests TMediumProperty, which takes its type, name,
 * units and range from the library-wide registry returned by PhysicalWorld(). The last test loads
 * a file into that shared registry and calls init at the end, so tests that run after it see the
 * compiled-in table again.
 */
#include "frontend/media/physical_world.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "frontend/media/medium_property.h"
#include "frontend/media/module.h"

namespace corvane::media::physical_world_test {
namespace {

// The temporary ofstream is flushed and closed at the end of the full expression, so the file is
// complete before its path is returned.
std::filesystem::path TableFile(const std::string& name, const std::string& text) {
  const auto file = std::filesystem::path(::testing::TempDir()) / name;
  std::ofstream(file) << text;
  return file;
}

TEST(PhysicalWorld, CompiledTableHasTheUnitsOfTheStatePoints) {
  struct Case {
    std::int32_t type, unit;
    const char* name;
    QString symbol;
    double low, high;
  };
  // Unit 0 selects the type's default unit; the expected degree symbols show the code-page
  // conversion of the table's byte 0xB0.
  const Case cases[] = {
      {1, 0, "Bar", "bar", 1e-3, 1e3},
      {1, 3, "Pascal", "Pa", 1e-1, 1e8},
      {2, 0, "Celcius", QStringLiteral("\u00B0C"), -273.15, 5e3},
      {2, 1, "Fahrenheit", QStringLiteral("\u00B0F"), -100, 5e3},
      {3, 0, "ISO", "kJ/kg", -5e3, 1e4},
      {4, 1, "ISO", "kJ/kg.K", -2e1, 2e1},
      {5, 2, "nothing", "", 0, 1},
      {5, 3, "percentage", "%", 0, 100},
      {6, 0, "cubic_meter", "m^3|/kg", 0, 1e5},
      {8, 1, "quotient", "-", 0, 1},
  };
  const TPhysicalWorld world;
  // A registry built from the compiled-in table has no file name.
  EXPECT_TRUE(world.GetName().isEmpty());
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << "/" << c.unit);
    const TPropertyUnit* u = world.GetUnit(c.type, c.unit);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Name, c.name);
    EXPECT_EQ(u->Symbol, c.symbol);
    EXPECT_EQ(u->RangeLow, c.low);
    EXPECT_EQ(u->RangeHigh, c.high);
  }
  EXPECT_EQ(world.GetPropType(3)->Name, "enthaply");
  EXPECT_EQ(world.GetPropType(9), nullptr);
  EXPECT_EQ(world.GetUnit(1, 4), nullptr);
  EXPECT_EQ(world.GetUnit(9, 1), nullptr);
}

TEST(PhysicalWorld, LoadsATableFileAndFallsBackOnABrokenOne) {
  struct Case {
    const char* name;
    std::string text;
    bool loaded;
  };
  // In the first table the second unit 1 is skipped but the Atmosphere after it is kept, and the
  // default unit 0 becomes 1. The second table ends before its final 0.
  const Case cases[] = {
      {"repeated unit", "1 pressure 0\n 1 Bar bar 0 10\n 1 Other oth 0 5\n 2 Atmosphere atm 0 9\n 0\n0\n", true},
      {"no final 0", "1 pressure 0\n 1 Bar bar 0 10\n 1 Other oth 0 5\n 0\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPhysicalWorld world;
    const auto file = TableFile("table.txt", c.text);
    EXPECT_EQ(world.LoadWorld(file), c.loaded);
    const TPropertyUnit* bar = world.GetUnit(1, 1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Name, "Bar");
    if (c.loaded) {
      EXPECT_EQ(world.GetName(), QString::fromStdString(file.string()));
      EXPECT_EQ(bar->RangeHigh, 10);  // the first of the two units 1
      EXPECT_EQ(world.GetUnit(1, 2)->Name, "Atmosphere");
      // A loaded table replaces the compiled-in one instead of adding to it, so temperature is
      // gone.
      EXPECT_EQ(world.GetPropType(2), nullptr);
    } else {
      EXPECT_TRUE(world.GetName().isEmpty());
      EXPECT_EQ(bar->RangeHigh, 1e3);  // the compiled-in table
      EXPECT_NE(world.GetPropType(8), nullptr);
    }
  }
  // The file holds only type 7, so loading it leaves no pressure type; the missing file at 594
  // then changes nothing.
  TPhysicalWorld world(TableFile("one.txt", "7 energy 1 1 ISO kJ/kg -1 1 0 0"));
  EXPECT_EQ(world.GetPropType(1), nullptr);
  EXPECT_FALSE(world.LoadWorld(std::filesystem::path(::testing::TempDir()) / "missing.txt"));
  EXPECT_NE(world.GetPropType(7), nullptr);  // unchanged
}

TEST(PhysicalWorld, RegistersATypeOnce) {
  TPhysicalWorld world;
  // Identifier 1 is already taken by pressure in the compiled-in table.
  EXPECT_FALSE(world.RegisterPropType(std::make_unique<TPropertyType>(1)));
  auto type = std::make_unique<TPropertyType>(20);
  type->Name = "mass";
  EXPECT_TRUE(world.RegisterPropType(std::move(type)));
  EXPECT_EQ(world.GetPropType(20)->Name, "mass");
}

TEST(MediumProperty, TakesUnitsAndRangesFromTheLibraryRegistry) {
  // With empty names the property takes the name "pressure" from its type and shows "?" as its
  // short name; a value never set shows as "Unknown".
  TMediumProperty p(1, "", "");
  EXPECT_EQ(p.GetName(), "pressure");
  EXPECT_EQ(p.GetShortName(), "?");
  EXPECT_TRUE(p.IsValid());
  EXPECT_EQ(p.AsString(1), "Unknown");
  p = 1e3;
  EXPECT_FALSE(p.IsOutOfRange());  // a limit is in range
  p = 1001;
  EXPECT_TRUE(p.IsOutOfRange());
  // Pascal's range is 1e-1 to 1e8, so the same 1001 that was above the bar range now falls inside.
  EXPECT_TRUE(p.SetUnit(3));  // Pascal: the symbol and range change, not the value
  EXPECT_FALSE(p.IsOutOfRange());
  EXPECT_EQ(p.AsString(1), "1001 Pa");
  EXPECT_FALSE(p.SetUnit(4));
  // 1e9 lies outside the Pascal range of 1e-1 to 1e8, so the range is refused.
  EXPECT_FALSE(p.SetRange(0, 1e9));
  // Each limit lies within the unit's range; with the low limit above the high one, 1001 is below
  // 2000 and so out of range.
  EXPECT_TRUE(p.SetRange(2000, 10));  // not compared with each other
  EXPECT_TRUE(p.IsOutOfRange());

  // Type 99 is not registered, so the property is invalid and keeps the default range of -1e24 to
  // 1e24.
  const TMediumProperty none(99, "Mass", "m");
  EXPECT_FALSE(none.IsValid());
  EXPECT_EQ(none.AsString(1), "Invalid");
  EXPECT_EQ(none.GetRangeLow(), -1e24);
}

// A table loaded later neither pulls the unit from under a property made
// before nor gives one made after a unit its type lacks.
TEST(MediumProperty, OutlivesATableLoadedLater) {
  TMediumProperty before(1, "Pressure", "p");
  before = 5;
  // This loads into the registry the whole library shares, so that registry then holds only type
  // 7.
  ASSERT_TRUE(PhysicalWorld().LoadWorld(TableFile("energy.txt", "7 energy 1 1 ISO kJ/kg -1 1 0 0")));
  const TMediumProperty after(1, "Pressure", "p");
  EXPECT_EQ(before.AsString(1), "5 bar");
  EXPECT_EQ(after.AsString(1), "Invalid");
  // Restores the compiled-in table for any test that runs later, and the check below confirms that
  // pressure is back.
  PhysicalWorld().init();
  EXPECT_EQ(TMediumProperty(1, "", "").AsString(2), "Unknown");
}

}  // namespace
}  // namespace corvane::media::physical_world_test
