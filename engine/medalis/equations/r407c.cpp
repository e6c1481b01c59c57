// R407C (R32/R125/R134a 23/25/52 by mass) as a pseudo-pure fluid: E. W. Lemmon, "Pseudo-Pure
// Fluid Equations of State for the Refrigerant Blends R-410A, R-404A,
// R-507A, and R-407C", Int. J. Thermophys. 24 (2003) 991-1006: the
// equation's ideal-gas and residual parts, its reducing constants and molar
// mass, and the bubble- and dew-point pressure equations.
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R407c.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{2.13194, 0}, {8.05008, 1}, {-14.3914, -0.4}};
constexpr PlanckTerm kPlanck[] = {{1.4245, 864}, {3.9419, 1887}, {3.1209, 4802}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.105880e1, 0.241, 1}, {-0.112018e1, 0.69, 1}, {0.629064, 2.58, 1}, {-0.351953, 1.15, 2},
    {0.455978e-2, 0.248, 5}, {-0.175725e1, 2.15, 1, 1}, {-0.112009e1, 2.43, 2, 1}, {0.277353e-1, 5.3, 2, 1},
    {0.898881, 0.76, 3, 1}, {-0.117591e1, 1.48, 3, 1}, {0.818591e-1, 0.24, 5, 1}, {-0.794097e-1, 2.86, 5, 1},
    {-0.104047e-4, 8., 5, 1}, {0.233779, 3.3, 1, 2}, {-0.291790, 4.7, 1, 2}, {0.154776e-1, 0.45, 4, 2},
    {-0.314579e-1, 8.4, 4, 2}, {-0.442552e-2, 16.2, 2, 3}, {-0.101254e-1, 26, 4, 3}, {0.915953e-2, 16, 5, 3},
    {-0.361575e-2, 8.7, 6, 3}};

constexpr Ancillary kBubble{.Tr = 359.345, .pr = 4631.7,
                            .n = {0.48722, -6.6959, -1.4165, -2.5109}, .k = {0.54, 0.925, 2.7, 4.7}};
constexpr Ancillary kDew{.Tr = 359.345, .pr = 4631.7,
                         .n = {-0.086077, -6.6364, -2.4648, -3.4776}, .k = {0.4, 0.965, 3.1, 5.0}};

}  // namespace

extern const Equation kR407C{
    .fluid = "R407C",
    .source = "Lemmon (2003), pseudo-pure",
    .M = 86.2036,
    .R = 8.314472,
    .Tr = 359.345,
    .rhor = 5.26,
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
