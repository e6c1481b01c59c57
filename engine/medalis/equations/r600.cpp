// R600 (n-butane): D. Buecker and W. Wagner, "Reference Equations of State
// for the Thermodynamic Properties of Fluid Phase n-Butane and Isobutane",
// J. Phys. Chem. Ref. Data 35 (2006) 929-1019, n-butane: the ideal-gas and
// residual parts of the equation with their reducing constants (Tc, rhoc,
// M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/nC4.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{12.54882924, 0}, {-5.46976878, 1}};
constexpr PlanckTerm kPlanck[] = {
    {5.54913289, 0.7748404445}, {11.4648996, 3.3406025522}, {7.59987584, 4.9705130961},
    {9.66033239, 9.9755537783}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.25536998241635e1, 0.50, 1}, {-0.44585951806696e1, 1.00, 1}, {0.82425886369063, 1.50, 1},
    {0.11215007011442, 0.00, 2}, {-0.35910933680333e-1, 0.50, 3}, {0.16790508518103e-1, 0.50, 4},
    {0.32734072508724e-1, 0.75, 4}, {0.95571232982005, 2.00, 1, 1}, {-0.10003385753419e1, 2.50, 1, 1},
    {0.85581548803855e-1, 2.50, 2, 1}, {-0.025147918369616, 1.50, 7, 1}, {-0.15202958578918e-2, 1.00, 8, 1},
    {0.47060682326420e-2, 1.50, 8, 1}, {-0.97845414174006e-1, 4.00, 1, 2}, {-0.48317904158760e-1, 7.00, 2, 2},
    {0.17841271865468, 3.00, 3, 2}, {0.18173836739334e-1, 7.00, 3, 2}, {-0.11399068074953, 3.00, 4, 2},
    {0.19329896666669e-1, 1.00, 5, 2}, {0.11575877401010e-2, 6.00, 5, 2}, {0.15253808698116e-3, 0.00, 10, 2},
    {-0.43688558458471e-1, 6.00, 2, 3}, {-0.82403190629989e-2, 13.00, 6, 3}};
// n, t, d, alpha, eps, beta, gam
constexpr Gaussian kGaussian[] = {
    {-0.28390056949441e-1, 2., 1, 10, 0.85, 150, 1.16},
    {0.14904666224681e-2, 0., 2, 10, 1., 200, 1.13}};

}  // namespace

extern const Equation kR600{
    .fluid = "R600",
    .source = "Buecker and Wagner (2006)",
    .M = 58.1222,
    .R = 8.314472,
    .Tr = 425.125,
    .rhor = 0,
    .rhor_mass = 228.,
    .Tmin = 134.895,
    .Tmax = 750.,
    .pmax = 200000.0,
    .alpha0 = {.log_tau = 3.24680487, .power = kPower, .planck = kPlanck},
    .terms = kTerms,
    .gaussian = kGaussian,
};

}  // namespace medalis::helmholtz
