// R227ea (1,1,1,2,3,3,3-heptafluoropropane): E. W. Lemmon and R. Span,
// "Thermodynamic Properties of R-227ea, R-365mfc, R-115, and R-13I1", J.
// Chem. Eng. Data 60 (2015) 3745-3758, R-227ea: the ideal-gas and residual
// parts of the equation with their reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R227ea.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{-15.8291124137, 0}, {11.0879509962, 1}};
constexpr PlanckTerm kPlanck[] = {{11.43, 403}, {12.83, 1428}};

// n, t, d, l
constexpr Term kTerms[] = {
    {2.024341, 0.34, 1}, {-2.605930, 0.77, 1}, {0.4957216, 0.36, 2}, {-0.8240820, 0.9, 2}, {0.06543703, 1, 4},
    {-1.02461, 2.82, 1, 1}, {0.6247065, 2.1, 3, 1}, {0.2997521, 0.9, 6, 1}, {-0.353917, 1.13, 6, 1},
    {-1.232043, 3.8, 2, 2}, {-0.8824483, 2.75, 3, 2}};
// n, t, d, alpha, eps, beta, gam
constexpr Gaussian kGaussian[] = {
    {0.1349661, 1.5, 1, 0.83, 1.13, 1.72, 0.414},
    {-0.2662928, 2.5, 2, 2.19, 0.71, 5.2, 1.051},
    {0.1764733, 2.5, 1, 2.44, 1.2, 2.31, 1.226},
    {0.01536163, 5.4, 1, 3.65, 1.7, 1.02, 1.7},
    {-0.004667185, 4, 4, 8.88, 0.546, 5.63, 0.904},
    {-11.70854, 1, 2, 8.23, 0.896, 50.9, 1.42},
    {0.9114512, 3.5, 1, 2.01, 0.747, 1.56, 0.926}};

}  // namespace

extern const Equation kR227ea{
    .fluid = "R227EA",
    .source = "Lemmon and Span (2015)",
    .M = 170.02886,
    .R = 8.3144621,
    .Tr = 374.9,
    .rhor = 0,
    .rhor_mass = 594.2508657,
    .Tmin = 146.35,
    .Tmax = 475.0,
    .pmax = 60000.0,
    .alpha0 = {.log_tau = 3, .power = kPower, .planck = kPlanck, .theta_in_kelvin = true},
    .terms = kTerms,
    .gaussian = kGaussian,
};

}  // namespace medalis::helmholtz
