// The polynomial sums every IAPWS-IF97 equation is made of: a table of terms
// n x^I y^J, summed term by term with integer powers, and the first and
// second partial derivatives of the sum in x and y. A caller asks at compile
// time for the sums it needs, so a property costs one pass over the table
// and no sum it does not use.
#pragma once

#include <cstddef>
#include <utility>

namespace vorcalc::if97 {

// One term n x^I y^J of a coefficient table, in the order of the release.
struct Term {
  int I;
  int J;
  double n;
};

// x^n by repeated squaring; a negative n raises 1/x, and x^0 is 1 for every x.
// Where n is a constant the loop is written out whole (the exponents of the
// tables need at most 6 squarings), the same multiplications.
constexpr double ipow(double x, int n) {
  if (n < 0) {
    x = 1.0 / x;
    n = -n;
  }
  double r = 1.0;
#pragma GCC unroll 8
  while (n != 0) {
    if ((n & 1) != 0) r *= x;
    x *= x;
    n >>= 1;
  }
  return r;
}

// Which sums a caller wants.
enum Want : unsigned {
  kF = 1u,
  kFx = 2u,
  kFy = 4u,
  kFxx = 8u,
  kFyy = 16u,
  kFxy = 32u,
  kAll = 63u,
};

// f and its partial derivatives; a sum that was not asked for stays 0.
struct Sums {
  double f = 0.0;
  double fx = 0.0;
  double fy = 0.0;
  double fxx = 0.0;
  double fyy = 0.0;
  double fxy = 0.0;
};

// Adds the wanted sums of one term at (x, y). A term whose derivative
// factor is 0 contributes nothing, so a power of a zero base with a
// negative exponent never enters a derivative that does not carry it.
template <unsigned W>
[[gnu::always_inline]] constexpr void add_term(Sums& s, const Term& t, double x, double y) {
  if constexpr ((W & kF) != 0) s.f += t.n * ipow(x, t.I) * ipow(y, t.J);
  if constexpr ((W & kFx) != 0) {
    if (t.I != 0) s.fx += t.n * t.I * ipow(x, t.I - 1) * ipow(y, t.J);
  }
  if constexpr ((W & kFy) != 0) {
    if (t.J != 0) s.fy += t.n * t.J * ipow(x, t.I) * ipow(y, t.J - 1);
  }
  if constexpr ((W & kFxx) != 0) {
    if (t.I * (t.I - 1) != 0) s.fxx += t.n * t.I * (t.I - 1) * ipow(x, t.I - 2) * ipow(y, t.J);
  }
  if constexpr ((W & kFyy) != 0) {
    if (t.J * (t.J - 1) != 0) s.fyy += t.n * t.J * (t.J - 1) * ipow(x, t.I) * ipow(y, t.J - 2);
  }
  if constexpr ((W & kFxy) != 0) {
    if (t.I * t.J != 0) s.fxy += t.n * t.I * t.J * ipow(x, t.I - 1) * ipow(y, t.J - 1);
  }
}

// Calls f(term, k) for every term of a table known at compile time, written
// out term by term: the exponents become constants, and the compiler turns
// each power into its few multiplications, without the loop over the bits
// of the exponent, and can share the squares that many terms use. The
// multiplications are those of ipow, so the sums are the same bit for bit.
template <const auto& table, typename F>
[[gnu::always_inline]] inline void each_term(F&& f) {
  [&]<std::size_t... k>(std::index_sequence<k...>) { (f(table[k], k), ...); }(std::make_index_sequence<table.size()>{});
}

// The wanted sums over the n terms from `table` at (x, y), written out term
// by term in table order: once inlined where `table` is a constant, as
// every table of the release is, the exponents become constants as in
// each_term.
template <unsigned W, std::size_t n>
[[gnu::always_inline]] inline Sums fixed_sum(const Term* table, double x, double y) {
  Sums s;
  [&]<std::size_t... k>(std::index_sequence<k...>) __attribute__((always_inline)) {
    (add_term<W>(s, table[k], x, y), ...);
  }(std::make_index_sequence<n>{});
  return s;
}

// The same over a table known at compile time.
template <const auto& table, unsigned W>
[[gnu::always_inline]] inline Sums fixed_sum(double x, double y) {
  return fixed_sum<W, table.size()>(table.data(), x, y);
}

}  // namespace vorcalc::if97
