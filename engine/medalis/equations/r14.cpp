// R14 (tetrafluoromethane): B. Platzer, A. Polt and G. Maurer,
// "Thermophysical Properties of Refrigerants", Springer, Berlin 1990:
// Bender's equation with the coefficients of R 14, written in the reduced
// Helmholtz energy (its exponential terms as exp(-gamma delta^2)), the
// ideal-gas heat capacity and the reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R14.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kCpPower[] = {{-0.88586725e-2, 1}, {0.13939626e-3, 2}, {-0.30056204e-6, 3}, {0.20504001e-9, 4}};

constexpr double kGamma = 0.99832625;
// n, t, d, l, gamma
constexpr Term kTerms[] = {
    {-0.334698748966, 3, 0},         {0.586690904687, 4, 0},           {-0.147068929692, 5, 0},
    {0.103999039623e1, 0, 1},        {-0.245792025288e1, 1, 1},        {0.799614557889, 2, 1},
    {-0.749498954929, 3, 1},         {0.152177772502, 4, 1},           {-0.293408331764, 0, 2},
    {0.717794502866, 1, 2},          {-0.0426467444199, 2, 2},         {0.226562749365, 0, 3},
    {-0.391091694003, 1, 3},         {-0.257394804936e-1, 0, 4},       {0.554844884782e-1, 1, 4},
    {0.610988261204e-2, 1, 5},       {0.334698748966, 3, 0, 2, kGamma}, {-0.586690904687, 4, 0, 2, kGamma},
    {0.147068929692, 5, 0, 2, kGamma}, {-0.190315426142, 3, 2, 2, kGamma},
    {0.716157133959, 4, 2, 2, kGamma}, {-0.703161904626, 5, 2, 2, kGamma}};

}  // namespace

extern const Equation kR14{
    .fluid = "R14",
    .source = "Platzer, Polt and Maurer (1990)",
    .M = 88.0046,
    .R = 8.31451,
    .Tr = 227.51,
    .rhor = 0,
    .rhor_mass = 625.66,
    .Tmin = 120.0,
    .Tmax = 623.0,
    .pmax = 51000.0,
    .cp0 = {.c0 = 3.9465247, .power = kCpPower},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
