// R143a (1,1,1-trifluoroethane): E. W. Lemmon and R. T Jacobsen, "An
// International Standard Formulation for the Thermodynamic Properties of
// 1,1,1-Trifluoroethane (HFC-143a) for Temperatures from 161 to 450 K and
// Pressures to 50 MPa", J. Phys. Chem. Ref. Data 29 (2000) 521-552, the
// ideal-gas and residual parts of the equation with their reducing
// constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R143a.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{5.903087, 0}, {7.307253, 1}, {-16.59105, -0.33}};
constexpr PlanckTerm kPlanck[] = {{4.4402, 1791}, {3.7515, 823}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.77736443e1, 0.67, 1}, {-0.870185e1, 0.833, 1}, {-0.27779799, 1.7, 1}, {0.1460922, 1.82, 2},
    {0.89581616e-2, 0.35, 5}, {-0.20552116, 3.9, 1, 1}, {0.10653258, 0.95, 3, 1}, {0.23270816e-1, 0, 5, 1},
    {-0.13247542e-1, 1.19, 7, 1}, {-0.42793870e-1, 7.2, 1, 2}, {0.36221685, 5.9, 2, 2},
    {-0.25671899, 7.65, 2, 2}, {-0.92326113e-1, 7.5, 3, 2}, {0.83774837e-1, 7.45, 4, 2},
    {0.17128445e-1, 15.5, 2, 3}, {-0.17256110e-1, 22, 3, 3}, {0.49080492e-2, 19, 5, 3}};

}  // namespace

extern const Equation kR143a{
    .fluid = "R143A",
    .source = "Lemmon and Jacobsen (2000)",
    .M = 84.041,
    .R = 8.314472,
    .Tr = 345.857,
    .rhor = 0,
    .rhor_mass = 431.00006645,
    .Tmin = 161.34,
    .Tmax = 650.0,
    .pmax = 100000.0,
    .alpha0 = {.log_tau = -1, .power = kPower, .planck = kPlanck, .theta_in_kelvin = true},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
