#include "engine/water_if97/region4.h"

#include <array>
#include <cmath>

namespace vorcalc {
namespace {

// IAPWS-IF97 Table 34.
constexpr std::array<double, 10> kN{
    0.11670521452767e4,  // n1
    -0.72421316703206e6,  // n2
    -0.17073846940092e2,  // n3
    0.12020824702470e5,  // n4
    -0.32325550322333e7,  // n5
    0.14915108613530e2,  // n6
    -0.48232657361591e4,  // n7
    0.40511340542057e6,  // n8
    -0.23855557567849,  // n9
    0.65017534844798e3,  // n10
};

}  // namespace

double THETA4(double T) { return T + kN[8] / (T - kN[9]); }

double PIS4TH(double theta) {
  const double a = theta * theta + kN[0] * theta + kN[1];
  const double b = kN[2] * theta * theta + kN[3] * theta + kN[4];
  const double c = kN[5] * theta * theta + kN[6] * theta + kN[7];
  const double r = 2.0 * c / (-b + std::sqrt(b * b - 4.0 * a * c));
  return r * r * r * r;
}

// Two square roots give p^(1/4) as exactly as the general power and at a
// fraction of its cost; the saturation temperature is on every path from a
// pressure.
double BETA4(double p) { return std::sqrt(std::sqrt(p)); }

double TS4BETA(double beta) {
  const double e = beta * beta + kN[2] * beta + kN[5];
  const double f = kN[0] * beta * beta + kN[3] * beta + kN[6];
  const double g = kN[1] * beta * beta + kN[4] * beta + kN[7];
  const double d = 2.0 * g / (-f - std::sqrt(f * f - 4.0 * e * g));
  return (kN[9] + d - std::sqrt((kN[9] + d) * (kN[9] + d) - 4.0 * (kN[8] + kN[9] * d))) / 2.0;
}

double PS4T(double T) { return PIS4TH(THETA4(T)); }
double TS4P(double p) { return TS4BETA(BETA4(p)); }

}  // namespace vorcalc
