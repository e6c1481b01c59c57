// R124 (1-chloro-1,2,2,2-tetrafluoroethane): B. de Vries, R. Tillner-Roth
// and H. D. Baehr, "Thermodynamic Properties of HCFC 124", 19th
// International Congress of Refrigeration, The Hague 1995, IIR, Vol. IVa,
// 582-589: the ideal-gas heat capacity, the residual part and the reducing
// constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R124.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr double kTc = 395.425;
constexpr PowerTerm kCpPower[] = {
    {14.77947 / kTc, 1}, {-5.2420986 / (kTc * kTc), 2}, {1.3381596 / (kTc * kTc * kTc), 3}};

// n, t, d, l
constexpr Term kTerms[] = {
    {-0.1262962e-1, 2, 1},     {0.2168373e1, 0.5, 1},    {-0.3330033e1, 1, 1},     {0.1610361, 0.5, 2},
    {-0.9666145e-4, 2.5, 2},   {0.1191310e-1, -1, 3},    {-0.2880217e-2, 1, 5},    {0.1681346e-2, 0, 6},
    {0.1594968e-4, -0.5, 8},   {0.1289674, 1.5, 2, 1},   {0.1182213e-4, 1, 12, 1}, {-0.4713997, 2.5, 1, 2},
    {-0.2412873, -0.25, 1, 2}, {0.6868066, 1, 1, 2},     {-0.8621095e-1, 5, 1, 2}, {0.4728645e-5, 2, 15, 2},
    {0.1487933e-1, 15, 3, 3},  {-0.3001338e-1, 20, 3, 3}, {0.1849606e-2, 15, 4, 4}, {0.4126073e-3, 45, 9, 4}};

}  // namespace

extern const Equation kR124{
    .fluid = "R124",
    .source = "de Vries, Tillner-Roth and Baehr (1995)",
    .M = 136.475,
    .R = 8.314471,
    .Tr = kTc,
    .rhor = 4.1033156,
    .rhor_mass = 0,
    .Tmin = 120.0,
    .Tmax = 470.0,
    .pmax = 40000.0,
    .cp0 = {.c0 = 3.175638, .power = kCpPower},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
