// R32 (difluoromethane): R. Tillner-Roth and A. Yokozeki, "An International
// Standard Equation of State for Difluoromethane for Temperatures
// from the Triple Point at 136.34 K to 435 K and Pressures up to 70 MPa",
// J. Phys. Chem. Ref. Data 26 (1997) 1273-1328, the ideal-gas and residual
// parts of the equation with their reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R32.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{-8.258096, 0}, {6.353098, 1}};
constexpr PlanckTerm kPlanck[] = {
    {1.160761, 2.2718538}, {2.645151, 11.9144210}, {5.794987, 5.1415638}, {1.129475, 32.7682170}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.1046634e1, 0.25, 1},   {-0.5451165, 1., 2},      {-0.2448595e-2, -0.25, 5}, {-0.4877002e-1, -1., 1},
    {0.3520158e-1, 2., 1},    {0.1622750e-2, 2., 3},    {0.2377225e-4, 0.75, 8},   {0.2914900e-1, 0.25, 4},
    {0.3386203e-2, 18., 4, 4}, {-0.4202444e-2, 26., 4, 3}, {0.4782025e-3, -1., 8, 1}, {-0.5504323e-2, 25., 3, 4},
    {-0.2418396e-1, 1.75, 5, 1}, {0.4209034, 4., 1, 2},   {-0.4616537, 5., 1, 2},   {-0.1200513e1, 1., 3, 1},
    {-0.2591550e1, 1.5, 1, 1}, {-0.1400145e1, 1., 2, 1}, {0.8263017, 0.5, 3, 1}};

}  // namespace

extern const Equation kR32{
    .fluid = "R32",
    .source = "Tillner-Roth and Yokozeki (1997)",
    .M = 52.024,
    .R = 8.314471,
    .Tr = 351.255,
    .rhor = 0,
    .rhor_mass = 424.,
    .Tmin = 136.34,
    .Tmax = 435.0,
    .pmax = 70000.0,
    .alpha0 = {.log_tau = 3.004486, .power = kPower, .planck = kPlanck},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
