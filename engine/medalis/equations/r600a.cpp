// R600a (isobutane): D. Buecker and W. Wagner, "Reference Equations of
// State for the Thermodynamic Properties of Fluid Phase n-Butane and
// Isobutane", J. Phys. Chem. Ref. Data 35 (2006) 929-1019, isobutane: the
// ideal-gas and residual parts of the equation with their reducing
// constants (Tc, rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/iC4.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PowerTerm kPower[] = {{11.60865546, 0}, {-5.29450411, 1}};
constexpr PlanckTerm kPlanck[] = {
    {4.94641014, 0.9512779015}, {4.09475197, 2.3878958853}, {15.6632824, 4.3469042691},
    {9.73918122, 10.3688586351}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.20686820727966e1, 0.50, 1}, {-0.36400098615204e1, 1.00, 1}, {0.51968754427244, 1.50, 1},
    {0.17745845870123, 0.00, 2}, {-0.12361807851599, 0.50, 3}, {0.45145314010528e-1, 0.50, 4},
    {0.30476479965980e-1, 0.75, 4}, {0.75508387706302, 2.00, 1, 1}, {-0.85885381015629, 2.50, 1, 1},
    {0.36324009830684e-1, 2.50, 2, 1}, {-0.01954879945055, 1.50, 7, 1}, {-0.44452392904960e-2, 1.00, 8, 1},
    {0.46410763666460e-2, 1.50, 8, 1}, {-0.71444097992825e-1, 4.00, 1, 2}, {-0.80765060030713e-1, 7.00, 2, 2},
    {0.15560460945053, 3.00, 3, 2}, {0.20318752160332e-2, 7.00, 3, 2}, {-0.10624883571689, 3.00, 4, 2},
    {0.39807690546305e-1, 1.00, 5, 2}, {0.16371431292386e-1, 6.00, 5, 2}, {0.53212200682628e-3, 0.00, 10, 2},
    {-0.78681561156387e-2, 6.00, 2, 3}, {-0.30981191888963e-2, 13.00, 6, 3}};
// n, t, d, alpha, eps, beta, gam
constexpr Gaussian kGaussian[] = {
    {-0.42276036810382e-1, 2., 1, 10, 0.85, 150, 1.16},
    {-0.53001044558079e-2, 0., 2, 10, 1., 200, 1.13}};

}  // namespace

extern const Equation kR600a{
    .fluid = "R600A",
    .source = "Buecker and Wagner (2006)",
    .M = 58.1222,
    .R = 8.314472,
    .Tr = 407.81,
    .rhor = 0,
    .rhor_mass = 225.5,
    .Tmin = 113.73,
    .Tmax = 650.0,
    .pmax = 35000.0,
    .alpha0 = {.log_tau = 3.05956619, .power = kPower, .planck = kPlanck},
    .terms = kTerms,
    .gaussian = kGaussian,
};

}  // namespace medalis::helmholtz
