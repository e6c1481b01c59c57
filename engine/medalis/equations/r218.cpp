// R218 (octafluoropropane): E. W. Lemmon and R. Span, "Short Fundamental
// Equations of State for 20 Industrial Fluids", J. Chem. Eng. Data 51 (2006)
// 785-850: the ideal-gas and residual parts of the equation with their
// reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R218.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{-15.6587335175, 0}, {11.4531412796, 1}};
constexpr PlanckTerm kPlanck[] = {{7.2198, 326}, {7.2692, 595}, {11.599, 1489}};

// n, t, d, l
constexpr Term kTerms[] = {
    {1.3270, 0.25, 1}, {-3.8433, 1.25, 1}, {0.922, 1.5, 1}, {0.1136, 0.25, 3}, {0.00036195, 0.875, 7},
    {1.1001, 2.375, 1, 1}, {1.1896, 2., 2, 1}, {-0.025147, 2.125, 5, 1}, {-0.65923, 3.5, 1, 2},
    {-0.027969, 6.5, 1, 2}, {-0.1833, 4.75, 4, 2}, {-0.02163, 12.5, 2, 3}};

}  // namespace

extern const Equation kR218{
    .fluid = "R218",
    .source = "Lemmon and Span (2006)",
    .M = 188.01933,
    .R = 8.314472,
    .Tr = 345.02,
    .rhor = 0,
    .rhor_mass = 627.9845622,
    .Tmin = 125.45,
    .Tmax = 440.0,
    .pmax = 20000.0,
    .alpha0 = {.log_tau = 3., .power = kPower, .planck = kPlanck, .theta_in_kelvin = true},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
