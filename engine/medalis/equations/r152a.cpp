// R152a (1,1-difluoroethane): S. L. Outcalt and M. O. McLinden, "A
// Modified Benedict-Webb-Rubin Equation of State for the Thermodynamic
// Properties of R152a (1,1-difluoroethane)", J. Phys. Chem. Ref. Data 25
// (1996) 605-636: the equation written in the reduced Helmholtz energy
// (its exponential terms as exp(-delta^2) with the critical density as
// reducing density), the ideal-gas heat capacity and the reducing constants
// (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R152a.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr double kTc = 386.411;
constexpr PowerTerm kCp[] = {{4.245301 / kTc, 1}, {3.735248 / (kTc * kTc), 2}, {-1.608254 / (kTc * kTc * kTc), 3}};

// n, t, d, l
constexpr Term kTerms[] = {
    {-0.354657949982e1, 3, 0},      {-0.364631280620, 4, 0},       {0.333233335558e-1, 5, 0},
    {-0.6809684351170, 0, 1},       {0.735212646801e1, 0.5, 1},    {-0.112473063838e2, 1, 1},
    {0.549916715657e1, 2, 1},       {-0.240186327322e1, 3, 1},     {-0.709036447042e-1, 0, 2},
    {-0.213200886814, 1, 2},        {0.197839736368, 2, 2},        {0.182494769909e1, 3, 2},
    {-0.860546479693e-1, 0, 3},     {0.888137366540, 1, 3},        {-0.966127346370, 2, 3},
    {-0.985223479324e-1, 1, 4},     {0.183419368472e-1, 2, 5},     {-0.338550204252e-1, 3, 5},
    {0.124921101016e-1, 2, 6},      {-0.221056706423e-2, 2, 7},    {0.216879133161e-2, 3, 7},
    {-0.233597690478e-3, 3, 8},     {0.354657949982e1, 3, 0, 2},   {0.364631280620, 4, 0, 2},
    {-0.333233335558e-1, 5, 0, 2},  {0.276133830254e1, 3, 2, 2},   {-0.691185711880e-1, 4, 2, 2},
    {-0.333233335558e-1, 5, 2, 2},  {0.782761327717, 3, 4, 2},     {-0.345592855940e-1, 4, 4, 2},
    {0.137813531906, 5, 4, 2},      {0.186173126153, 3, 6, 2},     {-0.341119393297e-1, 4, 6, 2},
    {0.459378439687e-1, 5, 6, 2},   {0.216470012607e-1, 3, 8, 2},  {-0.852798483242e-2, 4, 8, 2},
    {0.620394038634e-2, 5, 8, 2},   {0.185210290813e-2, 3, 10, 2}, {0.101674662734e-2, 4, 10, 2},
    {0.124078807727e-2, 5, 10, 2}};

}  // namespace

extern const Equation kR152a{
    .fluid = "R152A",
    .source = "Outcalt and McLinden (1996)",
    .M = 66.051,
    .R = 8.314471,
    .Tr = kTc,
    .rhor = 5.57145,
    .rhor_mass = 0,
    .Tmin = 154.56,
    .Tmax = 500.0,
    .pmax = 60000.0,
    .cp0 = {.c0 = 3.354951, .power = kCp},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
