#include "engine/solver/quasi_newton.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc {

namespace {

// Just above 2 to the power -36: the rounding level of the function
// values that the difference steps are sized for.
constexpr double kC = 1.45519152284E-11;

// Packed factors, 1-based: D(i) ends row i; L(j,i) (j > i) stands in row j.
struct Factors {
  std::span<double> h;
  double& D(std::int32_t i) const { return h[static_cast<std::size_t>(i * (i + 1) / 2 - 1)]; }
  double& L(std::int32_t j, std::int32_t i) const { return h[static_cast<std::size_t>((j - 1) * j / 2 + i - 1)]; }
};

double& el(std::span<double> v, std::int32_t i) { return v[static_cast<std::size_t>(i - 1)]; }

// A variable's relative size: its magnitude, but not below 0.1.
double relative_base(double x) { return std::max(std::fabs(x), 0.1); }

}  // namespace

void LDLUPD(std::span<double> h, std::int32_t n, std::span<double> z, double sigma, std::span<double> w,
            std::int32_t& ir, double eps_u) {
  const Factors b{h};
  if (n == 1) {
    b.D(1) += sigma * z[0] * z[0];
    ir = 1;
    if (b.D(1) <= 0.0) {
      b.D(1) = 0.0;
      ir = 0;
    }
    return;
  }
  bool from_w = false;  // the new pivots' t values come from w
  double t_prev = 0.0;
  if (sigma > 0.0) {
    t_prev = 1.0 / sigma;
  } else {
    if (sigma == 0.0 || ir == 0) return;
    // A downdate: t = 1/sigma + z' B^-1 z tells whether B + sigma z z'
    // stays positive definite (it does while t is not above 0).
    double t = 1.0 / sigma;
    std::copy_n(z.begin(), n, w.begin());
    for (std::int32_t i = 1; i <= n; ++i) {
      const double v = el(w, i);
      if (b.D(i) > 0.0) {
        t += v * v / b.D(i);
        for (std::int32_t j = i + 1; j <= n; ++j) el(w, j) -= v * b.L(j, i);
      } else {
        el(w, i) = 0.0;
      }
    }
    bool recur = true;
    if (ir <= 0) {
      t = 0.0;
      ir = -ir - 1;
    } else if (t > 0.0) {
      t = eps_u / sigma;
      if (eps_u == 0.0) ir -= 1;
    } else {
      t_prev = 1.0 / sigma;
      recur = false;
    }
    if (recur) {
      from_w = true;
      for (std::int32_t i = n; i >= 1; --i) {
        const double t_new = b.D(i) != 0.0 ? t - el(w, i) * el(w, i) / b.D(i) : t;
        el(w, i) = t;
        t = t_new;
      }
      t_prev = t;
    }
  }
  for (std::int32_t i = 1; i <= n; ++i) {
    const double v = el(z, i);
    if (b.D(i) > 0.0) {
      const double lambda = v / b.D(i);
      const double t_i = from_w ? el(w, i) : t_prev + v * lambda;
      const double rho = t_i / t_prev;
      b.D(i) *= rho;
      if (rho == 0.0 || i == n) break;
      const double beta = lambda / t_i;
      if (rho > 4.0) {
        const double gamma = t_prev / t_i;
        for (std::int32_t j = i + 1; j <= n; ++j) {
          const double y = b.L(j, i);
          b.L(j, i) = beta * el(z, j) + gamma * y;
          el(z, j) -= v * y;
        }
      } else {
        for (std::int32_t j = i + 1; j <= n; ++j) {
          el(z, j) -= v * b.L(j, i);
          b.L(j, i) += beta * el(z, j);
        }
      }
      t_prev = t_i;
    } else if (ir <= 0 && sigma >= 0.0 && v != 0.0) {
      // The modification fills a zero pivot: the rank grows by one.
      ir = 1 - ir;
      b.D(i) = v * v / t_prev;
      for (std::int32_t j = i + 1; j <= n; ++j) b.L(j, i) = el(z, j) / v;
      return;
    }
  }
  if (ir < 0) ir = -ir;
}

