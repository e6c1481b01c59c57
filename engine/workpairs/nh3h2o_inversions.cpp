#include "engine/workpairs/nh3h2o_inversions.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/workpairs/nh3h2o_caloric.h"
#include "engine/workpairs/nh3h2o_equilibrium.h"
#include "engine/workpairs/nh3h2o_mixture.h"
#include "engine/workpairs/nh3h2o_pure.h"
#include "engine/workpairs/nh3h2o_report.h"
#include "engine/workpairs/nh3h2o_saturation.h"

namespace vorcalc {

namespace nh3h2o {

namespace {

// dh = cp dT; ds = cp dT / T.
double enthalpy_step(double T, double d, double cp) { return T - d / cp; }
double entropy_step(double T, double d, double cp) { return T * (1.0 - d / cp); }

// Newton in T on value(T) = target from T with its excess d, the heat
// capacity by cp(T); at the step limit the records end in `limit`.
template <class Value, class HeatCapacity>
double newton(const Caloric& c, double T, double d, double target, Value value, HeatCapacity cp,
              std::string_view limit) {
  for (int n = 1; n <= kStepLimit; ++n) {
    T = c.step(T, d, cp(T));
    d = value(T) - target;
    if (std::fabs(d) <= c.tolerance) return T;
  }
  report_exceeded(limit);
  return T;
}

// The boundary holds the state when the value lies on its far side: below
// the liquid's value (the liquid only gets colder), above the vapour's.
bool beyond_boundary(const Caloric& c, bool vapour, double d) {
  return vapour ? d >= c.tolerance : d <= c.tolerance;
}

}  // namespace

const Caloric kByEnthalpy{0.1, HLIPT, HGIPT, HPTWJ, enthalpy_step, false,
                          "                 50 in function TPHWJ", "                 50 in function TLIPH",
                          "                 50 in function TGIPH", "                 50 in routine TPHWCO",
                          "(' TPHWCO: P = ',F8.3,' bar, OUTSIDE VALIDITY RANGE')"};
const Caloric kByEntropy{0.0001, SLIPT, SGIPT, SPTWJ, entropy_step, true,
                         "                 50 in function TPSWJ", "                 50 in function TLIPS",
                         "                 50 in function TGIPS", "                 50 in routine TPSWCO",
                         "(' TPSWCO: P = ',F8.3,' bar, OUTSIDE VALIDITY RANGE')"};

void report_exceeded(std::string_view second) {
  corvane::runtime::write_list(kUnitMessages, " WARNING ---> Routine NH3H2O: Number of iterations exceeded");
  corvane::runtime::write_list(kUnitMessages, second);
}

void report_exceeded(std::string_view first, std::string_view second) {
  corvane::runtime::write_list(kUnitMessages, " WARNING --->", first, second);
}

double mixture_temperature_from(const Caloric& c, double T0, double p, double v, int J, double w) {
  const auto value = [&](double T) { return c.mixture(T, p, J, w); };
  const double d = value(T0) - v;
  if (beyond_boundary(c, J == kNH3H2OVapour, d)) return T0;
  return newton(c, T0, d, v, value, [&](double T) { return CPPTWJ(T, p, J, w); }, c.mixture_limit);
}

double mixture_temperature(const Caloric& c, double p, double v, int J, double w) {
  double T0 = 0.0, other = 0.0;
  int n = 0;
  if (J == kNH3H2OVapour) {
    TWLPWG(p, w, T0, other, n);
  } else {
    TWGPWL(p, w, T0, other, n);
  }
  return mixture_temperature_from(c, T0, p, v, J, w);
}

double pure_temperature(const Caloric& c, bool vapour, double p, double v, int i) {
  double Ts = 0.0;
  int n = 0;
  TSATI(p, i, Ts, n);
  const auto value = [&](double T) { return vapour ? c.vapour(T, p, i) : c.liquid(T, p, i); };
  const double d = value(Ts) - v;
  if (beyond_boundary(c, vapour, d)) return Ts;
  const auto cp = [&](double T) { return vapour ? CPGIPT(T, p, i) : CPLIPT(T, p, i); };
  return newton(c, Ts, d, v, value, cp, vapour ? c.vapour_limit : c.liquid_limit);
}

void pure_state(const Caloric& c, double p, int i, double v, double& T, double& fL, double& fV) {
  double Ts = 0.0;
  int n = 0;
  TSATI(p, i, Ts, n);
  const double vL = c.liquid(Ts, p, i);
  T = Ts;
  fL = 1.0;
  fV = 0.0;
  if (std::fabs(v - vL) <= c.tolerance) return;
  if (v < vL - c.tolerance) {
    T = pure_temperature(c, false, p, v, i);
    return;
  }
  const double vG = c.vapour(Ts, p, i);
  fL = 0.0;
  fV = 1.0;
  if (std::fabs(v - vG) <= c.tolerance) return;
  if (v < vG - c.tolerance) {
    fV = (v - vL) / (vG - vL);
    fL = 1.0 - fV;
    return;
  }
  T = pure_temperature(c, true, p, v, i);
}

}  // namespace nh3h2o

double TPHWJ(const double& p, const double& h, const int& J, const double& w) {
  return nh3h2o::mixture_temperature(nh3h2o::kByEnthalpy, p, h, J, w);
}
double TPSWJ(const double& p, const double& s, const int& J, const double& w) {
  return nh3h2o::mixture_temperature(nh3h2o::kByEntropy, p, s, J, w);
}
double TLIPH(const double& p, const double& h, const int& i) {
  return nh3h2o::pure_temperature(nh3h2o::kByEnthalpy, false, p, h, i);
}
double TGIPH(const double& p, const double& h, const int& i) {
  return nh3h2o::pure_temperature(nh3h2o::kByEnthalpy, true, p, h, i);
}
double TLIPS(const double& p, const double& s, const int& i) {
  return nh3h2o::pure_temperature(nh3h2o::kByEntropy, false, p, s, i);
}
double TGIPS(const double& p, const double& s, const int& i) {
  return nh3h2o::pure_temperature(nh3h2o::kByEntropy, true, p, s, i);
}
void TPHPUR(const double& p, const int& i, const double& h, double& T, double& fL, double& fV) {
  nh3h2o::pure_state(nh3h2o::kByEnthalpy, p, i, h, T, fL, fV);
}
void TPSPUR(const double& p, const int& i, const double& s, double& T, double& fL, double& fV) {
  nh3h2o::pure_state(nh3h2o::kByEntropy, p, i, s, T, fL, fV);
}

namespace {

// Isothermal pressure derivatives of the reduced enthalpies at (Tr, pr).
double liquid_slope(double Tr, double pr, int i) {
  const auto& c = nh3h2o_component(i);
  return c.A1 - c.A4 * Tr * Tr + c.A2 * pr;
}
double vapour_slope(double Tr, double pr, int i) {
  const auto& c = nh3h2o_component(i);
  const double T3 = Tr * Tr * Tr, T11 = T3 * T3 * T3 * Tr * Tr;
  return c.C1 + 4.0 * c.C2 / T3 + 12.0 * (c.C3 + c.C4 * pr * pr) / T11;
}

// Newton in p on value(p) = h from p0 (its excess d), the slope dh/dp by
// slope(p); each iterate is left in p.
template <class Value, class Slope>
double pressure_newton(double& p, double d, double h, Value value, Slope slope, std::string_view limit) {
  for (int n = 1; n <= nh3h2o::kStepLimit; ++n) {
    p -= d / slope(p);
    d = value(p) - h;
    if (std::fabs(d) <= 0.1) return p;
  }
  nh3h2o::report_exceeded(limit);
  return p;
}

// Pressure of pure liquid or vapour i at (T, h) from its saturation
// pressure; per bar the slope is 10 R/Mi times the reduced one.
double pure_pressure(bool vapour, double T, double h, int i, std::string_view limit) {
  double p = 0.0;
  int n = 0;
  PSATI(T, i, p, n);
  const auto value = [&](double q) { return vapour ? HGIPT(T, q, i) : HLIPT(T, q, i); };
  const double d = value(p) - h;
  if (vapour ? d >= 0.1 : d <= 0.1) return p;
  const double factor = 10.0 * kNH3H2OGasConstant / nh3h2o_component(i).M;
  const auto slope = [&](double q) {
    return factor * (vapour ? vapour_slope(T / 100.0, q / 10.0, i) : liquid_slope(T / 100.0, q / 10.0, i));
  };
  return pressure_newton(p, d, h, value, slope, limit);
}

}  // namespace

double PLITH(const double& T, const double& h, const int& i) {
  return pure_pressure(false, T, h, i, "                 50 in function PLITH");
}
double PGITH(const double& T, const double& h, const int& i) {
  return pure_pressure(true, T, h, i, "                 50 in function PGITH");
}

// The pressure derivatives of the excess enthalpy terms F1h, F2h, F3h.
constexpr NH3H2OExcessTerms kExcessEnthalpySlope{kNH3H2OExcess[1], kNH3H2OExcess[7], kNH3H2OExcess[13]};

// The slope of the mixture is the mole-weighted one of the components at
// 10 R/Mm per bar, the liquid's with the pressure derivative of its
// excess enthalpy.
double PTHWJ(double& p, const double& h, const int& J, const double& w, const double& T) {
  const bool vapour = J == kNH3H2OVapour;
  double other = 0.0;
  int n = 0;
  if (vapour) {
    PWLTWG(T, w, p, other, n);
  } else {
    PWGTWL(T, w, p, other, n);
  }
  const auto value = [&](double q) { return HPTWJ(T, q, J, w); };
  const double d = value(p) - h;
  if (vapour ? d >= 0.1 : d <= 0.1) return p;
  const double y = XMOLE(w), Tr = T / 100.0;
  const double factor = 10.0 * kNH3H2OGasConstant / nh3h2o_molar_mass(y);
  const auto slope = [&](double q) {
    const double pr = q / 10.0;
    if (vapour) return factor * ((1.0 - y) * vapour_slope(Tr, pr, kNH3H2OWater) + y * vapour_slope(Tr, pr, kNH3H2OAmmonia));
    double reduced = (1.0 - y) * liquid_slope(Tr, pr, kNH3H2OWater) + y * liquid_slope(Tr, pr, kNH3H2OAmmonia);
    if (w != 0.0 && w != 1.0) reduced += nh3h2o::molar_excess(y, kExcessEnthalpySlope);
    return factor * reduced;
  };
  return pressure_newton(p, d, h, value, slope, "                 50 in function PTHWJ");
}

}  // namespace vorcalc
