// RC318 (octafluorocyclobutane): B. Platzer, A. Polt and G. Maurer,
// "Thermophysical Properties of Refrigerants", Springer, Berlin 1990:
// Bender's equation with the coefficients of RC 318, written in the reduced
// Helmholtz energy (its exponential terms as exp(-gamma delta^2)), the
// ideal-gas heat capacity (printed in kJ/(kg K), divided here by the
// paper's gas constant over its molar mass) and the reducing constants
// (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/RC318.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr double kCpScale = 200.04 / 8.31451;
constexpr PowerTerm kCpPower[] = {
    {0.2903e-2 * kCpScale, 1}, {-0.25327e-5 * kCpScale, 2}, {0.77191e-9 * kCpScale, 3}};

constexpr double kGamma = 0.99943992;
// n, t, d, l, gamma
constexpr Term kTerms[] = {
    {-0.104729119796e1, 3, 0},       {0.138034128822e1, 4, 0},         {-0.333625769594, 5, 0},
    {0.109415569278e1, 0, 1},        {-0.268265237178e1, 1, 1},        {0.173403063905e1, 2, 1},
    {-0.163611246876e1, 3, 1},       {0.304834499143, 4, 1},           {0.102771551787, 0, 2},
    {-0.232367895587e-1, 1, 2},      {0.166151957803, 2, 2},           {-0.250103914479e-1, 0, 3},
    {0.935680977639e-1, 1, 3},       {0.431929127445e-1, 0, 4},        {-0.133439845861, 1, 4},
    {0.255416632165e-1, 1, 5},       {0.104729119796e1, 3, 0, 2, kGamma}, {-0.138034128822e1, 4, 0, 2, kGamma},
    {0.333625769594, 5, 0, 2, kGamma}, {-0.510485781618, 3, 2, 2, kGamma},
    {0.181840728111e1, 4, 2, 2, kGamma}, {-0.138530893970e1, 5, 2, 2, kGamma}};

}  // namespace

extern const Equation kRC318{
    .fluid = "RC318",
    .source = "Platzer, Polt and Maurer (1990)",
    .M = 200.0312,
    .R = 8.31451,
    .Tr = 388.38,
    .rhor = 0,
    .rhor_mass = 619.973,
    .Tmin = 233.35,
    .Tmax = 623.0,
    .pmax = 60000.0,
    .cp0 = {.c0 = 0.121 * kCpScale, .power = kCpPower},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
