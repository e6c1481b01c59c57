// R125 (pentafluoroethane): E. W. Lemmon and R. T Jacobsen, "A New
// Functional Form and New Fitting Techniques for Equations of State with
// Application to Pentafluoroethane (HFC-125)", J. Phys. Chem. Ref. Data 34
// (2005) 69-108, the ideal-gas heat capacity and the residual part with
// their reducing constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R125.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kCpPower[] = {{3.063, 0.1}};
constexpr PlanckTerm kCpPlanck[] = {{2.303, 314}, {5.086, 756}, {7.3, 1707}};

// n, t, d, l
constexpr Term kTerms[] = {
    {5.28076, 0.669, 1},     {-8.67658, 1.05, 1},     {0.7501127, 2.75, 1},    {0.7590023, 0.956, 2},
    {0.01451899, 1., 4},     {4.777189, 2, 1, 1},     {-3.330988, 2.75, 1, 1}, {3.775673, 2.38, 2, 1},
    {-2.290919, 3.37, 2, 1}, {0.8888268, 3.47, 3, 1}, {-0.6234864, 2.63, 4, 1}, {-0.04127263, 3.45, 5, 1},
    {-0.08455389, 0.72, 1, 2}, {-0.1308752, 4.23, 5, 2}, {0.008344962, 0.2, 1, 3}};
// n, t, d, l, m
constexpr DoubleExponential kDouble[] = {
    {-1.532005, 4.5, 2, 2, 1.7}, {-0.05883649, 29, 3, 3, 7}, {0.02296658, 24, 5, 3, 6}};

}  // namespace

extern const Equation kR125{
    .fluid = "R125",
    .source = "Lemmon and Jacobsen (2005)",
    .M = 120.0214,
    .R = 8.314472,
    .Tr = 339.173,
    .rhor = 4.779,
    .rhor_mass = 0,
    .Tmin = 172.52,
    .Tmax = 500.0,
    .pmax = 60000.0,
    .cp0 = {.c0 = 0, .power = kCpPower, .planck = kCpPlanck},
    .terms = kTerms,
    .double_exponential = kDouble,
};

}  // namespace medalis::helmholtz
