// Ammonia-water: the Gibbs functions of pure water and pure ammonia, liquid
// and vapour, in the reduced variables Tr = T/100 K and pr = p/10 bar, and
// their specific properties in kJ/kg, kJ/(kg K) and m3/kg. The package is
// the equation of state of Ziegler and Trepp, Int. J. Refrig. 7 (1984)
// 101-106.
//
// Every coefficient is held as the single-precision number of the
// formulation, widened to double.
#pragma once

#include "platform/runtime/numeric.h"

namespace vorcalc {

// Component index of the package: 1 water, 2 ammonia.
inline constexpr int kNH3H2OWater = 1;
inline constexpr int kNH3H2OAmmonia = 2;

// Gas constant in kJ/(kmol K).
inline constexpr double kNH3H2OGasConstant = corvane::runtime::f32(8.314);

// Coefficients of one component: molar mass (kg/kmol), reference state,
// liquid volume (A) and heat capacity (B), vapour virial terms (C) and ideal
// heat capacity (D).
struct NH3H2OComponent {
  double M, Tr0, pr0, hL0, hG0, sL0, sG0;
  double A1, A2, A3, A4;
  double B1, B2, B3;
  double C1, C2, C3, C4;
  double D1, D2, D3;
};

namespace nh3h2o_detail {
using corvane::runtime::f32;
inline constexpr NH3H2OComponent kWater{
    .M = f32(18.015), .Tr0 = f32(5.0705), .pr0 = f32(3.0),
    .hL0 = f32(21.82114), .hG0 = f32(60.965057), .sL0 = f32(5.733498), .sG0 = f32(13.45343),
    .A1 = f32(2.748796e-2), .A2 = f32(-1.016665e-5), .A3 = f32(-4.452025e-3), .A4 = f32(8.389246e-4),
    .B1 = f32(12.14557), .B2 = f32(-1.898065), .B3 = f32(0.2911966),
    .C1 = f32(2.136131e-2), .C2 = f32(-31.69291), .C3 = f32(-46346.11), .C4 = f32(0.0),
    .D1 = f32(4.01917), .D2 = f32(-5.17555e-2), .D3 = f32(1.951939e-2)};
inline constexpr NH3H2OComponent kAmmonia{
    .M = f32(17.031), .Tr0 = f32(3.2252), .pr0 = f32(2.0),
    .hL0 = f32(4.878573), .hG0 = f32(26.46888), .sL0 = f32(1.644773), .sG0 = f32(8.339026),
    .A1 = f32(3.971423e-2), .A2 = f32(-1.790557e-5), .A3 = f32(-1.308905e-2), .A4 = f32(3.752836e-3),
    .B1 = f32(16.34519), .B2 = f32(-6.508119), .B3 = f32(1.448937),
    .C1 = f32(-1.049377e-2), .C2 = f32(-8.288224), .C3 = f32(-664.7257), .C4 = f32(-3045.352),
    .D1 = f32(3.673647), .D2 = f32(9.989629e-2), .D3 = f32(3.617622e-2)};
}  // namespace nh3h2o_detail

// The coefficients of component i (1 water, 2 ammonia).
constexpr const NH3H2OComponent& nh3h2o_component(int i) {
  return i == kNH3H2OAmmonia ? nh3h2o_detail::kAmmonia : nh3h2o_detail::kWater;
}

// Factors from reduced to specific values for a molar mass M.
constexpr double nh3h2o_enthalpy_factor(double M) { return 100.0 * kNH3H2OGasConstant / M; }
constexpr double nh3h2o_entropy_factor(double M) { return kNH3H2OGasConstant / M; }
constexpr double nh3h2o_volume_factor(double M) { return kNH3H2OGasConstant / (10.0 * M); }

// Reduced Gibbs energy of pure liquid / vapour i at (Tr, pr).
double GLIPT(const double& Tr, const double& pr, const int& i);
double GGIPT(const double& Tr, const double& pr, const int& i);

// The other reduced properties of the pure phases at (Tr, pr).
namespace nh3h2o {
double liquid_volume(double Tr, double pr, int i);
double liquid_enthalpy(double Tr, double pr, int i);
double liquid_entropy(double Tr, double pr, int i);
double liquid_heat_capacity(double Tr, double pr, int i);
double vapour_volume(double Tr, double pr, int i);
double vapour_enthalpy(double Tr, double pr, int i);
double vapour_entropy(double Tr, double pr, int i);
double vapour_heat_capacity(double Tr, double pr, int i);
}  // namespace nh3h2o

// Specific properties of pure liquid (L) / vapour (G) i at T (K) and p (bar).
double HLIPT(const double& T, const double& p, const int& i);
double HGIPT(const double& T, const double& p, const int& i);
double SLIPT(const double& T, const double& p, const int& i);
double SGIPT(const double& T, const double& p, const int& i);
double VLIPT(const double& T, const double& p, const int& i);
double VGIPT(const double& T, const double& p, const int& i);
double CPLIPT(const double& T, const double& p, const int& i);
double CPGIPT(const double& T, const double& p, const int& i);

}  // namespace vorcalc
