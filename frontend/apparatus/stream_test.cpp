#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <memory>
#include <string>

#include "frontend/apparatus/test_support.h"
#include "frontend/resultview/apparatus_box.h"

namespace corvane::apparatus {
namespace {

using namespace testing;

// A property record in place: "[", "TProperty", version 1, keyword, value,
// quantity, "]".
std::string PropertyHex(std::string_view name, std::string_view valueHex, std::string_view quantityHex) {
  char length[9];
  std::snprintf(length, sizeof length, "%02X000000", static_cast<unsigned>(name.size()));
  return "5B09000000" + HexOf("TProperty") + "01000000" + length + HexOf(name) + std::string(valueHex) +
         std::string(quantityHex) + "5D";
}

std::vector<std::uint8_t> Written(const TApparatus& a) {
  pstream::omemstream os;
  writePtr(os, &a);
  EXPECT_TRUE(os.good());
  return os.bytes();
}

// Reads one apparatus; the caller owns it.
std::unique_ptr<TApparatus> ReadOne(const std::vector<std::uint8_t>& bytes, bool* good = nullptr) {
  pstream::imemstream is(bytes);
  TApparatus* a = nullptr;
  readPtr(is, a);
  if (good) *good = is.good();
  return std::unique_ptr<TApparatus>(a);
}

TEST(SavedApparatus, StoresOnlyTheGivenSlotsByIndex) {
  TFakeEnergySystem system;
  TApparatus* boiler = system.Place(1, {300, 200});
  boiler->NormalSlots[0] = 12.5;   // PIN
  boiler->NormalSlots[6] = 250.0;  // DELE
  // Type, name, angle, no subtype; the normal list as count 2, index 0
  // with PIN, index 6 with DELE; the end of the record.
  const std::string tail = "01000000" "06000000" + HexOf("Boiler") + "00000000" "02000000" "00000000" +
                           PropertyHex("PIN", "0000000000002940", "02000000") + "06000000" +
                           PropertyHex("DELE", "0000000000406F40", "05000000") + "5D";
  EXPECT_TRUE(Hex(Written(*boiler)).ends_with(tail)) << Hex(Written(*boiler));
}

TEST(SavedApparatus, ListsWithNothingGivenStoreTheirCountAlone) {
  TFakeEnergySystem system;
  TApparatus* condenser = system.Place(5, {0, 0});
  EXPECT_TRUE(Hex(Written(*condenser)).ends_with("05000000" "09000000" + HexOf("Condenser") + "00000000" +
                                                 "00000000" "00000000" "00000000" "5D"));
  // A kind with subtypes stores its choice after the angle.
  TApparatus* exchanger = system.Place(7, {0, 0});
  exchanger->SetSubtype(1);
  exchanger->SetAngle(90);
  EXPECT_TRUE(Hex(Written(*exchanger)).ends_with("07000000" "0A000000" + HexOf("Heat exch.") + "5A000000" +
                                                 "01000000" "00000000" "00000000" "00000000" "5D"));
}

TEST(SavedApparatus, ReadsBackWhatItStored) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(7, {120, 340});
  a->SetNumber(17);
  a->SetName("Superheater 2");
  a->SetAngle(270);
  a->SetSubtype(1);
  a->NormalSlots[1] = 480.0;
  a->GeometrySlots[0] = 0.038;
  a->OffDesignSlots[0] = 1500.0;
  a->GetResultBox()->Show();
  const int shown[] = {416};
  a->GetResultBox()->InitShownResults(1, shown);

  const std::unique_ptr<TApparatus> read = ReadOne(Written(*a));
  ASSERT_NE(read, nullptr);
  EXPECT_STREQ(read->ClassName(), "TTestExchanger");
  EXPECT_EQ(read->GetNumber(), 17);
  EXPECT_EQ(read->GetRefPoint(), (POINT{120, 340}));
  EXPECT_EQ(read->GetName(), "Superheater 2");
  EXPECT_EQ(static_cast<int>(read->GetAngle()), 270);
  EXPECT_EQ(read->GetSubtype(), 1);
  EXPECT_EQ(read->GetSubtypeNames(), (std::vector<std::string>{"Normal", "Furnace"}));
  EXPECT_EQ(read->NormalSlots[1].GetValue(), 480.0);
  EXPECT_TRUE(read->NormalSlots[0].IsInitValue());
  EXPECT_EQ(read->GeometrySlots[0].GetValue(), 0.038);
  EXPECT_EQ(read->OffDesignSlots[0].GetValue(), 1500.0);
  EXPECT_FALSE(read->CompatibilityProblem);
  resultview::TShowApparatusResult* box = read->GetResultBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Parent(), read.get());
  EXPECT_TRUE(box->IsVisible());
  EXPECT_EQ(box->ShownResults(), std::vector<int>{416});
  EXPECT_EQ(box->DrawableResults(), std::vector<int>{416});
}

