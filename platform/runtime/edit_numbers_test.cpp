#include "platform/runtime/edit_numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace corvane::runtime {
namespace {

// Ew.d with w = 0 as the C library prints the exact binary value rounded to
// d digits (ties to even): "0." d digits, the letter and a two-digit
// exponent, or a three-digit one without the letter.
std::string exact_exponent_form(double x, int d) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*e", d - 1, std::fabs(x));
  std::string digits(1, b[0]);
  const std::string text(b);
  const std::size_t e = text.find('e');
  if (d > 1) digits += text.substr(2, e - 2);
  const int X = std::stoi(text.substr(e + 1)) + 1;
  const int magnitude = std::abs(X);
  std::string exponent = std::to_string(magnitude);
  exponent.insert(0, (magnitude <= 99 ? 2 : 3) - exponent.size(), '0');
  return std::string(std::signbit(x) ? "-" : "") + "0." + digits + (magnitude <= 99 ? "E" : "") + (X < 0 ? "-" : "+") +
         exponent;
}

void expect_exact(double x, int d) {
  std::string out;
  edit_exponent(out, x, 0, d, 0, 0, 'E', false);
  ASSERT_EQ(out, exact_exponent_form(x, d)) << "x " << x << " d " << d;
}

// The digits of E editing are those of the exact binary value, over random
// bit patterns (normal and subnormal) and over values that are decimal
// midpoints to the digit or close to them, where rounding a shorter text
// would go astray.
TEST(EditNumbers, ExponentDigitsAreThoseOfTheExactValue) {
  std::mt19937_64 random(103);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::bit_cast<double>(random());
    if (!std::isfinite(x) || x == 0.0) continue;
    expect_exact(x, 1 + static_cast<int>(random() % 17));
  }
  for (int i = 0; i < 200000; ++i) {
    const int d = 1 + static_cast<int>(random() % 15);
    // d + 1 significant digits ending in 5, at a random decimal exponent.
    std::string text = std::to_string(1 + random() % 9) + ".";
    for (int k = 1; k < d; ++k) text += std::to_string(random() % 10);
    text += "5e" + std::to_string(static_cast<int>(random() % 80) - 40);
    const double m = std::stod(text);
    for (const double x : {m, std::nextafter(m, 0.0), std::nextafter(m, 1e300)}) expect_exact(x, d);
  }
  for (const double x : {0.125, 2.675, 9.995, 9.9999999999999995, 0.5, 1e22, 5e-324, 2.2250738585072014e-308})
    for (int d = 1; d <= 17; ++d) expect_exact(x, d);
}

// Fw.d with w = 0 as the C library prints the exact binary value rounded at
// d decimals (ties to even), without the 0 before the point of a value
// below 1 and with the point after a value of no decimals.
std::string exact_fixed_form(double x, int d) {
  char b[400];
  std::snprintf(b, sizeof b, "%.*f", d, std::fabs(x));
  std::string text(b);
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  if (d == 0) text += '.';
  return (std::signbit(x) ? "-" : "") + text;
}

void expect_exact_fixed(double x, int d) {
  std::string out;
  edit_fixed(out, x, 0, d, 0, false);
  ASSERT_EQ(out, exact_fixed_form(x, d)) << "x " << x << " d " << d;
}

// The digits of F editing are those of the exact binary value, over values
// from 1e-20 to 1e20 and over decimal midpoints at the rounding place or
// close to them, carries into a new digit and the neighbours of powers of
// ten, where rounding a shorter text would go astray.
TEST(EditNumbers, FixedDigitsAreThoseOfTheExactValue) {
  std::mt19937_64 random(103);
  std::uniform_real_distribution<double> decade(-20.0, 20.0);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::pow(10.0, decade(random));
    expect_exact_fixed(random() % 2 == 0 ? x : -x, static_cast<int>(random() % 18));
  }
  for (int i = 0; i < 200000; ++i) {
    const int d = static_cast<int>(random() % 16);
    // A value with d decimals and a 5 after them, up to 15 digits in all.
    std::string text = std::to_string(random() % 100000) + ".";
    for (int k = 0; k < d; ++k) text += std::to_string(random() % 10);
    const double m = std::stod(text + "5");
    for (const double x : {m, std::nextafter(m, 0.0), std::nextafter(m, 1e300)}) expect_exact_fixed(x, d);
  }
  for (int p = -16; p <= 16; ++p) {
    const double t = std::pow(10.0, p);
    for (const double x : {t, std::nextafter(t, 0.0), std::nextafter(t, 1e300), 0.95 * t, 0.5 * t, 9.995 * t})
      for (int d = 0; d <= 17; ++d) expect_exact_fixed(x, d);
  }
}

