#include "engine/water_if97/boundaries.h"

#include <array>
#include <cmath>

namespace vorcalc {
namespace {

// IAPWS-IF97 Table 1.
constexpr std::array<double, 5> kB23{
    0.34805185628969e3,  // n1
    -0.11671859879975e1,  // n2
    0.10192970039326e-2,  // n3
    0.57254459862746e3,  // n4
    0.13918839778870e2,  // n5
};

// IAPWS-IF97 Table 19.
constexpr std::array<double, 5> kB2bc{
    0.90584278514723e3,  // n1
    -0.67955786399241,  // n2
    0.12809002730136e-3,  // n3
    0.26526571908428e4,  // n4
    0.45257578905948e1,  // n5
};

// pi = n1 + n2 x + n3 x^2 and its inverse x = n4 + sqrt((pi - n5)/n3).
double quadratic(const std::array<double, 5>& n, double x) { return n[0] + n[1] * x + n[2] * x * x; }
double inverse(const std::array<double, 5>& n, double pi) { return n[3] + std::sqrt((pi - n[4]) / n[2]); }

}  // namespace

double PIB23(double theta) { return quadratic(kB23, theta); }
double THEB23(double pi) { return inverse(kB23, pi); }
double P23T(double T) { return PIB23(T); }
double T23P(double p) { return THEB23(p); }

double PIB2BC(double eta) { return quadratic(kB2bc, eta); }
double ETAB2BC(double pi) { return inverse(kB2bc, pi); }
double P2BCH(double h) { return PIB2BC(h); }
double H2BCP(double p) { return ETAB2BC(p); }

}  // namespace vorcalc