// The same slots as the boiler, and one more that a later release added.
inline constexpr TKindTable WideKind{
    "TTestDrifted", 1, 1, "Boiler",
    {{"PIN", 2}, {"POUT", 2}, {"DELP", 2}, {"TIN", 3}, {"TOUT", 3}, {"DELT", 3}, {"DELE", 5}, {"ESTMAS", 6},
     {"ETHAB", 0}, {"LHV", 10}, {"EXFUEL", 10}, {"NotUsd", 0}, {"EXTRA", 0}},
    {}, {}, {}, {}, {}, {}, {}, {}};
inline constexpr TKindTable NarrowKind{
    "TTestDrifted", 1, 1, "Boiler",
    {{"PIN", 2}, {"POUT", 2}, {"DELP", 2}, {"TIN", 3}, {"TOUT", 3}, {"DELT", 3}, {"DELE", 5}, {"ESTMAS", 6},
     {"ETHAB", 0}, {"LHV", 10}, {"EXFUEL", 10}, {"NotUsd", 0}},
    {}, {}, {}, {}, {}, {}, {}, {}};

// Slot 3 and slot 12 given, stored by the wider release.
std::vector<std::uint8_t> StoredByTheWiderRelease() {
  const pstream::ClassRegistration<TTableKind<WideKind>> wide("TTestDrifted");
  TFakeEnergySystem system;
  auto* a = NewApparatus<TTableKind<WideKind>>(system.Canvas, {0, 0}, 1);
  a->NormalSlots[3] = 5.0;
  a->NormalSlots[12] = 77.0;
  return Written(*a);
}

TEST(SavedApparatus, AnIndexBeyondTheListGoesIntoItsLastSlotAndIsReported) {
  const std::vector<std::uint8_t> bytes = StoredByTheWiderRelease();
  const pstream::ClassRegistration<TTableKind<NarrowKind>> narrow("TTestDrifted");
  bool good = false;
  const std::unique_ptr<TApparatus> read = ReadOne(bytes, &good);
  ASSERT_TRUE(good);
  ASSERT_EQ(read->NormalSlots.size(), 12u);
  EXPECT_TRUE(read->CompatibilityProblem);
  EXPECT_EQ(read->NormalSlots[3].GetValue(), 5.0);
  EXPECT_EQ(read->NormalSlots[11].GetValue(), 77.0);
  EXPECT_STREQ(read->NormalSlots[11].GetName(), "EXTRA");  // the stored keyword comes along
}

// The boiler's slots with TIN in bar, as a damaged file can store it.
inline constexpr TKindTable TemperatureInBarKind{
    "TTestDrifted", 1, 1, "Boiler",
    {{"PIN", 2}, {"POUT", 2}, {"DELP", 2}, {"TIN", 2}, {"TOUT", 3}, {"DELT", 3}, {"DELE", 5}, {"ESTMAS", 6},
     {"ETHAB", 0}, {"LHV", 10}, {"EXFUEL", 10}, {"NotUsd", 0}},
    {}, {}, {}, {}, {}, {}, {}, {}};

// A value in its own slot but in another quantity's unit, or beyond what
// the engine takes in, is kept as stored and named for the user to check;
// the values around it pass.
TEST(SavedApparatus, AUnitOfAnotherQuantityOrAValueBeyondTheRangeIsNamed) {
  std::vector<std::uint8_t> bytes;
  {
    const pstream::ClassRegistration<TTableKind<TemperatureInBarKind>> damaged("TTestDrifted");
    TFakeEnergySystem system;
    auto* a = NewApparatus<TTableKind<TemperatureInBarKind>>(system.Canvas, {0, 0}, 1);
    a->NormalSlots[0] = 100.0;
    a->NormalSlots[1] = 1e300;
    a->NormalSlots[2] = -1.56e145;
    a->NormalSlots[3] = 650.0;
    a->NormalSlots[4] = 540.0;
    a->NormalSlots[7] = -5.0;  // a mass flow below 0
    bytes = Written(*a);
  }
  const pstream::ClassRegistration<TTableKind<NarrowKind>> present("TTestDrifted");
  bool good = false;
  const std::unique_ptr<TApparatus> read = ReadOne(bytes, &good);
  ASSERT_TRUE(good);
  EXPECT_FALSE(read->CompatibilityProblem);
  EXPECT_EQ(read->StoredValueProblems, (std::vector<std::string>{"POUT", "DELP", "TIN", "ESTMAS"}));
  EXPECT_EQ(read->NormalSlots[1].GetValue(), 1e300);
  EXPECT_EQ(read->NormalSlots[3].GetValue(), 650.0);
  EXPECT_EQ(read->NormalSlots[3].GetQuantity(), 2);
}

