#include "engine/base/roots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

namespace {

constexpr std::int32_t kFactorSteps = 100;
constexpr std::int32_t kStartPairs = 10;
constexpr double kFactorFound = 1e-14, kFactorStalled = 1e-6, kRebuildLimit = 1e-6;
constexpr double kNoRoot = std::numeric_limits<double>::quiet_NaN();

bool same_sign(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0); }

// Division of the monic polynomial a(0..N) by x^2 + u x + v: the quotient's
// coefficients b(2..N), the remainder r x + s, and the Newton correction of
// (u, v) from the derivatives; false when the derivatives are singular.
struct Division {
  std::vector<double> b, c;
  double r = 0.0, s = 0.0, du = 0.0, dv = 0.0;

  bool divide(const std::vector<double>& a, double u, double v) {
    const std::size_t N = a.size() - 1;
    b.assign(N + 1, 0.0);
    c.assign(N + 1, 0.0);
    b[N] = a[N];
    b[N - 1] = a[N - 1] - u * b[N];
    for (std::size_t k = N - 1; k-- > 0;) b[k] = a[k] - u * b[k + 1] - v * b[k + 2];
    r = b[1];
    s = b[0] + u * b[1];
    c[N] = b[N];
    c[N - 1] = b[N - 1] - u * c[N];
    for (std::size_t k = N - 1; k-- > 1;) c[k] = b[k] - u * c[k + 1] - v * c[k + 2];
    const double det = c[2] * c[2] - c[1] * c[3];
    if (det == 0.0 || !std::isfinite(det)) return false;
    du = (b[1] * c[2] - b[0] * c[3]) / det;
    dv = (b[0] * c[2] - b[1] * c[1]) / det;
    return std::isfinite(du) && std::isfinite(dv);
  }
};

// Bairstow's iteration from (v, u) = (q1, q2) on the monic a (degree 3 or
// more); the status of QFACT.
std::int32_t bairstow(const std::vector<double>& a, double& q1, double& q2, std::int32_t lim) {
  Division dv;
  const double ref_r = std::fabs(a[0]), ref_s = std::fabs(a[1]);
  const double scale = ref_r + ref_s > 0.0 ? ref_r + ref_s : 1.0;
  double u = q2, v = q1;
  double best_u = u, best_v = v, best_w = std::numeric_limits<double>::infinity();
  double first_w = 0.0, last_w = 0.0, prev_du = 0.0, prev_dv = 0.0;
  for (std::int32_t step = 1; step <= lim; ++step) {
    const bool derivable = dv.divide(a, u, v);
    last_w = (std::fabs(dv.r) + std::fabs(dv.s)) / scale;
    if (step == 1) first_w = last_w;
    if (last_w < best_w) best_w = last_w, best_u = u, best_v = v;
    if (std::fabs(dv.r) <= kFactorFound * ref_r && std::fabs(dv.s) <= kFactorFound * ref_s) {
      q1 = v, q2 = u;
      return 0;
    }
    if (!derivable) return -3;
    u += dv.du;
    v += dv.dv;
    if (std::fabs(dv.du) <= kFactorFound * std::fabs(u) && std::fabs(dv.dv) <= kFactorFound * std::fabs(v)) {
      // Settled to rounding: one more step polishes the last digit.
      if (dv.divide(a, u, v)) u += dv.du, v += dv.dv;
      q1 = v, q2 = u;
      return 0;
    }
    if (step >= 2 && std::fabs(dv.du) <= kFactorStalled * std::fabs(u) &&
        std::fabs(dv.dv) <= kFactorStalled * std::fabs(v) && std::fabs(dv.du) >= std::fabs(prev_du) &&
        std::fabs(dv.dv) >= std::fabs(prev_dv)) {
      // The corrections no longer shrink: rounding has the last word.
      q1 = best_v, q2 = best_u;
      return 0;
    }
    prev_du = dv.du;
    prev_dv = dv.dv;
  }
  if (last_w <= 0.1 * first_w) {
    q1 = best_v, q2 = best_u;
    return 1;
  }
  return -3;
}

