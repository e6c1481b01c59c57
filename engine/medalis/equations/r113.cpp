// R113 (1,1,2-trichloro-1,2,2-trifluoroethane): V. Marx, A. Pruss and W.
// Wagner, "Neue Zustandsgleichungen fuer R 12, R 22, R 11 und R 113",
// Fortschr.-Ber. VDI Reihe 19 Nr. 57, VDI-Verlag, Duesseldorf 1992: the
// equation of R 113, its ideal-gas heat capacity and its reducing constants
// (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R113.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PlanckTerm kCpPlanck[] = {
    {12.4464495, 5.1143280e2}, {2.72181845, 1.60676324e3}, {0.692712415, 4.20292102e3}, {3.32248298, 1.60618738e3}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.8432092286, 0.5, 1},        {-0.2019185967e1, 1.5, 1},    {0.2920612996, 1.5, 2},
    {0.5323107661e-1, -0.5, 3},    {0.3214971931e-2, 2, 4},      {0.4667858574e-4, 0, 8},
    {-0.1227522799e-5, 3, 8},      {0.8167288718, -0.5, 3, 1},   {-0.1340790803e1, 0, 3, 1},
    {0.4065752705, 2, 3, 1},       {-0.1534754634, 1.5, 5, 1},   {-0.2414435149e-1, 6, 1, 2},
    {-0.2113056197e-1, 2, 2, 2},   {-0.3565436205e-1, 10, 2, 2}, {0.1364654968e-2, 6, 9, 2},
    {-0.1251838755e-1, 18, 3, 3},  {-0.1385761351e-2, 15, 7, 3}, {0.7206335486e-3, 33, 8, 4}};

}  // namespace

extern const Equation kR113{
    .fluid = "R113",
    .source = "Marx, Pruss and Wagner (1992)",
    .M = 187.375,
    .R = 8.314471,
    .Tr = 487.21,
    .rhor = 0,
    .rhor_mass = 560.0,
    .Tmin = 236.93,
    .Tmax = 525.0,
    .pmax = 200000.0,
    .cp0 = {.c0 = 3.9999966, .planck = kCpPlanck},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
