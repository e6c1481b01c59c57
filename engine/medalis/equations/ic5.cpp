// I-C5 (isopentane): E. W. Lemmon and R. Span, "Short Fundamental
// Equations of State for 20 Industrial Fluids", J. Chem. Eng. Data 51 (2006)
// 785-850: the ideal-gas and residual parts of the equation with their
// reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/iC5.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{2.5822330405, 0}, {1.1609103419, 1}};
constexpr PlanckTerm kPlanck[] = {{7.4056, 442}, {9.5772, 1109}, {15.765, 2069}, {12.119, 4193}};

// n, t, d, l
constexpr Term kTerms[] = {
    {1.0963, 0.25, 1}, {-3.0402, 1.125, 1}, {1.0317, 1.5, 1}, {-0.15410, 1.375, 2}, {0.11535, 0.25, 3},
    {0.00029809, 0.875, 7}, {0.39571, 0.625, 2, 1}, {-0.045881, 1.75, 5, 1}, {-0.35804, 3.625, 1, 2},
    {-0.10107, 3.625, 4, 2}, {-0.035484, 14.5, 3, 3}, {0.018156, 12., 4, 3}};

}  // namespace

extern const Equation kIC5{
    .fluid = "I-C5",
    .source = "Lemmon and Span (2006)",
    .M = 72.14878,
    .R = 8.314472,
    .Tr = 460.35,
    .rhor = 0,
    .rhor_mass = 235.99865938,
    .Tmin = 112.65,
    .Tmax = 500.0,
    .pmax = 1000000.0,
    .alpha0 = {.log_tau = 3., .power = kPower, .planck = kPlanck, .theta_in_kelvin = true},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
