// The fits give the water viscosity in Pa s and its conductivity in
// W/(m K), the mixture and ammonia viscosities in 1e-6 Pa s and their
// conductivities in 1e-3 W/(m K); each is scaled here to Pa s and kW/(m K).
#include "engine/workpairs/nh3h2o_transport.h"

#include <array>

#include "platform/runtime/numeric.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;

// Celsius temperature of the fits.
double celsius(double T) { return T - f32(273.15); }

// A polynomial in t, coefficients from the constant term up.
template <std::size_t N>
double polynomial(const std::array<double, N>& a, double t) {
  double sum = 0.0, power = 1.0;
  for (const double coefficient : a) {
    sum += coefficient * power;
    power *= t;
  }
  return sum;
}

constexpr double kMicro = 1e-6;  // 1e-6 Pa s to Pa s, 1e-3 W/(m K) to kW/(m K)

// Liquid-mixture viscosity: a(j, k), the coefficient of w^j t^k, row j.
constexpr std::array<std::array<double, 5>, 7> kMixtureViscosity{{
    {175.5373, -4.667976, 0.06321912, -4.114171e-4, 1.009201e-6},
    {28.18366, -7.804841, 0.1884332, -1.653097e-3, 4.914733e-6},
    {1713.389, 92.191, -3.260303, 0.03165665, -9.713729e-5},
    {-4450.269, -564.9382, 17.16359, -0.1588072, 4.726578e-4},
    {-739.5265, 1390.741, -36.87461, 0.3253453, -9.409931e-4},
    {7115.854, -1400.45, 34.16724, -0.2913926, 8.247376e-4},
    {-3826.163, 494.8141, -11.44708, 0.09525917, -2.651747e-4},
}};

}  // namespace

double DVWATL(const double& T) {
  constexpr std::array<double, 7> a{f32(1780.924), f32(-59.91788), f32(1.420411), -0.02375837,
                                    2.553699e-4,   -1.542031e-6,   3.925938e-9};
  return polynomial(a, celsius(T)) * 1e-6;
}

double DVMIXL(const double& T, const double& w) {
  const double t = celsius(T);
  std::array<double, 7> c{};
  for (std::size_t j = 0; j < c.size(); ++j) c[j] = polynomial(kMixtureViscosity[j], t);
  return f32(9.81) * polynomial(c, w) * kMicro;
}

double DVNH3G(const double& T) {
  constexpr std::array<double, 4> a{9.7019, 0.020563, 1.7149e-4, -5.6861e-7};
  return polynomial(a, celsius(T)) * kMicro;
}

double DVNH3L(const double& T) {
  constexpr std::array<double, 6> a{190.4, -2.1239, 0.010364, -4.247e-6, 3.4509e-8, -1.4984e-9};
  return polynomial(a, celsius(T)) * kMicro;
}

// The water fit is in kelvin.
double TCWATL(const double& T) {
  constexpr std::array<double, 3> a{f32(-4.450874), f32(0.05542663), -6.7630898e-5};
  return 0.1 * polynomial(a, T) * 1e-3;
}

double TCMIXL(const double& T, const double& w) {
  const double t = celsius(T);
  const double c0 = polynomial(std::array<double, 3>{5.689e-4, 1.899e-6, -8.177e-9}, t);
  const double c1 = polynomial(std::array<double, 3>{-3.255e-5, -2.106e-6, -1.176e-8}, t);
  return c0 + c1 * w;  // the fit's 1e6 (c0 + c1 w) mW/(m K) are c0 + c1 w kW/(m K)
}

double TCNH3G(const double& T) {
  constexpr std::array<double, 4> a{21.829, 0.1004, 1.2571e-4, -6.4348e-8};
  return polynomial(a, celsius(T)) * kMicro;
}

double TCNH3L(const double& T) {
  constexpr std::array<double, 6> a{539.3, -2.3414, -1.1174e-3, 2.6233e-5, 2.4883e-7, -4.0265e-9};
  return polynomial(a, celsius(T)) * kMicro;
}

}  // namespace vorcalc
