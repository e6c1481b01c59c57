#include <gtest/gtest.h>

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

}  // namespace
}  // namespace corvane::apparatus
