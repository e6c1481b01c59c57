// R142B (1-chloro-1,1-difluoroethane): E. W. Lemmon and R. Span, "Short Fundamental
// Equations of State for 20 Industrial Fluids", J. Chem. Eng. Data 51 (2006)
// 785-850: the ideal-gas and residual parts of the equation with their
// reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R142b.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{-12.6016527149, 0}, {8.3160183265, 1}};
constexpr PlanckTerm kPlanck[] = {{5.0385, 473}, {6.8356, 1256}, {4.0591, 2497}, {2.8136, 6840}};

// n, t, d, l
constexpr Term kTerms[] = {
    {1.0038, 0.25, 1}, {-2.7662, 1.25, 1}, {0.42921, 1.5, 1}, {0.081363, 0.25, 3}, {0.00024174, 0.875, 7},
    {0.48246, 2.375, 1, 1}, {0.75542, 2, 2, 1}, {-0.007430, 2.125, 5, 1}, {-0.41460, 3.5, 1, 2},
    {-0.016558, 6.5, 1, 2}, {-0.10644, 4.75, 4, 2}, {-0.021704, 12.5, 2, 3}};

}  // namespace

extern const Equation kR142b{
    .fluid = "R142B",
    .source = "Lemmon and Span (2006)",
    .M = 100.49503,
    .R = 8.314472,
    .Tr = 410.26,
    .rhor = 0,
    .rhor_mass = 445.997,
    .Tmin = 142.72,
    .Tmax = 470.0,
    .pmax = 60000.0,
    .alpha0 = {.log_tau = 3., .power = kPower, .planck = kPlanck, .theta_in_kelvin = true},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
