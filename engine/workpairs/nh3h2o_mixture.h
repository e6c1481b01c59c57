// Ammonia-water mixtures: mass and mole fractions, the excess Gibbs energy
// of the liquid, and the specific properties of a liquid or vapour mixture.
//
// The liquid's reduced molar excess Gibbs energy is
//   gE = y (1 - y) (F1 + F2 u + F3 u^2),  u = 2y - 1,
// with F1, F2, F3 functions of (Tr, pr); the vapour mixes ideally.
#pragma once

#include <array>

#include "platform/runtime/numeric.h"

namespace vorcalc {

// E1 .. E16 of the excess functions, single-precision values widened.
inline constexpr std::array<double, 16> kNH3H2OExcess = [] {
  using corvane::runtime::f32;
  return std::array<double, 16>{f32(-46.26129),    f32(2.060225e-2), f32(7.292369),    f32(-1.032613e-2),
                                f32(80.74824),     f32(-84.61214),   f32(24.52882),    f32(9.598767e-3),
                                f32(-1.475383),    f32(-5.038107e-3), f32(-96.40398),  f32(122.6973),
                                f32(-7.582637),    f32(6.012445e-4), f32(54.87018),    f32(-76.67596)};
}();

// The ammonia mole fraction y of an ammonia mass fraction w, and back.
double XMOLE(const double& w);
double WMASS(const double& y);
// Molar mass (kg/kmol) of a mixture of ammonia mole fraction y.
double nh3h2o_molar_mass(double y);

// The excess functions F1, F2, F3 at (Tr, pr).
void FEXCES(const double& Tr, const double& pr, double& F1, double& F2, double& F3);

// The three composition terms of one excess property.
struct NH3H2OExcessTerms {
  double F1, F2, F3;
};

namespace nh3h2o {
// Terms of the excess Gibbs energy (FEXCES), and of its enthalpy
// F - Tr dF/dTr, entropy -dF/dTr, volume dF/dpr and heat capacity
// -Tr d2F/dTr2.
NH3H2OExcessTerms excess_gibbs(double Tr, double pr);
NH3H2OExcessTerms excess_enthalpy(double Tr, double pr);
NH3H2OExcessTerms excess_entropy(double Tr, double pr);
NH3H2OExcessTerms excess_volume(double Tr);
NH3H2OExcessTerms excess_heat_capacity(double Tr);

// y (1 - y) (F1 + F2 u + F3 u^2): the molar excess property.
double molar_excess(double y, const NH3H2OExcessTerms& F);
// The partial molar excess property of water and of ammonia in a liquid
// of ammonia mole fraction y, without their factors y^2 and (1 - y)^2.
double water_partial_excess(double y, const NH3H2OExcessTerms& F);
double ammonia_partial_excess(double y, const NH3H2OExcessTerms& F);
}  // namespace nh3h2o

// Phase index of the mixture functions: 2 vapour, any other liquid; the
// enthalpy gives with 3 and 4 the partial enthalpies of water and ammonia
// in the liquid.
inline constexpr int kNH3H2OLiquid = 1;
inline constexpr int kNH3H2OVapour = 2;
inline constexpr int kNH3H2OWaterInLiquid = 3;
inline constexpr int kNH3H2OAmmoniaInLiquid = 4;

// Specific properties of the mixture of ammonia mass fraction w in phase
// J at T (K) and p (bar): kJ/kg, kJ/(kg K), m3/kg.
double HPTWJ(const double& T, const double& p, const int& J, const double& w);
double SPTWJ(const double& T, const double& p, const int& J, const double& w);
double VPTWJ(const double& T, const double& p, const int& J, const double& w);
double CPPTWJ(const double& T, const double& p, const int& J, const double& w);

}  // namespace vorcalc
