// R123 (2,2-dichloro-1,1,1-trifluoroethane): B. A. Younglove and M. O.
// McLinden, "An International Standard Equation of State for the
// Thermodynamic Properties of Refrigerant 123
// (2,2-Dichloro-1,1,1-trifluoroethane)", J. Phys. Chem. Ref. Data 23 (1994)
// 731-779, a modified Benedict-Webb-Rubin equation, as H. D. Baehr and R.
// Tillner-Roth print it in the reduced Helmholtz energy in "Thermodynamic
// Properties of Environmentally Acceptable Refrigerants: Equations of State
// and Tables for Ammonia, R22, R134a, R152a, and R123", Springer, Berlin
// 1994: the ideal-gas and residual parts with their reducing constants
// (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R123.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {
    {-13.23249393, 0}, {10.94800494, 1}, {-11.1159955, -1}, {1.94308183, -2}, {-0.22430542, -3}};

// n, t, d, l
constexpr Term kTerms[] = {
    {-0.100242647494e2, 3, 0},     {-0.280607656419, 4, 0},       {0.206814471606e-1, 5, 0},
    {-0.284379431451, 0, 1},       {0.593928110321e1, 0.5, 1},    {-0.936560389528e1, 1, 1},
    {0.416660793675e1, 2, 1},      {-0.174023292951e1, 3, 1},     {0.177019905365, 0, 2},
    {-0.154721692260e1, 1, 2},     {0.161820495590e1, 2, 2},      {0.288903529383e1, 3, 2},
    {-0.118493874757, 0, 3},       {0.130952266209e1, 1, 3},      {-0.117308103711e1, 2, 3},
    {-0.128125131950, 1, 4},       {-0.786087387513e-1, 2, 5},    {-0.816000499305e-1, 3, 5},
    {0.536451054311e-1, 2, 6},     {-0.680078211929e-2, 2, 7},    {0.701264082191e-2, 3, 7},
    {-0.901762397311e-3, 3, 8},    {0.100242647494e2, 3, 0, 2},   {0.280607656419, 4, 0, 2},
    {-0.206814471606e-1, 5, 0, 2}, {0.798923878145e1, 3, 2, 2},   {-0.547972072476, 4, 2, 2},
    {-0.206814470584e-1, 5, 2, 2}, {0.249142724365e1, 3, 4, 2},   {-0.273986034884, 4, 4, 2},
    {0.236001863614, 5, 4, 2},     {0.540528251211, 3, 6, 2},     {-0.600457561959e-1, 4, 6, 2},
    {0.786672874826e-1, 5, 6, 2},  {0.708085874508e-1, 3, 8, 2},  {-0.150114389748e-1, 4, 8, 2},
    {0.182205199477e-2, 5, 8, 2},  {0.314978575163e-2, 3, 10, 2}, {0.784455573794e-2, 4, 10, 2},
    {0.364410397155e-3, 5, 10, 2}};

}  // namespace

extern const Equation kR123{
    .fluid = "R123",
    .source = "Younglove and McLinden (1994)",
    .M = 152.931,
    .R = 8.31451,
    .Tr = 456.831,
    .rhor = 3.596417,
    .rhor_mass = 0,
    .Tmin = 166.0,
    .Tmax = 600.0,
    .pmax = 40000.0,
    .alpha0 = {.log_tau = 1.046009, .power = kPower},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
