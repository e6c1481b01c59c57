// R236ea (1,1,1,2,3,3-hexafluoropropane): X. Rui, J. Pan and Y. Wang, "An
// Equation of State for Thermodynamic Properties of
// 1,1,1,2,3,3-Hexafluoropropane (R236ea)", Fluid Phase Equilib. 341 (2013)
// 78-85, with the ideal-gas part's integration constants of its corrigendum,
// Fluid Phase Equilib. 348 (2013) 83: the ideal-gas and residual parts with
// their reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R236ea.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{-14.121424135, 0}, {10.2355589225, 1}};
constexpr PlanckTerm kPlanck[] = {{0.7762, 144}, {10.41, 385}, {12.18, 1536}, {3.332, 7121}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.051074, 1., 4},         {2.5584, 0.264, 1},      {-2.9180, 0.5638, 1},   {-0.71485, 1.306, 2},
    {0.15534, 0.2062, 3},      {-1.5894, 2.207, 1, 2},  {-0.784, 2.283, 3, 2},  {0.85767, 1.373, 2, 1},
    {-0.67235, 2.33, 2, 2},    {-0.017953, 0.6376, 7, 1}};
// n, t, d, alpha, eps, beta, gamma
constexpr Gaussian kGaussian[] = {
    {1.3165, 1.08, 1, 1.019, 0.7119, 1.3, 1.13},      {-0.42023, 1.67, 1, 1.341, 0.9102, 2.479, 0.6691},
    {-0.28053, 3.502, 3, 1.034, 0.678, 1.068, 0.465}, {-1.4134, 4.357, 3, 5.264, 0.7091, 79.85, 1.28},
    {-0.0000062617, 0.6945, 2, 24.44, 1.727, 49.06, 0.8781}};

}  // namespace

extern const Equation kR236ea{
    .fluid = "R236EA",
    .source = "Rui, Pan and Wang (2013)",
    .M = 152.0384,
    .R = 8.314472,
    .Tr = 412.44,
    .rhor = 0,
    .rhor_mass = 565.0,
    .Tmin = 170.0,
    .Tmax = 420.0,
    .pmax = 6000.0,
    .alpha0 = {.log_tau = 2.762, .power = kPower, .planck = kPlanck, .theta_in_kelvin = true},
    .terms = kTerms,
    .gaussian = kGaussian,
};

}  // namespace medalis::helmholtz
