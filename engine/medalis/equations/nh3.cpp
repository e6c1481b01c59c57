// Ammonia: the fundamental equation of R. Tillner-Roth, F.
// Harms-Watzenberg and H. D. Baehr (1993) as H. D. Baehr and R.
// Tillner-Roth print it in "Thermodynamic Properties of Environmentally
// Acceptable Refrigerants: Equations of State and Tables for Ammonia, R22,
// R134a, R152a, and R123", Springer, Berlin 1994: the ideal-gas and
// residual parts with their reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/NH3.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {
    {-15.81502, 0}, {4.255726, 1}, {11.47434, 1.0 / 3}, {-1.296211, -1.5}, {0.5706757, -1.75}};

// n, t, d, l
constexpr Term kTerms[] = {
    {-0.1858814e01, 1.5, 1},    {0.4554431e-1, -0.5, 2},   {0.7238548, 0.5, 1},      {0.1229470e-1, 1, 4},
    {0.2141882e-10, 3, 15},     {-0.1430020e-1, 0, 3, 1},  {0.3441324, 3, 3, 1},     {-0.2873571, 4, 1, 1},
    {0.2352589e-4, 4, 8, 1},    {-0.3497111e-1, 5, 2, 1},  {0.1831117e-2, 5, 8, 2},  {0.2397852e-1, 3, 1, 2},
    {-0.4085375e-1, 6, 1, 2},   {0.2379275, 8, 2, 2},      {-0.3548972e-1, 8, 3, 2}, {-0.1823729, 10, 2, 2},
    {0.2281556e-1, 10, 4, 2},   {-0.6663444e-2, 5, 3, 3},  {-0.8847486e-2, 7.5, 1, 3}, {0.2272635e-2, 15, 2, 3},
    {-0.5588655e-3, 30, 4, 3}};

}  // namespace

extern const Equation kNH3{
    .fluid = "NH3",
    .source = "Tillner-Roth, Harms-Watzenberg and Baehr (1993)",
    .M = 17.03026,
    .R = 8.314471,
    .Tr = 405.40,
    .rhor = 0,
    .rhor_mass = 225.,
    .Tmin = 195.49,
    .Tmax = 700.0,
    .pmax = 1000000.0,
    .alpha0 = {.log_tau = -1, .power = kPower},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
