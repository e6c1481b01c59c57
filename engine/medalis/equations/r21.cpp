// R21 (dichlorofluoromethane): B. Platzer, A. Polt and G. Maurer,
// "Thermophysical Properties of Refrigerants", Springer, Berlin 1990:
// Bender's equation with the coefficients of R 21, written in the reduced
// Helmholtz energy (its exponential terms as exp(-gamma delta^2)), the
// ideal-gas heat capacity (printed in kJ/(kg K), divided here by the
// paper's gas constant over its molar mass) and the reducing constants
// (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R21.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr double kCpScale = 102.92 / 8.31451;
constexpr PowerTerm kCpPower[] = {{0.12714330e-2 * kCpScale, 1},
                                  {0.32413520e-6 * kCpScale, 2},
                                  {-2.4924280e-9 * kCpScale, 3},
                                  {1.7172080e-12 * kCpScale, 4}};

constexpr double kGamma = 0.07470252;
// n, t, d, l, gamma
constexpr Term kTerms[] = {
    {-0.44386484873e2, 3, 0},        {9.26505600935, 4, 0},            {-0.551709104376, 5, 0},
    {0.504676623431, 0, 1},          {-0.732431415692, 1, 1},          {-0.868403860387, 2, 1},
    {0.146234705555, 3, 1},          {-0.280576335053, 4, 1},          {0.864743656093, 0, 2},
    {-0.270767233732e1, 1, 2},       {0.330476390706e1, 2, 2},         {-0.210878239171, 0, 3},
    {0.449531449589, 1, 3},          {0.120779813143, 0, 4},           {-0.277297953777, 1, 4},
    {0.305441291172e-1, 1, 5},       {0.443864848730e2, 3, 0, 2, kGamma}, {-0.926505600935e1, 4, 0, 2, kGamma},
    {0.551709104376, 5, 0, 2, kGamma}, {0.121128809552e1, 3, 2, 2, kGamma},
    {0.167119476587, 4, 2, 2, kGamma}, {-0.504876793028e-1, 5, 2, 2, kGamma}};

}  // namespace

extern const Equation kR21{
    .fluid = "R21",
    .source = "Platzer, Polt and Maurer (1990)",
    .M = 102.9227,
    .R = 8.31451,
    .Tr = 451.48,
    .rhor = 0,
    .rhor_mass = 526.0138,
    .Tmin = 200.0,
    .Tmax = 473.19,
    .pmax = 137900.0,
    .cp0 = {.c0 = 0.2376576 * kCpScale, .power = kCpPower},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
