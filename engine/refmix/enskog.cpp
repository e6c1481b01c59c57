// Enskog's dense-fluid viscosity of hard spheres, with the contact values
// of the mixture's radial distribution function in the
// Boublik-Mansoori-Carnahan-Starling-Leland form.
#include <array>
#include <cmath>

#include "engine/refmix/transport.h"

namespace vorcalc::refmix {
namespace {

constexpr double kPi6 = 0.523598776;  // pi/6

}  // namespace

void ENSKGM(const std::int32_t& N, const double& RHO, const PairDiameters& SIG,
            const std::array<double, 5>& M, const std::array<double, 5>& X, double& ETA) {
  const int n = N < 1 ? 0 : (N > 5 ? 5 : N);
  double xi2 = 0, xi3 = 0;
  for (int i = 0; i < n; ++i) {
    xi2 += X[i] * SIG[i][i] * SIG[i][i];
    xi3 += X[i] * SIG[i][i] * SIG[i][i] * SIG[i][i];
  }
  xi2 *= kPi6 * RHO;
  xi3 *= kPi6 * RHO;
  const double e = 1 - xi3;
  // At or beyond close packing the contact values have no meaning.
  if (n == 0 || e <= 0) {
    ETA = 0;
    return;
  }
  double I[5][5], K[5][5], G[5][5], A[5][5];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const double d = SIG[i][i] * SIG[j][j] / (SIG[i][i] + SIG[j][j]);
      const double chi = (e * e + 3 * d * xi2 * e + 2 * d * d * xi2 * xi2) / (e * e * e);
      const double s = SIG[i][j];
      const double b = 4 * kPi6 * RHO * s * s * s;
      I[i][j] = chi * b;
      K[i][j] = b * std::sqrt(2 * M[i] * M[j] / (M[i] + M[j])) / (s * s);
      G[i][j] = M[j] / (M[i] + M[j]);
      A[i][j] = X[j] * G[i][j] * G[i][j] * I[i][j] / K[i][j];
    }
  }
  double Y[5], H[5][5], kappa = 0;
  for (int i = 0; i < n; ++i) {
    double sum = 0, diag = 0;
    for (int j = 0; j < n; ++j) {
      sum += X[j] * I[i][j] * G[i][j];
      kappa += X[i] * X[j] * I[i][j] * K[i][j];
      diag += A[i][j] * (1 + 5 * M[i] / (3 * M[j]));
    }
    Y[i] = X[i] * (1 + 0.8 * sum);
    for (int k = 0; k < n; ++k)
      H[i][k] = 2 * X[i] * ((i == k ? diag : 0) - 2 * M[i] / (3 * M[k]) * A[i][k]);
  }
  // H beta = Y by Gauss-Jordan elimination without pivoting; beta replaces
  // Y (the caller floors the fractions, so no row of H vanishes).
  double beta[5];
  for (int i = 0; i < n; ++i) beta[i] = Y[i];
  for (int j = 0; j < n; ++j) {
    const double pivot = H[j][j];
    for (int k = 0; k < n; ++k) H[j][k] /= pivot;
    beta[j] /= pivot;
    for (int i = 0; i < n; ++i) {
      if (i == j) continue;
      const double f = H[i][j];
      for (int k = 0; k < n; ++k) H[i][k] -= f * H[j][k];
      beta[i] -= f * beta[j];
    }
  }
  double eta = 8 * kappa / (25 * kPi6);
  for (int i = 0; i < n; ++i) eta += Y[i] * beta[i];
  ETA = eta;
}

void ENSKG1(const std::int32_t&, const double& RHO, const double& S, const double& MM,
            const double& XX, double& ETA) {
  const double xi2 = kPi6 * RHO * XX * S * S;
  const double xi3 = xi2 * S;
  const double e = 1 - xi3;
  if (e <= 0) {
    ETA = 0;
    return;
  }
  const double chi = (e * e + 1.5 * S * xi2 * e + 0.5 * S * S * xi2 * xi2) / (e * e * e);
  const double I = chi * 4 * kPi6 * RHO * S * S * S;
  const double K = 4 * kPi6 * RHO * S * std::sqrt(MM);
  const double Y = XX * (1 + 0.4 * XX * I);
  ETA = Y * Y * K / (XX * XX * I) + 8 * XX * XX * I * K / (25 * kPi6);
}

}  // namespace vorcalc::refmix
