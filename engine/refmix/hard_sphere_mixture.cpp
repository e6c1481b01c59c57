// The hard-sphere correction of a mixture's viscosity: the Enskog
// viscosity of the mixture of the components' equivalent spheres less that
// of the one fluid the mixing rules make of them.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/refmix/numerics.h"
#include "engine/refmix/state.h"
#include "engine/refmix/transport.h"

namespace vorcalc::refmix {
namespace {

constexpr double kViscosityFactor = 26.693;
constexpr double kAvogadro = 0.0006023;  // molecules per cubic Angstrom at 1 mol/L, /1000
constexpr double kVolumeToDiameter = 1.8418333999999998;
constexpr double kFractionFloor = 1e-8;

}  // namespace

double ETAHSX(const double& RHO, const double& T, const std::array<double, 5>& X) {
  const int n = component_count();
  if (n == 0) return 0;
  const ComponentArea& c = REFMIX.CMP;
  // Masses relative to the last component's, diameters (Angstrom) of
  // spheres scaling with the shape factors h, relative to the last one's.
  const double M = c.WMK[n - 1];
  std::array<double, 5> m{}, s{}, x{};
  for (int i = 0; i < n; ++i) {
    m[i] = c.WMK[i] / M;
    s[i] = CBRTSG(200 * REFMIX.ECS.HK[i] / kVolumeToDiameter);
    x[i] = X[i] > 0 ? X[i] : kFractionFloor;
  }
  const double d = s[n - 1];
  for (int i = 0; i < n; ++i) s[i] /= d;
  const double rho = d * d * d * kAvogadro * RHO;
  PairDiameters sij{};
  double S3 = 0, S4 = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      sij[i][j] = (s[i] + s[j]) / 2;
      const double cube = sij[i][j] * sij[i][j] * sij[i][j];
      S3 += x[i] * x[j] * cube;
      S4 += x[i] * x[j] * cube * sij[i][j] * std::sqrt(m[i] * m[j] / (m[i] + m[j]));
    }
  }
  const double sx = CBRTSG(S3);
  const double Q = S4 / (S3 * sx);
  const double D = d * sx;
  const double rho_x = RHO * kAvogadro * D * D * D;
  double enskog_mix = 0, enskog_one = 0;
  ENSKGM(n, rho, sij, m, x, enskog_mix);
  ENSKG1(0, rho_x, 1.0, 1.0, 1.0, enskog_one);
  // At or beyond close packing the model gives no correction.
  if (enskog_mix <= 0 || enskog_one <= 0) return 0;
  const double eta_mix = kViscosityFactor * std::sqrt(T * M) / (d * d) * enskog_mix;
  const double eta_one = kViscosityFactor * std::sqrt(2 * M * T * Q * Q) / (D * D) * enskog_one;
  return std::max(0.0, eta_mix - eta_one);
}

}  // namespace vorcalc::refmix
