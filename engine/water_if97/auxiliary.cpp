#include "engine/water_if97/auxiliary.h"

#include <array>
#include <cmath>

#include "engine/water_if97/terms.h"

namespace vorcalc {
namespace {

// Dielectric-constant release (1997): N_k delta^i_k tau^j_k for k = 1..11
// and N_12, the coefficient of delta (T/228 K - 1)^-1.2.
constexpr std::array<double, 11> kN{0.978224486826,     -0.957771379375,    0.237511794148,
                                    0.714692244396,     -0.298217036956,    -0.108863472196,
                                    0.949327488264e-1,  -0.980469816509e-2, 0.165167634970e-4,
                                    0.937359795772e-4,  -0.123179218720e-9};
constexpr std::array<int, 11> kI{1, 1, 1, 2, 3, 3, 4, 5, 6, 7, 10};
constexpr std::array<double, 11> kJ{0.25, 1.0, 2.5, 1.5, 1.5, 2.5, 2.0, 2.0, 5.0, 0.5, 10.0};
constexpr double kN12 = 0.196096504426e-2;

// NA mu^2 rho g/(M eps0 k T) and NA alpha rho/(3 M eps0) as the engine
// stores them (numerators and denominators scaled by 1000, with
// eps0 = 8.854182410693194e-12).
constexpr double kDipoleNum = 2.268842651465148e-32;
constexpr double kDipoleDen = 2.2022940517697768e-33;
constexpr double kPolarNum = 9.852215641199998e-14;
constexpr double kPolarDen = 4.785314071485719e-10;

// Refractive-index release (1997): a0..a7, and the squares of the reduced
// ultraviolet and infrared resonance wavelengths (0.229202, 5.432937).
constexpr std::array<double, 8> kA{0.244257733,     0.974634476e-2, -0.373234996e-2, 0.268678472e-3,
                                   0.158920570e-2,  0.245934259e-2, 0.900704920,     -0.166626219e-1};
constexpr double kUv2 = 0.052533556803999994;
constexpr double kIr2 = 29.516804445968997;

}  // namespace

double SIGTRD(double T) { return T / 647.096; }
double SIGWAT(double T) {
  const double tau = 1.0 - SIGTRD(T);
  return 235.8 * std::pow(tau, 1.256) * (1.0 - 0.625 * tau);
}

double DIEDEL(double v) { return 1.0 / (322.0 * v); }
double DIETAU(double T) { return 647.096 / T; }
double DIEGFC(double delta, double tau, double T) {
  double g = 1.0 + kN12 * delta * std::pow(T / 228.0 - 1.0, -1.2);
  for (std::size_t k = 0; k < kN.size(); ++k) g += kN[k] * if97::ipow(delta, kI[k]) * std::pow(tau, kJ[k]);
  return g;
}
double DIEWAT(double v, double T) {
  const double g = DIEGFC(DIEDEL(v), DIETAU(T), T);
  const double A = g * kDipoleNum / (kDipoleDen * v * T);
  const double B = kPolarNum / (kPolarDen * v);
  return (1.0 + A + 5.0 * B + std::sqrt(9.0 + 2.0 * A + 18.0 * B + A * A + 10.0 * A * B + 9.0 * B * B)) /
         (4.0 - 4.0 * B);
}

double REFRRD(double v) { return 1.0 / (1000.0 * v); }
double REFTRD(double T) { return T / 273.15; }
double REFLAM(double lambda) { return lambda / 0.589; }
double REFWAT(double v, double T, double lambda) {
  const double rho = REFRRD(v);
  const double t = REFTRD(T);
  const double l = REFLAM(lambda);
  const double L = l * l;
  const double bn = rho * (kA[0] + kA[1] * rho + kA[2] * t + kA[3] * L * t + kA[4] / L + kA[5] / (L - kUv2) +
                           kA[6] / (L - kIr2) + kA[7] * rho * rho);
  return std::sqrt((1.0 + 2.0 * bn) / (1.0 - bn));
}

}  // namespace vorcalc
