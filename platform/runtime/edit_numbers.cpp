#include "platform/runtime/edit_numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "platform/runtime/stop.h"

namespace corvane::runtime {

namespace {

// Scratch buffers for the digits; they grow to the widest field once and are
// reused, so editing a field allocates nothing in the steady state.
std::string& conversion_buffer(std::size_t size) {
  thread_local std::string buffer;
  if (buffer.size() < size) buffer.resize(size);
  return buffer;
}

thread_local NumberFaults faults;

// A value that does not fit its field.
void stars(std::string& out, int w) {
  ++faults.overflow;
  out.append(static_cast<std::size_t>(w), '*');
}

// Appends `body` right-justified in w columns (as it is when w is 0).
void justify(std::string& out, std::string_view body, int w) {
  if (w == 0) {
    out.append(body);
  } else if (body.size() > static_cast<std::size_t>(w)) {
    stars(out, w);
  } else {
    out.append(static_cast<std::size_t>(w) - body.size(), ' ');
    out.append(body);
  }
}

// Starts a field of `length` characters in w columns: the leading blanks
// and room for the characters, which the caller puts from the position
// returned (exactly `length` of them); or the asterisks, and null, when it
// does not fit. The room is made in one step: a field is a dozen pieces,
// and appending each costs more than the characters it adds. Inlined in
// each editor, whose field it then makes at a tenth of a field's cost less.
[[gnu::always_inline]] inline char* open_field(std::string& out, std::size_t length, int w) {
  if (w != 0 && length > static_cast<std::size_t>(w)) {
    stars(out, w);
    return nullptr;
  }
  out.resize(out.size() + (w == 0 ? length : static_cast<std::size_t>(w)), ' ');
  return out.data() + out.size() - length;
}

// Puts `text` at p; returns the position after it.
char* put(char* p, std::string_view text) { return std::copy(text.begin(), text.end(), p); }

char sign_of(bool negative, bool plus) { return negative ? '-' : plus ? '+' : '\0'; }

// NaN and the infinities, as the run-time library spells them.
// A field too narrow for them counts as no number, not as an overflow too.
bool edit_nonfinite(std::string& out, double x, int w, bool plus) {
  if (std::isfinite(x)) return false;
  ++faults.nonfinite;
  const std::int64_t overflow = faults.overflow;
  if (std::isnan(x)) {
    justify(out, "NaN", w);
    faults.overflow = overflow;
    return true;
  }
  const char sign = sign_of(x < 0, plus);
  const int room = w - (sign != '\0' ? 1 : 0);
  std::string_view word = w == 0 || room >= 8 ? "Infinity" : "Inf";
  char body[10];
  std::size_t n = 0;
  if (sign != '\0') body[n++] = sign;
  word.copy(body + n, word.size());
  justify(out, std::string_view(body, n + word.size()), w);
  faults.overflow = overflow;
  return true;
}

// The exponent of a "...e+XX" text that ends at `end`.
int exponent_of(const char* e, const char* end) {
  int q = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, q);
  return q;
}

thread_local DigitPath digit_path = DigitPath::Fast;

using Wide = unsigned __int128;

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// a * 10^s cut into its whole part and how the rest compares with one half.
struct Scaled {
  std::uint64_t whole = 0;
  int half = 0;  // -1 below one half, 0 exactly one half, 1 above

  // Rounded to a whole number, ties to even.
  std::uint64_t rounded() const { return whole + (half > 0 || (half == 0 && whole % 2 == 1) ? 1 : 0); }
};

int bit_width(Wide v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(v));
}

// a * 10^s for a finite a >= 0, exactly, in 128-bit integers: a is m 2^e
// with a whole m below 2^53, and 10^|s| a whole number up to 10^19. False
// where an operand or the whole part does not fit; the general conversion
// then gives the digits. Inlined where it is used: as a call, with its
// result passed through memory, it cost a fifth more.
[[gnu::always_inline]] inline bool scale_exactly(double a, int s, Scaled& out) {
  if (digit_path != DigitPath::Fast || s < -19 || s > 19) return false;
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const auto biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int e = (biased == 0 ? 1 : biased) - 1075;
  // The value as numerator / denominator, both whole.
  Wide numerator = m, denominator = 1;
  if (s >= 0) numerator *= kPowersOfTen[static_cast<std::size_t>(s)];
  else denominator = kPowersOfTen[static_cast<std::size_t>(-s)];
  if (e >= 0) {
    if (bit_width(numerator) + e > 127) return false;
    numerator <<= e;
  } else {
    if (bit_width(denominator) - e > 127) return false;
    denominator <<= -e;
  }
  // A denominator that is a power of two (s >= 0) divides by a shift: the
  // general 128-bit division is a call of its own, the dearest step here.
  Wide whole = 0, rest = 0;
  if (s >= 0) {
    const int shift = e >= 0 ? 0 : -e;
    whole = numerator >> shift;
    rest = numerator - (whole << shift);
  } else {
    whole = numerator / denominator;
    rest = numerator % denominator;
  }
  if (whole >> 63 != 0) return false;  // so that its rounding fits too
  out.whole = static_cast<std::uint64_t>(whole);
  const Wide twice = rest << 1;  // below 2^128: the denominator is below 2^127
  out.half = twice < denominator ? -1 : twice == denominator ? 0 : 1;
  return true;
}

