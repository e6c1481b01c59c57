// Loading the species file.
//
// Line 1 holds one integer (not used). Then four lines per species:
//   A  1-8 name; per slot s = 1..4 the symbol in columns 25+5(s-1) and
//      following (2 characters) and the atom count right after it (2
//      columns); 66-77 molar mass in kg/mol (F12.8)
//   B  a1..a5 of range 1 (5E15.8)
//   C  a6, a7 of range 1, a1..a3 of range 2 (5E15.8)
//   D  a4..a7 of range 2 (4E15.8), sigma and epsilon/k (2F10.5)
// Everything else on the lines is ignored.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/format.h"
#include "platform/runtime/input.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"

namespace vorcalc {

// The table the program starts with has the first edition as a constant,
// so that it is made when the program is loaded (constinit) and not
// written whole by a constructor at every start: a run without gas
// mixtures never touches its pages. Every later edition is a new one.
constexpr std::uint64_t kFirstGasTableEdition = 1;

std::uint64_t new_gas_table_edition() {
  static std::uint64_t last = kFirstGasTableEdition;
  return ++last;
}

constinit GasData GASDATA{.found_positions = {}, .edition = kFirstGasTableEdition};

namespace {

using corvane::runtime::InputStatus;
using corvane::runtime::read_int_field;
using corvane::runtime::read_list;
using corvane::runtime::read_real_field;
using corvane::runtime::units;

constexpr int kSpeciesUnit = 4;
constexpr int kMessageUnit = 13;

// Where the read stands, for the message of an input error.
struct Reader {
  std::string record;
  int number = 0;  // records read so far

  bool next() {
    if (units().read_record(kSpeciesUnit, record) != corvane::runtime::ReadStatus::Ok) return false;
    ++number;
    return true;
  }

  // The record in error is the one read last, or the one that was missing.
  [[noreturn]] void fail(std::string_view what) const {
    fail_at(number + (what == kEndOfFile ? 1 : 0), what);
  }

  [[noreturn]] static void fail_at(int record, std::string_view what) {
    corvane::runtime::write_fmt(kMessageUnit, "(' INPUT ERROR ON UNIT',I2,' (SPECIES FILE), RECORD ',I0,': ',A)",
                                kSpeciesUnit, record, what);
    CNTERR();
    corvane::runtime::stop_run(what);
  }

  // Columns first..first+width-1 (from 1); a short record reads as blanks.
  std::string_view field(int first, int width) const {
    const std::string_view r = record;
    const std::size_t start = static_cast<std::size_t>(first - 1);
    if (start >= r.size()) return {};
    return r.substr(start, static_cast<std::size_t>(width));
  }

