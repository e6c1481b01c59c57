// Ammonia-water: what the inversions, the flash and the dispatcher do alike
// for an enthalpy and for an entropy given with the pressure. One
// descriptor per quantity names its functions, its tolerance, its Newton
// step in temperature and its messages; the routines of the package
// (TPHWJ and TPSWJ, TLIPH and TLIPS, ...) are these generic ones with the
// descriptor of their quantity.
#pragma once

#include <string_view>

#include "platform/runtime/numeric.h"

namespace vorcalc::nh3h2o {

// A mass fraction at or below kPureLow is pure water, at or above
// kPureHigh pure ammonia; a quality at or below kPureLow is liquid, at or
// above kPureHigh vapour (single-precision limits, widened).
inline constexpr double kPureLow = corvane::runtime::f32(0.000001);
inline constexpr double kPureHigh = corvane::runtime::f32(0.999999);

// The component (1 water, 2 ammonia) of a mass fraction at the limits, and
// its own fraction, 0 or 1.
constexpr int pure_component(double w) { return w < 0.5 ? 1 : 2; }
constexpr double pure_fraction(double w) { return w < 0.5 ? 0.0 : 1.0; }

struct Caloric {
  double tolerance;  // kJ/kg or kJ/(kg K)
  // Pure liquid and pure vapour of component i at (T, p): HLIPT, HGIPT or SLIPT, SGIPT.
  double (*liquid)(const double& T, const double& p, const int& i);
  double (*vapour)(const double& T, const double& p, const int& i);
  // The mixture in phase J at (T, p): HPTWJ or SPTWJ.
  double (*mixture)(const double& T, const double& p, const int& J, const double& w);
  // The Newton step from T for the excess d of the value over the target,
  // with the heat capacity cp at T.
  double (*step)(double T, double d, double cp);
  // The dispatcher takes a two-phase quality from the phase compositions
  // (the entropy) rather than the flash's vapour fraction (the enthalpy).
  bool lever_quality;
  // The second record of a step limit: the mixture, the pure liquid, the
  // pure vapour and the flash.
  std::string_view mixture_limit, liquid_limit, vapour_limit, flash_limit;
  std::string_view flash_range;  // format of the flash's pressure message
};

extern const Caloric kByEnthalpy;
extern const Caloric kByEntropy;

// Temperature (K) of the mixture w in phase J (2 vapour, else liquid) at p
// with the value v, by Newton from its bubble (liquid) or dew (vapour)
// point; a value on the other side of that point gives the point itself.
double mixture_temperature(const Caloric& c, double p, double v, int J, double w);
// The same Newton from the boundary temperature T0 already found.
double mixture_temperature_from(const Caloric& c, double T0, double p, double v, int J, double w);
// Temperature of pure liquid (vapour false) or vapour i at p with the
// value v, from its saturation temperature.
double pure_temperature(const Caloric& c, bool vapour, double p, double v, int i);
// State of pure i at p with the value v: T and the liquid and vapour mass
// fractions fL and fV.
void pure_state(const Caloric& c, double p, int i, double v, double& T, double& fL, double& fV);
// The two-phase flash of the mixture w at p with the value v.
void flash(const Caloric& c, const double& p, const double& w, const double& v, double& T, double& wL,
           double& wG, double& fL, double& fV, int& n);

// Step limits of an iteration, each one warning: the two list-directed
// records " WARNING ---> Routine NH3H2O: Number of iterations exceeded" and
// `second`; or one record of " WARNING --->" and the two texts side by side.
void report_exceeded(std::string_view second);
void report_exceeded(std::string_view first, std::string_view second);

}  // namespace vorcalc::nh3h2o
