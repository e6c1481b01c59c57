// N-C5 (n-pentane): R. Span and W. Wagner, "Equations of State for
// Technical Applications. II. Results for Nonpolar Fluids", Int. J.
// Thermophys. 24 (2003) 41-109, n-pentane: the ideal-gas heat capacity and
// the residual part of the equation with their reducing constants (Tc,
// rhoc, M, R).
// Digits read in: repository jjgomera/pychemqt, lib/mEoS/nC5.py.
#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {
namespace {

constexpr PlanckTerm kCpSinh[] = {{8.95043, 178.67}, {33.4032, 1774.25}};
constexpr PlanckTerm kCpCosh[] = {{21.836, 840.538}};

// n, t, d, l
constexpr Term kTerms[] = {
    {0.10968643e1, 0.25, 1}, {-0.29988888e1, 1.125, 1}, {0.99516887, 1.5, 1}, {-0.16170709, 1.375, 2},
    {0.11334460, 0.25, 3}, {0.26760595e-3, 0.875, 7}, {0.40979882, 0.625, 2, 1}, {-0.40876423e-1, 1.75, 5, 1},
    {-0.38169482, 3.625, 1, 2}, {-0.10931957, 3.625, 4, 2}, {-0.32073223e-1, 14.5, 3, 3},
    {0.16877016e-1, 12., 4, 3}};

}  // namespace

extern const Equation kNC5{
    .fluid = "N-C5",
    .source = "Span and Wagner (2003)",
    .M = 72.15,
    .R = 8.31451,
    .Tr = 469.7,
    .rhor = 0,
    .rhor_mass = 232,
    .Tmin = 143.47,
    .Tmax = 750.0,
    .pmax = 100000.0,
    .cp0 = {.c0 = 4, .sinh = kCpSinh, .cosh = kCpCosh},
    .terms = kTerms,
};

}  // namespace medalis::helmholtz
