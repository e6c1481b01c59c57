// R114 (1,2-dichloro-1,1,2,2-tetrafluoroethane): B. Platzer, A. Polt and
// G. Maurer, "Thermophysical Properties of Refrigerants", Springer, Berlin
// 1990: Bender's equation with the coefficients of R 114, written in the
// reduced Helmholtz energy (its exponential terms as exp(-gamma delta^2)),
// the ideal-gas heat capacity (printed in kJ/(kg K), divided here by the
// paper's gas constant over its molar mass) and the reducing constants
// (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R114.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr double kCpScale = 170.93 / 8.31451;
constexpr PowerTerm kCpPower[] = {{0.3240861e-2 * kCpScale, 1},
                                  {-0.5895364e-5 * kCpScale, 2},
                                  {0.6737929e-8 * kCpScale, 3},
                                  {-0.3546364e-11 * kCpScale, 4}};

constexpr double kGamma = 1.21103865;
// n, t, d, l, gamma
constexpr Term kTerms[] = {
    {-0.340776521414, 3, 0},          {0.323001398420, 4, 0},           {-0.424950537596e-1, 5, 0},
    {0.107938879710e1, 0, 1},         {-0.199243619673e1, 1, 1},        {-0.155135133506, 2, 1},
    {-0.121465790553, 3, 1},          {-0.165038582393e-1, 4, 1},       {-0.186915808643, 0, 2},
    {0.308074612567, 1, 2},           {0.115861416115, 2, 2},           {0.276358316589e-1, 0, 3},
    {0.108043243088, 1, 3},           {0.460683793064e-1, 0, 4},        {-0.174821616881, 1, 4},
    {0.317530854287e-1, 1, 5},        {0.340776521414, 3, 0, 2, kGamma}, {-0.323001398420, 4, 0, 2, kGamma},
    {0.424950537596e-1, 5, 0, 2, kGamma}, {-0.166940100976e1, 3, 2, 2, kGamma},
    {0.408693082002e1, 4, 2, 2, kGamma},  {-0.241738963889e1, 5, 2, 2, kGamma}};

}  // namespace

extern const Equation kR114{
    .fluid = "R114",
    .source = "Platzer, Polt and Maurer (1990)",
    .M = 170.921,
    .R = 8.31451,
    .Tr = 418.83,
    .rhor = 0,
    .rhor_mass = 579.969,
    .Tmin = 273.15,
    .Tmax = 507.0,
    .pmax = 21000.0,
    .cp0 = {.c0 = 0.97651380e-1 * kCpScale, .power = kCpPower},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
