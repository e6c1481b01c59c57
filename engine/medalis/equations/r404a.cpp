// R404A (R125/R134a/R143a 44/4/52 by mass) as a pseudo-pure fluid: E. W. Lemmon, "Pseudo-Pure
// Fluid Equations of State for the Refrigerant Blends R-410A, R-404A,
// R-507A, and R-407C", Int. J. Thermophys. 24 (2003) 991-1006: the
// equation's ideal-gas and residual parts, its reducing constants and molar
// mass, and the bubble- and dew-point pressure equations.
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R404a.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{7.00407, 0}, {7.98695, 1}, {-18.8664, -0.3}};
constexpr PlanckTerm kPlanck[] = {{0.63078, 413}, {3.5979, 804}, {5.0335, 1727}};

// n, t, d, l
constexpr Term kTerms[] = {
    {6.10984, 0.67, 1}, {-7.79453, 0.91, 1}, {0.0183377, 5.96, 1}, {0.262270, 0.7, 2}, {-0.00351688, 6, 2},
    {0.0116181, 0.3, 4}, {0.00105992, 0.7, 6}, {0.850922, 1.7, 1, 1}, {-0.520084, 3.3, 1, 1},
    {-0.0464225, 7, 1, 1}, {0.62119, 2.05, 2, 1}, {-0.195505, 4.3, 2, 1}, {0.336159, 2.7, 3, 1},
    {-0.0376062, 1.8, 4, 1}, {-0.00636579, 1.25, 7, 1}, {-0.0758262, 12, 2, 2}, {-0.0221041, 6, 3, 2},
    {0.0310441, 8.7, 4, 2}, {0.0132798, 11.6, 4, 2}, {0.0689437, 13, 2, 3}, {-0.0507525, 17, 3, 3},
    {0.0161382, 16, 5, 3}};

constexpr Ancillary kBubble{.Tr = 345.270, .pr = 3734.8,
                            .n = {0.061067, -6.5646, -3.6162, 3.9771}, .k = {0.54, 0.965, 3.7, 9.0}};
constexpr Ancillary kDew{.Tr = 345.270, .pr = 3734.8,
                         .n = {-0.00026863, -6.5757, -4.1802, -7.9102}, .k = {0.1, 0.972, 3.8, 9.0}};

}  // namespace

extern const Equation kR404A{
    .fluid = "R404A",
    .source = "Lemmon (2003), pseudo-pure",
    .M = 97.6038,
    .R = 8.314472,
    .Tr = 345.270,
    .rhor = 4.94,
    .rhor_mass = 0,
    .Tmin = 200.0,
    .Tmax = 500.0,
    .pmax = 50000.0,
    .alpha0 = {.log_tau = -1, .power = kPower, .planck = kPlanck, .theta_in_kelvin = true},
    .terms = kTerms,
    .bubble = &kBubble,
    .dew = &kDew,
};

}  // namespace medalis::helmholtz