// The real roots of x^2 + q2 x + q1, or its complex pair (positive
// imaginary part first).
void quadratic_roots(double q1, double q2, double re[2], double im[2]) {
  const double w = -q2 / 2.0, disc = w * w - q1;
  if (disc <= 0.0) {
    const double y = std::sqrt(std::fabs(disc));
    re[0] = re[1] = w;
    im[0] = y;
    im[1] = -y;
    return;
  }
  const double s = std::copysign(std::sqrt(disc), w);
  re[0] = q1 / (w + s);
  re[1] = w + s;
  im[0] = im[1] = 0.0;
}

}  // namespace

double FNSEL(double x, std::int32_t k, TenArgumentFunction f, const std::array<double, 10>& a) {
  if (k < 1 || k > 10) return 0.0;
  std::array<double, 10> args = a;
  args[static_cast<std::size_t>(k - 1)] = x;
  return f(args);
}

double BRENTR(corvane::runtime::Text<40>& status, double& x1, double& x2, double tol, std::int32_t k,
              TenArgumentFunction f, const std::array<double, 10>& args) {
  if (k < 1 || k > 10) {
    status = kBrentBadArgument;
    return 0.0;
  }
  status = kBrentOk;
  const double fa = FNSEL(x1, k, f, args);
  if (tol > std::fabs(fa)) return x1;
  const double fb = FNSEL(x2, k, f, args);
  if (tol > std::fabs(fb)) return x2;
  if (same_sign(fa, fb)) {
    status = kBrentNoBracket;
    return 0.0;
  }
  const auto at = [&](double x, double& fx) { return fx = FNSEL(x, k, f, args), true; };
  if (brent_search(at, x1, fa, x2, fb, tol) == BrentOutcome::Root) return x2;
  status = kBrentTooMany;
  return 0.0;
}

void QFACT(std::span<const double> p, std::int32_t np, std::span<double, 4> q, std::int32_t lim,
           std::int32_t& status) {
  while (np > 0 && p[static_cast<std::size_t>(np - 1)] == 0.0) --np;
  if (np < 2) {
    status = -1;
    return;
  }
  if (np == 2) {
    status = -2;
    return;
  }
  std::vector<double> a(p.begin(), p.begin() + np);
  const double lead = a.back();
  for (double& v : a) v /= lead;
  q[2] = q[3] = 0.0;
  if (np == 3) {
    q[0] = a[0], q[1] = a[1];
    status = 0;
    return;
  }
  double q1 = q[0], q2 = q[1];
  status = bairstow(a, q1, q2, lim);
  if (status == -3 && (q[0] != 0.0 || q[1] != 0.0)) {
    q1 = q2 = 0.0;
    status = bairstow(a, q1, q2, lim);
  }
  if (status < 0) return;
  q[0] = q1, q[1] = q2;
  Division last;
  last.divide(a, q2, q1);
  q[2] = last.r, q[3] = last.s;
}

