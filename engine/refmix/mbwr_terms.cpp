#include "engine/refmix/mbwr_terms.h"

#include <cmath>

namespace vorcalc::refmix {

namespace {

// Each coefficient b_k adds b_k T^e to one a_n; e is one of the powers
// 1, 1/2, 0, -1, -2, -3, -4 (index 0..6).
struct Term {
  int n;      // a_n, 1-based
  int power;  // index into the powers above
};
constexpr std::array<double, 7> kExponent = {1, 0.5, 0, -1, -2, -3, -4};
constexpr std::array<Term, 32> kTerms = {{
    {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4},  // b1..b5
    {3, 0}, {3, 2}, {3, 3}, {3, 4},          // b6..b9
    {4, 0}, {4, 2}, {4, 3},                  // b10..b12
    {5, 2},                                  // b13
    {6, 3}, {6, 4},                          // b14, b15
    {7, 3},                                  // b16
    {8, 3}, {8, 4},                          // b17, b18
    {9, 4},                                  // b19
    {10, 4}, {10, 5},                        // b20, b21
    {11, 4}, {11, 6},                        // b22, b23
    {12, 4}, {12, 5},                        // b24, b25
    {13, 4}, {13, 6},                        // b26, b27
    {14, 4}, {14, 5},                        // b28, b29
    {15, 4}, {15, 5}, {15, 6},               // b30, b31, b32
}};

}  // namespace

MbwrCoefficients mbwr_coefficients(const MbwrBlock& m, double T) {
  const double inv = 1.0 / T;
  const double inv2 = inv * inv;
  const std::array<double, 7> power = {T, std::sqrt(T), 1, inv, inv2, inv2 * inv, inv2 * inv2};
  MbwrCoefficients c{};
  c.a[0] = m.Rm * T;
  c.da[0] = m.Rm;
  for (int k = 0; k < 32; ++k) {
    const Term t = kTerms[k];
    const double e = kExponent[t.power];
    const double v = m.b[k] * power[t.power];
    c.a[t.n - 1] += v;
    c.da[t.n - 1] += e * v * inv;
    c.d2a[t.n - 1] += e * (e - 1) * v * inv2;
  }
  return c;
}

}  // namespace vorcalc::refmix
