#include <algorithm>
#include <cmath>

#include "engine/refmix/numerics.h"
#include "engine/refmix/state.h"

namespace vorcalc::refmix {

namespace {

constexpr int kNewtonPasses = 15;
constexpr double kPullBack = 0.699999988079071;  // 0.7 in single precision
constexpr double kToBound = 0.8999999761581421;  // 0.9 in single precision

// g(beta) = sum z r/(1 + beta r), decreasing; its root is the liquid fraction.
struct SplitFunction {
  const Composition& z;
  const Composition& r;
  int nc;

  double g(double beta) const {
    double v = 0;
    for (int i = 0; i < nc; ++i) {
      if (z[i] > 0) v += z[i] * r[i] / (1.0 + beta * r[i]);
    }
    return v;
  }
  double slope(double beta) const {
    double v = 0;
    for (int i = 0; i < nc; ++i) {
      if (z[i] > 0) {
        const double t = r[i] / (1.0 + beta * r[i]);
        v -= z[i] * t * t;
      }
    }
    return v;
  }
  double largest_term(double beta) const {
    double v = 1;
    for (int i = 0; i < nc; ++i) {
      if (z[i] > 0) v = std::max(v, std::fabs(r[i] / (1.0 + beta * r[i])));
    }
    return v;
  }
};

// The split of four or more components by damped Newton steps kept inside
// the interval that holds the root; the flag says where the root lies.
std::int32_t newton_split(const SplitFunction& f, double beta_lo, double beta_hi, double& BETA,
                          double EPS) {
  const double g0 = f.g(0);
  const double g1 = f.g(1);
  double beta, lower, upper;
  std::int32_t flag;
  if (g0 > 0 && g1 < 0) {
    beta = BETA > 0 && BETA < 1 ? BETA : g0 / (g0 - g1);
    lower = 0;
    upper = 1;
    flag = kSplitInside;
  } else {
    // Outside (0, 1): start between the end and the pole beyond it.
    const double e = g0 >= 0 ? 1.0 : 0.0;
    const double pole = e == 1.0 ? beta_hi : beta_lo;
    const double s = f.slope(e);
    const double d = e - pole;
    beta = pole + d * d * s / (f.g(e) + d * s);
    lower = e == 1.0 ? 1.0 : beta_lo;
    upper = e == 1.0 ? beta_hi : 0.0;
    flag = e == 1.0 ? kSplitAbove : kSplitBelow;
  }
  BETA = beta;
  double beta_prev = beta, g_prev = 0;
  for (int k = 0;; ++k) {
    const double g = f.g(beta);
    const double step = -g / f.slope(beta);
    if (std::fabs(g) <= EPS && std::fabs(f.largest_term(beta) * step) <= EPS) return flag;
    if (k >= kNewtonPasses) return kSplitNoConvergence;
    if (k > 0 && std::fabs(g) >= g_prev) {
      beta = beta_prev + kPullBack * (beta - beta_prev);
    } else {
      const double next =
          beta + std::min(kToBound * (upper - beta), std::max(kToBound * (lower - beta), step));
      beta_prev = beta;
      g_prev = std::fabs(g);
      beta = next;
    }
    BETA = beta;
  }
}

}  // namespace

std::int32_t split_feed(int nc, const Composition& Z, const Composition& K, Composition& XV,
                        Composition& XL, double& SV, double& SL, double& BETA, double EPS) {
  nc = std::clamp(nc, 0, kMaxComponents);
  std::int32_t IFLAG;
  Composition r{};
  int imin = -1, imax = -1;
  for (int i = 0; i < nc; ++i) {
    if (Z[i] <= 0) continue;
    r[i] = 1.0 / K[i] - 1.0;
    if (imin < 0 || K[i] < K[imin]) imin = i;
    if (imax < 0 || K[i] > K[imax]) imax = i;
  }
  if (imin < 0) {
    // No component in the feed: nothing to split.
    return kSplitNoConvergence;
  }
  const double kmin = K[imin], kmax = K[imax];

  if (kmin == 1 && kmax == 1) {
    IFLAG = kSplitInside;
    if (BETA < 0 || BETA > 1) BETA = 0.5;
  } else if (kmin >= 1) {
    BETA = 0;
    SV = 1;
    SL = 0;
    for (int i = 0; i < nc; ++i) {
      XV[i] = Z[i];
      XL[i] = Z[i] / K[i];
      SL += XL[i];
    }
    return kSplitVapour;
  } else if (kmax <= 1) {
    BETA = 1;
    SL = 1;
    SV = 0;
    for (int i = 0; i < nc; ++i) {
      XL[i] = Z[i];
      XV[i] = K[i] * Z[i];
      SV += XV[i];
    }
    return kSplitLiquid;
  } else {
    const double beta_lo = -1.0 / r[imin];
    const double beta_hi = -1.0 / r[imax];
    const SplitFunction f{Z, r, nc};
    if (nc <= 3) {
      double beta;
      if (nc == 2) {
        beta = -(Z[0] * r[0] + Z[1] * r[1]) / (r[0] * r[1]);
      } else {
        const double c0 = f.g(0);
        const double c1 = (r[1] + r[2]) * Z[0] * r[0] + (r[2] + r[0]) * Z[1] * r[1] +
                          (r[0] + r[1]) * Z[2] * r[2];
        const double c2 = r[0] * r[1] * r[2];
        if (c2 != 0) {
          beta = (std::sqrt(c1 * c1 - 4.0 * c2 * c0) - c1) / (2.0 * c2);
          if (beta < beta_lo || beta > beta_hi) beta = -(c1 / c2 + beta);
        } else {
          beta = -c0 / c1;
        }
      }
      BETA = beta;
      IFLAG = beta >= 1 ? kSplitAbove : (beta <= 0 ? kSplitBelow : kSplitInside);
    } else {
      IFLAG = newton_split(f, beta_lo, beta_hi, BETA, EPS);
    }
  }

  SV = SL = 0;
  for (int i = 0; i < nc; ++i) {
    XV[i] = Z[i] / (1.0 + BETA * r[i]);
    XL[i] = XV[i] / K[i];
    SV += XV[i];
    SL += XL[i];
  }
  return IFLAG;
}

void RRFLSH(const Composition& Z, const Composition& K, Composition& XV, Composition& XL,
            double& SV, double& SL, double& BETA, const double& EPS, std::int32_t& IFLAG) {
  IFLAG = split_feed(component_count(), Z, K, XV, XL, SV, SL, BETA, EPS);
}

}  // namespace vorcalc::refmix