// The two digits of 0 to 99, one after another.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> p{};
  for (std::size_t i = 0; i < 100; ++i) {
    p[2 * i] = static_cast<char>('0' + i / 10);
    p[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return p;
}();

// Writes the n last digits of v to `out`, leading zeros included, two at a
// time: a division is the dearest step of writing a digit.
void put_digits(char* out, std::uint64_t v, std::size_t n) {
  std::size_t i = n;
  for (; i >= 2; i -= 2, v /= 100) std::memcpy(out + i - 2, &kDigitPairs[2 * static_cast<std::size_t>(v % 100)], 2);
  if (i == 1) out[0] = static_cast<char>('0' + v % 10);
}

// The decimal digits of v (1 for 0).
std::size_t digit_count(std::uint64_t v) {
  std::size_t n = 1;
  while (n < kPowersOfTen.size() && v >= kPowersOfTen[n]) ++n;
  return n;
}

// The binary exponent of a finite a > 0 (2^b <= a < 2^(b+1)), as ilogb
// gives it, taken from the bits rather than by a call of the library.
int binary_exponent(double a) {
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const auto biased = static_cast<int>(bits >> 52);
  return biased != 0 ? biased - 1023 : std::bit_width(bits) - 1075;
}

std::string& digit_scratch() {
  thread_local std::string digits;
  return digits;
}

// The n significant digits of a value, with X such that the value is
// 0.d1d2...dn * 10^X: a whole number where the exact product gave them, so
// that they go straight into the field, else characters in the scratch.
struct Significant {
  int n = 0;
  int x = 0;
  std::uint64_t whole = 0;
  const char* text = nullptr;

  // Puts `count` digits from the `from`th on at p; returns the position after them.
  char* put(char* p, int from, int count) const {
    if (text != nullptr) return std::copy_n(text + from, count, p);
    if (whole == 0) return std::fill_n(p, count, '0');
    std::uint64_t v = whole;
    if (from + count < n) v /= kPowersOfTen[static_cast<std::size_t>(n - from - count)];
    if (from > 0) v %= kPowersOfTen[static_cast<std::size_t>(count)];
    put_digits(p, v, static_cast<std::size_t>(count));
    return p + count;
  }
};

// Up to 18 digits of a finite a > 0 from its exact product with a power of
// ten: X is the decimal exponent of a (10^(X-1) <= a < 10^X), estimated
// from the binary one (78913 / 2^18 is log10 2 to 1e-6) and taken where the
// product's whole part has n digits.
bool significant_exactly(double a, Significant& digits) {
  const int n = digits.n;
  int& x = digits.x;
  if (n > 18) return false;
  const int estimate = ((binary_exponent(a) * 78913) >> 18) + 1;
  const std::uint64_t lowest = kPowersOfTen[static_cast<std::size_t>(n - 1)];
  Scaled v;
  for (const int step : {0, 1, -1}) {
    x = estimate + step;
    if (!scale_exactly(a, n - x, v) || v.whole < lowest || v.whole / 10 >= lowest) continue;
    std::uint64_t r = v.rounded();
    if (r == lowest * 10) {  // 99..9 rounded up to 100..0
      r = lowest;
      ++x;
    }
    digits.whole = r;
    return true;
  }
  return false;
}

// Up to 15 digits, the shortest text that reads back as a (the cheaper
// conversion) rounds to the same digits as a's exact value: the n-digit
// numbers lie further apart than a's binary neighbours, so a midpoint
// between two of them that separated a from its shortest text would be a
// shorter text within reach, unless the shortest text is that midpoint
// itself (n + 1 digits ending in 5). Returns false for that case.
bool significant_from_shortest(double a, int n, std::string& digits, int& x) {
  char b[32];
  const auto r = std::to_chars(b, b + sizeof b, a, std::chars_format::scientific);
  const char* e = std::find(b, r.ptr, 'e');
  // The digits of "d.ddde+XX" (or "de+XX") without the point.
  char m[20];
  std::size_t len = 0;
  m[len++] = b[0];
  for (const char* c = b + 2; c < e; ++c) m[len++] = *c;
  const auto keep = static_cast<std::size_t>(n);
  if (len == keep + 1 && m[keep] == '5') return false;
  x = exponent_of(e, r.ptr) + 1;
  std::fill(std::copy(m, m + std::min(len, keep), digits.data()), digits.data() + keep, '0');
  if (len <= keep || m[keep] < '5') return true;
  for (std::size_t i = keep; i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return true;
    }
    digits[i] = '0';
  }
  digits[0] = '1';  // 99..9 rounded up to 100..0
  ++x;
  return true;
}

