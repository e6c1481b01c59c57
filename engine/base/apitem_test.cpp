#include "engine/base/apitem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/item_table.h"

namespace vorcalc {
namespace {

TEST(DataItems, NamesBySlot) {
  struct Case {
    int type, slot;
    std::string_view field;
  };
  const Case cases[] = {
      {3, 25, "(POWER) "}, {0, 1, "?       "},  {3, 51, "?       "},  {30, 1, "?       "},
      {3, 0, "?       "},  {3, 1, " PIN    "},  {9, 10, "RMASS(1)"},  {14, 16, "RVOL(1) "},
      {14, 20, "RVOLN(1)"}, {21, 19, "  UFL   "}, {21, 20, "  UOX   "}, {21, 37, "  (UFL) "},
      {21, 44, "  (UC)  "}, {21, 35, " (RMK)  "}, {21, 33, " (RMA1) "}, {21, 29, "(UFLALL)"},
      {13, 15, "(IMEQ1) "}, {1, 8, " (DELM) "},  {10, 15, " (IMEQ) "}, {21, 16, " (IEEQ) "},
      {29, 15, "(ETHAIC)"}, {29, 14, "(COCODE)"}, {2, 15, " EXFUEL "}, {1, 9, " XXXXX9 "},
      {1, 11, " XXXX11 "}, {13, 6, " XXXX6  "},  {13, 9, " XXXX9  "},  {13, 10, " XXXX10 "},
      {24, 1, " XXXX1  "},  {24, 9, " XXXX9  "},  {24, 10, " XXXX10 "}, {25, 5, " XXXX5  "},
      {25, 6, " XXXX6  "},  {27, 6, " XXXX6  "},  {27, 9, " XXXX9  "},  {26, 9, " XXXXX9 "},
      {5, 8, " XXXXX8 "},  {5, 19, " XXXX19 "},  {6, 8, " RPSM   "},  {6, 19, " XXXX19 "},
      {12, 7, " XXXXX7 "}, {12, 17, " PRISEC "}, {16, 8, " RPSM   "},  {19, 16, " DELTL  "},
      {17, 17, " DTSUBC "}, {17, 19, " WOUT2  "}, {17, 20, " WVAPOR "}, {18, 3, " TVAPOR "},
      {21, 43, " XXXX43 "}, {21, 50, " XSHIFT "}, {29, 20, " PCTRPM "}, {28, 50, " XXXX50 "},
      {20, 16, " SFRATI "}, {20, 19, " XXXX19 "}, {23, 16, " SFRATI "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ITMNAM(c.type, c.slot).view(), c.field) << "type " << c.type << " slot " << c.slot;
}

TEST(DataItems, SlotsByKeyword) {
  struct Case {
    int type;
    std::string_view keyword;
    int slot;
  };
  const Case cases[] = {
      {3, "TUCODE", 9}, {29, "ETHAIC", 15}, {8, "POWER", 0},   {30, "PIN", 0},    {0, "PIN", 0},
      {21, "POWER", 25}, {4, "PIN1", 1},    {10, "DELM", 8},   {1, "DELM", 0},    {13, "IMEQ1", 0},
      {9, "RMASS(1)", 0}, {21, "UFL", 0},   {21, "PINAN", 39}, {4, "DELTL", 16},  {6, "DTSUBC", 0},
      {8, "PIN     ", 1}, {24, "PIN", 0},   {29, "VOLFLD", 18},
      // A keyword's beginning, or a keyword with more after it, names no slot.
      {3, "TUCOD", 0},   {3, "TUCODEX", 0}, {3, "TUCODE  X", 0}, {3, "TUCODETUCODE", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ITMPOS(c.type, c.keyword), c.slot) << c.type << " " << c.keyword;
    EXPECT_EQ(ISKEY(c.type, c.keyword), c.slot != 0) << c.type << " " << c.keyword;
  }
}

// How many slots each type names; the rows built from other types
// (2, 5, 6, 12, 16, 17, 19) show whether the derivation is right. The
// parallel-flow saturator names its equation row (IMEQ) like the saturator,
// so that its data echo does not report the engine's own entry as illegal.
TEST(DataItems, NamedSlotsPerType) {
  const int named[kItemTypes + 1] = {0,  12, 12, 16, 17, 15, 16, 7,  12, 7,  25, 2,  16, 19, 16,
                                     4,  16, 20, 15, 16, 18, 48, 20, 24, 0,  15, 13, 18, 23, 18};
  for (int t = 1; t <= kItemTypes; ++t) {
    int n = 0;
    for (int s = 1; s <= kItemSlots; ++s) {
      const ItemName f = ITMNAM(t, s);
      n += is_vacant_cell(ItemCell(f.view())) ? 0 : 1;
    }
    EXPECT_EQ(n, named[t]) << "type " << t;
  }
}

// Models take their slots by name at compile time; the slots are those the
// data-set reference lists, and the listing's cells name the same slots.
TEST(DataItems, SlotsByNameAtCompileTime) {
  namespace ty = corvane::formats;
  constexpr int delm = item_slot(ty::kSinkSource, "DELM"), power = item_slot(ty::kTurbine, "POWER"),
                prisec = item_slot(ty::kHeatExchangerWithEnergy, "PRISEC"), ufl = item_slot(ty::kFuelCell, "UFL"),
                rmass6 = item_slot(ty::kNode, "RMASS(6)"), delth = item_slot(ty::kHeatExchanger, "DELTH");
  static_assert(delm == 8 && power == 25 && prisec == 17 && ufl == 19 && rmass6 == 15 && delth == 15);
  // A type built on another drops its removed slots: the flashed heater has
  // no DTSUBC, the heat exchanger with energy equation no DELE.
  static_assert(item_table::slot_in(ty::kCondenser, "DTSUBC") == 19);
  static_assert(item_table::slot_in(ty::kFlashedHeater, "DTSUBC") == 0);
  static_assert(item_table::slot_in(ty::kHeatExchangerWithEnergy, "DELE") == 0);
  EXPECT_EQ(ITMPOS(ty::kSinkSource, "DELM"), delm);
  EXPECT_EQ(ITMPOS(ty::kTurbine, "POWER"), 0);  // filled by the engine: no key
  EXPECT_EQ(ITMPOS(ty::kTurbine, "ETHAI"), item_slot(ty::kTurbine, "ETHAI"));
  EXPECT_EQ(ITMPOS(ty::kHeatExchangerWithEnergy, "PRISEC"), prisec);
  EXPECT_EQ(ITMPOS(ty::kHeatExchanger, "DELTH"), delth);
  EXPECT_EQ(ITMPOS(ty::kFlashedHeater, "DTSUBC"), 0);
}

TEST(DataItems, TypeCopyRefusesNonTypes) {
  std::array<ItemCell, kItemSlots> table;
  table.fill(ItemCell("kept     "));
  TypeStatus status;
  for (int t : {0, 30, -1}) {
    TYPCPY(t, table, status);
    EXPECT_EQ(status.view(), kTypeBad);
    EXPECT_EQ(table[0].view(), "kept     ");
  }
  TYPCPY(8, table, status);
  EXPECT_EQ(status.view(), kTypeOk);
  EXPECT_EQ(table[24].view(), "(POWER) =");
  EXPECT_EQ(table[8].view(), " XXXXX9 =");
  EXPECT_TRUE(ISTYPE(16) && ISTYPE(24) && ISTYPE(29) && !ISTYPE(30));
  EXPECT_TRUE(ISITEM(1) && ISITEM(50) && !ISITEM(0) && !ISITEM(51));
}

// &APDATA has 159 keys: 149 real keys over the slots and ten others. Every
// item a user gives (plain names, array elements, the fuel cell's
// indented names) is a real key of its slot, but for the values other
// input fills and the few items that stand in two slots on purpose.
TEST(DataItems, DictionaryAgreesWithTheKeys) {
  std::set<std::string> keys;
  for (const ApdataKey& k : kApdataRealKeys) {
    EXPECT_TRUE(keys.insert(std::string(k.name)).second) << k.name;
    EXPECT_TRUE(k.slot >= 1 && k.slot + k.count - 1 <= kItemSlots) << k.name;
  }
  EXPECT_EQ(keys.size() + 10, 159u);
  // Each found by its name, and no other name.
  for (const ApdataKey& k : kApdataRealKeys) EXPECT_EQ(find_apdata_real_key(k.name), &k) << k.name;
  for (std::string_view other : {"", "A", "DELM ", "ZZZZZZ", "NO", "TYPE", "RMASS(1)"})
    EXPECT_EQ(find_apdata_real_key(other), nullptr) << other;

  const std::set<std::string> filled_elsewhere = {"TVAPOR", "WIN", "WOUT", "PRATID", "PCTRPM"};
  // Type, dictionary slot, key. DELTH of the moisture separator and the
  // saturator is read into slot 15 and moved to 20 by their defaults; the
  // compressor's ETHAID comes from its off-design record (the key ETHAID
  // is the turbine's); types 17 and 18 are refused by the defaults, so
  // their rows only label the echo.
  const std::set<std::string> other_slot = {"22 20 DELTH", "28 20 DELTH", "17 17 DTSUBC", "29 17 ETHAID",
                                            "18 16 WVAPOR"};
  for (int t = 1; t <= kItemTypes; ++t)
    for (int s = 1; s <= kItemSlots; ++s) {
      const std::string field(ITMNAM(t, s).view());
      const std::string name(item_table::trimmed_name(field));
      if (name.starts_with('(') || name.starts_with("XXX")) continue;
      // An array element "RMASS(3)" is the key RMASS at its third slot.
      const std::size_t open = name.find('(');
      const std::string key = name.substr(0, open);
      const int element = open == std::string::npos ? 1 : std::stoi(name.substr(open + 1));
      if (filled_elsewhere.contains(key) || other_slot.contains(std::to_string(t) + " " + std::to_string(s) + " " + key))
        continue;
      bool found = false;
      for (const ApdataKey& k : kApdataRealKeys)
        found = found || (k.name == key && element <= k.count && k.slot + element - 1 == s);
      EXPECT_TRUE(found) << "type " << t << " slot " << s << " " << name;
    }
}

// Which &APDATA keys a type takes, read off the dictionary's rows: its
// own items (given, engine-filled or array elements) and the two other
// names of a slot; a key of another type, or any key of a type without
// items or of no type, is none of its own.
TEST(DataItems, KeysOfTheTypesOwnItems) {
  struct Case { int type; const char* key; bool own; };
  const Case cases[] = {
      {1, "POUT", true},     {1, "DELM", true},   {1, "RMASS", false},  {1, "ETHAI", false},
      {14, "RMASS", true},   {14, "RVOLN", true}, {9, "RMASS", true},   {8, "ETHAM", true},
      {8, "HIN", false},     {4, "SATCOD", true}, {5, "SATCOD", true},  {4, "DELTL", true},
      {8, "SATCOD", false},  {3, "SLENG", true},  {3, "DESMAS", true},  {10, "SLENG", false},
      {21, "UFL", true},     {10, "DELM", true},  {13, "DELT", false},  {2, "LHV", true},
      // The gasifier reads ESTPOU into its vacant slot 8; the boiler has none.
      {23, "ESTPOU", true},  {1, "ESTPOU", false},
      {24, "PIN", false},    {0, "PIN", false},   {30, "PIN", false},   {29, "PRATI", true},
      // Only the whole key: neither a part of one nor one with more after it.
      {1, "POU", false},     {1, "POUTS", false}, {14, "RMASS(2)", false}, {1, "POUTPOUTX", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_item_key(c.type, c.key), c.own) << c.type << " " << c.key;
    // The readers ask by the real key itself, from the table of every
    // type's keys: the same answer for the key at the same position.
    if (const ApdataKey* k = find_apdata_real_key(c.key)) {
      EXPECT_EQ(is_item_key(c.type, *k), c.own) << c.type << " " << c.key;
    }
  }
  // And for every type (and two that are none) and every real key.
  for (int t = 0; t <= kItemTypes + 1; ++t)
    for (const ApdataKey& k : kApdataRealKeys) {
      EXPECT_EQ(is_item_key(t, k), is_item_key(t, k.name)) << t << " " << k.name;
    }
}

}  // namespace
}  // namespace vorcalc
