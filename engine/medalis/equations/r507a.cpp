// R507A (R125/R143a 50/50 by mass) as a pseudo-pure fluid: E. W. Lemmon, "Pseudo-Pure
// Fluid Equations of State for the Refrigerant Blends R-410A, R-404A,
// R-507A, and R-407C", Int. J. Thermophys. 24 (2003) 991-1006: the
// equation's ideal-gas and residual parts, its reducing constants and molar
// mass, and the bubble- and dew-point pressure equations.
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R507a.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{9.93541, 0}, {7.9985, 1}, {-21.6054, -0.25}};
constexpr PlanckTerm kPlanck[] = {{0.95006, 364}, {4.1887, 815}, {5.5184, 1768}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.624982e1, 0.692, 1}, {-0.807855e1, 0.943, 1}, {0.264843e-1, 5.8, 1}, {0.286215, 0.77, 2},
    {-0.507076e-2, 5.84, 2}, {0.109552e-1, 0.24, 4}, {0.116124e-2, 0.69, 6}, {0.138469e1, 2, 1, 1},
    {-0.922473, 3, 1, 1}, {-0.503562e-1, 7, 1, 1}, {0.822098, 2.2, 2, 1}, {-0.277727, 4.3, 2, 1},
    {0.358172, 2.7, 3, 1}, {-0.126426e-1, 1.2, 4, 1}, {-0.607010e-2, 1.23, 7, 1}, {-.815653e-1, 12, 2, 2},
    {-.233323e-1, 6, 3, 2}, {.352952e-1, 8.5, 4, 2}, {.159566e-1, 11.5, 4, 2}, {.755927e-1, 13, 2, 3},
    {-.542007e-1, 17, 3, 3}, {.170451e-1, 16.2, 5, 3}};

constexpr Ancillary kBubble{.Tr = 343.765, .pr = 3704.9,
                            .n = {-7.4853, 2.0115, -2.0141, -3.7763}, .k = {1, 1.5, 2.2, 4.6}};
constexpr Ancillary kDew{.Tr = 343.765, .pr = 3704.9, .n = {-7.5459, 2.338, -2.237, -4.1535}, .k = {1, 1.5, 2.1, 4.7}};

}  // namespace

extern const Equation kR507A{
    .fluid = "R507A",
    .source = "Lemmon (2003), pseudo-pure",
    .M = 98.8592,
    .R = 8.314472,
    .Tr = 343.765,
    .rhor = 4.964,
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
