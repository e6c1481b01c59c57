// R12 (dichlorodifluoromethane): V. Marx, A. Pruss and W. Wagner, "Neue
// Zustandsgleichungen fuer R 12, R 22, R 11 und R 113", Fortschr.-Ber. VDI
// Reihe 19 Nr. 57, VDI-Verlag, Duesseldorf 1992: the equation of R 12, its
// ideal-gas heat capacity and its reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R12.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PlanckTerm kCpPlanck[] = {
    {3.160638395, 1.4334342e3}, {0.3712598774, 2.4300498e3}, {3.562277099, 6.8565952e2}, {2.121533311, 4.1241579e2}};

// n, t, d, l
constexpr Term kTerms[] = {
    {2.075343402, 0.5, 1},          {-2.962525996, 1, 1},          {0.1001589616e-1, 2, 1},
    {0.1781347612e-1, 2.5, 2},      {0.2556929157e-1, -0.5, 4},    {0.2352142637e-2, 0, 6},
    {-0.8495553314e-4, 0, 8},       {-0.1535945599e-1, -0.5, 1, 1}, {-0.2108816776, 1.5, 1, 1},
    {-0.1654228806e-1, 2.5, 5, 1},  {-0.1181316130e-1, -0.5, 7, 1}, {-0.4160295830e-4, 0, 12, 1},
    {0.2784861664e-4, 0.5, 12, 1},  {0.1618686433e-5, -0.5, 14, 1}, {-0.1064614686, 4, 1, 2},
    {0.9369665207e-3, 4, 9, 2},     {0.2590095447e-1, 2, 1, 3},    {-0.4347025025e-1, 4, 1, 3},
    {0.1012308449, 12, 3, 3},       {-0.1100003438, 14, 3, 3},     {-0.3361012009e-2, 0, 5, 3},
    {0.3789190008e-3, 14, 9, 4}};

}  // namespace

extern const Equation kR12{
    .fluid = "R12",
    .source = "Marx, Pruss and Wagner (1992)",
    .M = 120.913,
    .R = 8.314471,
    .Tr = 385.12,
    .rhor = 4.672781,
    .rhor_mass = 0,
    .Tmin = 116.099,
    .Tmax = 525.0,
    .pmax = 200000.0,
    .cp0 = {.c0 = 4.003638529, .planck = kCpPlanck},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
