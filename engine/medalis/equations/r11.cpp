// R11 (trichlorofluoromethane): R. T Jacobsen, S. G. Penoncello and E. W.
// Lemmon, "A Fundamental Equation for Trichlorofluoromethane (R-11)",
// Fluid Phase Equilib. 80 (1992) 45-56: the ideal-gas heat capacity, the
// residual part and the reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R11.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kCpPower[] = {{2.228875e-4, 1}};
constexpr PlanckTerm kCpPlanck[] = {{1, 1561.076}, {2, 1218.647}, {1, 770.035},
                                    {2, 572.634},  {1, 502.854},  {2, 346.746}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.125993633881e1, 0.5, 1},    {-0.260818574641e1, 1.5, 1},   {0.982122542463e-2, 5, 1},
    {-0.106085385839e1, 1, 2},     {0.122820363510e1, 1.5, 2},    {0.118000776439, 0, 3},
    {-0.698956926463e-3, 5, 3},    {-0.355428373358e-1, 2, 4},    {0.197169579643e-2, 3, 4},
    {-0.848363012252e-2, 1, 5},    {0.417997567653e-2, 2, 5},     {-0.242772533848e-3, 4, 5},
    {0.313371368974e-2, 1, 6},     {0.396182646586e-5, 4, 8},     {0.339736319502, 5, 1, 2},
    {-0.203010634531, 6, 1, 2},    {-0.1060178599, 3.5, 2, 2},    {0.45156488259, 5.5, 2, 2},
    {-0.339265767612, 7.5, 2, 2},  {0.114338523359, 3, 3, 2},     {0.319537833995e-1, 2.5, 4, 2},
    {0.367908259780e-1, 5, 6, 2},  {-0.961768948364e-5, 1.5, 10, 2}, {0.246717966418e-2, 11, 3, 4},
    {-0.167030256045e-2, 9, 5, 6}, {0.240710110806e-2, 13, 8, 6}, {0.156214678738e-2, 5, 9, 6},
    {-0.323352596704e-2, 9, 9, 6}};

}  // namespace

extern const Equation kR11{
    .fluid = "R11",
    .source = "Jacobsen, Penoncello and Lemmon (1992)",
    .M = 137.368,
    .R = 8.31451,
    .Tr = 471.11,
    .rhor = 0,
    .rhor_mass = 554.0,
    .Tmin = 162.68,
    .Tmax = 625.0,
    .pmax = 30000.0,
    .cp0 = {.c0 = 4.00564923, .power = kCpPower, .planck = kCpPlanck},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
