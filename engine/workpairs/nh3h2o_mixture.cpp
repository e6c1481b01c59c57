#include "workpairs/nh3h2o_mixture.h"

#include "shell/guarded.h"
#include "workpairs/nh3h2o_pure.h"

namespace vorcalc {

namespace {

constexpr const auto& E = kNH3H2OExcess;
constexpr double kM1 = nh3h2o_component(kNH3H2OWater).M;
constexpr double kM2 = nh3h2o_component(kNH3H2OAmmonia).M;

// A mixture of exactly one component has neither excess nor mixing terms
// (and no logarithm of 0 is taken).
bool is_mixture(double w) { return w != 0.0 && w != 1.0; }

// -((1 - y) ln(1 - y) + y ln y): the reduced ideal entropy of mixing.
double mixing_entropy(double y) { return -((1.0 - y) * SAFLN(1.0 - y) + y * SAFLN(y)); }

// The mass-weighted pure values of one property.
template <class Pure>
double weighted(double w, Pure pure) {
  return (1.0 - w) * pure(kNH3H2OWater) + w * pure(kNH3H2OAmmonia);
}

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

double HPTWJ(const double& T, const double& p, const int& J, const double& w) {
  const double Tr = T / 100.0, pr = p / 10.0;
  const double y = XMOLE(w);
  const auto h = [&](int i) {
    return nh3h2o_enthalpy_factor(nh3h2o_component(i).M) *
           (J == kNH3H2OVapour ? nh3h2o::vapour_enthalpy(Tr, pr, i) : nh3h2o::liquid_enthalpy(Tr, pr, i));
  };
  switch (J) {
    case kNH3H2OVapour: return weighted(w, h);
    case kNH3H2OWaterInLiquid:
      return h(kNH3H2OWater) + nh3h2o_enthalpy_factor(kM1) * y * y *
                                   nh3h2o::water_partial_excess(y, nh3h2o::excess_enthalpy(Tr, pr));
    case kNH3H2OAmmoniaInLiquid:
      return h(kNH3H2OAmmonia) + nh3h2o_enthalpy_factor(kM2) * (1.0 - y) * (1.0 - y) *
                                     nh3h2o::ammonia_partial_excess(y, nh3h2o::excess_enthalpy(Tr, pr));
    default: {
      double value = weighted(w, h);
      if (is_mixture(w)) {
        value += nh3h2o_enthalpy_factor(nh3h2o_molar_mass(y)) *
                 nh3h2o::molar_excess(y, nh3h2o::excess_enthalpy(Tr, pr));
      }
      return value;
    }
  }
}

double SPTWJ(const double& T, const double& p, const int& J, const double& w) {
  const double Tr = T / 100.0, pr = p / 10.0;
  const bool vapour = J == kNH3H2OVapour;
  double value = weighted(w, [&](int i) {
    return nh3h2o_entropy_factor(nh3h2o_component(i).M) *
           (vapour ? nh3h2o::vapour_entropy(Tr, pr, i) : nh3h2o::liquid_entropy(Tr, pr, i));
  });
  if (is_mixture(w)) {
    const double y = XMOLE(w);
    double reduced = mixing_entropy(y);
    if (!vapour) reduced += nh3h2o::molar_excess(y, nh3h2o::excess_entropy(Tr, pr));
    value += nh3h2o_entropy_factor(nh3h2o_molar_mass(y)) * reduced;
  }
  return value;
}

double VPTWJ(const double& T, const double& p, const int& J, const double& w) {
  const double Tr = T / 100.0, pr = p / 10.0;
  const bool vapour = J == kNH3H2OVapour;
  double value = weighted(w, [&](int i) {
    return nh3h2o_volume_factor(nh3h2o_component(i).M) *
           (vapour ? nh3h2o::vapour_volume(Tr, pr, i) : nh3h2o::liquid_volume(Tr, pr, i));
  });
  if (!vapour && is_mixture(w)) {
    const double y = XMOLE(w);
    value += nh3h2o_volume_factor(nh3h2o_molar_mass(y)) * nh3h2o::molar_excess(y, nh3h2o::excess_volume(Tr));
  }
  return value;
}

double CPPTWJ(const double& T, const double& p, const int& J, const double& w) {
  const double Tr = T / 100.0, pr = p / 10.0;
  const bool vapour = J == kNH3H2OVapour;
  double value = weighted(w, [&](int i) {
    return nh3h2o_entropy_factor(nh3h2o_component(i).M) *
           (vapour ? nh3h2o::vapour_heat_capacity(Tr, pr, i) : nh3h2o::liquid_heat_capacity(Tr, pr, i));
  });
  if (!vapour && is_mixture(w)) {
    const double y = XMOLE(w);
    value += nh3h2o_entropy_factor(nh3h2o_molar_mass(y)) *
             nh3h2o::molar_excess(y, nh3h2o::excess_heat_capacity(Tr));
  }
  return value;
}

}  // namespace vorcalc
