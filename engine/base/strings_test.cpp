#include "engine/base/strings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/clock.h"

namespace vorcalc {
namespace {

TEST(Characters, TestsAndCase) {
  EXPECT_TRUE(CISBLK(' '));
  EXPECT_TRUE(CISLET('q') && CISLET('Q'));
  EXPECT_FALSE(CISLET('1') || CISLET('@') || CISLET('['));
  EXPECT_TRUE(CISDIG('0') && CISDIG('9'));
  EXPECT_TRUE(CISALN('z') && CISALN('5'));
  EXPECT_FALSE(CISALN('_'));
  EXPECT_TRUE(CISLOW('a') && !CISLOW('A'));
  EXPECT_TRUE(CISUPP('Z') && !CISUPP('z'));
  EXPECT_EQ(CTOLOW('M'), 'm');
  EXPECT_EQ(CTOUPP('m'), 'M');
  EXPECT_EQ(CTOUPP('-'), '-');
}

TEST(Strings, TrimmedLengthAndTests) {
  EXPECT_EQ(LENTRM("          "), 0);
  EXPECT_EQ(LENTRM(""), 0);
  EXPECT_EQ(LENTRM("AB        "), 2);
  EXPECT_TRUE(STRBLK("   "));
  EXPECT_TRUE(CHRINS('B', "AB   "));
  EXPECT_FALSE(CHRINS(' ', "AB   "));  // trailing blanks do not count
  EXPECT_FALSE(CHRINS('A', "    "));
  EXPECT_TRUE(SUBINS("    ", "XYZ"));
  EXPECT_TRUE(SUBINS("YZ  ", "XYZ  "));
  EXPECT_FALSE(SUBINS("Z   X", "XYZ  "));
  EXPECT_TRUE(STRLET("    "));
  EXPECT_TRUE(STRLET("Abc  "));
  EXPECT_FALSE(STRLET("Ab1 "));
  EXPECT_FALSE(STRDIG("    "));
  EXPECT_TRUE(STRDIG("0123  "));
  EXPECT_FALSE(STRDIG("12 3"));
}

TEST(Strings, TextToInteger) {
  struct Case { const char* text; bool ok; std::int32_t n; };
  const Case cases[] = {
      {"-12       ", true, -12},         {"+007      ", true, 7},
      {"0000      ", true, 0},           {"2147483647", true, 2147483647},
      {"-2147483647", true, -2147483647}, {"0002147483647", true, 2147483647},
      {"12A       ", false, 0},          {"2147483648", false, 0},
      {"99999999999", false, 0},         {"          ", false, 0},
      {"-         ", false, 0},
  };
  for (const Case& c : cases) {
    std::string s = c.text;
    std::int32_t n = -1;
    StringStatus status;
    STRINT(s, n, status);
    EXPECT_EQ(status == kStringOk, c.ok) << c.text;
    EXPECT_EQ(status == kStringNotInteger, !c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(n, c.n) << c.text;
    }
  }
}

TEST(Strings, IntegerToText) {
  std::string s = "abcdefgh";
  INTSTR(-305, s);
  EXPECT_EQ(s, "-305efgh");
  INTSTR(0, s);
  EXPECT_EQ(s, "0       ");
  std::string small = "xx";
  INTSTR(123, small);
  EXPECT_EQ(small, "**");
}

TEST(Strings, PiecesAndIndexChecks) {
  StringStatus status;
  char c = '?';
  STRCHR("ABC  ", 3, c, status);
  EXPECT_EQ(c, 'C');
  EXPECT_TRUE(status == kStringOk);
  STRCHR("ABC  ", 4, c, status);
  EXPECT_TRUE(status == kStringBadIndex);
  EXPECT_EQ(c, 'C');

  std::string t = "zzzz";
  STRSUB("ABCDE", 3, 2, t, status);
  EXPECT_TRUE(status == kStringBadIndex);
  EXPECT_EQ(t, "zzzz");
  STRSUB("ABCDE", 2, 3, t, status);
  EXPECT_TRUE(status == kStringOk);
  EXPECT_EQ(t, "BC  ");
  STRTAI("ABC ", 3, t, status);
  EXPECT_EQ(t, "C   ");
  STRTAI("ABC ", 0, t, status);
  EXPECT_TRUE(status == kStringBadIndex);
}

TEST(Strings, DateOfTheRunHeader) {
  corvane::runtime::set_clock([] { return corvane::runtime::DateTime{2026, 3, 7, 7, 5, 9, 0}; });
  std::string d(10, ' ');
  DATSTR(d);
  corvane::runtime::set_clock(nullptr);
  EXPECT_EQ(d, "07/03/2026");
}

}  // namespace
}  // namespace vorcalc