TEST(SavedApparatus, ANegativeIndexIsSkippedAndReported) {
  std::vector<std::uint8_t> bytes = StoredByTheWiderRelease();
  const std::string property = std::string("[\x09\0\0\0", 5) + "TProperty";
  const std::size_t second = Find(bytes, property, Find(bytes, property) + 1);
  ASSERT_NE(second, std::string::npos);
  ASSERT_EQ(Hex(bytes, second - 4, 4), "0C000000");
  PutWord(bytes, second - 4, 0xFFFFFFFFu);
  const pstream::ClassRegistration<TTableKind<NarrowKind>> narrow("TTestDrifted");
  bool good = false;
  const std::unique_ptr<TApparatus> read = ReadOne(bytes, &good);
  ASSERT_TRUE(good);
  EXPECT_TRUE(read->CompatibilityProblem);
  EXPECT_EQ(read->NormalSlots[3].GetValue(), 5.0);
  EXPECT_TRUE(read->NormalSlots[11].IsInitValue());
  EXPECT_STREQ(read->NormalSlots[11].GetName(), "NotUsd");
}

// Twelve normal slots and two geometry slots.
inline constexpr TKindTable ShortGeometryKind{
    "TTestShortGeometry", 2, 2, "Short",
    {{"PIN", 2}, {"POUT", 2}, {"DELP", 2}, {"TIN", 3}, {"TOUT", 3}, {"DELT", 3}, {"DELE", 5}, {"ESTMAS", 6},
     {"ETHAB", 0}, {"LHV", 10}, {"EXFUEL", 10}, {"NotUsd", 0}},
    {{"DIAIN", 1}, {"DIAOUT", 1}}, {}, {}, {}, {}, {}, {}, {}};

TEST(SavedApparatus, EachListIsBoundedByItsOwnLength) {
  const pstream::ClassRegistration<TTableKind<ShortGeometryKind>> kind("TTestShortGeometry");
  TFakeEnergySystem system;
  auto* a = NewApparatus<TTableKind<ShortGeometryKind>>(system.Canvas, {0, 0}, 1);
  a->GeometrySlots[1] = 0.05;
  std::vector<std::uint8_t> bytes = Written(*a);
  // The geometry list: count 1, index 1; stored as index 5 instead, which
  // the normal list would have room for.
  const std::size_t index = Find(bytes, std::string("[\x09\0\0\0", 5) + "TProperty") - 4;
  ASSERT_EQ(Hex(bytes, index - 4, 8), "0100000001000000");
  PutWord(bytes, index, 5);
  const std::unique_ptr<TApparatus> read = ReadOne(bytes);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->GeometrySlots.size(), 2u);
  EXPECT_EQ(read->GeometrySlots[1].GetValue(), 0.05);
  EXPECT_TRUE(read->CompatibilityProblem);
  for (const TProperty& p : read->NormalSlots) EXPECT_TRUE(p.IsInitValue());
}

// The position of the class version word of the record of that class.
std::size_t VersionAt(const std::vector<std::uint8_t>& bytes, std::string_view className) {
  const std::size_t at = Find(bytes, className);
  EXPECT_NE(at, std::string::npos);
  return at + className.size();
}

TEST(SavedApparatus, AVersionTwoBoxUnderIdOneIsFoundUnderIdThreeFromThenOn) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {300, 200});
  a->GetResultBox()->Show();
  std::vector<std::uint8_t> bytes = Written(*a);
  PutWord(bytes, VersionAt(bytes, "TTestBoiler"), 2);
  // The box's document part: its record's version, the result-box and
  // movable-object base versions, the virtual base's marker and version,
  // then the id.
  const std::size_t id = VersionAt(bytes, "TShowApparatusResult") + 4 + 4 + 4 + 1 + 4;
  ASSERT_EQ(Hex(bytes, id, 4), "03000000");
  PutWord(bytes, id, 1);

  const std::unique_ptr<TApparatus> read = ReadOne(bytes);
  ASSERT_NE(read, nullptr);
  ASSERT_NE(read->GetResultBox(), nullptr);
  EXPECT_EQ(read->GetResultBox()->GetId(), 3);
  EXPECT_TRUE(read->GetResultBox()->IsVisible());

  const std::unique_ptr<TApparatus> again = ReadOne(Written(*read));
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again->GetResultBox(), nullptr);
  EXPECT_TRUE(again->GetResultBox()->IsVisible());
  EXPECT_EQ(again->GetResultBox()->DefaultResults(), (std::vector<int>{303, 304}));
}