// |a| rounded to n >= 1 significant digits. Zero gives zeros and 0.
Significant significant(double a, int n) {
  Significant s{.n = n};
  if (a == 0 || significant_exactly(a, s)) return s;
  // The characters go to the scratch, which keeps its room from field to field.
  std::string& digits = digit_scratch();
  if (digits.size() < static_cast<std::size_t>(n)) digits.resize(static_cast<std::size_t>(n));
  s.text = digits.data();
  // Subnormal numbers lie further apart than 15 digits resolve.
  if (n <= 15 && a >= std::numeric_limits<double>::min() && significant_from_shortest(a, n, digits, s.x)) return s;
  std::string& b = conversion_buffer(static_cast<std::size_t>(n) + 16);
  const auto r = std::to_chars(b.data(), b.data() + b.size(), a, std::chars_format::scientific, n - 1);
  // "d.ddde+XX", or "de+XX" for one digit.
  const char* e = std::find(b.data(), r.ptr, 'e');
  digits[0] = b[0];
  if (n > 1) std::copy(static_cast<const char*>(b.data()) + 2, e, digits.data() + 1);
  s.x = exponent_of(e, r.ptr) + 1;
  return s;
}

// The digits of a >= 0 rounded at `places` decimals: "iii.fff", or "iii"
// for no decimals; a negative count rounds to tens, hundreds, ... (a
// negative scale factor in F editing), from the exact expansion.
std::string_view fixed_text(double a, int places) {
  constexpr int kExact = 1074;  // decimals of the smallest subnormal: every double exactly
  if (Scaled v; places >= 0 && scale_exactly(a, places, v)) {
    std::string& b = conversion_buffer(48);
    const std::uint64_t r = v.rounded(), unit = kPowersOfTen[static_cast<std::size_t>(places)];
    char* end = std::to_chars(b.data(), b.data() + 20, r / unit).ptr;
    if (places > 0) {
      *end++ = '.';
      put_digits(end, r % unit, static_cast<std::size_t>(places));
      end += places;
    }
    return {b.data(), static_cast<std::size_t>(end - b.data())};
  }
  std::string& b = conversion_buffer(static_cast<std::size_t>(std::max(places, kExact)) + 330);
  const auto r = std::to_chars(b.data(), b.data() + b.size(), a, std::chars_format::fixed,
                               places >= 0 ? places : kExact);
  const auto length = static_cast<std::size_t>(r.ptr - b.data());
  if (places >= 0) return {b.data(), length};
  // Leading zeros keep at least one digit before the rounding place and
  // take the carry of 999 -> 1000.
  const auto whole = static_cast<std::size_t>(std::find(b.data(), r.ptr, '.') - b.data());
  const auto drop = static_cast<std::size_t>(-places);
  const std::size_t pad = 1 + (whole > drop ? 0 : drop - whole);
  b.insert(0, pad, '0');
  const std::size_t end = whole + pad;  // the digits before the point
  const std::size_t keep = end - drop;
  const char first = b[keep];
  const bool beyond = std::any_of(b.begin() + static_cast<std::ptrdiff_t>(keep + 1),
                                  b.begin() + static_cast<std::ptrdiff_t>(length + pad),
                                  [](char c) { return c != '0' && c != '.'; });
  const bool up = first > '5' || (first == '5' && (beyond || (b[keep - 1] - '0') % 2 == 1));
  std::fill(b.begin() + static_cast<std::ptrdiff_t>(keep), b.begin() + static_cast<std::ptrdiff_t>(end), '0');
  for (std::size_t i = keep; up && i-- > 0;) {
    if (b[i] != '9') {
      ++b[i];
      break;
    }
    b[i] = '0';
  }
  return {b.data(), end};
}

