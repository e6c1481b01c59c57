// The 44-term ammonia equation in its own units: T in K, density rho in
// g/cm3, pressure in atm.
//
//   p = rho Ra T (1 + rho Q + rho^2 Q_rho),
//   Q = sum_i C_i dtau^(m_i - 1) rho^(k_i - 1),  dtau = 500/T - 1.233349778,
//
// so that the residual Helmholtz energy is a_res/(R T) = rho Q. The power
// caches and the sums of the last evaluation live in REFMIX.NH3; every
// routine that evaluates the equation refreshes the caches first.
#pragma once

#include <array>
#include <cstdint>

#include "engine/refmix/state.h"

namespace vorcalc::refmix::ammonia {

inline constexpr double kRa = 4.818;  // atm cm3/(g K)
inline constexpr double kTauShift = 1.233349778;
inline constexpr double kAtm = 101.325;  // kPa
// The molar mass of the volume and pressure routines (kg/kmol), which do
// not read the set-up's MW(1).
inline constexpr double kVolumeMolarMass = 17.0303;
// The gas constant on a mass basis, kJ/(kg K) per (kg/kmol): R' = 0.4882 M.
inline constexpr double kMassGasConstant = 0.4882;

// One term C rho^(k-1) dtau^(m-1).
struct Term {
  std::int32_t k, m;
  double C;
};
extern const std::array<Term, 44> kTerms;

// The six sums of one evaluation.
struct Sums {
  double Q = 0, Qd = 0, Qdd = 0, Qt = 0, Qtt = 0, Qtd = 0;
};

// dtau at T, with |dtau| < 1e-8 taken as 1e-8.
double delta_tau(double T);
// rho raised to 1e-8 when below 1e-8 (compared in single precision).
double density_floor(double rho);
// The power caches from T and rho (rho already floored).
void set_powers(double T, double rho);
// The six sums from the power caches.
Sums sums();

// The set-1 vapour pressure (atm), 0 above 405.5 K, and the set-2 slope
// dp/dT (atm/K), 0 above 405.4 K.
double vapour_pressure(double T);
double vapour_pressure_slope(double T);

// The density (g/cm3) at P (atm) and T by Newton steps from rho0: at most
// 21 passes, the density kept between 1e-8 and 4/Ra, the slope limited
// below by slope_floor. Q, Q_rho, Q_rhorho of the last evaluation and the
// density go to REFMIX.NH3; dpdrho is (dp/drho)_T at the last evaluated
// density (atm cm3/g).
struct Density {
  double rho, dpdrho;
};
Density density(double P, double rho0, double T, double slope_floor);

}  // namespace vorcalc::refmix::ammonia
