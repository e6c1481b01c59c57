#include "engine/workpairs/nh3h2o_mixture.h"

#include "engine/base/guarded.h"
#include "engine/workpairs/nh3h2o_pure.h"

namespace vorcalc {

namespace {

// E[k - 1] is the coefficient Ek of the excess functions.
constexpr const auto& E = kNH3H2OExcess;
constexpr double kM1 = nh3h2o_component(kNH3H2OWater).M;
constexpr double kM2 = nh3h2o_component(kNH3H2OAmmonia).M;

// A mixture of exactly one component has neither excess nor mixing terms
// (and no logarithm of 0 is taken).
bool is_mixture(double w) { return w != 0.0 && w != 1.0; }

// -((1 - y) ln(1 - y) + y ln y): the reduced ideal entropy of mixing.
double mixing_entropy(double y) { return -((1.0 - y) * SAFLN(1.0 - y) + y * SAFLN(y)); }

}  // namespace

double XMOLE(const double& w) { return (w / kM2) / ((1.0 - w) / kM1 + w / kM2); }

double WMASS(const double& y) { return kM2 * y / ((1.0 - y) * kM1 + kM2 * y); }

double nh3h2o_molar_mass(double y) { return (1.0 - y) * kM1 + y * kM2; }

namespace nh3h2o {

NH3H2OExcessTerms excess_gibbs(double Tr, double pr) {
  return {E[0] + E[1] * pr + (E[2] + E[3] * pr) * Tr + E[4] / Tr + E[5] / (Tr * Tr),
          E[6] + E[7] * pr + (E[8] + E[9] * pr) * Tr + E[10] / Tr + E[11] / (Tr * Tr),
          E[12] + E[13] * pr + E[14] / Tr + E[15] / (Tr * Tr)};
}

NH3H2OExcessTerms excess_enthalpy(double Tr, double pr) {
  return {E[0] + E[1] * pr + 2.0 * E[4] / Tr + 3.0 * E[5] / (Tr * Tr),
          E[6] + E[7] * pr + 2.0 * E[10] / Tr + 3.0 * E[11] / (Tr * Tr),
          E[12] + E[13] * pr + 2.0 * E[14] / Tr + 3.0 * E[15] / (Tr * Tr)};
}

NH3H2OExcessTerms excess_entropy(double Tr, double pr) {
  return {-E[2] - E[3] * pr + (E[4] + 2.0 * E[5] / Tr) / (Tr * Tr),
          -E[8] - E[9] * pr + (E[10] + 2.0 * E[11] / Tr) / (Tr * Tr),
          (E[14] + 2.0 * E[15] / Tr) / (Tr * Tr)};
}

NH3H2OExcessTerms excess_volume(double Tr) { return {E[1] + E[3] * Tr, E[7] + E[9] * Tr, E[13]}; }

NH3H2OExcessTerms excess_heat_capacity(double Tr) {
  return {-(2.0 * E[4] + 6.0 * E[5] / Tr) / (Tr * Tr), -(2.0 * E[10] + 6.0 * E[11] / Tr) / (Tr * Tr),
          -(2.0 * E[14] + 6.0 * E[15] / Tr) / (Tr * Tr)};
}

double molar_excess(double y, const NH3H2OExcessTerms& F) {
  const double u = 2.0 * y - 1.0;
  return y * (1.0 - y) * (F.F1 + F.F2 * u + F.F3 * u * u);
}

// gE - y dgE/dy and gE + (1 - y) dgE/dy, each divided by its leading
// factor y^2 or (1 - y)^2.
double water_partial_excess(double y, const NH3H2OExcessTerms& F) {
  return F.F1 + (4.0 * y - 3.0) * F.F2 + (2.0 * y - 1.0) * (6.0 * y - 5.0) * F.F3;
}

double ammonia_partial_excess(double y, const NH3H2OExcessTerms& F) {
  return F.F1 + (4.0 * y - 1.0) * F.F2 + (2.0 * y - 1.0) * (6.0 * y - 1.0) * F.F3;
}

}  // namespace nh3h2o

void FEXCES(const double& Tr, const double& pr, double& F1, double& F2, double& F3) {
  const auto F = nh3h2o::excess_gibbs(Tr, pr);
  F1 = F.F1;
  F2 = F.F2;
  F3 = F.F3;
}

namespace {

// One property of the pure phases (reduced) with its factor to specific
// units, and the composition terms of its liquid excess.
struct Property {
  double (*liquid)(double Tr, double pr, int i);
  double (*vapour)(double Tr, double pr, int i);
  double (*factor)(double M);
  NH3H2OExcessTerms (*excess)(double Tr, double pr);
};
constexpr Property kEnthalpy{nh3h2o::liquid_enthalpy, nh3h2o::vapour_enthalpy, nh3h2o_enthalpy_factor,
                             nh3h2o::excess_enthalpy};
constexpr Property kEntropy{nh3h2o::liquid_entropy, nh3h2o::vapour_entropy, nh3h2o_entropy_factor,
                            nh3h2o::excess_entropy};
constexpr Property kVolume{nh3h2o::liquid_volume, nh3h2o::vapour_volume, nh3h2o_volume_factor,
                           [](double Tr, double) { return nh3h2o::excess_volume(Tr); }};
constexpr Property kHeatCapacity{nh3h2o::liquid_heat_capacity, nh3h2o::vapour_heat_capacity,
                                 nh3h2o_entropy_factor, [](double Tr, double) {
                                   return nh3h2o::excess_heat_capacity(Tr);
                                 }};

// Pure component i of the phase, in specific units.
double pure(const Property& f, double Tr, double pr, bool vapour, int i) {
  return f.factor(nh3h2o_component(i).M) * (vapour ? f.vapour(Tr, pr, i) : f.liquid(Tr, pr, i));
}

// The mass-weighted pure values, plus for a liquid mixture its excess.
double mixture(const Property& f, double T, double p, bool vapour, double w) {
  const double Tr = T / 100.0, pr = p / 10.0;
  double value = (1.0 - w) * pure(f, Tr, pr, vapour, kNH3H2OWater) + w * pure(f, Tr, pr, vapour, kNH3H2OAmmonia);
  if (!vapour && is_mixture(w)) {
    const double y = XMOLE(w);
    value += f.factor(nh3h2o_molar_mass(y)) * nh3h2o::molar_excess(y, f.excess(Tr, pr));
  }
  return value;
}

// The partial enthalpy of component i in the liquid: its pure value plus
// its partial molar excess, per kg of i.
double partial_enthalpy(double T, double p, double w, int i) {
  const double Tr = T / 100.0, pr = p / 10.0;
  const double y = XMOLE(w);
  const auto Fh = nh3h2o::excess_enthalpy(Tr, pr);
  const double excess = i == kNH3H2OWater ? y * y * nh3h2o::water_partial_excess(y, Fh)
                                          : (1.0 - y) * (1.0 - y) * nh3h2o::ammonia_partial_excess(y, Fh);
  return pure(kEnthalpy, Tr, pr, false, i) + nh3h2o_enthalpy_factor(nh3h2o_component(i).M) * excess;
}

}  // namespace

double HPTWJ(const double& T, const double& p, const int& J, const double& w) {
  switch (J) {
    case kNH3H2OWaterInLiquid: return partial_enthalpy(T, p, w, kNH3H2OWater);
    case kNH3H2OAmmoniaInLiquid: return partial_enthalpy(T, p, w, kNH3H2OAmmonia);
    default: return mixture(kEnthalpy, T, p, J == kNH3H2OVapour, w);
  }
}

// Both phases also gain the ideal entropy of mixing.
double SPTWJ(const double& T, const double& p, const int& J, const double& w) {
  double value = mixture(kEntropy, T, p, J == kNH3H2OVapour, w);
  if (is_mixture(w)) {
    const double y = XMOLE(w);
    value += nh3h2o_entropy_factor(nh3h2o_molar_mass(y)) * mixing_entropy(y);
  }
  return value;
}

double VPTWJ(const double& T, const double& p, const int& J, const double& w) {
  return mixture(kVolume, T, p, J == kNH3H2OVapour, w);
}

double CPPTWJ(const double& T, const double& p, const int& J, const double& w) {
  return mixture(kHeatCapacity, T, p, J == kNH3H2OVapour, w);
}

}  // namespace vorcalc