// The decimals of the F form that G editing with d significant digits
// chooses, or -1 when it takes the E form: F when 0.1 <= |x| < 10^d after
// rounding to d digits, and for zero.
int general_decimals(double a, int d) {
  if (d == 0) return -1;
  if (a == 0) return d - 1;
  const int x = significant(a, d).x;
  return x >= 0 && x <= d ? d - x : -1;
}

// An F field of `whole` digits before the point (none for a value below 1)
// and d after it, which put_whole(p) and put_decimals(p) put at p.
template <class PutWhole, class PutDecimals>
void fixed_field(std::string& out, char sign, std::size_t whole, int d, int w, PutWhole&& put_whole,
                 PutDecimals&& put_decimals) {
  const std::size_t length = (sign != '\0' ? 1 : 0) + whole + 1 + static_cast<std::size_t>(d);
  // A value below 1 keeps its "0." where the width allows (not in F0.d);
  // "0." alone must.
  const bool zero = whole == 0 && (d == 0 || (w != 0 && length < static_cast<std::size_t>(w)));
  char* p = open_field(out, length + (zero ? 1 : 0), w);
  if (p == nullptr) return;
  if (sign != '\0') *p++ = sign;
  if (zero) *p++ = '0';
  put_whole(p);
  p += whole;
  *p++ = '.';
  put_decimals(p);
}

}  // namespace

void edit_integer(std::string& out, std::int64_t v, int w, int m, bool plus) {
  const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  const std::size_t n = m == 0 && v == 0 ? 0 : digit_count(magnitude);  // Iw.0 writes zero as blanks
  const std::size_t zeros = m > 0 && static_cast<std::size_t>(m) > n ? static_cast<std::size_t>(m) - n : 0;
  const char sign = sign_of(v < 0, plus);
  char* p = open_field(out, (sign != '\0' ? 1 : 0) + zeros + n, w);
  if (p == nullptr) return;
  if (sign != '\0') *p++ = sign;
  put_digits(p, magnitude, zeros + n);  // the leading zeros too
}

void edit_fixed(std::string& out, double x, int w, int d, int k, bool plus) {
  if (edit_nonfinite(out, x, w, plus)) return;
  const char sign = sign_of(std::signbit(x), plus);
  // Without a scale factor the exact product with 10^d, rounded to a whole
  // number, holds every digit: the whole part's, then the d decimals.
  if (Scaled v; k == 0 && scale_exactly(std::fabs(x), d, v)) {
    const std::uint64_t r = v.rounded(), unit = kPowersOfTen[static_cast<std::size_t>(d)], whole = r / unit;
    const std::size_t count = whole == 0 ? 0 : digit_count(whole);
    return fixed_field(out, sign, count, d, w, [&](char* p) { put_digits(p, whole, count); },
                       [&](char* p) { put_digits(p, r % unit, static_cast<std::size_t>(d)); });
  }
  // Rounding at d + k decimals and moving the point k places gives the
  // value times 10^k rounded at d decimals.
  const std::string_view text = fixed_text(std::fabs(x), d + k);
  const std::size_t dot = std::min(text.find('.'), text.size());
  std::string_view whole = text.substr(0, dot), decimals = text.substr(std::min(dot + 1, text.size()));
  if (k != 0) {
    // All digits without the point; the point then stands after `point` of them.
    std::string& digits = digit_scratch();
    digits.assign(whole);
    digits.append(decimals);
    long point = static_cast<long>(dot) + k;
    if (point < 0) {
      digits.insert(0, static_cast<std::size_t>(-point), '0');
      point = 0;
    }
    whole = std::string_view(digits.data(), static_cast<std::size_t>(point));
    decimals = std::string_view(digits).substr(static_cast<std::size_t>(point), static_cast<std::size_t>(d));
  }
  while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
  fixed_field(out, sign, whole.size(), d, w, [&](char* p) { put(p, whole); }, [&](char* p) { put(p, decimals); });
}