void POLRTS(std::span<double> c, std::int32_t n, std::span<double> re, std::span<double> im,
            std::span<double> work, std::int32_t& m, std::int32_t& ier) {
  ier = 0;
  for (std::int32_t i = 0; i < n; ++i) re[static_cast<std::size_t>(i)] = im[static_cast<std::size_t>(i)] = kNoRoot;
  std::int32_t top = n;
  while (top >= 1 && c[static_cast<std::size_t>(top - 1)] == 0.0) --top;
  if (top <= 1) {
    ier = 2;
    m = 0;
    return;
  }
  const double lead = c[static_cast<std::size_t>(top - 1)];
  for (std::int32_t i = 0; i < top; ++i) c[static_cast<std::size_t>(i)] /= lead;

  std::int32_t found = 0;
  const auto add_root = [&](double x, double y) {
    re[static_cast<std::size_t>(found)] = x;
    im[static_cast<std::size_t>(found)] = y;
    ++found;
  };
  std::vector<double> p(c.begin(), c.begin() + top);
  while (p.size() > 1 && p.front() == 0.0) {
    add_root(0.0, 0.0);
    p.erase(p.begin());
  }
  while (p.size() >= 3) {
    std::array<double, 4> q{};
    std::int32_t status = -3;
    for (std::int32_t k = 0; k < kStartPairs && status < 0; ++k) {
      const double h = k, g = k;
      const double variants[4][2] = {{h, g}, {-h, g}, {-h, -g}, {h, -g}};
      for (std::int32_t v = 0; v < (k == 0 ? 1 : 4) && status < 0; ++v) {
        q = {variants[v][0], variants[v][1], 0.0, 0.0};
        QFACT(p, static_cast<std::int32_t>(p.size()), q, kFactorSteps, status);
      }
    }
    if (status < 0) {
      ier = 3;
      m = found;
      return;
    }
    if (status == 1) ier = 1;
    // Deflate: the quotient by x^2 + q(2) x + q(1).
    const std::size_t N = p.size() - 1;
    std::vector<double> b(N + 1, 0.0);
    b[N] = p[N];
    b[N - 1] = p[N - 1] - q[1] * b[N];
    for (std::size_t k = N - 1; k-- > 2;) b[k] = p[k] - q[1] * b[k + 1] - q[0] * b[k + 2];
    p.assign(b.begin() + 2, b.end());
    double r[2], y[2];
    quadratic_roots(q[0], q[1], r, y);
    add_root(r[0], y[0]);
    add_root(r[1], y[1]);
  }
  if (p.size() == 2) add_root(-p[0] / p[1], 0.0);
  m = found;

  // The polynomial rebuilt from its roots, against the normalised one.
  std::fill(work.begin(), work.begin() + top, 0.0);
  work[0] = 1.0;
  std::int32_t degree = 0;
  const auto multiply = [&](double c1, double c0) {  // by x^2 + c1 x + c0 (c1 = NaN: by x + c0)
    const bool linear = std::isnan(c1);
    for (std::int32_t i = degree + (linear ? 1 : 2); i >= 0; --i) {
      double v = c0 * work[static_cast<std::size_t>(i)];
      if (linear) {
        if (i >= 1) v += work[static_cast<std::size_t>(i - 1)];
      } else {
        if (i >= 1) v += c1 * work[static_cast<std::size_t>(i - 1)];
        if (i >= 2) v += work[static_cast<std::size_t>(i - 2)];
      }
      work[static_cast<std::size_t>(i)] = v;
    }
    degree += linear ? 1 : 2;
  };
  for (std::int32_t i = 0; i < found; ++i) {
    const double x = re[static_cast<std::size_t>(i)], y = im[static_cast<std::size_t>(i)];
    if (y == 0.0) {
      multiply(kNoRoot, -x);
    } else {
      multiply(-2.0 * x, x * x + y * y);
      ++i;  // its conjugate
    }
  }
  double deviation = 0.0;
  for (std::int32_t i = 0; i < top; ++i) {
    const double given = c[static_cast<std::size_t>(i)], rebuilt = work[static_cast<std::size_t>(i)];
    const double d = given != 0.0 ? std::fabs(given - rebuilt) / std::fabs(given) : std::fabs(rebuilt);
    if (!(d <= deviation)) deviation = d;  // a root that is not a number spoils the rebuilt polynomial
  }
  re[static_cast<std::size_t>(n - 1)] = deviation;
  im[static_cast<std::size_t>(n - 1)] = 0.0;
  if (ier < 1 && !(deviation <= kRebuildLimit)) ier = -1;
}

void ROOTSEL(std::int32_t& isel, std::int32_t n, std::span<const double> re, std::span<const double> im, double a,
             double b, double c, double d, bool& fail) {
  isel = 0;
  std::int32_t count = 0;
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    const double x = re[static_cast<std::size_t>(i - 1)];
    if (im[static_cast<std::size_t>(i - 1)] != 0.0) continue;
    const bool admissible = x <= 0.0 ? (-x <= c && -x <= d) : (x <= a && x <= b);
    if (!admissible) continue;
    ++count;
    isel = i;
  }
  if (count == 1) return;
  corvane::runtime::write_list(kUnitMessages, "ERROR: NUMBER OF SOLUTIONS= ", count);
  CNTERR();
  fail = true;
}

}  // namespace vorcalc