// One field of each shape the engine writes: E, D, F and G with and
// without a scale factor or exponent width, list-directed REAL*8 and REAL*4,
// some narrow enough for asterisks.
struct Shape {
  char kind;  // E, D, F, G, or 8 and 4 for list-directed output
  int w, d, e, k;
};

std::string field(const Shape& f, double x) {
  std::string out;
  switch (f.kind) {
    case 'E':
    case 'D': edit_exponent(out, x, f.w, f.d, f.e, f.k, f.kind, false); break;
    case 'F': edit_fixed(out, x, f.w, f.d, f.k, false); break;
    case 'G': edit_general(out, x, f.w, f.d, f.e, f.k, false); break;
    default: edit_list_real(out, x, f.kind == '4'); break;
  }
  return out;
}

// The fields' digits from the exact product with a power of ten, against
// the general conversion alone: decimal midpoints at the rounding place and
// their binary neighbours, carries into a new digit, powers of ten, the
// ends of the product's reach (10^19, 2^63), negative zero, subnormals,
// exponents far beyond the product's reach and fields too narrow.
TEST(EditNumbers, ExactProductWritesWhatTheGeneralConversionWrites) {
  std::vector<double> values = {0.0,   0.5,   0.125, 2.675, 9.995, 0.95,  99999.5, 0.05,
                                1e19,  1e-19, 9.223372036854775807e18, 1.8446744073709552e19,
                                123456789012345678.0, 5e-324, 4.9e-320, 2.2250738585072014e-308,
                                1e-300, 1.7976931348623157e308, 1e300, 0.1, 1.0 / 3, 2.0 / 3};
  for (int p = -40; p <= 40; ++p) {
    const double t = std::pow(10.0, p);
    for (const double x : {t, std::nextafter(t, 0.0), std::nextafter(t, 1e308), 0.5 * t, 0.95 * t, 9.9999995 * t,
                           1.25 * t, 4.5 * t})
      values.push_back(x);
  }
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const double x = std::bit_cast<double>(random());
    if (std::isfinite(x)) values.push_back(std::fabs(x));
  }
  for (int i = 0; i < 20000; ++i) {
    // A decimal midpoint of up to 17 digits at a decimal exponent from -25 to 25.
    std::string text = std::to_string(1 + random() % 9) + ".";
    for (int k = static_cast<int>(random() % 16); k > 0; --k) text += std::to_string(random() % 10);
    const double m = std::stod(text + "5e" + std::to_string(static_cast<int>(random() % 51) - 25));
    for (const double x : {m, std::nextafter(m, 0.0), std::nextafter(m, 1e308)}) values.push_back(x);
  }
  const Shape shapes[] = {{'E', 12, 5, 0, 0},  {'E', 0, 17, 0, 0}, {'E', 0, 18, 0, 0},  {'E', 10, 3, 0, 1},
                          {'E', 11, 5, 0, -2}, {'E', 14, 8, 3, 0}, {'E', 9, 5, 0, 0},   {'D', 24, 16, 0, 0},
                          {'E', 0, 1, 0, 0},   {'F', 10, 3, 0, 0}, {'F', 0, 18, 0, 0},  {'F', 0, 19, 0, 0},
                          {'F', 0, 0, 0, 0},   {'F', 6, 2, 0, 0},  {'F', 12, 4, 0, 2},  {'F', 12, 4, 0, -2},
                          {'F', 0, 20, 0, 0},  {'G', 14, 6, 0, 0}, {'G', 25, 17, 3, 0}, {'G', 9, 4, 0, 0},
                          {'8', 0, 0, 0, 0},   {'4', 0, 0, 0, 0}};
  for (const double v : values) {
    for (const double x : {v, -v}) {
      for (const Shape& f : shapes) {
        // REAL*4 items are floats: the engine widens them exactly.
        const double item = f.kind == '4' ? static_cast<double>(static_cast<float>(x)) : x;
        if (!std::isfinite(item)) continue;
        set_digit_path(DigitPath::General);
        const std::string general = field(f, item);
        set_digit_path(DigitPath::Fast);
        ASSERT_EQ(field(f, item), general)
            << f.kind << f.w << "." << f.d << "E" << f.e << " " << f.k << "P of " << std::hexfloat << item;
      }
    }
  }
}

}  // namespace
}  // namespace corvane::runtime
