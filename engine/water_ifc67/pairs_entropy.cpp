// The pair routines on enthalpy or internal energy with entropy: the
// temperature at which the state of the given entropy has the given
// enthalpy or internal energy, by a bracketing search between start
// temperatures read from the entropy; the (T,s) routine then places it.
#include <algorithm>
#include <cmath>

#include "runtime/format.h"
#include "runtime/numeric.h"
#include "water_ifc67/control.h"
#include "water_ifc67/falsi.h"
#include "water_ifc67/pair_properties.h"
#include "water_ifc67/pairs.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;

// Search from the lower start temperature t_lo, then hand the result to
// VAPORTS: y receives the first member of the pair and s the temperature.
template <class F>
int search_temperature(F f, double& y, double& s, double t_lo, double t_hi, double tol) {
  double t = VAPOFALSI(f, s, y, t_lo, t_hi, tol);
  const int r = VAPORTS(t, s, tol);
  y = t;
  return r;
}

// The start temperatures of the (h,s) search.
double upper_start_hs(double s) {
  if (s <= 3.392247892) return std::min(351.0, 273.16 * std::exp(s / 3.8) - 273.15);
  if (s < 3.585) return std::min(375.0, 623.15 * std::exp((s - 3.392) / 4.46) - 273.15);
  if (s < 5.091) return std::min(591.0, 647.3 * std::exp((s - 3.585) / 5.06) - 275.15);
  if (s < 6.04) return std::min(800.0, 863.15 * std::exp((s - 5.091) / 3.65) - 273.15);
  return 800.0;
}

double lower_start_hs(double s) {
  if (s > 9.15746) return std::min(800.0, 273.1 * std::exp((s - f32(9.15746)) / 1.8) - 273.15);
  return 0.01;
}

// The start temperatures of the (u,s) search: other band ties, no upper
// limit in the third band, and the numbers inside the exponentials held in
// single precision.
double upper_start_us(double s) {
  if (s <= 3.392247892) return std::min(351.0, 273.16 * std::exp(s / 3.8) - 273.15);
  if (s <= 3.585) return std::min(375.0, 623.15 * std::exp((s - f32(3.392)) / f32(4.46)) - 273.15);
  if (s <= 5.091) return 647.3 * std::exp((s - f32(3.585)) / f32(5.06)) - 273.15;
  if (s < 6.04) return std::min(800.0, 863.15 * std::exp((s - f32(5.091)) / f32(3.65)) - 273.15);
  return 800.0;
}

double lower_start_us(double s) {
  if (s < 9.15746) return 0.01;
  return std::min(800.0, f32(273.1) * std::exp((s - f32(9.15746)) / f32(1.8)) - 273.15);
}

}  // namespace

int VAPORHS(double& h, double& s, const double& tol) {
  return search_temperature(VAPOHTS, h, s, lower_start_hs(s), upper_start_hs(s), tol);
}

int VAPORUS(double& u, double& s, const double& tol) {
  // Below 250 kJ/kg the liquid's entropy and energy hardly tell states
  // apart: refused, on the library's message unit and counted nowhere.
  if (u < 250.0) {
    corvane::runtime::write_fmt(VAPOCTL.message_unit,
                                "(' SUB-REGION CANNOT BE CALCULATED IN THIS STATE',' U=',D16.9,"
                                "' S=',D16.9)",
                                u, s);
    return 7;
  }
  return search_temperature(VAPOUTS, u, s, lower_start_us(s), upper_start_us(s), tol);
}

}  // namespace vorcalc
