#include "engine/workpairs/nh3h2o_potentials.h"

#include <algorithm>

#include "platform/runtime/numeric.h"
#include "engine/base/guarded.h"
#include "engine/workpairs/nh3h2o_mixture.h"
#include "engine/workpairs/nh3h2o_pure.h"

namespace vorcalc {

NH3H2OPotentials NH3MU;

namespace {

using corvane::runtime::f32;

// Bounds that keep the logarithms finite, as single-precision values.
constexpr double kLowestFraction = f32(1e-7);
constexpr double kHighestFraction = f32(0.99999988);  // the float just below 1

void keep_inside(double& y) { y = std::clamp(y, kLowestFraction, kHighestFraction); }

// A liquid fraction of exactly 1 is taken as the float just below 1, with
// 1 - yL its distance 2^-23; any other as it is.
struct LiquidFraction {
  double y, rest;  // yL and 1 - yL
};
LiquidFraction liquid_fraction(double yL) {
  if (yL == 1.0) return {kHighestFraction, f32(1.1920929e-7)};
  return {yL, 1.0 - yL};
}

}  // namespace

void CHEMPT(double& yL, double& yG, const double& Tr, const double& GL1, const double& GG1, const double& GL2,
            const double& GG2, const double& F1, const double& F2, const double& F3) {
  keep_inside(yL);
  keep_inside(yG);
  const NH3H2OExcessTerms F{F1, F2, F3};
  NH3MU.mu1G = Tr * SAFLN(1.0 - yG) + GG1;
  NH3MU.mu1L = Tr * SAFLN(1.0 - yL) + GL1 + yL * yL * nh3h2o::water_partial_excess(yL, F);
  NH3MU.mu2G = Tr * SAFLN(yG) + GG2;
  NH3MU.mu2L = Tr * SAFLN(yL) + GL2 + (1.0 - yL) * (1.0 - yL) * nh3h2o::ammonia_partial_excess(yL, F);
}

// The liquid terms are the composition derivatives of the partial excess
// potentials: d(yL^2 P1)/dyL = yL K and d((1 - yL)^2 P2)/dyL = -(1 - yL) K.
void DMUDXL(const double& yL, const double& Tr, const double& F1, const double& F2, const double& F3,
            double& dr1, double& dr2) {
  const auto [y, rest] = liquid_fraction(yL);
  const double K = 2.0 * (F1 + (6.0 * y - 3.0) * F2 + (5.0 - 24.0 * y * rest) * F3);
  dr1 = Tr / rest - y * K;
  dr2 = -Tr / y + rest * K;
}

void DMUDXG(const double& yG, const double& Tr, double& dr1, double& dr2) {
  dr1 = -Tr / (1.0 - yG);
  dr2 = Tr / yG;
}

// The excess entropy terms are -dF/dTr, so the liquid's excess part enters
// with a plus sign.
void DMUDT(const double& yL, const double& yG, const double& Tr, const double& pr, double& dr1, double& dr2) {
  const auto [y, rest] = liquid_fraction(yL);
  const auto Fs = nh3h2o::excess_entropy(Tr, pr);
  dr1 = DGDTI(Tr, pr, kNH3H2OWater) + SAFLN(1.0 - yG) - SAFLN(rest) +
        y * y * nh3h2o::water_partial_excess(y, Fs);
  dr2 = DGDTI(Tr, pr, kNH3H2OAmmonia) + SAFLN(yG) - SAFLN(y) +
        rest * rest * nh3h2o::ammonia_partial_excess(y, Fs);
}

void DMUDP(const double& yL, const double& Tr, const double& pr, double& dr1, double& dr2) {
  const auto [y, rest] = liquid_fraction(yL);
  const auto Fv = nh3h2o::excess_volume(Tr);
  dr1 = DGDPI(Tr, pr, kNH3H2OWater) - y * y * nh3h2o::water_partial_excess(y, Fv);
  dr2 = DGDPI(Tr, pr, kNH3H2OAmmonia) - rest * rest * nh3h2o::ammonia_partial_excess(y, Fv);
}

double DGDTI(const double& Tr, const double& pr, const int& i) {
  return nh3h2o::liquid_entropy(Tr, pr, i) - nh3h2o::vapour_entropy(Tr, pr, i);
}

double DGDPI(const double& Tr, const double& pr, const int& i) {
  return nh3h2o::vapour_volume(Tr, pr, i) - nh3h2o::liquid_volume(Tr, pr, i);
}

}  // namespace vorcalc
