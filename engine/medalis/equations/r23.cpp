// R23 (trifluoromethane): S. G. Penoncello, E. W. Lemmon, R. T Jacobsen
// and Z. Shan, "A Fundamental Equation for Trifluoromethane (R-23)", J.
// Phys. Chem. Ref. Data 32 (2003) 1473-1499, the ideal-gas and residual
// parts of the equation with their reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R23.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{-8.31386064, 0}, {6.55087253, 1}};
constexpr PlanckTerm kPlanck[] = {{2.371, 744}, {3.237, 1459}, {2.61, 2135}, {0.8274, 4911}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.7041529e1, 0.744, 1}, {-0.8259512e1, 0.94, 1}, {0.805304e-2, 4.3, 1}, {-0.8617615e-1, 1.46, 2},
    {0.633341e-2, 0.68, 5}, {-0.1863285, 4.8, 1, 1}, {0.3280510, 1.5, 2, 1}, {0.5191023, 2.07, 3, 1},
    {0.6916144e-1, 0.09, 5, 1}, {-0.5045875e-2, 9.6, 1, 2}, {-0.1744221e-1, 0.19, 2, 2},
    {-0.5003972e-1, 11.2, 2, 2}, {0.4729813e-1, 0.27, 4, 2}, {-0.6164031e-1, 1.6, 4, 2},
    {0.1583585e-1, 10.3, 4, 2}, {-0.1795790e-2, 14, 2, 3}, {-0.1099007e-2, 15, 2, 4}};

}  // namespace

extern const Equation kR23{
    .fluid = "R23",
    .source = "Penoncello, Lemmon, Jacobsen and Shan (2003)",
    .M = 70.01385,
    .R = 8.314472,
    .Tr = 299.293,
    .rhor = 0,
    .rhor_mass = 526.504152,
    .Tmin = 118.02,
    .Tmax = 475.0,
    .pmax = 120000.0,
    .alpha0 = {.log_tau = 2.999, .power = kPower, .planck = kPlanck, .theta_in_kelvin = true},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
