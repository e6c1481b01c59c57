#include "engine/gasmix/transport.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/gasmix/mixture.h"
#include "engine/gasmix/species.h"

namespace vorcalc {

namespace {

constexpr double kKelvin = 273.15;
constexpr double kTrace = 1e-6;        // fractions left out
constexpr double kSmallSum = 1e-6;     // denominators left out
constexpr double kEucken = 10.392875;  // 1.25 R, J/(mol K)

// One value per component: the engine's component lists are far shorter
// than the database.
using PerComponent = std::array<double, kMaxSpecies>;

std::size_t count(std::int32_t n) {
  return std::min(static_cast<std::size_t>(std::max(n, 0)), static_cast<std::size_t>(kMaxSpecies));
}

// Wilke's rule: the sum over i of x_i v_i / D_i with D_i = sum_j x_j phi_ij,
// phi_ij from the species values v and the ratio of molar masses under the
// fourth root (`mass_ratio`(i, j)); a pair is left out unless both
// fractions count and v_j > 0.
template <class MassRatio>
double wilke(const PerComponent& v, const PerComponent& M, std::span<const double> x, std::size_t n,
             MassRatio mass_ratio) {
  double mix = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    double d = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
      if (x[i] <= kTrace || x[j] <= kTrace || v[j] <= 0.0) continue;
      const double a = 1.0 + std::sqrt(v[i] / v[j]) * std::pow(mass_ratio(i, j), 0.25);
      d += x[j] * (a * a / std::sqrt(8.0 * (1.0 + M[i] / M[j])));
    }
    if (std::abs(d) > kSmallSum) mix += x[i] * v[i] / d;
  }
  return mix;
}

}  // namespace

double SPVISC(double T, std::string_view name) {
  const int position = species_position(name);
  if (position == 0) return 0.0;
  const double M = GASDATA.molar_mass(position);
  const double sigma = GASDATA.sigma(position);
  const double eps = GASDATA.epsilon(position);
  if (eps == 0.0 || sigma == 0.0) return 0.0;
  const double TK = T + kKelvin;
  const double ts = TK / eps;
  const double omega =
      1.16145 / std::pow(ts, 0.14874) + 0.52487 / std::exp(0.7732 * ts) + 2.16178 / std::exp(2.43787 * ts);
  return 8.44012e-5 * std::sqrt(M * TK) / (sigma * sigma * omega);
}

double GMVISC(double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  const std::size_t m = count(n);
  PerComponent eta{}, M{};
  for (std::size_t i = 0; i < m; ++i) {
    M[i] = SPMM(names[i].view());
    if (x[i] > kTrace) eta[i] = SPVISC(T, names[i].view());
  }
  return wilke(eta, M, x, m, [&](std::size_t i, std::size_t j) { return M[j] / M[i]; });
}

double GMTCON(double p, double T, std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  const std::size_t m = count(n);
  PerComponent lambda{}, M{};
  const double one = 1.0;
  for (std::size_t i = 0; i < m; ++i) {
    M[i] = SPMM(names[i].view());
    if (x[i] <= kTrace) continue;
    const double eta = SPVISC(T, names[i].view());
    if (eta <= 0.0) continue;  // no transport data
    const double cp = GMCPPT(p, T, names.subspan(i, 1), std::span<const double>(&one, 1), 1);
    lambda[i] = eta / M[i] * (1000.0 * cp * M[i] + kEucken);
  }
  return wilke(lambda, M, x, m, [&](std::size_t i, std::size_t j) { return M[i] / M[j]; });
}

}  // namespace vorcalc
