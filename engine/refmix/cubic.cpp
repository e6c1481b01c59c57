#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/refmix/numerics.h"

namespace vorcalc::refmix {

double CBRTSG(const double& X) { return std::cbrt(X); }

void CUBRTS(const double& A, const double& B, const double& C, double& X1, double& X2, double& X3,
            std::int32_t& NROOT) {
  const double d = A / 3.0;
  const double q = B / 3.0 - d * d;
  const double r = (B * d - C) / 2.0 - d * d * d;
  const double disc = q * q * q + r * r;
  if (disc < 0) {
    NROOT = 3;
    const double s = std::sqrt(-q);
    const double third = std::atan2(std::sqrt(-disc), r) / 3.0;
    const double c = std::cos(third);
    const double sn = std::numbers::sqrt3 * std::sin(third);
    double roots[3] = {2.0 * s * c - d, s * (sn - c) - d, -s * (sn + c) - d};
    std::sort(roots, roots + 3);
    X1 = roots[0];
    X2 = roots[1];
    X3 = roots[2];
  } else if (disc > 0) {
    NROOT = 1;
    const double root = std::sqrt(disc);
    X1 = X2 = X3 = CBRTSG(r + root) + CBRTSG(r - root) - d;
  } else {
    NROOT = 3;
    const double u = std::cbrt(std::fabs(r));
    if (r > 0) {
      X1 = X2 = -u - d;
      X3 = 2.0 * u - d;
    } else {
      X1 = -2.0 * u - d;
      X2 = X3 = u - d;
    }
  }
}

}  // namespace vorcalc::refmix
