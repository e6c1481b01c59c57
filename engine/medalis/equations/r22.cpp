// R22 (chlorodifluoromethane): W. Wagner, V. Marx and A. Pruss, "A New
// Equation of State for Chlorodifluoromethane (R22) Covering the Entire
// Fluid Region from 116 K to 550 K at Pressures up to 200 MPa", Int. J.
// Refrig. 16 (1993) 373-389, the ideal-gas and residual parts of the
// equation with their reducing constants (Tc, rhoc, the specific gas
// constant).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R22.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{-11.8829672, 0}, {8.09247802, 1}};
constexpr PlanckTerm kPlanck[] = {
    {3.9321463, 4.82421333}, {1.10074668, 11.392964}, {1.87129085, 2.82862148}, {2.22706659, 1.55580861}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.29599201810, 0, 1}, {-0.1151392173e1, 1.5, 1}, {0.5259746924, 0, 2}, {-0.6644393736, 0.5, 2},
    {0.1723481086, 1.5, 2}, {-0.1158525163e-3, 3, 5}, {0.3803104348e-3, 0, 7}, {0.4119291557e-5, 2.5, 8},
    {-0.2267374456, 2.5, 1, 1}, {0.1433024764e-1, 3.5, 3, 1}, {-0.1392978451, 1.5, 4, 1},
    {-0.1172221416, -0.5, 5, 1}, {0.2003394173, 0, 5, 1}, {-0.2097857448, 4, 1, 2},
    {0.1284497611e-1, 6, 1, 2}, {0.1724693488e-2, 4, 9, 2}, {-0.5663447308e-3, 2, 10, 2},
    {0.1485459957e-4, 2, 12, 2}, {-0.5691734346e-3, 12, 1, 3}, {0.8341057068e-2, 15, 3, 3},
    {-0.2526287501e-1, 18, 3, 3}, {0.1185506149e-2, 36, 6, 4}};

}  // namespace

extern const Equation kR22{
    .fluid = "R22",
    .source = "Wagner, Marx and Pruss (1993)",
    .M = 86.468,
    .R = 0,
    .R_mass = 0.09615596,
    .Tr = 369.28,
    .rhor = 0,
    .rhor_mass = 520,
    .Tmin = 115.73,
    .Tmax = 550.0,
    .pmax = 200000.0,
    .alpha0 = {.log_tau = 3.00671581, .power = kPower, .planck = kPlanck},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