void QNMIN(const Objective& funct, std::int32_t n, std::int32_t nround, std::int32_t maxfn, std::span<double> x,
           std::span<double> h, std::span<double> z, double& f, std::span<double> w, std::int32_t& ifail) {
  const auto un = static_cast<std::size_t>(n);
  const std::span<double> trial = w.subspan(0, un), g = w.subspan(un, un), d = w.subspan(2 * un, un);
  const std::span<double> g_old = trial;  // the trial points are done when the previous gradient is kept
  const Factors b{h};
  double power = 1.0;
  for (std::int32_t k = 0; k < nround; ++k) power *= 10.0;
  const double eps = 1.0 / power;
  const double delta = std::sqrt(kC);

  ifail = kMinimumFound;
  std::int32_t ir = n;
  for (std::int32_t i = 1; i <= n; ++i) {
    for (std::int32_t j = 1; j < i; ++j) b.L(i, j) = 0.0;
    b.D(i) = 1.0;
  }

  std::int32_t nf = 0;
  // A NaN never counts as lower: every comparison below asks "a < b".
  const auto eval = [&](std::span<const double> p, double& v) {
    ++nf;
    return funct(p, v);
  };
  // The value at x with variable i moved by step.
  const auto eval_moved = [&](std::int32_t i, double step, double& v) {
    const double kept = el(x, i);
    el(x, i) = kept + step;
    const bool ok = eval(x, v);
    el(x, i) = kept;
    return ok;
  };
  bool central = false;
  const auto gradient = [&] {
    for (std::int32_t i = 1; i <= n; ++i) {
      const double hi = delta * relative_base(el(x, i));
      double plus = 0.0, minus = 0.0;
      if (!eval_moved(i, hi, plus)) return false;
      if (central) {
        if (!eval_moved(i, -hi, minus)) return false;
        el(g, i) = (plus - minus) / (2.0 * hi);
      } else {
        el(g, i) = (plus - f) / hi;
      }
    }
    return true;
  };
  const auto step_to = [&](std::span<double> out, double alpha) {
    for (std::int32_t i = 1; i <= n; ++i) el(out, i) = el(x, i) + alpha * el(d, i);
  };

  if (!eval(x, f) || !gradient()) return;
  std::int32_t k = 0;
  double decrease = -1.0;  // of the last completed iteration
  for (;;) {
    const double f0 = f;
    corvane::runtime::write_fmt(kUnitMessages, "(1X,I3,1X,G11.5,'        ')", k, -f0);
    if (nf >= maxfn) {
      ifail = kEvaluationLimit;
      return;
    }
    ++k;
    // Direction: solve L D L' d = -g, or steepest descent while B has
    // lost rank.
    for (std::int32_t i = 1; i <= n; ++i) el(d, i) = -el(g, i);
    if (ir >= n) {
      for (std::int32_t i = 2; i <= n; ++i)
        for (std::int32_t j = 1; j < i; ++j) el(d, i) -= b.L(i, j) * el(d, j);
      for (std::int32_t i = 1; i <= n; ++i) el(d, i) /= b.D(i);
      for (std::int32_t i = n - 1; i >= 1; --i)
        for (std::int32_t j = i + 1; j <= n; ++j) el(d, i) -= b.L(j, i) * el(d, j);
    }
    double dmax = 0.0, g0 = 0.0;
    for (std::int32_t i = 1; i <= n; ++i) {
      dmax = std::max(dmax, std::fabs(el(d, i)) / relative_base(el(x, i)));
      g0 += el(d, i) * el(g, i);
    }

    bool improved = false;  // the line search reached a point to update at
    double total = 0.0;     // T: the accepted step factor
    const double f_start = f0;
    if (dmax != 0.0) {
      const double alpha_min = eps / dmax;
      if (!(g0 < 0.0) || decrease == 0.0) {
        ifail = kAccuracyNotReached;
      } else {
        double alpha = -2.0 * decrease / g0;
        if (alpha <= 0.0) alpha = 1.0;
        alpha = std::min(alpha, 1.0);
        ifail = kMinimumFound;
        if (central) alpha = std::max(alpha, 0.1);
        bool interpolated = false;
        for (;;) {
          if (nf >= maxfn) {
            ifail = kEvaluationLimit;
            return;
          }
          step_to(trial, alpha);
          double f_t = 0.0;
          if (!eval(trial, f_t)) return;
          if (f_t < f) {
            total += alpha;
            ifail = kMinimumFound;
            f = f_t;
            std::copy(trial.begin(), trial.end(), x.begin());
            if (interpolated) {
              improved = total >= alpha_min;
              break;
            }
            // Extrapolate: double the step while the function keeps
            // falling and the parabola through the start, the current
            // point and the trial puts its minimum further out.
            for (;;) {
              if (nf >= maxfn) {
                ifail = kEvaluationLimit;
                return;
              }
              step_to(trial, alpha);
              double f_e = 0.0;
              if (!eval(trial, f_e)) return;
              if (!(f_e < f)) break;
              const bool last = f_e + f_start >= 2.0 * f && 7.0 * f_e + 5.0 * f_start > 12.0 * f;
              total += alpha;
              alpha *= 2.0;
              ifail = kMinimumFound;
              f = f_e;
              std::copy(trial.begin(), trial.end(), x.begin());
              if (last) break;
            }
            improved = true;
            break;
          }
          if (central && dmax > eps) ifail = kAccuracyNotReached;
          if (alpha < alpha_min) break;
          if (nf >= maxfn) {
            ifail = kEvaluationLimit;
            return;
          }
          alpha /= 2.0;
          step_to(trial, alpha);
          double f_b = 0.0;
          if (!eval(trial, f_b)) return;
          if (f_b < f) {
            ifail = kMinimumFound;
            f = f_b;
            std::copy(trial.begin(), trial.end(), x.begin());
            total += alpha;
            improved = total >= alpha_min;
            break;
          }
          // The minimum of the parabola through the values at 0, alpha
          // and 2 alpha, in units of alpha.
          const double r = f + f_t > 2.0 * f_b ? 1.0 + (f - f_t) / (2.0 * (f + f_t - 2.0 * f_b)) : 0.1;
          alpha *= std::max(0.1, r);
          interpolated = true;
        }
      }
    }

    if (improved) {
      std::copy(g.begin(), g.end(), g_old.begin());
      if (!gradient()) return;
      if (nf >= maxfn) {
        ifail = kEvaluationLimit;
        return;
      }
      double dgamma = -g0;
      for (std::int32_t i = 1; i <= n; ++i) dgamma += el(d, i) * el(g, i);
      decrease = f_start - f;
      if (dgamma <= 0.0) continue;
      std::copy(g_old.begin(), g_old.end(), z.begin());
      if (dgamma + total * g0 > 0.0) {
        // DFP: the curvature along the step exceeds what B predicts.
        const double q = dgamma - total * g0;
        LDLUPD(h, n, z, -total / q, d, ir, kC);
        const double t = total * dgamma / q;
        for (std::int32_t i = 1; i <= n; ++i) el(z, i) = el(g, i) + (t - 1.0) * el(g_old, i);
        LDLUPD(h, n, z, q / (total * dgamma * dgamma), d, ir, 0.0);
      } else {
        // BFGS: the first modification may drop the rank, the second
        // restores it.
        ir = -ir;
        LDLUPD(h, n, z, 1.0 / g0, d, ir, 0.0);
        for (std::int32_t i = 1; i <= n; ++i) el(z, i) = el(g, i) - el(g_old, i);
        ir = -ir;
        LDLUPD(h, n, z, 1.0 / (total * dgamma), d, ir, 0.0);
      }
      continue;
    }
    // No progress along this direction.
    if (central && (dmax <= eps || ifail != kMinimumFound)) return;
    central = true;
    if (!gradient()) return;
  }
}

}  // namespace vorcalc