void edit_exponent(std::string& out, double x, int w, int d, int e, int k, char letter, bool plus,
                   ExponentForm form) {
  if (edit_nonfinite(out, x, w, plus)) return;
  if (k <= 0 ? d + k <= 0 : k > d + 1) stop_run_time_fault("Scale factor out of range in E or D editing");
  // Significant digits: d with k <= 0 (after -k zeros), d + 1 with k > 0.
  const int n = k > 0 ? d + 1 : d + k;
  const double a = std::fabs(x);
  const Significant digits = significant(a, n);
  const int exponent = a == 0 ? 0 : digits.x - k;

  // The exponent: the letter, the sign and two digits; beyond 99 three
  // digits without the letter; with Ee, e digits.
  const auto magnitude = static_cast<std::uint64_t>(std::abs(exponent));
  std::size_t exp_digits = static_cast<std::size_t>(e);
  bool with_letter = true;
  if (e == 0 && magnitude > 99 && form == ExponentForm::Lettered)
    return edit_exponent(out, x, w, std::max(d - 1, k > 0 ? k - 1 : 1 - k), 3, k, letter, plus);
  if (e == 0) {
    exp_digits = magnitude <= 99 ? 2 : 3;
    with_letter = magnitude <= 99;
  }
  if (magnitude >= kPowersOfTen[std::min<std::size_t>(exp_digits, kPowersOfTen.size() - 1)]) return stars(out, w);
  const std::size_t exp_length = (with_letter ? 1 : 0) + 1 + exp_digits;

  const char sign = sign_of(std::signbit(x), plus);
  const std::size_t mantissa = static_cast<std::size_t>(n) + 1 + (k < 0 ? static_cast<std::size_t>(-k) : 0);
  const std::size_t length = (sign != '\0' ? 1 : 0) + mantissa + exp_length;
  // "0." leads when k <= 0 and the width allows; one column short drops the 0.
  const bool zero = k <= 0 && (w == 0 || length < static_cast<std::size_t>(w));
  char* p = open_field(out, length + (zero ? 1 : 0), w);
  if (p == nullptr) return;
  if (sign != '\0') *p++ = sign;
  if (k > 0) {
    p = digits.put(p, 0, k);
    *p++ = '.';
    p = digits.put(p, k, n - k);
  } else {
    if (zero) *p++ = '0';
    *p++ = '.';
    p = std::fill_n(p, -k, '0');
    p = digits.put(p, 0, n);
  }
  if (with_letter) *p++ = letter;
  *p++ = exponent < 0 ? '-' : '+';
  put_digits(p, magnitude, exp_digits);
}

void edit_general(std::string& out, double x, int w, int d, int e, int k, bool plus, ExponentForm form) {
  if (edit_nonfinite(out, x, w, plus)) return;
  const int blanks = e > 0 ? e + 2 : 4;
  const int decimals = general_decimals(std::fabs(x), d);
  if (decimals < 0) return edit_exponent(out, x, w, d, e, k, 'E', plus, form);
  // A value the F part does not fit fills the whole field with asterisks
  // (one overflow, not that of the F part too).
  const std::size_t start = out.size();
  const std::int64_t overflow = faults.overflow;
  if (w > blanks) edit_fixed(out, x, w - blanks, decimals, 0, plus);
  if (w <= blanks || out[start] == '*') {
    out.resize(start);
    faults.overflow = overflow;
    return stars(out, w);
  }
  out.append(static_cast<std::size_t>(blanks), ' ');
}

void edit_logical(std::string& out, bool v, int w) {
  out.append(static_cast<std::size_t>(w - 1), ' ');
  out.push_back(v ? 'T' : 'F');
}

void edit_alpha(std::string& out, std::string_view text, int w) {
  if (w < 0 || static_cast<std::size_t>(w) <= text.size()) {
    out.append(text.substr(0, w < 0 ? text.size() : static_cast<std::size_t>(w)));
  } else {
    out.append(static_cast<std::size_t>(w) - text.size(), ' ');
    out.append(text);
  }
}

// The G form of 17 (REAL*4: 9) significant digits in 25 (16) columns, its
// E form with one digit before the point and a three-digit (two-digit)
// exponent: enough digits to read the same binary value back.
void edit_list_real(std::string& out, double x, bool single) {
  const int digits = single ? 9 : 17;
  const int width = single ? 16 : 25;
  const int blanks = single ? 4 : 5;
  if (edit_nonfinite(out, x, width, false)) return;
  const int decimals = general_decimals(std::fabs(x), digits);
  if (decimals < 0) return edit_exponent(out, x, width, digits - 1, single ? 2 : 3, 1, 'E', false);
  edit_fixed(out, x, width - blanks, decimals, 0, false);
  out.append(static_cast<std::size_t>(blanks), ' ');
}

void set_digit_path(DigitPath path) { digit_path = path; }

NumberFaults number_faults_edited() { return faults; }

}  // namespace corvane::runtime
