#include "platform/runtime/edit_numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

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

}  // namespace
}  // namespace corvane::runtime
