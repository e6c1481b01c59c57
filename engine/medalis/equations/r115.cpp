// R115 (chloropentafluoroethane): E. W. Lemmon and R. Span, "Thermodynamic
// Properties of R-227ea, R-365mfc, R-115, and R-13I1", J. Chem. Eng. Data
// 60 (2015) 3745-3758, R-115: the ideal-gas heat capacity and the residual
// part of the equation with their reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R115.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PlanckTerm kCpPlanck[] = {{7.142, 289}, {10.61, 1301}};

// n, t, d, l
constexpr Term kTerms[] = {
    {1.20873, 0.25, 1}, {-3.54460, 1.25, 1}, {0.745302, 1.5, 1}, {0.114128, 0.25, 3}, {0.000436572, 0.875, 7},
    {0.988385, 2.375, 1, 1}, {1.13878, 2, 2, 1}, {-0.0215633, 2.125, 5, 1}, {-0.630230, 3.5, 1, 2},
    {0.0167901, 6.5, 1, 2}, {-0.149412, 4.75, 4, 2}, {-0.0271153, 12.5, 2, 3}};

}  // namespace

extern const Equation kR115{
    .fluid = "R115",
    .source = "Lemmon and Span (2015)",
    .M = 154.466416,
    .R = 8.3144621,
    .Tr = 353.1,
    .rhor = 0,
    .rhor_mass = 614.77633568,
    .Tmin = 173.75,
    .Tmax = 550.0,
    .pmax = 60000.0,
    .cp0 = {.c0 = 4, .planck = kCpPlanck},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
