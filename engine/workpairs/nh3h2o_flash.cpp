#include "engine/workpairs/nh3h2o_flash.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/workpairs/nh3h2o_caloric.h"
#include "engine/workpairs/nh3h2o_equilibrium.h"
#include "engine/workpairs/nh3h2o_mixture.h"
#include "engine/workpairs/nh3h2o_report.h"
#include "engine/workpairs/nh3h2o_saturation.h"

namespace vorcalc {

namespace nh3h2o {

namespace {

// Bracket of the two-phase bisection, K.
constexpr double kBracket = 0.001;

// Bisection on T between the bubble point (Tb, vb) and the dew point
// (Td, vd) until the lever-rule mixture of the equilibrium phases has the
// value v.
void two_phase(const Caloric& c, double p, double w, double v, double Tb, double vb, double Td, double vd,
               double& T, double& wL, double& wG, double& fL, double& fV, int& n) {
  double low = Tb, high = Td;
  T = Tb + (v - vb) / (vd - vb) * (Td - Tb);
  for (n = 1;; ++n) {
    int steps = 0;
    WLWGPT(T, p, wL, wG, steps);
    const double vL = c.mixture(T, p, kNH3H2OLiquid, wL);
    const double vG = c.mixture(T, p, kNH3H2OVapour, wG);
    if (wG - wL == 0.0) {
      fV = (v - vL) / (vG - vL);
      fL = 1.0 - fV;
      return;
    }
    fL = (wG - w) / (wG - wL);
    fV = (w - wL) / (wG - wL);
    const double vm = fL * vL + fV * vG;
    if (std::fabs(v - vm) <= c.tolerance) return;
    if (v < vm) high = T;
    if (v > vm) low = T;
    T = (low + high) / 2.0;
    if (high - low <= kBracket) {
      fV = (v - vL) / (vG - vL);
      fL = 1.0 - fV;
      return;
    }
    if (n == kStepLimit) {
      report_exceeded(c.flash_limit);
      return;
    }
  }
}

}  // namespace

void flash(const Caloric& c, const double& p, const double& w, const double& v, double& T, double& wL,
           double& wG, double& fL, double& fV, int& n) {
  T = 0.0;
  wG = 0.0;
  n = 0;
  if (p < 0.1 || p > 50.0) {
    wL = 0.0;
    corvane::runtime::write_fmt(kUnitMessages, c.flash_range, p);
  }
  if (w < kPureLow || w > kPureHigh) {
    wL = wG = pure_fraction(w);
    pure_state(c, p, pure_component(w), v, T, fL, fV);
    return;
  }
  int steps = 0;
  wL = w;
  double Tb = 0.0;
  TWGPWL(p, w, Tb, wG, steps);
  const double vb = c.mixture(Tb, p, kNH3H2OLiquid, w);
  if (v <= vb + c.tolerance) {
    T = v < vb - c.tolerance ? mixture_temperature_from(c, Tb, p, v, kNH3H2OLiquid, w) : Tb;
    wG = 0.0;
    fL = 1.0;
    fV = 0.0;
    return;
  }
  wG = w;
  double Td = 0.0;
  TWLPWG(p, w, Td, wL, steps);
  const double vd = c.mixture(Td, p, kNH3H2OVapour, w);
  if (v >= vd - c.tolerance) {
    T = v > vd + c.tolerance ? mixture_temperature_from(c, Td, p, v, kNH3H2OVapour, w) : Td;
    wL = 0.0;
    fL = 0.0;
    fV = 1.0;
    return;
  }
  two_phase(c, p, w, v, Tb, vb, Td, vd, T, wL, wG, fL, fV, n);
}

}  // namespace nh3h2o

void TPHWCO(const double& p, const double& w, const double& h, double& T, double& wL, double& wG, double& fL,
            double& fV, int& n) {
  nh3h2o::flash(nh3h2o::kByEnthalpy, p, w, h, T, wL, wG, fL, fV, n);
}

void TPSWCO(const double& p, const double& w, const double& s, double& T, double& wL, double& wG, double& fL,
            double& fV, int& n) {
  nh3h2o::flash(nh3h2o::kByEntropy, p, w, s, T, wL, wG, fL, fV, n);
}

namespace {

// Guesses of TPXWCO and pressures of PTXWCO.
constexpr int kGuessLimit = 200;

// The enthalpy of the mixture at quality x whose liquid w' and vapour z
// are in equilibrium at (T, p).
double enthalpy_at_quality(double T, double p, double x, double wL, double z) {
  return (1.0 - x) * HPTWJ(T, p, kNH3H2OLiquid, wL) + x * HPTWJ(T, p, kNH3H2OVapour, z);
}

}  // namespace

// The vapour composition z of the state is found by the secant through
// the last two (vapour fraction, vapour composition) pairs the flash
// returned: at the state sought, the flash of its enthalpy gives fV = x.
void TPXWCO(const double& p, const double& w, const double& x, double& T, double& wL, double& wG, int& n,
            const bool& m) {
  int steps = 0;
  double Tb = 0.0, Td = 0.0, wBubbleVapour = 0.0, wDewLiquid = 0.0, fL = 0.0, fV = 0.0;
  TWGPWL(p, w, Tb, wBubbleVapour, steps);
  TWLPWG(p, w, Td, wDewLiquid, steps);
  const double h = (1.0 - x) * HPTWJ(Tb, p, kNH3H2OLiquid, w) + x * HPTWJ(Td, p, kNH3H2OVapour, w);
  TPHWCO(p, w, h, T, wL, wG, fL, fV, steps);
  double f1 = fV, z1 = wG;  // the older pair
  double f2 = fV, z2 = wG;  // the newer pair
  double z = x > 0.0 ? wG * fV / x : wG;
  for (n = 1; n <= kGuessLimit; ++n) {
    z = std::clamp(z, 0.0, 1.0);
    double wLiquid = 0.0;
    TWLPWG(p, z, T, wLiquid, steps);
    TPHWCO(p, w, enthalpy_at_quality(T, p, x, wLiquid, z), T, wL, wG, fL, fV, steps);
    if (std::fabs(fV - x) <= 0.0001) {
      wG = z;
      return;
    }
    f1 = f2;
    z1 = z2;
    f2 = fV;
    z2 = wG;
    z = std::fabs(f2 - f1) <= 1e-8 ? z1 : z1 + (z2 - z1) * (x - f1) / (f2 - f1);
  }
  if (m) {
    nh3h2o::report_exceeded(" Routine NH3H2O: Number of", " iterations exceeded 200 in \"TPXWCO\"");
  }
}

bool PTXWCO(const double& T, const double& w, const double& x, double& p, double& wL, double& wG) {
  int steps = 0;
  if (w <= nh3h2o::kPureLow || w >= nh3h2o::kPureHigh) {
    PSATI(T, nh3h2o::pure_component(w), p, steps);
    wL = wG = w;
    return true;
  }
  double low = 0.0, high = 0.0, wl = 0.0, wg = 0.0;
  TPXWCO(0.1, w, x, low, wl, wg, steps, false);
  TPXWCO(50.0, w, x, high, wl, wg, steps, false);
  if (T < low || T > high) {
    constexpr double kCelsius = corvane::runtime::f32(273.15);
    corvane::runtime::write_fmt(kUnitMessages,
                                "(' PTXWCO: T = ',F8.2,' ',A,'C, OUTSIDE VALIDITY RANGE',/,"
                                "'         T SHOULD LIE BETWEEN',F8.2,' AND',F8.2,' ',A,'C.')",
                                T - kCelsius, "\xF8", low - kCelsius, high - kCelsius, "\xF8");
    CNTERR();
    p = kNotGiven;
    return false;
  }
  double pd = 0.0, pb = 0.0, other = 0.0;
  PWLTWG(T, w, pd, other, steps);
  PWGTWL(T, w, pb, other, steps);
  // Chords from the current point (x', p) to a fixed end point: the dew
  // point (1, pd) while the quality is too small, else the bubble point.
  double xCurrent = 0.0, end = 1.0, pEnd = pd;
  p = pb;
  for (int k = 1; k <= kGuessLimit; ++k) {
    const double F = (end - x) / (end - xCurrent);
    p = p * F + pEnd * (1.0 - F);
    WLWGPT(T, p, wL, wG, steps);
    xCurrent = std::clamp((w - wL) / (wG - wL), 0.0, 1.0);
    if (std::fabs(x - xCurrent) <= 0.00001) return true;
    end = x > xCurrent ? 1.0 : 0.0;
    pEnd = x > xCurrent ? pd : pb;
  }
  nh3h2o::report_exceeded(" Routine NH3H2O: Number of iterations", " exceeded 200 in \"PTXWCO\"");
  return true;
}

}  // namespace vorcalc
