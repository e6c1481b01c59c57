// R290 (propane): E. W. Lemmon, M. O. McLinden and W. Wagner,
// "Thermodynamic Properties of Propane. III. A Reference Equation of State
// for Temperatures from the Melting Line to 650 K and Pressures up to 1000
// MPa", J. Chem. Eng. Data 54 (2009) 3141-3180, the ideal-gas and residual
// parts of the equation with their reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/C3.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{-4.970583, 0}, {4.29352, 1}};
constexpr PlanckTerm kPlanck[] = {{3.043, 393}, {5.874, 1237}, {9.337, 1984}, {7.922, 4351}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.42910051e-1, 1, 4}, {0.17313671e1, 0.33, 1}, {-0.24516524e1, 0.8, 1}, {0.34157466, 0.43, 2},
    {-0.46047898, 0.9, 2}, {-0.66847295, 2.46, 1, 1}, {0.20889705, 2.09, 3, 1}, {0.19421381, 0.88, 6, 1},
    {-0.22917851, 1.09, 6, 1}, {-0.60405866, 3.25, 2, 2}, {0.66680654e-1, 4.62, 3, 2}};
// n, t, d, alpha, eps, beta, gam
constexpr Gaussian kGaussian[] = {
    {0.17534618e-1, 0.76, 1, 0.963, 1.283, 2.33, 0.684},
    {0.33874242, 2.50, 1, 1.977, 0.6936, 3.47, 0.829},
    {0.22228777, 2.75, 1, 1.917, 0.788, 3.15, 1.419},
    {-0.23219062, 3.05, 2, 2.307, 0.473, 3.19, 0.817},
    {-0.92206940e-1, 2.55, 2, 2.546, 0.8577, 0.92, 1.500},
    {-0.47575718, 8.40, 4, 3.28, 0.271, 18.8, 1.426},
    {-0.17486824e-1, 6.75, 1, 14.6, 0.948, 547.8, 1.093}};

}  // namespace

extern const Equation kR290{
    .fluid = "R290",
    .source = "Lemmon, McLinden and Wagner (2009)",
    .M = 44.09562,
    .R = 8.314472,
    .Tr = 369.89,
    .rhor = 5.0,
    .rhor_mass = 0,
    .Tmin = 85.525,
    .Tmax = 650.0,
    .pmax = 1000000.0,
    .alpha0 = {.log_tau = 3, .power = kPower, .planck = kPlanck, .theta_in_kelvin = true},
    .terms = kTerms,
    .gaussian = kGaussian,
};

}  // namespace medalis::helmholtz
