// Transport properties at (v, T): the dynamic viscosity of the 1975 IAPS
// release (without critical enhancement) and the library's thermal
// conductivity correlation. T in °C, v in m3/kg.
#pragma once

#include <cmath>

#include "engine/water_ifc67/reduced.h"

namespace vorcalc::ifc67 {

inline constexpr double kViscA[] = {0.0181583, 0.0177624, 0.0105287, -0.0036744};
// b_ij, i = 0..5 (rows), j = 0..4.
inline constexpr double kViscB[6][5] = {
    {0.501938, 0.235622, -0.274637, 0.145831, -0.0270448},
    {0.162888, 0.789393, -0.743539, 0.263129, -0.0253093},
    {-0.130356, 0.673665, -0.959456, 0.347247, -0.0267758},
    {0.907919, 1.207552, -0.687343, 0.213486, -0.0822904},
    {-0.551119, 0.0670665, -0.497089, 0.100754, 0.0602253},
    {0.146543, -0.0843370, 0.195286, -0.032932, -0.0202595}};

// Dynamic viscosity in Pa s.
template <class Guard>
double viscosity(double v, double t) {
  const double tb = (t + kKelvin) / 647.27;
  const double rb = 1.0 / (317.763 * v);
  const double it = 1.0 / tb;
  const double mu0 = 1e-6 * Guard::sqrt(tb) /
                     (kViscA[0] + it * (kViscA[1] + it * (kViscA[2] + it * kViscA[3])));
  const double ti = it - 1.0;
  const double ri = rb - 1.0;
  double sum = 0.0;
  for (int i = 5; i >= 0; --i) {
    double row = 0.0;
    for (int j = 4; j >= 0; --j) row = row * ri + kViscB[i][j];
    sum = sum * ti + row;
  }
  return mu0 * Guard::exp(rb * sum);
}

// Thermal conductivity in W/(m K).
inline double conductivity(double v, double t) {
  const double rho = 1.0 / v;
  const double c = (1000.0 - rho) * (1000.0 - rho) * (1000.0 - rho) * rho;
  double l = 0.0179 + 5.53e-5 * t + 1.13e-7 * t * t - 5.2e-11 * t * t * t + 3.5e-4 * rho +
             5.5e-7 * rho * rho +
             c * c * c * (8.56e-33 * std::exp(-0.01371 * t) + 2.55e-29 * std::exp(-0.0433 * t));
  if (t <= 450.0) {
    l -= 1.03e-4 * rho * std::exp(-1.33e-10 * t * t * t * t);
    if (t <= 300.0) {
      l -= 1.73e-4 * rho * std::exp(-6.8e-5 * t * t);
      if (t <= 150.0) l -= 6.8e-5 * rho * std::exp(-0.0422 * t);
    }
  }
  return l;
}

}  // namespace vorcalc::ifc67