  static constexpr std::string_view kEndOfFile = "END OF FILE";
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A field that is a plain decimal with its point ("-2.43530612E-09", blanks
// around it only), as nearly all of the file's thousand numbers are, taken
// straight by the conversion. The general reader rewrites the number to a
// normal form first, and both round the same decimal value to the nearest
// double, so they agree to the bit. Any other field (blank, without a
// point, blanks inside, another exponent letter, out of range) is false and
// left to the general reader.
//
// The file's numbers have nine digits and a power of ten of 17 or so with
// the point's place: up to 15 digits and a power of up to 22 either way,
// the digits as an integer and the power are exact doubles, and their
// product or quotient, rounded once, is the double nearest to the decimal
// value, the very one the full conversion finds at several times the cost.
// More digits or a larger power go to the full conversion.
bool plain_decimal(std::string_view field, double& value) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr int kExactPower = 22;
  constexpr std::size_t kExactDigits = 15;
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  std::string_view text = field.substr(first, field.find_last_not_of(' ') + 1 - first);
  if (text[0] == '+') text.remove_prefix(1);
  const bool negative = !text.empty() && text[0] == '-';
  std::size_t i = negative ? 1 : 0;
  std::size_t digits = 0, points = 0;
  std::uint64_t significand = 0;
  int power = 0;  // value = significand x 10^power
  // One pass over the digits; past the fifteenth the significand is not
  // used, whatever it wraps to.
  for (; i < text.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned char>('0');
    if (digit < 10) {
      ++digits;
      power -= static_cast<int>(points);
      significand = significand * 10 + digit;
    } else if (text[i] == '.') {
      ++points;
    } else {
      break;
    }
  }
  if (points != 1 || digits == 0) return false;
  if (i < text.size()) {
    if (text[i] != 'E' && text[i] != 'e') return false;
    bool below = false;
    if (++i < text.size() && (text[i] == '+' || text[i] == '-')) below = text[i++] == '-';
    if (i == text.size()) return false;
    int exponent = 0;
    for (; i < text.size(); ++i) {
      if (!is_digit(text[i])) return false;
      exponent = std::min(exponent * 10 + (text[i] - '0'), 10000);
    }
    power += below ? -exponent : exponent;
  }
  if (digits <= kExactDigits && power >= -kExactPower && power <= kExactPower) {
    const auto digits_value = static_cast<double>(significand);
    const double magnitude = power < 0 ? digits_value / kPowers[-power] : digits_value * kPowers[power];
    value = negative ? -magnitude : magnitude;
    return true;
  }
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

double real_field(const Reader& in, int first, int width, int decimals) {
  const std::string_view field = in.field(first, width);
  double value = 0.0;
  if (!plain_decimal(field, value) && !read_real_field(field, decimals, value)) in.fail("BAD REAL NUMBER");
  return value;
}

void read_line_a(const Reader& in, int i) {
  GASDATA.SPNAME[i].assign(in.field(1, 8));
  for (int s = 0; s < 4; ++s) {
    const int column = 25 + 5 * s;
    GASDATA.SPELEM[i][s].assign(in.field(column, 2));
    if (!read_int_field(in.field(column + 2, 2), GASDATA.SPATOM[i][s]))
      in.fail("BAD INTEGER NUMBER");
  }
  // A blank field reads as 0, which a coefficient may be; mole and mass
  // fractions divide by the molar mass, so it must be given and above 0.
  if (in.field(66, 12).find_first_not_of(' ') == std::string_view::npos) in.fail("MOLAR MASS MISSING");
  GASDATA.SPDAT[0][i] = real_field(in, 66, 12, 8);
  if (!(GASDATA.SPDAT[0][i] > 0.0)) in.fail("MOLAR MASS NOT ABOVE 0");
}

// The fourteen coefficients run over lines B to D in the order a1..a7 of
// range 1, then a1..a7 of range 2, five to a line. A line may end before a
// field, but not inside a number: that is a file cut short, whose number
// would read as another one ("2.435306" of "2.43530612E-09").
void read_coefficients(Reader& in, int i) {
  for (int n = 0; n < 14; ++n) {
    if (n % 5 == 0 && !in.next()) in.fail(Reader::kEndOfFile);
    const int range = n < 7 ? kRangeHigh : kRangeLow;
    const int first = 1 + 15 * (n % 5);
    const std::string_view field = in.field(first, 15);
    if (!field.empty() && field.size() < 15 && field.find_first_not_of(' ') != std::string_view::npos)
      in.fail("NUMBER CUT SHORT");
    GASDATA.COEF[i][n % 7][range] = real_field(in, first, 15, 8);
  }
  GASDATA.SPDAT[1][i] = real_field(in, 61, 10, 5);
  GASDATA.SPDAT[2][i] = real_field(in, 71, 10, 5);
}

}  // namespace

void GASRD() {
  if (GASDATA.GASLOD != 0) return;
  // Not connected means the file was missing when the run opened it; a read
  // would connect the unit to a new empty file.
  if (!units().is_open(kSpeciesUnit)) Reader::fail_at(1, "FILE NOT FOUND");
  GASDATA.changed();
  Reader in;
  if (!in.next()) in.fail(Reader::kEndOfFile);
  std::int32_t count = 0;  // line 1: a count, not used
  if (read_list(in.record, std::span(&count, 1)) != InputStatus::Ok) in.fail("BAD INTEGER NUMBER");

  for (int i = 0; i < kMaxSpecies && in.next(); ++i) {
    read_line_a(in, i);
    read_coefficients(in, i);
    GASDATA.NSPEC = i + 1;
  }
  units().close(kSpeciesUnit);
  GASDATA.GASLOD = -1;
}

}  // namespace vorcalc
