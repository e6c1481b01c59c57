// The Brent iteration that every search of the lithium bromide-water
// package runs: inverse quadratic interpolation, secant or bisection on a
// bracket, at most 100 further evaluations.
#pragma once

#include <cmath>

#include "engine/base/roots.h"
#include "engine/medium/libr.h"

namespace vorcalc::libr {

using Outcome = BrentOutcome;

struct Search {
  Outcome outcome;
  double b;  // the root, or the last iterate
};

inline bool same_sign(double f1, double f2) { return (f1 > 0.0 && f2 > 0.0) || (f1 < 0.0 && f2 < 0.0); }

// `f(z, fz)` evaluates the function at z into fz; false stops the search.
// a and b bracket the root with the values fa and fb.
template <class F>
Search brent(F&& f, double a, double fa, double b, double fb, double tol) {
  const Outcome outcome = brent_search(f, a, fa, b, fb, tol);
  return {outcome, b};
}

// The one-variable search with an absolute tolerance on the end residuals:
// the end whose residual is below `tol`, the root, -8888.8 with code 5 when
// the ends do not bracket, 0 with code 4 after 100 evaluations.
template <class F>
double bracketed_root(F&& g, double a, double b, double tol, int& code) {
  const double fa = g(a);
  if (std::fabs(fa) < tol) return a;
  const double fb = g(b);
  if (std::fabs(fb) < tol) return b;
  if (same_sign(fa, fb)) {
    code = 5;
    return -8888.8;
  }
  const Search s = brent([&](double z, double& fz) { return fz = g(z), true; }, a, fa, b, fb, tol);
  if (s.outcome == Outcome::Root) return s.b;
  code = 4;
  return 0.0;
}

// Brent_Root's messages.
inline constexpr std::string_view kRootNotBracketed = "Brent_Root: root not bracketed...";
inline constexpr std::string_view kRootNoConvergence = "Brent_Root: no convergence...";

// Brent_Root's search: `f(z, fz)` evaluates a state at z into fz and
// false stops the search, the state routine's message in `status`. The
// root, z where f is 0 at an end, or 0 with a message (no bracket, a
// stopped search); after 100 evaluations the last iterate with its
// message.
template <class F>
double brent_root(F&& f, double a, double b, LBText& status) {
  double fa = 0.0, fb = 0.0;
  if (!f(a, fa)) return 0.0;
  if (fa == 0.0) return a;
  if (!f(b, fb)) return 0.0;
  if (fb == 0.0) return b;
  if (same_sign(fa, fb)) {
    status.assign(kRootNotBracketed);
    return 0.0;
  }
  const Search s = brent(f, a, fa, b, fb, 0.0);
  switch (s.outcome) {
    case Outcome::Root: return s.b;
    case Outcome::Stopped: return 0.0;
    case Outcome::NoConvergence: break;
  }
  status.assign(kRootNoConvergence);
  return s.b;
}

}  // namespace vorcalc::libr
