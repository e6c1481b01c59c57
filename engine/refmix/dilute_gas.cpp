// Dilute-gas viscosity of a component and of a gas mixture by
// Chapman-Enskog theory with Lennard-Jones collision integrals.
#include <array>
#include <cmath>

#include "engine/refmix/state.h"
#include "engine/refmix/transport.h"

namespace vorcalc::refmix {
namespace {

constexpr double kChapmanEnskog = 26.69167;
constexpr double kDiffusion = 32.03;  // 1.2 times the Chapman-Enskog factor

// The transport set-up's copy of NC, bounded to the slots of the area.
int transport_count() {
  const std::int32_t nc = REFMIX.CMP.NC;
  return nc < 0 ? 0 : (nc > kMaxComponents ? kMaxComponents : nc);
}

}  // namespace

double ETA0PC(const double& T, const std::int32_t& K) {
  if (K < 1 || K > kMaxComponents) return 0;
  const ComponentArea& c = REFMIX.CMP;
  const int k = K - 1;
  return kChapmanEnskog * std::sqrt(c.WMK[k] * T) /
         (c.SIGK[k] * c.SIGK[k] * OMEGAN(2, 2, T / c.EPSK[k]));
}

double TRNMIX(const double& T, const std::array<double, 5>& X) {
  const int n = transport_count();
  double total = 0;
  for (int i = 0; i < n; ++i) total += X[i];
  // All fractions 0 leave the matrix singular: there is no mixture.
  if (n == 0 || total == 0) return 0;
  const ComponentArea& c = REFMIX.CMP;
  double Mij[5][5], eta[5][5], A[5][5];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      Mij[i][j] = 2 * c.WMK[i] * c.WMK[j] / (c.WMK[i] + c.WMK[j]);
      const double eps = std::sqrt(c.EPSK[i] * c.EPSK[j]);
      const double sigma = (c.SIGK[i] + c.SIGK[j]) / 2;
      const double s = std::sqrt(Mij[i][j] * T) / (sigma * sigma);
      eta[i][j] = kChapmanEnskog * s / OMEGAN(2, 2, T / eps);
      A[i][j] = kDiffusion * s / OMEGAN(1, 1, T / eps);
    }
  }
  // The first-order matrix with row i divided by x_i (a component of
  // fraction 0 keeps a regular row), the right-hand side as column n.
  double H[5][6];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      double sum = 0;
      for (int k = 0; k < n; ++k) {
        const double dij = i == j, djk = j == k;
        sum += X[k] * Mij[i][k] * Mij[i][k] *
               (c.WMK[j] / (c.WMK[k] * A[i][k]) * (dij - djk) + (dij + djk) / (2 * eta[i][k]));
      }
      H[i][j] = sum / (c.WMK[i] * c.WMK[j]);
    }
    H[i][n] = 1;
  }
  for (int p = 0; p < n; ++p) {
    const double pivot = H[p][p];
    for (int j = 0; j <= n; ++j) H[p][j] /= pivot;
    for (int k = 0; k < n; ++k) {
      if (k == p) continue;
      const double f = H[k][p];
      for (int j = 0; j <= n; ++j) H[k][j] -= f * H[p][j];
    }
  }
  double result = 0;
  for (int i = 0; i < n; ++i) result += X[i] * H[i][n];
  return result;
}

}  // namespace vorcalc::refmix
