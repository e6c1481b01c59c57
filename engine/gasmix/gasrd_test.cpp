#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/species_test_support.h"
#include "platform/runtime/input.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"

namespace vorcalc {
namespace {

using corvane::runtime::RunStopped;
using testing::constant_cp;
using testing::SpeciesLines;

class GasrdTest : public testing::SpeciesFileTest {};

TEST_F(GasrdTest, ReadsEveryFieldOfASpecies) {
  SpeciesLines co2;
  co2.name = "CO2";
  co2.slots = "C  1 O  2 0  0 0  0 ";
  co2.molar_mass = 0.0440095;
  co2.high = {4.63659493, 2.74131991e-3, -9.95828531e-7, 1.60373011e-10, -9.16103468e-15,
              -4.90249341e4, -1.93534855};
  co2.low = {2.35681300, 8.98412990e-3, -7.12206320e-6, 2.45730080e-9, -1.42885480e-13,
             -4.83719710e4, 9.90090350};
  co2.sigma = 3.941;
  co2.epsilon = 195.2;
  connect_species({co2});
  GASRD();

  ASSERT_EQ(GASDATA.NSPEC, 1);
  EXPECT_EQ(GASDATA.GASLOD, -1);
  EXPECT_EQ(GASDATA.SPNAME[0].view(), "CO2     ");
  EXPECT_EQ(GASDATA.SPELEM[0][0].view(), "C ");
  EXPECT_EQ(GASDATA.SPELEM[0][1].view(), "O ");
  EXPECT_EQ(GASDATA.SPELEM[0][2].view(), "0 ");
  EXPECT_EQ(GASDATA.SPATOM[0][0], 1);
  EXPECT_EQ(GASDATA.SPATOM[0][1], 2);
  EXPECT_EQ(GASDATA.SPATOM[0][3], 0);
  EXPECT_EQ(GASDATA.molar_mass(1), 0.0440095);
  for (std::size_t j = 0; j < 7; ++j) {
    EXPECT_EQ(GASDATA.COEF[0][j][kRangeHigh], co2.high[j]) << "a" << j + 1;
    EXPECT_EQ(GASDATA.COEF[0][j][kRangeLow], co2.low[j]) << "a" << j + 1;
  }
  EXPECT_EQ(GASDATA.sigma(1), 3.941);
  EXPECT_EQ(GASDATA.epsilon(1), 195.2);
  EXPECT_FALSE(corvane::runtime::units().is_open(4));
  EXPECT_EQ(NERRS(), 0);
}

// Fields follow the fixed-column conventions: blanks inside a field are
// ignored, an all-blank field reads 0, a real without a point takes its last
// 8 (or 5) digits as decimals, and a line shorter than its fields reads as
// if padded with blanks.
TEST_F(GasrdTest, FixedColumnConventions) {
  auto pad = [](std::string s, std::size_t width) { return s.append(width - s.size(), ' '); };
  const std::string a = pad("N2", 24) + pad("N  2 0  0 0  0 0  0", 41) + "2801 3400";
  const std::string b = pad("       25000000", 15) + pad(" 1.0D+00", 15) + pad("0.5-01", 15);
  const std::string c = pad("", 15) + pad("  3.5E+00", 15);
  const std::string d = pad("", 60) + "      3798";
  connect(" 1\r\n" + a + "\r\n" + b + "\r\n" + c + "\r\n" + d + "\r\n");
  GASRD();

  ASSERT_EQ(GASDATA.NSPEC, 1);
  EXPECT_DOUBLE_EQ(GASDATA.molar_mass(1), 0.28013400);
  EXPECT_DOUBLE_EQ(GASDATA.COEF[0][0][kRangeHigh], 0.25);
  EXPECT_DOUBLE_EQ(GASDATA.COEF[0][1][kRangeHigh], 1.0);
  EXPECT_DOUBLE_EQ(GASDATA.COEF[0][2][kRangeHigh], 0.05);
  EXPECT_EQ(GASDATA.COEF[0][3][kRangeHigh], 0.0);
  EXPECT_DOUBLE_EQ(GASDATA.COEF[0][6][kRangeHigh], 3.5);
  EXPECT_DOUBLE_EQ(GASDATA.sigma(1), 0.03798);
  EXPECT_EQ(GASDATA.epsilon(1), 0.0);
}

// The coefficients in the file's usual form and in the others a field may
// take (sign, point, exponent letter and sign, blanks around or inside,
// no point, beyond the doubles' range): each equals to the bit what the
// general field reader makes of its field.
TEST_F(GasrdTest, CoefficientsEqualTheGeneralReadersToTheBit) {
  std::mt19937 random(20261215);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const auto at = [&](std::size_t size, int first) {
    return static_cast<std::size_t>(pick(first, static_cast<int>(size) - 1));
  };
  const auto one_of = [&](std::string_view choices) { return choices[at(choices.size(), 0)]; };
  const auto field = [&] {
    std::string s;
    do {
      s.clear();
      if (const char sign = one_of("  -+-"); sign != ' ') s += sign;
      std::string digits;
      for (int k = pick(1, 10); k > 0; --k) digits += static_cast<char>('0' + pick(0, 9));
      if (pick(0, 7) != 0) digits.insert(at(digits.size() + 1, 0), ".");
      s += digits;
      if (pick(0, 3) != 0) {
        s += one_of("EEEeD");
        const bool negative = pick(0, 1) == 0;
        if (const char sign = negative ? '-' : one_of(" +"); sign != ' ') s += sign;
        // Far below the doubles reads 0; far above is no number.
        const int exponent = negative ? pick(0, 340) : pick(0, 290);
        s += (exponent < 10 && pick(0, 1) == 0 ? "0" : "") + std::to_string(exponent);
      }
    } while (s.size() > 14);
    if (s.size() > 1 && pick(0, 5) == 0) s.insert(at(s.size(), 1), " ");
    const std::size_t blanks = 15 - s.size();
    return pick(0, 3) == 0 ? s + std::string(blanks, ' ') : std::string(blanks, ' ') + s;
  };
  // The least subnormal, half of it (rounding to it), near the largest,
  // below the least, and forms a conversion might take otherwise.
  const std::vector<std::string> chosen = {"-0.00000000E+00", "             .5", "             5.", "    -.5000E-003",
                                           " 4.9406565E-324", " 2.4703283E-324", " 1.7976931E+308", "  1.000000E-400",
                                           "    1.5E+3     ", "       -0.5e-01",
                                           // Powers of ten (with the point's place) at and past 22 either way,
                                           // leading zeros, the most digits a field holds.
                                           "  9.9999999E-14", "  9.9999999E-15", "      -1.E+22  ", "       1.E+23  ",
                                           "   .0000001E-15", "   .0000001E-16", "99999999999999.", "-9007199.254741",
                                           "0.0000000000001", "  -0.000000E+00"};
  for (int file = 0; file < 5; ++file) {
    std::vector<std::string> fields;
    std::string text = " 100\n";
    for (int i = 0; i < kMaxSpecies; ++i) {
      const std::string lines = constant_cp("SP" + std::to_string(i), 3.5, 3.5).text();
      text += lines.substr(0, lines.find('\n') + 1);
      for (int n = 0; n < 14; ++n) {
        const std::size_t next = fields.size();
        fields.push_back(file == 0 && next < chosen.size() ? chosen[next] : field());
        text += fields.back() + (n == 4 || n == 9 ? "\n" : "");
      }
      text += "   3.79800  71.40000\n";
    }
    GASDATA = {};
    connect(text);
    GASRD();
    ASSERT_EQ(GASDATA.NSPEC, kMaxSpecies);
    for (std::size_t k = 0; k < fields.size(); ++k) {
      double general = 0.0;
      ASSERT_TRUE(corvane::runtime::read_real_field(fields[k], 8, general)) << fields[k];
      const std::size_t n = k % 14;
      const double loaded = GASDATA.COEF[k / 14][n % 7][n < 7 ? kRangeHigh : kRangeLow];
      EXPECT_EQ(std::bit_cast<std::uint64_t>(loaded), std::bit_cast<std::uint64_t>(general)) << '"' << fields[k] << '"';
    }
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(GasrdTest, LineOneOnlyLoadsNothing) {
  connect("0\n");
  GASRD();
  EXPECT_EQ(GASDATA.NSPEC, 0);
  EXPECT_EQ(GASDATA.GASLOD, -1);
  EXPECT_FALSE(SPKNWN("N2"));
  EXPECT_EQ(messages(), "");
}

TEST_F(GasrdTest, LoadsOnceAndKeepsWhatItLoaded) {
  connect_species({constant_cp("N2", 3.5, 3.5)});
  GASRD();
  connect_species({constant_cp("O2", 3.5, 3.5), constant_cp("AR", 2.5, 2.5)});
  GASRD();
  EXPECT_EQ(GASDATA.NSPEC, 1);
  EXPECT_TRUE(SPKNWN("N2"));
  EXPECT_FALSE(SPKNWN("O2"));
}

TEST_F(GasrdTest, TakesTheFirstHundredOfALongerFileSilently) {
  std::string text = "120\n";
  for (int i = 1; i <= 120; ++i) text += constant_cp("SP" + std::to_string(i), 3.5, 3.5).text();
  connect(text);
  GASRD();
  EXPECT_EQ(GASDATA.NSPEC, 100);
  EXPECT_TRUE(SPKNWN("SP100"));
  EXPECT_FALSE(SPKNWN("SP101"));
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(NERRS(), 0);
}

// A file that is missing or empty, holds no integer on line 1, ends inside a species,
// holds a malformed or not finite number, or a molar mass that is missing
// or not above 0, stops the run with a counted input error naming the record.
TEST_F(GasrdTest, InputErrorsStopTheRun) {
  const std::string n2 = constant_cp("N2", 3.5, 3.5).text();
  const std::string lines_ab = n2.substr(0, n2.find('\n', n2.find('\n') + 1) + 1);
  std::string bad_real = n2;
  bad_real.replace(bad_real.find("E+00"), 4, "X+00");
  // The same species with one field of its lines replaced, columns kept.
  const auto with_field = [&](std::size_t line, std::size_t first, const std::string& field) {
    std::string text = n2;
    std::size_t at = 0;
    for (std::size_t l = 1; l < line; ++l) at = text.find('\n', at) + 1;
    text.replace(at + first - 1, field.size(), field);
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  const std::string kMissing = "(missing)";
  const Case cases[] = {
      {"missing file", kMissing, " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 1: FILE NOT FOUND\r\n"},
      {"empty file", "", " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 1: END OF FILE\r\n"},
      {"no integer", "N2\n", " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 1: BAD INTEGER NUMBER\r\n"},
      {"end inside species", "2\n" + n2 + lines_ab,
       " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 8: END OF FILE\r\n"},
      {"malformed real", "1\n" + bad_real,
       " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 3: BAD REAL NUMBER\r\n"},
      {"blank molar mass", "1\n" + with_field(1, 66, std::string(12, ' ')),
       " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 2: MOLAR MASS MISSING\r\n"},
      {"zero molar mass", "1\n" + with_field(1, 66, "  0.00000000"),
       " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 2: MOLAR MASS NOT ABOVE 0\r\n"},
      {"negative molar mass", "1\n" + with_field(1, 66, " -0.02801340"),
       " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 2: MOLAR MASS NOT ABOVE 0\r\n"},
      {"NaN coefficient", "1\n" + with_field(3, 16, "            NaN"),
       " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 4: BAD REAL NUMBER\r\n"},
      {"infinite coefficient", "1\n" + with_field(2, 1, "         1E+999"),
       " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 3: BAD REAL NUMBER\r\n"},
      {"file cut inside a coefficient", "1\n" + n2.substr(0, n2.rfind('\n', n2.size() - 2) + 1 + 8),
       " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 5: NUMBER CUT SHORT\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.text == kMissing) {
      corvane::runtime::units().close(4);
    } else {
      connect(c.text);
    }
    GASDATA = {};
    RSTCNT();
    corvane::runtime::units().close(13);
    std::remove((base_ + ".msg").c_str());
    corvane::runtime::units().open(13, base_ + ".msg", corvane::runtime::OpenStatus::Unknown);
    EXPECT_THROW(GASRD(), RunStopped);
    EXPECT_EQ(NERRS(), 1);
    EXPECT_EQ(messages(), c.message);
    EXPECT_EQ(GASDATA.GASLOD, 0);
  }
}

}  // namespace
}  // namespace vorcalc
