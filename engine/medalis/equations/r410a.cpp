// R410A (R32/R125 50/50 by mass) as a pseudo-pure fluid: E. W. Lemmon, "Pseudo-Pure
// Fluid Equations of State for the Refrigerant Blends R-410A, R-404A,
// R-507A, and R-407C", Int. J. Thermophys. 24 (2003) 991-1006: the
// equation's ideal-gas and residual parts, its reducing constants and molar
// mass, and the bubble- and dew-point pressure equations.
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R410a.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{36.8871, 0}, {7.15807, 1}, {-46.87575, -0.1}};
constexpr PlanckTerm kPlanck[] = {{2.0623, 697}, {5.9751, 1723}, {1.5612, 3875}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.987252, 0.44, 1}, {-0.103017e1, 1.2, 1}, {0.117666e1, 2.97, 1}, {-0.138991, 2.95, 2},
    {0.302373e-2, 0.2, 5}, {-0.253639e1, 1.93, 1, 1}, {-0.196680e1, 1.78, 2, 1}, {-0.830480, 3., 3, 1},
    {0.172477, 0.2, 5, 1}, {-0.261116, 0.74, 5, 1}, {-0.745473e-1, 3, 5, 1}, {0.679757, 2.1, 1, 2},
    {-0.652431, 4.3, 1, 2}, {0.553849e-1, 0.25, 4, 2}, {-0.710970e-1, 7, 4, 2}, {-0.875332e-3, 4.7, 9, 2},
    {0.200760e-1, 13, 2, 3}, {-0.139761e-1, 16, 2, 3}, {-0.185110e-1, 25, 4, 3}, {0.171939e-1, 17, 5, 3},
    {-0.482049e-2, 7.4, 6, 3}};

constexpr Ancillary kBubble{.Tr = 344.494, .pr = 4901.2,
                            .n = {-7.2818, 2.5093, -3.2695, -2.8022}, .k = {1, 1.8, 2.4, 4.9}};
constexpr Ancillary kDew{.Tr = 344.494, .pr = 4901.2, .n = {-7.4411, 1.9883, -2.4925, -3.2633}, .k = {1, 1.6, 2.4, 5}};

}  // namespace

extern const Equation kR410A{
    .fluid = "R410A",
    .source = "Lemmon (2003), pseudo-pure",
    .M = 72.5854,
    .R = 8.314472,
    .Tr = 344.494,
    .rhor = 6.324,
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