TEST(SavedApparatus, AVersionOneApparatusGetsANewBoxShowingItsDefaults) {
  // As the first release stored it: no box among the children.
  TTestBoiler old(pstream::streamableInit);
  old.init();
  old.SetRefPoint({120, 80});
  old.SetNumber(4);
  old.NormalSlots[0] = 3.0;
  std::vector<std::uint8_t> bytes = Written(old);
  PutWord(bytes, VersionAt(bytes, "TTestBoiler"), 1);

  const std::unique_ptr<TApparatus> read = ReadOne(bytes);
  ASSERT_NE(read, nullptr);
  resultview::TShowApparatusResult* box = read->GetResultBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Parent(), read.get());
  EXPECT_EQ(box->GetId(), 3);
  EXPECT_EQ(box->GetRefPoint(), (POINT{70, 30}));
  EXPECT_EQ(box->Connection().GetRefPoint(), (POINT{120, 80}));
  EXPECT_EQ(box->ShownResults(), (std::vector<int>{303, 304}));
  EXPECT_EQ(box->DrawableResults(), (std::vector<int>{303, 304, 305, 402}));
  EXPECT_EQ(read->NormalSlots[0].GetValue(), 3.0);

  // A version-3 record without a box child keeps none.
  PutWord(bytes, VersionAt(bytes, "TTestBoiler"), 3);
  const std::unique_ptr<TApparatus> boxless = ReadOne(bytes);
  ASSERT_NE(boxless, nullptr);
  EXPECT_EQ(boxless->GetResultBox(), nullptr);
}

TEST(SavedApparatus, DamagedRecordsFailTheReadCleanly) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {0, 0});
  a->SetName(std::string(29, 'N'));
  a->NormalSlots[2] = 1.0;
  const std::vector<std::uint8_t> sound = Written(*a);
  bool good = false;
  EXPECT_NE(ReadOne(sound, &good), nullptr);
  EXPECT_TRUE(good);

  const std::size_t name = Find(sound, std::string(29, 'N'));
  ASSERT_NE(name, std::string::npos);

  // A name of 30 characters.
  std::vector<std::uint8_t> longName = sound;
  longName.insert(longName.begin() + static_cast<std::ptrdiff_t>(name), 'N');
  PutWord(longName, name - 4, 30);
  EXPECT_EQ(ReadOne(longName, &good), nullptr);
  EXPECT_FALSE(good);

  // A count of entries no file of this size can hold.
  std::vector<std::uint8_t> absurd = sound;
  const std::size_t count = name + 29 + 4;
  ASSERT_EQ(Hex(absurd, count, 4), "01000000");
  PutWord(absurd, count, 0x7FFFFFFFu);
  EXPECT_EQ(ReadOne(absurd, &good), nullptr);
  EXPECT_FALSE(good);

  // Cut short inside the property.
  const std::vector<std::uint8_t> cut(sound.begin(), sound.end() - 8);
  EXPECT_EQ(ReadOne(cut, &good), nullptr);
  EXPECT_FALSE(good);
}

// The boiler of the fake kinds, number 1, with DELP (slot 2) and DELT
// (slot 5) given, and where its fields lie in the stored bytes.
struct TStoredBoiler {
  std::vector<std::uint8_t> Bytes;
  std::size_t Number;     // the number word of the base part
  std::size_t Type;       // the type word after the base part
  std::size_t DelpIndex;  // the index word before DELP's property
  std::size_t DelpName;   // DELP's keyword
  std::size_t DelpValue;  // DELP's value
};

TStoredBoiler StoredBoiler() {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {0, 0});
  a->NormalSlots[2] = 1.5;
  a->NormalSlots[5] = 20.0;
  TStoredBoiler stored{Written(*a), 0, 0, 0, 0, 0};
  stored.Type = Find(stored.Bytes, std::string("\x06\0\0\0", 4) + "Boiler") - 4;
  // Before the tag, the region, the order and the two colours, the last
  // of the base part.
  stored.Number = stored.Type - 36;
  stored.DelpName = Find(stored.Bytes, "DELP");
  stored.DelpValue = stored.DelpName + 4;
  stored.DelpIndex = Find(stored.Bytes, std::string("[\x09\0\0\0", 5) + "TProperty") - 4;
  EXPECT_EQ(Hex(stored.Bytes, stored.Number, 4), "01000000");
  EXPECT_EQ(Hex(stored.Bytes, stored.Type, 4), "01000000");
  EXPECT_EQ(Hex(stored.Bytes, stored.DelpIndex, 4), "02000000");
  EXPECT_EQ(Hex(stored.Bytes, stored.DelpValue, 8), "000000000000F83F");
  return stored;
}

