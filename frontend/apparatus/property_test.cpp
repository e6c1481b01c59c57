#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frontend/apparatus/property.h"
#include "frontend/apparatus/test_support.h"
#include "platform/pstream/objects.h"

namespace corvane::apparatus {
namespace {

using testing::Hex;
using testing::HexOf;

TEST(Property, NotGivenIsTheClosedBandAroundTheMarker) {
  struct Case {
    double value;
    bool notGiven;
  };
  const Case cases[] = {
      {-8888.8, true},        {-8888.75, true},  {-8888.7998046875, true},  // the marker widened from a float
      {-8888.9, true},        {-8888.7, true},   {-8888.95, false},
      {-8888.65, false},      {0.0, false},      {-8888.0, false},
  };
  for (const Case& c : cases) {
    TProperty p;
    p = c.value;
    EXPECT_EQ(p.IsInitValue(), c.notGiven) << c.value;
  }
}

// What no plant can have is refused by the slot's quantity and keyword;
// differences, which may be negative, and other quantities are not judged.
TEST(Property, ImpossibleValuesByTheSlotsQuantity) {
  struct Case {
    const char* name;
    TQuantity quantity;
    double value;
    const char* why;  // empty: possible
  };
  const char* const pressure = "an absolute pressure must be greater than 0 bar";
  const char* const temperature = "a temperature cannot lie below absolute zero (-273.15 \xB0" "C)";
  const char* const efficiency = "an efficiency must lie between 0 and 1";
  const char* const flow = "a mass flow cannot be negative";
  const char* const design = "an efficiency must lie between 0 and 1, or above 10 and up to 100 as a percentage";
  const Case cases[] = {
      {"PIN", 2, -5, pressure},       {"POUT", 2, 0, pressure},         {"PIN2", 2, 1e-3, ""},
      {"PINCND", 2, -0.1, pressure},  {"ESTPGS", 2, -1, pressure},      {"POUTL", 2, -2, pressure},
      {"DELP", 2, -5, ""},            {"DELPR", 2, -999.9, ""},         {"DESDPF", 2, -1, ""},
      {"TIN", 3, -273.16, temperature}, {"TOUT", 3, -273.15, ""},       {"TP", 3, -300, temperature},
      {"ESTTIN", 3, -500, temperature}, {"DELT", 3, -400, ""},          {"DTSUBC", 3, -300, ""},
      {"ETHAI", 0, 1.2, efficiency},  {"ETHAM", 0, -0.1, efficiency},   {"ETAGEN", 0, 1.0, ""},
      {"ETHAB", 0, 0.0, ""},          {"XIN", 0, -3, ""},               {"TUCODE", 0, -1, ""},
      {"ETHAE", 0, 2, efficiency},    {"ETHAID", 0, -1, design},        {"ETHA", 0, 13, ""},  // an exponent
      {"ETHAID", 0, 0.85, ""},        {"ETHAID", 0, 85, ""},            {"ETHAID", 0, 5, design},
      {"ETHAID", 0, 120, design},     {"TEMDIF", 3, -300, ""},          {"TH2OOS", 0, -300, temperature},
      {"DELM", 6, -1, flow},          {"ESTMAS", 6, -0.5, flow},        {"MASFLO", 6, 0, ""},
      {"DELE", 5, -1000, ""},         {"PIN", 2, -8888.8, ""},          {"ETHAI", 0, -8888.8, ""},
  };
  for (const Case& c : cases) {
    TProperty slot;
    slot.Set(c.name, c.quantity);
    EXPECT_EQ(ImpossibleValue(slot, c.value), c.why) << c.name << " " << c.value;
  }
}

// A key keeps the bound its apparatus's engine TYPE gives it: the turbine
// reads a design efficiency above 10 as a percentage, the compressor only
// takes a fraction.
TEST(Property, ImpossibleValuesByTheEngineType) {
  struct Case {
    int type;
    double value;
    bool possible;
  };
  const Case cases[] = {{3, 85, true}, {3, 0.85, true}, {29, 0.85, true}, {29, 85, false}, {29, 1.5, false}};
  for (const Case& c : cases) {
    TProperty slot;
    slot.Set("ETHAID", 0);
    EXPECT_EQ(ImpossibleValue(slot, c.value, c.type).empty(), c.possible) << c.type << " " << c.value;
    slot = c.value;
    EXPECT_EQ(WithinInputRange(slot, c.type), c.possible) << c.type << " " << c.value;
  }
}

TEST(Property, SetTakesKeywordAndQuantityAndForgetsTheValue) {
  TProperty p;
  EXPECT_STREQ(p.GetName(), "");
  EXPECT_EQ(p.GetQuantity(), 0);
  EXPECT_TRUE(p.IsInitValue());
  p = 5.0;
  p.Set("PIN", 2);
  EXPECT_STREQ(p.GetName(), "PIN");
  EXPECT_TRUE(p.IsInitValue());
  EXPECT_STREQ(p.Unit(), "bar");
  // Name and quantity alone leave the value.
  p = 7.5;
  p.AddName("POUT");
  p.AddQuantity(3);
  EXPECT_STREQ(p.GetName(), "POUT");
  EXPECT_EQ(p.GetValue(), 7.5);
  // A keyword longer than the buffer is cut, not written past it.
  p.Set("ABCDEFGHIJKL", 0);
  EXPECT_STREQ(p.GetName(), "ABCDEFGHI");
}

TEST(Property, AssignmentCarriesValueAndQuantityButKeepsTheName) {
  TProperty in;
  in.Set("TIN", 3);
  in = 540.0;
  TProperty out;
  out.Set("TOUT", 0);
  out = in;
  EXPECT_STREQ(out.GetName(), "TOUT");
  EXPECT_EQ(out.GetValue(), 540.0);
  EXPECT_EQ(out.GetQuantity(), 3);
  // The copy constructor takes all three.
  const TProperty copy(in);
  EXPECT_STREQ(copy.GetName(), "TIN");
  EXPECT_EQ(copy.GetValue(), 540.0);
}

TEST(Property, TheThirtyUnitTexts) {
  // The quantity table, bytes of the ANSI code page (0xB0 degree, 0xB2
  // squared).
  const char* const expected[kQuantityCount] = {
      "-",     "m",          "bar",  "\xB0" "C", "kJ",     "kW",    "kg/s",   "mol/s",    "m3/s",    "nm3/s",
      "kJ/kg", "kJ/kg.\xB0" "C", "kJ/kg", "%",   "kg/kg",  "MVA",   "kW/m K", "m\xB2K/kW", "kW/K",   "kW/K^4",
      "V",     "A",          "m\xB2", "A/m\xB2", "ohm m\xB2", "%",  "mol/mol", "MW",       "m3/kg",   "kJ/kWh",
  };
  for (int code = 0; code < kQuantityCount; ++code) {
    TProperty p;
    p.Set("X", code);
    EXPECT_STREQ(p.Unit(), expected[code]) << code;
  }
  EXPECT_STREQ(UnitText(30), "");
  EXPECT_STREQ(UnitText(-1), "");
}

TEST(Property, PrintsNameValueAndTheUnitInTheOemCodePage) {
  struct Case {
    const char* name;
    int quantity;
    double value;
    std::string text;
  };
  const Case cases[] = {
      {"", 0, -8888.8, "\t= -8888.8\t"},  // a new property: no unit for quantity 0
      {"TIN", 3, 540.0, "TIN\t= 540\t\xF8" "C"},
      {"RFOUL", 17, 0.25, "RFOUL\t= 0.25\tm\xFDK/kW"},
      {"PCT", 13, 12.5, "PCT\t= 12.5\t%"},
      {"PCTRPM", 25, 95.0, "PCTRPM\t= 95\t%"},
      {"DELE", 5, 123456.789, "DELE\t= 123457\tkW"},
  };
  for (const Case& c : cases) {
    TProperty p;
    if (*c.name) p.Set(c.name, c.quantity);
    p = c.value;
    std::ostringstream os;
    p.printOn(os);
    EXPECT_EQ(os.str(), c.text) << c.name;
  }
}

TEST(Property, StreamsNameValueAndQuantityAndReadsThemBack) {
  TProperty p;
  p.Set("PIN", 2);
  p = 12.5;
  pstream::omemstream os;
  writeRef(os, p);
  ASSERT_TRUE(os.good());
  // Mark, then "[", the class name, version 1, "PIN", 12.5 and 2.
  EXPECT_EQ(Hex(os.bytes()), "43505301" "5B" "09000000" + HexOf("TProperty") + "01000000" "03000000" + HexOf("PIN") +
                                 "0000000000002940" "02000000" "5D");

  TProperty read;
  read.Set("OTHER", 7);
  pstream::imemstream is(os.bytes());
  readRef(is, read);
  ASSERT_TRUE(is.good());
  EXPECT_STREQ(read.GetName(), "PIN");
  EXPECT_EQ(read.GetValue(), 12.5);
  EXPECT_EQ(read.GetQuantity(), 2);
}

TEST(Property, AReadFailsOnAKeywordOrQuantityNoPropertyHas) {
  struct Case {
    std::string name;
    std::int32_t quantity;
    bool good;
  };
  const Case cases[] = {
      {"ABCDEFGHI", 29, true},
      {"ABCDEFGHIJ", 0, false},  // ten characters
      {"PIN", 30, false},
      {"PIN", -1, false},
  };
  for (const Case& c : cases) {
    pstream::omemstream os;
    os.writeByte('[');
    os.writeString("TProperty");
    os.writeWord32(1);
    os.writeString(c.name);
    os.writeDouble(1.0);
    os.writeInt32(c.quantity);
    os.writeByte(']');
    pstream::imemstream is(os.bytes());
    TProperty p;
    readRef(is, p);
    EXPECT_EQ(is.good(), c.good) << c.name << " " << c.quantity;
  }
}

}  // namespace
}  // namespace corvane::apparatus
