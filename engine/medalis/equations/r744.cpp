// R744 (carbon dioxide): R. Span and W. Wagner, "A New Equation of State
// for Carbon Dioxide Covering the Fluid Region from the Triple-Point
// Temperature to 1100 K at Pressures up to 800 MPa", J. Phys. Chem. Ref.
// Data 25 (1996) 1509-1596, the ideal-gas and residual parts of the
// equation with their reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/CO2.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{8.37304456, 0}, {-3.70454304, 1}};
constexpr PlanckTerm kPlanck[] = {
    {1.99427042, 3.15163}, {0.62105248, 6.11190}, {0.41195293, 6.77708}, {1.04028922, 11.32384},
    {0.08327678, 27.08792}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.38856823203161, 0.0, 1}, {0.29385475942740e1, 0.75, 1}, {-0.55867188534934e1, 1.0, 1},
    {-0.76753199592477, 2.0, 1}, {0.31729005580416, 0.75, 2}, {0.54803315897767, 2.0, 2},
    {0.12279411220335, 0.75, 3}, {0.21658961543220e1, 1.5, 1, 1}, {0.15841735109724e1, 1.5, 2, 1},
    {-0.23132705405503, 2.5, 4, 1}, {0.58116916431436e-1, 0, 5, 1}, {-0.55369137205382, 1.5, 5, 1},
    {0.48946615909422, 2, 5, 1}, {-0.24275739843501e-1, 0, 6, 1}, {0.62494790501678e-1, 1, 6, 1},
    {-0.12175860225246, 2, 6, 1}, {-0.37055685270086, 3, 1, 2}, {-0.16775879700426e-1, 6, 1, 2},
    {-0.11960736637987, 3, 4, 2}, {-0.045619362508778, 6, 4, 2}, {0.35612789270346e-1, 8, 4, 2},
    {-0.74427727132052e-2, 6, 7, 2}, {-0.17395704902432e-2, 0, 8, 2}, {-0.021810121289527, 7, 2, 3},
    {0.24332166559236e-1, 12, 3, 3}, {-0.37440133423463e-1, 16, 3, 3}, {0.14338715756878, 22, 5, 4},
    {-0.13491969083286, 24, 5, 4}, {-0.23151225053480e-1, 16, 6, 4}, {0.12363125492901e-1, 24, 7, 4},
    {0.21058321972940e-2, 8, 8, 4}, {-0.33958519026368e-3, 2, 10, 4}, {0.0055993651771592, 28, 4, 5},
    {-0.30335118055646e-3, 14, 8, 6}};
// n, t, d, alpha, eps, beta, gam
constexpr Gaussian kGaussian[] = {
    {-0.21365488688320e3, 1., 2, 25, 1., 325, 1.16},
    {0.26641569149272e5, 0., 2, 25, 1., 300, 1.19},
    {-0.24027212204557e5, 1., 2, 25, 1., 300, 1.19},
    {-0.28341603423999e3, 3., 3, 15, 1., 275, 1.25},
    {0.21247284400179e3, 3., 3, 20, 1., 275, 1.22}};
// n, a, b, beta, A, B, C, D
constexpr NonAnalytic kNonAnalytic[] = {
    {-0.66642276540751, 3.5, 0.875, 0.3, 0.7, 0.3, 10., 275},
    {0.72608632349897, 3.5, 0.925, 0.3, 0.7, 0.3, 10., 275},
    {0.55068668612842e-1, 3., 0.875, 0.3, 0.7, 1., 12.5, 275}};

}  // namespace

extern const Equation kR744{
    .fluid = "R744",
    .source = "Span and Wagner (1996)",
    .M = 44.0098,
    .R = 8.31451,
    .Tr = 304.1282,
    .rhor = 0,
    .rhor_mass = 467.6,
    .Tmin = 216.592,
    .Tmax = 1100.0,
    .pmax = 800000.0,
    .alpha0 = {.log_tau = 2.5, .power = kPower, .planck = kPlanck},
    .terms = kTerms,
    .gaussian = kGaussian,
    .non_analytic = kNonAnalytic,
};

}  // namespace medalis::helmholtz
