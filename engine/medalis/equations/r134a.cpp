// R134a (1,1,1,2-tetrafluoroethane): R. Tillner-Roth and H. D. Baehr, "An
// International Standard Formulation for the Thermodynamic Properties of
// 1,1,1,2-Tetrafluoroethane (HFC-134a) for Temperatures from 170 K to 455 K
// and Pressures up to 70 MPa", J. Phys. Chem. Ref. Data 23 (1994) 657-729,
// the ideal-gas and residual parts of the equation with their reducing
// constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/R134a.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{-1.019535, 0}, {9.047135, 1}, {-9.723916, -0.5}, {-3.92717, -0.75}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.5586817e-1, -0.5, 2},  {0.498223, 0, 1},        {0.2458698e-1, 0, 3},     {0.8570145e-3, 0, 6},
    {0.4788584e-3, 1.5, 6},   {-0.1800808e1, 1.5, 1},  {0.2671641, 2, 1},        {-0.4781652e-1, 2, 2},
    {0.1423987e-1, 1, 5, 1},  {0.3324062, 3, 2, 1},    {-0.7485907e-2, 5, 2, 1}, {0.1017263e-3, 1, 4, 2},
    {-0.5184567, 5, 1, 2},    {-0.8692288e-1, 5, 4, 2}, {0.2057144, 6, 1, 2},    {-0.5000457e-2, 10, 2, 2},
    {0.4603262e-3, 10, 4, 2}, {-0.3497836e-2, 10, 1, 3}, {0.6995038e-2, 18, 5, 3}, {-0.1452184e-1, 22, 3, 3},
    {-0.1285458e-3, 50, 10, 4}};

}  // namespace

extern const Equation kR134a{
    .fluid = "R134A",
    .source = "Tillner-Roth and Baehr (1994)",
    .M = 102.032,
    .R = 8.314471,
    .Tr = 374.18,
    .rhor = 0,
    .rhor_mass = 508.,
    .Tmin = 169.85,
    .Tmax = 455.0,
    .pmax = 70000.0,
    .alpha0 = {.log_tau = -1.629789, .power = kPower},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
