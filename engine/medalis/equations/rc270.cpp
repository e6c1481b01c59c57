// RC270 (cyclopropane): A. Polt, B. Platzer and G. Maurer, "Parameter der
// thermischen Zustandsgleichung von Bender fuer 14 mehratomige reine
// Stoffe", Chem. Technik (Leipzig) (1992) 216-224: Bender's equation with
// the coefficients of cyclopropane, written in the reduced Helmholtz energy
// (its exponential terms as exp(-delta^2)), the ideal-gas heat capacity
// (printed in kJ/(kg K), divided here by the paper's gas constant over its
// molar mass) and the reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/Cyclopropane.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr double kCpScale = 42.081 / 8.3143;
constexpr PowerTerm kCpPower[] = {{-0.90530700e-2 * kCpScale, 1},
                                  {0.50550400e-4 * kCpScale, 2},
                                  {-0.77223700e-7 * kCpScale, 3},
                                  {0.40538000e-10 * kCpScale, 4}};

// n, t, d, l
constexpr Term kTerms[] = {
    {-0.137016097588e1, 3, 0},  {0.212444673002e1, 4, 0},  {-0.578908942724, 5, 0},   {-0.115633726379e1, 0, 1},
    {0.252574014413e1, 1, 1},   {-0.282265442929e1, 2, 1}, {0.283576113255, 3, 1},    {-0.842718450726e-1, 4, 1},
    {0.931086305879, 0, 2},     {-0.105296584292e1, 1, 2}, {0.432020532920, 2, 2},    {-0.251108254803, 0, 3},
    {0.127725582443, 1, 3},     {0.483621161849e-1, 0, 4}, {-0.116473795607e-1, 1, 4}, {0.334005754773e-3, 1, 5},
    {0.137016097588e1, 3, 0, 2}, {-0.212444673002e1, 4, 0, 2}, {0.578908942724, 5, 0, 2},
    {0.304945770499, 3, 2, 2},  {-0.184276165165, 4, 2, 2}, {-0.292111460397, 5, 2, 2}};

}  // namespace

extern const Equation kRC270{
    .fluid = "RC270",
    .source = "Polt, Platzer and Maurer (1992)",
    .M = 42.081,
    .R = 8.3143,
    .Tr = 398.3,
    .rhor = 0,
    .rhor_mass = 258.5,
    .Tmin = 273.0,
    .Tmax = 473.0,
    .pmax = 28000.0,
    .cp0 = {.c0 = 1.26016 * kCpScale, .power = kCpPower},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
