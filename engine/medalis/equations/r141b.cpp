// R141B (1,1-dichloro-1-fluoroethane): E. W. Lemmon and R. Span, "Short Fundamental
// Equations of State for 20 Industrial Fluids", J. Chem. Eng. Data 51 (2006)
// 785-850: the ideal-gas and residual parts of the equation with their
// reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R141b.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{-15.5074814985, 0}, {9.1871858933, 1}};
constexpr PlanckTerm kPlanck[] = {{6.8978, 502}, {7.8157, 1571}, {3.2039, 4603}};

// n, t, d, l
constexpr Term kTerms[] = {
    {1.1469, 0.25, 1}, {-3.6799, 1.25, 1}, {1.3469, 1.5, 1}, {0.083329, 0.25, 3}, {0.00025137, 0.875, 7},
    {0.32720, 2.375, 1, 1}, {0.46946, 2, 2, 1}, {-0.029829, 2.125, 5, 1}, {-0.31621, 3.5, 1, 2},
    {-0.026219, 6.5, 1, 2}, {-0.078043, 4.75, 4, 2}, {-0.020498, 12.5, 2, 3}};

}  // namespace

extern const Equation kR141b{
    .fluid = "R141B",
    .source = "Lemmon and Span (2006)",
    .M = 116.94962,
    .R = 8.314472,
    .Tr = 477.5,
    .rhor = 0,
    .rhor_mass = 458.55946,
    .Tmin = 169.68,
    .Tmax = 500.0,
    .pmax = 400000.0,
    .alpha0 = {.log_tau = 3., .power = kPower, .planck = kPlanck, .theta_in_kelvin = true},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
