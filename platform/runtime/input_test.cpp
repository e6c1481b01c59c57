/*
 * Checks the input routines against expected results: whole records as text, list-directed values
 * read over records or from one record, and fixed fields read by themselves or by a format. The
 * value -7 marks what a read must leave alone, so each case shows which items a read stored before
 * it stopped, failed or met the end of the file.
 */
#include "platform/runtime/input.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/runtime/testing/scratch_unit.h"

namespace corvane::runtime {
namespace {

using Input = ScratchUnit;

TEST_F(Input, WholeRecordsAsText) {
  // A record shorter than the text is padded with blanks, and a longer one is cut to its first 12
  // characters. The \r before the record end does not reach the text.
  data_set("Problem\r\nA description longer than the text\n");
  Text<12> text;
  ASSERT_EQ(read_text(kUnit, text), InputStatus::Ok);
  EXPECT_EQ(text.view(), "Problem     ");
  ASSERT_EQ(read_text(kUnit, text), InputStatus::Ok);
  EXPECT_EQ(text.view(), "A descriptio");
  EXPECT_EQ(read_text(kUnit, text), InputStatus::EndOfFile);
}

// Pipe lines read as five integers each; the expectations are what the
// run-time library reads from the same lines.
TEST_F(Input, ListDirectedIntegersOverRecords) {
  // The second read passes the empty record to reach 6 7 8. The null value between commas and the
  // slash leave items at -7, and 2*3 fills two items with 3. The &MEDIUM line fails, and the last
  // read meets the end of the file after three values.
  data_set(
      "1\t1\t2\t12\t1\r\n"
      "4 5\n"
      "\n"
      "6 7 8\n"
      "9,,10 / 11\n"
      " 2*3 99 98 97\n"
      " &MEDIUM\tPIPE=5\n"
      "7 '8 9\n"
      "1 2 3 4 5\n"
      "1 2 3\n");
  struct Case { InputStatus status; std::array<std::int32_t, 5> n; };
  const Case cases[] = {
      {InputStatus::Ok, {1, 1, 2, 12, 1}},
      {InputStatus::Ok, {4, 5, 6, 7, 8}},
      {InputStatus::Ok, {9, -7, 10, -7, -7}},
      {InputStatus::Ok, {3, 3, 99, 98, 97}},
      {InputStatus::Error, {-7, -7, -7, -7, -7}},
      {InputStatus::Error, {7, -7, -7, -7, -7}},  // a quote left open takes no record after it
      {InputStatus::Ok, {1, 2, 3, 4, 5}},
      {InputStatus::EndOfFile, {1, 2, 3, -7, -7}},
  };
  for (const Case& c : cases) {
    std::array<std::int32_t, 5> n;
    n.fill(-7);
    EXPECT_EQ(read_list(kUnit, n), c.status);
    EXPECT_EQ(n, c.n);
  }
}

TEST(InputList, ValuesFromOneRecord) {
  struct Case { const char* record; InputStatus status; std::array<double, 3> x; };
  // A slash, or the end of the one record, leaves the rest at zero. Text after the last value
  // needed is ignored, and a failed read keeps what it read before the fault.
  const Case cases[] = {
      {"1.5, 2.5D0 -3", InputStatus::Ok, {1.5, 2.5, -3}},
      {"  1E2,,.5  extra", InputStatus::Ok, {100, 0, 0.5}},
      {"2*4.25 /", InputStatus::Ok, {4.25, 4.25, 0}},
      {"1 2", InputStatus::EndOfFile, {1, 2, 0}},
      {"1 TWO 3", InputStatus::Error, {1, 0, 0}},
      {"1 '2' 3", InputStatus::Error, {1, 0, 0}},
      {"1 '2 3", InputStatus::Error, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    std::array<double, 3> x{};
    EXPECT_EQ(read_list(c.record, x), c.status) << c.record;
    EXPECT_EQ(x, c.x) << c.record;
  }
  std::array<std::int32_t, 1> n{};
  EXPECT_EQ(read_list("  42", n), InputStatus::Ok);
  EXPECT_EQ(n[0], 42);
  EXPECT_EQ(read_list("5.0", n), InputStatus::Error);
}

// Expectations as the run-time library reads the same fields.
TEST(InputFields, BlanksImpliedDecimalsAndErrors) {
  struct Real { const char* field; int d; bool ok; double x; };
  // A field without a point takes d implied decimals: 36748261 with d = 8 is 0.36748261, and E+01
  // makes it 3.6748261. Blanks inside a field drop out, an all-blank field reads as zero, and
  // 1.5-3 is an exponent without its E.
  for (const Real& c : {Real{"  36748261E+01", 8, true, 3.6748261},
                        Real{"          ", 5, true, 0},
                        Real{"0.5E 01", 8, true, 5},
                        Real{"1.5-3", 5, true, 1.5e-3},
                        Real{"  1234567", 5, true, 12.34567},
                        Real{"-0.1D+02", 5, true, -10},
                        Real{"  0.04400995", 8, true, 0.04400995},
                        Real{"abc", 5, false, -7}}) {
    double x = -7;
    EXPECT_EQ(read_real_field(c.field, c.d, x), c.ok) << c.field;
    EXPECT_EQ(x, c.x) << c.field;
  }
  struct Int { const char* field; bool ok; std::int32_t n; };
  for (const Int& c : {Int{"1 2 3", true, 123}, Int{"-  5", true, -5}, Int{"   ", true, 0},
                       Int{"1.0", false, -7}, Int{"2X", false, -7}}) {
    std::int32_t n = -7;
    EXPECT_EQ(read_int_field(c.field, n), c.ok) << c.field;
    EXPECT_EQ(n, c.n) << c.field;
  }
}

// Text that is no finite number is refused by the list-directed and the
// fixed-field readers alike, and leaves the value alone: the engine takes a
// NaN for "not given" and cannot calculate with an infinity. A value too
// small still reads as zero.
TEST(InputNumbers, OnlyFiniteNumbersAreRead) {
  // 1E309 and a thousand nines overflow, while 1E-400 underflows to zero and is accepted.
  const std::string thousand_digits(1000, '9');
  struct Case { std::string text; bool ok; double x; };
  const Case cases[] = {{"Inf", false, -7},         {"-Infinity", false, -7}, {"NaN", false, -7},
                        {"nan", false, -7},         {"1E309", false, -7},     {"-1.0D999", false, -7},
                        {thousand_digits, false, -7}, {"1E-400", true, 0},     {"1.7976931348623157E308", true,
                                                                                 1.7976931348623157e308}};
  for (const Case& c : cases) {
    std::array<double, 1> list{-7};
    EXPECT_EQ(read_list(c.text, list), c.ok ? InputStatus::Ok : InputStatus::Error) << c.text;
    EXPECT_EQ(list[0], c.x) << c.text;
    double field = -7;
    EXPECT_EQ(read_real_field(c.text, 0, field), c.ok) << c.text;
    EXPECT_EQ(field, c.x) << c.text;
  }
  float single = -7;
  EXPECT_FALSE(read_real_field("1E39", 0, single));  // beyond single precision
  EXPECT_EQ(single, -7.0f);
}

// A species line of the species file, by its columns.
TEST(InputFormatted, FixedColumnsWithGroupsAndTabs) {
  // The columns "C  1 " fill one A2,I2,1X group with C and 1. The third and fourth symbols are the
  // digit 0 read as text.
  const std::string line = "CO2     " "carbon dioxide  " "C  1 O  2 0  0 0  0 " +
                           std::string(21, ' ') + "  0.04400995";
  Text<8> name;
  std::array<Text<2>, 4> symbol;
  std::array<std::int32_t, 4> atoms{};
  double molar_mass = 0;
  ASSERT_EQ(read_formatted(line, "(A8,16X,4(A2,I2,1X),21X,F12.8)",
                           {name, symbol[0], atoms[0], symbol[1], atoms[1], symbol[2], atoms[2],
                            symbol[3], atoms[3], molar_mass}),
            InputStatus::Ok);
  EXPECT_EQ(name.view(), "CO2     ");
  EXPECT_EQ(symbol[0].view(), "C ");
  EXPECT_EQ(symbol[1].view(), "O ");
  EXPECT_EQ(symbol[2].view(), "0 ");
  EXPECT_EQ(atoms, (std::array<std::int32_t, 4>{1, 2, 0, 0}));
  EXPECT_EQ(molar_mass, 0.04400995);

  // Tabs, a wide A field (its rightmost characters), a short record.
  Text<3> tail;
  std::int32_t n = -7;
  double x = -7;
  // T4 reaches column 4, where A5 reads 1EFGH and the three-character text keeps FGH. TL5 goes
  // back from column 9 to 4 for I1, and the F4.1 field at T9 finds only 12, read as 1.2 by its
  // implied decimal.
  ASSERT_EQ(read_formatted("ABC1EFGH12", "(T4,A5,TL5,I1,T9,F4.1)", {tail, n, x}), InputStatus::Ok);
  EXPECT_EQ(tail.view(), "FGH");
  EXPECT_EQ(n, 1);
  EXPECT_EQ(x, 1.2);
}

// Reading ends when the items run out, even at a descriptor still unused. A kind mismatch, or a
// format that needs a second record of one record's text, is an error.
TEST(InputFormatted, StatusesAndStoppingWithoutItems) {
  std::int32_t a = -7, b = -7;
  double x = -7;
  Text<4> t;
  EXPECT_EQ(read_formatted(" 1 2", "(2I2,F5.1)", {a, b}), InputStatus::Ok);  // stops at F
  EXPECT_EQ(b, 2);
  EXPECT_EQ(read_formatted(" 1 X", "(2I2)", {a, b}), InputStatus::Error);
  EXPECT_EQ(read_formatted(" 1.5", "(I4)", {x}), InputStatus::Error);  // kinds do not suit
  EXPECT_EQ(read_formatted(" 1.5", "(F4.1)", {t}), InputStatus::Error);
  EXPECT_EQ(read_formatted(" 1 2", "(I2)", {a, b}), InputStatus::Error);  // would need a new record
  EXPECT_EQ(read_formatted(" 1 2", "(I2/I2)", {a, b}), InputStatus::Error);
}

TEST_F(Input, FormattedReadFromAUnit) {
  // The E17.8 fields carry their own point, so the eight decimals do not scale them.
  data_set("  0.36748261E+01 -0.13598512E-02\r\n");
  std::array<double, 2> c{};
  ASSERT_EQ(read_formatted(kUnit, "(2E17.8)", {c[0], c[1]}), InputStatus::Ok);
  EXPECT_EQ(c, (std::array<double, 2>{3.6748261, -0.0013598512}));
  EXPECT_EQ(read_formatted(kUnit, "(2E17.8)", {c[0], c[1]}), InputStatus::EndOfFile);
}

}  // namespace
}  // namespace corvane::runtime
