// Root finders: a bracketing root finder for a scalar function of ten
// arguments (the fuel cells' current and voltage), all real and complex
// roots of a real polynomial (the gas-phase equilibria), and the choice of
// the one physically admissible root among them. They keep no state and
// write nothing, except ROOTSEL's message when the choice fails.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "runtime/text.h"

namespace vorcalc {

// A function of ten real arguments whose root is sought in one of them.
using TenArgumentFunction = double (*)(const std::array<double, 10>& a);

// The status texts of BRENTR.
inline constexpr std::string_view kBrentOk = "No errors";
inline constexpr std::string_view kBrentNoBracket = "Error: root has not been bracketed";
inline constexpr std::string_view kBrentTooMany = "Error: exceeding maximum iterations";
inline constexpr std::string_view kBrentBadArgument = "Error: argument number out of range";

// f(a) with its k-th argument (1..10) replaced by x; 0 for any other k.
double FNSEL(double x, std::int32_t k, TenArgumentFunction f, const std::array<double, 10>& a);

// A root of f in its k-th argument between x1 and x2 by Brent's method
// (tolerance tol on |f| at a bound and on the bracket). x1 and x2 return
// the last bracket. The result is 0 with an error status when the bounds do
// not bracket a root, after 100 evaluations in the loop, or when k is not
// an argument number of f.
double BRENTR(corvane::runtime::Text<40>& status, double& x1, double& x2, double tol, std::int32_t k,
              TenArgumentFunction f, const std::array<double, 10>& a);

// One quadratic factor x^2 + q(2) x + q(1) of the polynomial p(1..np)
// (ascending powers) by Bairstow's iteration from the q given, at most lim
// steps; q(3), q(4) return the remainder's terms. status: 0 found, 1 poor
// convergence, -1 the polynomial is degenerate, -2 its degree is below 2,
// -3 no factor could be computed.
void QFACT(std::span<const double> p, std::int32_t np, std::span<double, 4> q, std::int32_t lim,
           std::int32_t& status);

// All roots of c(1) + c(2) x + ... + c(n) x^(n-1): m roots in re/im(1..m),
// real roots with imaginary part exactly 0, a complex pair with the
// positive imaginary part first. Slots that hold no root have not-a-number
// parts; slot n holds the largest relative deviation of the polynomial
// rebuilt from the roots (work returns its coefficients). c is left
// normalised to a leading coefficient of 1. ier: 0 no error, 1 a factor
// converged poorly, 2 zero or constant polynomial (m = 0), 3 no factor
// found (m counts the roots found), -1 the rebuilt polynomial deviates by
// more than 1e-6.
void POLRTS(std::span<double> c, std::int32_t n, std::span<double> re, std::span<double> im,
            std::span<double> work, std::int32_t& m, std::int32_t& ier);

// Picks, among the roots 1..n-1, the one real root z that a reaction can
// reach: 0 < z <= min(a, b) (the amounts it consumes) or 0 <= -z <=
// min(c, d) (the amounts it produces, per unit of extent). isel is its
// index; when there is not exactly one, "ERROR: NUMBER OF SOLUTIONS= " is
// written with the count, one error is counted and fail is set, and isel
// is the last admissible index (0 when there is none).
void ROOTSEL(std::int32_t& isel, std::int32_t n, std::span<const double> re, std::span<const double> im, double a,
             double b, double c, double d, bool& fail);

}  // namespace vorcalc