void PutDouble(std::vector<std::uint8_t>& bytes, std::size_t at, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  PutWord(bytes, at, static_cast<std::uint32_t>(bits));
  PutWord(bytes, at + 4, static_cast<std::uint32_t>(bits >> 32));
}

// A type word of another kind, a value that is no number and a number
// without a positive counterpart would open as something else than was
// saved: the read fails, saying which apparatus and what is wrong with it.
TEST(SavedApparatus, ATypeOfAnotherKindOrAValueThatIsNoNumberFailsTheReadWithItsReason) {
  const TStoredBoiler stored = StoredBoiler();
  struct Case {
    const char* name;
    std::size_t at;
    std::uint32_t word;  // put at `at` when the value is not used
    double value;
    const char* reason;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"type of a flashed heater's size", stored.Type, 12779526, 0,
       "apparatus 1 (TTestBoiler): type 12779526, where its class has type 1"},
      {"type of a pump", stored.Type, 9, 0, "apparatus 1 (TTestBoiler): type 9, where its class has type 1"},
      {"negative type", stored.Type, 0xFFFFFFFEu, 0, "apparatus 1 (TTestBoiler): type -2, where its class has type 1"},
      // A dialog shows a generator's number made positive; this one has none.
      {"lowest number", stored.Number, 0x80000000u, 0,
       "apparatus -2147483648 (TTestBoiler): the number -2147483648, which no apparatus can have"},
      {"NaN", stored.DelpValue, 0, nan, "apparatus 1 (TTestBoiler): the value of DELP is not a number"},
      {"infinity", stored.DelpValue, 0, inf, "apparatus 1 (TTestBoiler): the value of DELP is infinite"},
      {"minus infinity", stored.DelpValue, 0, -inf, "apparatus 1 (TTestBoiler): the value of DELP is infinite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> bytes = stored.Bytes;
    if (c.at == stored.DelpValue) {
      PutDouble(bytes, c.at, c.value);
    } else {
      PutWord(bytes, c.at, c.word);
    }
    pstream::imemstream is(bytes);
    TApparatus* a = nullptr;
    readPtr(is, a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(is.reason(), c.reason);
  }
}

// What a dialog can store stays readable: the largest finite values and
// the not-given marker open as they were stored.
TEST(SavedApparatus, LargeFiniteValuesAndTheNotGivenMarkerOpenAsStored) {
  const TStoredBoiler stored = StoredBoiler();
  for (const double value : {1e300, -1e300, std::numeric_limits<double>::max(), kNotGiven}) {
    SCOPED_TRACE(value);
    std::vector<std::uint8_t> bytes = stored.Bytes;
    PutDouble(bytes, stored.DelpValue, value);
    bool good = false;
    const std::unique_ptr<TApparatus> read = ReadOne(bytes, &good);
    ASSERT_TRUE(good);
    EXPECT_EQ(read->NormalSlots[2].GetValue(), value);
    EXPECT_EQ(read->NormalSlots[5].GetValue(), 20.0);
    EXPECT_FALSE(read->CompatibilityProblem);
  }
}

// A value stored under another keyword than the slot it lands in (its
// index or its keyword damaged) is not where the user put it: the
// apparatus opens marked, so that the user is asked to check it.
TEST(SavedApparatus, AValueUnderAnotherKeywordThanItsSlotsIsReported) {
  const TStoredBoiler stored = StoredBoiler();
  std::vector<std::uint8_t> moved = stored.Bytes;
  PutWord(moved, stored.DelpIndex, 3);  // DELP's value into TIN's slot
  std::vector<std::uint8_t> renamed = stored.Bytes;
  renamed[stored.DelpName + 3] = 'T';  // "DELT" in DELP's slot
  for (const auto& bytes : {moved, renamed}) {
    bool good = false;
    const std::unique_ptr<TApparatus> read = ReadOne(bytes, &good);
    ASSERT_TRUE(good);
    EXPECT_TRUE(read->CompatibilityProblem);
  }
  const std::unique_ptr<TApparatus> sound = ReadOne(stored.Bytes);
  EXPECT_FALSE(sound->CompatibilityProblem);
}

}  // namespace
}  // namespace corvane::apparatus
