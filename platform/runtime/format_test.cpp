#include "platform/runtime/format.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/runtime/units.h"

namespace corvane::runtime {
namespace {

// The cases gfortran wrote (testdata/format_cases.f90 generates them).
struct GeneratedItem {
  char kind;  // r REAL*8 bits, f REAL*4 bits, i INTEGER*4, j INTEGER*8, l logical, a text
  std::uint64_t bits;
  long long value;
  const char* text;
};

struct GeneratedCase {
  std::string_view family;
  std::string_view format;  // "*" for list-directed output
  std::vector<GeneratedItem> items;
  int length;  // of the variable of an internal write
  int status;  // of the internal write
  std::vector<std::string_view> records;
};

const std::vector<GeneratedCase>& generated() {
  static const std::vector<GeneratedCase> cases = {
#include "platform/runtime/testdata/format_cases.inc"
  };
  return cases;
}

// Items refer to their texts, which the generated table keeps alive.
std::vector<Item> items_of(const GeneratedCase& c) {
  std::vector<Item> items;
  for (const GeneratedItem& g : c.items) {
    switch (g.kind) {
      case 'r': items.emplace_back(std::bit_cast<double>(g.bits)); break;
      case 'f': items.emplace_back(std::bit_cast<float>(static_cast<std::uint32_t>(g.bits))); break;
      case 'i': items.emplace_back(static_cast<std::int32_t>(g.value)); break;
      case 'j': items.emplace_back(static_cast<std::int64_t>(g.value)); break;
      case 'l': items.emplace_back(g.value != 0); break;
      default: items.emplace_back(std::string_view(g.text)); break;
    }
  }
  return items;
}

std::vector<std::string> expected_records(const GeneratedCase& c) {
  return {c.records.begin(), c.records.end()};
}

// Runs every generated case of a family through the formatted writer.
void check_family(std::string_view family) {
  int count = 0;
  for (const GeneratedCase& c : generated()) {
    if (c.family != family) continue;
    ++count;
    const std::vector<Item> items = items_of(c);
    EXPECT_EQ(format_records(c.format, items), expected_records(c))
        << "format " << c.format << ", case " << count;
  }
  EXPECT_GT(count, 0) << family;
}

TEST(FormatGenerated, IntegersWithMinimumDigitsSignsAndAsterisks) { check_family("integer"); }
TEST(FormatGenerated, FixedLeadingZeroRoundingAndAsterisks) { check_family("fixed"); }
TEST(FormatGenerated, ExponentLeadingZeroAndWideExponents) { check_family("exponent"); }
TEST(FormatGenerated, DoubleExponentLetter) { check_family("double"); }
TEST(FormatGenerated, ScaleFactorInEFAndG) { check_family("scale"); }
TEST(FormatGenerated, GeneralChoosesFixedOrExponent) { check_family("general"); }
TEST(FormatGenerated, InfinityAndNaN) { check_family("nonfinite"); }
TEST(FormatGenerated, TextsLogicalsAndLiterals) { check_family("alpha"); }
TEST(FormatGenerated, SkipsTabsAndTabbingBack) { check_family("position"); }
TEST(FormatGenerated, ReversionAndRepeatedGroups) { check_family("reversion"); }
TEST(FormatGenerated, OutputStopsAtDataDescriptorWithoutItem) { check_family("stop"); }

TEST(FormatGenerated, InternalWrites) {
  int count = 0;
  for (const GeneratedCase& c : generated()) {
    if (c.family != "internal") continue;
    ++count;
    std::string target(static_cast<std::size_t>(c.length), '#');
    EXPECT_EQ(write_internal(target, c.format, items_of(c)), c.status) << c.format;
    if (c.status == 0) {
      EXPECT_EQ(target, c.records.at(0)) << c.format;
    }
  }
  EXPECT_GT(count, 0);
}

TEST(FormatGenerated, ListDirectedRecords) {
  int count = 0;
  for (const GeneratedCase& c : generated()) {
    if (c.family != "list") continue;
    ++count;
    EXPECT_EQ(list_records(items_of(c)), expected_records(c)) << "case " << count;
  }
  EXPECT_GT(count, 0);
}

TEST(Format, FormatBuiltInABlankPaddedBufferReadsAsItsText) {
  const Text<40> built("(1X,I4,F8.2)");
  const std::vector<std::string> expected{"    5    1.50"};
  EXPECT_EQ(format_records(built.view(), 5, 1.5), expected);
  EXPECT_EQ(format_records("(1X,I4,F8.2)", 5, 1.5), expected);
}

// Blanks and tabs outside literals mean nothing and letters may be small:
// each spelling writes what its compact capital form writes, and a
// literal keeps its blanks and its small letters.
TEST(Format, BlanksAndSmallLettersOutsideLiteralsMeanNothing) {
  const std::array<Item, 4> items{-12, 3.25, 0.5e-3, std::string_view("ab")};
  const std::string_view compact = "(1X,I4,'a b',F8.3,2P,E12.4,TR2,A2,SP,T40,I3)";
  const std::string_view spellings[] = {
      "( 1 X , I 4 , 'a b' , F 8 . 3 , 2 P , E 1 2 . 4 , T R 2 , A 2 , S P , T 4 0 , I 3 )",
      "(1x,i4,'a b',f8.3,2p,e12.4,tr2,a2,sp,t40,i3)",
      "(\t1X,\tI4,'a b',F8.3 ,2P, E12.4,TR2,A2,SP,T40,I3 )   ",
  };
  const std::vector<std::string> expected = format_records(compact, items);
  ASSERT_EQ(expected, std::vector<std::string>{"  -12a b   3.250  50.000E-05  ab"});
  for (const std::string_view spelling : spellings) EXPECT_EQ(format_records(spelling, items), expected) << spelling;
}

// The parsed formats are found again by the address of their text; a
// buffer that holds another format at the same address and length must
// give that one.
TEST(Format, ABufferRewrittenWithAnotherFormatWritesByTheNewOne) {
  Text<12> built("(1X,I4)");
  EXPECT_EQ(format_records(built.view(), 5), std::vector<std::string>{"    5"});
  built = Text<12>("(1X,I2)");
  EXPECT_EQ(format_records(built.view(), 5), std::vector<std::string>{"  5"});
  built = Text<12>("(1X,I4)");
  EXPECT_EQ(format_records(built.view(), 5), std::vector<std::string>{"    5"});
  // A text without padding is found by its address, and then by the text
  // it had when it was kept.
  std::string exact = "(1X,I4)";
  EXPECT_EQ(format_records(exact, 5), std::vector<std::string>{"    5"});
  exact[5] = '2';
  EXPECT_EQ(format_records(exact, 5), std::vector<std::string>{"  5"});
}

// The cache starts over after 1024 distinct texts, giving back the room its
// programs lived in: a format found by its address before that, and one
// that needed trimming, are parsed again and write as before.
TEST(Format, FormatsWriteAlikeAcrossTheCacheStartingOver) {
  const std::string_view fixed = "(1X,I4,'|',F6.2)";
  const std::string padded = "(I3,'/',I2)   ";
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(format_records(fixed, 7, 1.5), std::vector<std::string>{"    7|  1.50"});
    EXPECT_EQ(format_records(padded, 7, 8), std::vector<std::string>{"  7/ 8"});
    for (int k = 0; k < 700; ++k) {
      const std::string number = std::to_string(k + 1000 * round);
      const std::string built = "(I" + std::to_string(k % 9 + 1) + ",'" + number + "')";
      EXPECT_EQ(format_records(built, 0), std::vector<std::string>{std::string(k % 9, ' ') + "0" + number}) << built;
    }
  }
}

TEST(Format, AppendedRecordsFollowTheTextAlreadyThere) {
  std::string line = "A";
  append_records(line, "(I3,'/',I2)", std::array<Item, 2>{7, 8});
  append_records(line, "(1X,I2/I2)", std::array<Item, 2>{1, 2});
  EXPECT_EQ(line, "A  7/ 8  1 2");
}

TEST(Format, ArraysAreWrittenElementByElement) {
  const std::vector<double> values{1.0, 2.0, 3.0, 4.0};
  const std::array<std::int32_t, 2> numbers{7, 8};
  const std::vector<double> none;
  EXPECT_EQ(format_records("(1X,3F6.1)", values),
            (std::vector<std::string>{"    1.0   2.0   3.0", "    4.0"}));
  EXPECT_EQ(format_records("(1X,A,2I3,F5.1)", "N", none, numbers, std::span<const double>(values).last(1)),
            (std::vector<std::string>{" N  7  8  4.0"}));
}

TEST(Format, ItemsOfEveryKindTheEngineHands) {
  const std::string name = "PUMP";
  const Text<8> species("N2");
  const std::int64_t big = 1234567890123;
  EXPECT_EQ(format_records("(A,'|',A,'|',A,'|',I14,'|',F19.17)", name, species, "x", big, 0.2f),
            (std::vector<std::string>{"PUMP|N2      |x| 1234567890123|0.20000000298023224"}));
  // Logicals held as integers (true -1, false 0) write with L like logicals.
  EXPECT_EQ(format_records("(4L2)", -1, 0, true, false), (std::vector<std::string>{" T F T F"}));
}

TEST(Format, InternalWriteOnAFixedText) {
  Text<10> target("OLD TEXT");
  EXPECT_EQ(write_internal(target.span(), "(I4,A)", 42, "AB"), 0);
  EXPECT_EQ(target.view(), "  42AB    ");
  EXPECT_EQ(write_internal(target.span(), "(I4,A)", 42, "ABCDEFGH"), kInternalEndOfRecord);
  EXPECT_EQ(target.view(), "  42ABCDEF");
}

TEST(Format, FaultyFormatsAndItemsEndTheRun) {
  struct Case {
    const char* format;
    std::vector<Item> items;
  };
  const std::vector<Case> cases = {
      {"I4)", {Item(1)}},        {"(I4", {Item(1)}},       {"(Q4)", {Item(1)}},
      {"(F10)", {Item(1.0)}},    {"('abc)", {}},           {"(I)", {Item(1)}},
      {"(I4)", {Item(1.5)}},     {"(F8.2)", {Item(3)}},    {"(A)", {Item(3)}},
      {"(E12.0)", {Item(1.0)}},  {"(1X)", {Item(1)}},      {"(I3,('-'))", {Item(1), Item(2)}},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(format_records(c.format, c.items), RunStopped) << c.format;
  }
}

// A field group edited directly writes what the interpreted format
// writes: every kind of descriptor, widths at their overflow edge, rounding
// ties, negative zero, subnormals, exponents beyond 99 in both forms, no
// numbers; an item of the wrong kind ends the run alike.
TEST(Format, FieldGroupWritesWhatItsFormatWrites) {
  using namespace std::string_view_literals;
  static constexpr std::array<FieldGroup, 17> groups = {
      "(',',E16.8)"sv, "(E16.8)"sv, "(',',E15.8)"sv, "(',',E13.6)"sv, "(D24.16)"sv, "(E9.5)"sv,
      "(',',F16.1)"sv, "(F10.3)"sv, "(F6.2)"sv,      "(F0.3)"sv,      "(G14.6)"sv,  "(G9.4)"sv,
      "(',',I12)"sv,   "(I5)"sv,    "(I3.2)"sv,      "('=',A)"sv,     "(',',A8)"sv};
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const double reals[] = {0.0,     -0.0,    0.5,      2.675,   9.995,   0.95,    0.125,     99999.9995, -99999.9995,
                          999.995, 9999.99, -999.995, 1e19,    5e-324,  4.9e-320, 2.2250738585072014e-308,
                          1e-300,  1e300,   1.7976931348623157e308, 9.99999995e99, -1.23e-120, 1e-100, -8888.8,
                          123456.789, 0.1, 1.0 / 3, nan, inf, -inf};
  const std::vector<Item> others = {Item(0), Item(7), Item(-42), Item(99999), Item(100000), Item(-9999), Item(-10000),
                                    Item(std::int64_t{1234567890123}), Item("ABC"), Item("LONGER THAN EIGHT"),
                                    Item(""), Item(true), Item(false)};
  std::vector<Item> items(std::begin(reals), std::end(reals));
  items.insert(items.end(), others.begin(), others.end());
  int compared = 0;
  for (const FieldGroup& group : groups) {
    for (const Item& item : items) {
      for (const ExponentForm form : {ExponentForm::Standard, ExponentForm::Lettered}) {
        std::string interpreted = "X", direct = "X";
        bool stopped = false;
        try {
          append_records(interpreted, group.format(), std::span<const Item>(&item, 1), form);
        } catch (const RunStopped&) {
          stopped = true;
        }
        if (stopped) {
          EXPECT_THROW(group.append(direct, item, form), RunStopped) << group.format();
          continue;
        }
        group.append(direct, item, form);
        EXPECT_EQ(direct, interpreted) << group.format() << " of " << std::hexfloat << item.real();
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 400);
}

std::string slurp(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Format, WritesGoToTheUnitAsRecords) {
  const std::string name = (std::filesystem::path(::testing::TempDir()) / "format_unit_records").string();
  std::filesystem::remove(name);
  ASSERT_EQ(units().open(17, name, OpenStatus::Unknown), 0);
  write_fmt(17, "(1X,'PIPE',I4/1X,F6.2)", 3, 2.5);
  write_list(17, "RESULT", 1);
  write_list(17);
  units().close(17);
  EXPECT_EQ(slurp(name), " PIPE   3\r\n   2.50\r\n RESULT           1\r\n\r\n");
  std::filesystem::remove(name);
}

// A unit's count of number fields that show no value, from the last
// reset: NaN and the infinities (however narrow their field), values too
// wide for their field (a G field once, however it got there). They are
// the next record's, whoever built it: a formatted or list-directed write,
// or a record put together from format_records and an internal write; a
// text that reaches no unit of these counts on none of them.
TEST(Format, NumberFieldsWithoutValueCountOnTheUnitOfTheirRecord) {
  const std::string name = (std::filesystem::path(::testing::TempDir()) / "format_faults").string();
  ASSERT_EQ(units().open(17, name, OpenStatus::Unknown), 0);
  ASSERT_EQ(units().open(18, name + "2", OpenStatus::Unknown), 0);
  ASSERT_EQ(units().open(19, name + "3", OpenStatus::Unknown), 0);
  units().reset_number_faults();
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  write_fmt(17, "(F8.2,E12.4,F2.0,F4.0,I2)", nan, -inf, nan, 12345.0, 999);
  write_fmt(18, "(F8.2,E12.4,I3)", 1.5, 1e200, 999);
  write_fmt(17, "(G12.4,G5.2)", inf, 5.0);
  write_list(17, 1.0, nan);
  EXPECT_EQ(units().number_faults(17), (NumberFaults{5, 3}));
  EXPECT_EQ(units().number_faults(18), NumberFaults{});
  std::array<char, 4> text{};
  write_internal(text, "(F4.1)", 123.0);
  units().write_record(18, format_records("(F3.0)", 1e5)[0] + std::string(text.data(), text.size()));
  EXPECT_EQ(units().number_faults(18), (NumberFaults{0, 2}));
  units().write_record(19, "no numbers");
  EXPECT_EQ(units().number_faults(19), NumberFaults{});
  units().reset_number_faults();
  EXPECT_EQ(units().number_faults(17), NumberFaults{});
  for (int unit : {17, 18, 19}) units().close(unit);
  for (const char* tail : {"", "2", "3"}) std::filesystem::remove(name + tail);
}

// An exponent beyond 99 drops its letter in the standard form; the
// lettered form keeps it in the same width with one digit less, and
// leaves every other field as the standard form writes it.
TEST(Format, LetteredExponentKeepsTheLetterBeyond99) {
  struct Case {
    const char* format;
    double x;
    const char* standard;
    const char* lettered;
  };
  const Case cases[] = {
      {"(E16.10)", -5.644212631e176, "-.5644212631+177", "-.564421263E+177"},
      {"(E16.8)", 1.23e-120, "  0.12300000-119", "  0.1230000E-119"},
      {"(E15.8)", 2.5e99, " 0.25000000+100", " 0.2500000E+100"},
      {"(E16.8)", 1.5e3, "  0.15000000E+04", "  0.15000000E+04"},
      {"(E12.6)", -3.0e-150, "-.300000-149", "-.30000E-149"},
      {"(G15.8)", 7.0e200, " 0.70000000+201", " 0.7000000E+201"},
      {"(1PE12.4)", 4.0e123, "  4.0000+123", "  4.000E+123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(format_records(c.format, c.x)[0], c.standard);
    EXPECT_EQ(format_records(c.format, std::span<const Item>(std::array<Item, 1>{c.x}), ExponentForm::Lettered)[0],
              c.lettered);
  }
}

}  // namespace
}  // namespace corvane::runtime
