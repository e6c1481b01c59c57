#include "engine/workpairs/nh3h2o.h"

#include <array>
#include <string_view>

#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/workpairs/nh3h2o_caloric.h"
#include "engine/workpairs/nh3h2o_equilibrium.h"
#include "engine/workpairs/nh3h2o_flash.h"
#include "engine/workpairs/nh3h2o_mixture.h"
#include "engine/workpairs/nh3h2o_pure.h"
#include "engine/workpairs/nh3h2o_saturation.h"
#include "engine/workpairs/nh3h2o_transport.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;
using corvane::runtime::write_list;
using nh3h2o::Caloric;
using nh3h2o::kPureHigh;
using nh3h2o::kPureLow;

// The name of the function in hand, kept for the transport message.
corvane::runtime::Text<6> NH3FNM;

// The functions by number; an empty name is not available.
constexpr std::array<std::string_view, 32> kNames{
    "",       "PSATI",  "TSATI", "TPHW",   "HPTW",   "HPXW",   "",       "XPHW",   "XPTW",   "",      "",
    "SPTW",   "TPSW",   "",      "XPSW",   "VPTW",   "VPTW",   "DVPTW",  "CPPTW",  "TCPTW",  "",      "",
    "",       "TPXW",   "PTXW",  "WLWGPT", "PWGTWL", "TWGPWL", "TWLPWG", "WLGPHW", "",       "PWLTWG"};

// The caller's variables.
struct State {
  double &T, &p, &h, &s, &w, &wL, &wG, &x, &result;
};

bool is_pure(double w) { return w <= kPureLow || w >= kPureHigh; }
bool is_liquid(double x) { return x <= kPureLow; }
bool is_vapour(double x) { return x >= kPureHigh; }

// A pure component's fraction made exactly 0 or 1; its component index.
int make_pure(double& w) {
  w = nh3h2o::pure_fraction(w);
  return nh3h2o::pure_component(w);
}

void box(const State& a, int f, std::string_view caption) {
  write_list(kUnitMessages, "+-----------------------------------------------+");
  write_list(kUnitMessages, "[                                               ]");
  write_list(kUnitMessages, caption);
  write_list(kUnitMessages, "[  PRES    TEMP     HENTH     SENTR    XQUAL    ]");
  write_fmt(kUnitMessages, "('[',F7.2,F8.2,F10.2,F9.3,F9.2,'    ]')", a.p, a.T, a.h, a.s, a.x);
  write_list(kUnitMessages, "[                                               ]");
  write_list(kUnitMessages, "[    WMASFR     WLIQ     WVAPOR      NRFUNC     ]");
  write_fmt(kUnitMessages, "('[',3F10.4,7X,I4,'    ]')", a.w, a.wL, a.wG, f);
  write_list(kUnitMessages, "[                                               ]");
  write_list(kUnitMessages, "+-----------------------------------------------+");
}

// A request the package has no answer for: its text is written, one error
// counted, and the result is the not-given marker.
void refuse(State& a) {
  CNTERR();
  a.result = kNotGiven;
}

// The quality at (p, T), written into x. False when function 8 has
// answered a pure component at its saturation temperature.
bool quality_pt(State& a, int f) {
  if (is_pure(a.w)) {
    const int i = make_pure(a.w);
    double Ts = 0.0;
    int n = 0;
    TSATI(a.p, i, Ts, n);
    a.x = a.T < Ts ? 0.0 : a.T > Ts ? 1.0 : 0.5;
    if (a.x == 0.5 && f == 8) {
      write_list(kUnitMessages);
      write_list(kUnitMessages, " FUNCTION XPTW, MEDIUM NH3-H2O:");
      write_list(kUnitMessages, " MEDIUM IN SATURATION; X IS GIVEN THE VALUE 0.5");
      write_list(kUnitMessages);
      a.result = 0.5;
      return false;
    }
    return true;
  }
  int n = 0;
  WLWGPT(a.T, a.p, a.wL, a.wG, n);
  a.x = a.w >= a.wG ? 1.0 : a.w <= a.wL ? 0.0 : (a.w - a.wL) / (a.wG - a.wL);
  return true;
}

// A property at (p, T) once the quality is known: the phase's own value,
// or for two phases the quality's mixture of the equilibrium phases (of a
// pure component at saturation, its liquid and vapour).
double at_pt(const State& a, double (*f)(const double&, const double&, const int&, const double&)) {
  if (is_liquid(a.x)) return f(a.T, a.p, kNH3H2OLiquid, a.w);
  if (is_vapour(a.x)) return f(a.T, a.p, kNH3H2OVapour, a.w);
  const double wL = is_pure(a.w) ? a.w : a.wL, wG = is_pure(a.w) ? a.w : a.wG;
  return a.x * f(a.T, a.p, kNH3H2OVapour, wG) + (1.0 - a.x) * f(a.T, a.p, kNH3H2OLiquid, wL);
}

// Viscosity or conductivity: fits of the liquids and of ammonia vapour.
struct Transport {
  double (*water)(const double& T);
  double (*mixture)(const double& T, const double& w);
  double (*ammonia_liquid)(const double& T);
  double (*ammonia_vapour)(const double& T);
};
constexpr Transport kViscosity{DVWATL, DVMIXL, DVNH3L, DVNH3G};
constexpr Transport kConductivity{TCWATL, TCMIXL, TCNH3L, TCNH3G};

void transport(State& a, const Transport& t) {
  if (is_liquid(a.x)) {
    a.result = a.w <= kPureLow ? t.water(a.T) : a.w >= kPureHigh ? t.ammonia_liquid(a.T) : t.mixture(a.T, a.w);
  } else if (a.w >= kPureHigh && is_vapour(a.x)) {
    a.result = t.ammonia_vapour(a.T);
  } else {
    write_fmt(kUnitMessages, "(/,A,A6,A,A,F5.3,A,F5.3,A,/)", " NH3-H2O MIXTURES: FUNCTION ", NH3FNM,
              " DOES NOT EXIST", " FOR W=", a.w, " AND X=", a.x, ".");
    refuse(a);
  }
}

// The quality at (p, v), v an enthalpy or an entropy, written into x; the
// bubble and dew points and the flash write T, w', w'' as they are found.
// False for a mixture whose pressure lies outside 0.1 to 50 bar.
bool quality_pv(State& a, const Caloric& c, double v) {
  a.x = 0.0;
  int n = 0;
  if (is_pure(a.w)) {
    const int i = make_pure(a.w);
    double Ts = 0.0;
    TSATI(a.p, i, Ts, n);
    const double vL = c.liquid(Ts, a.p, i), vG = c.vapour(Ts, a.p, i);
    a.x = v <= vL ? 0.0 : v >= vG ? 1.0 : (v - vL) / (vG - vL);
    return true;
  }
  if (a.p < 0.1 || a.p > 50.0) {
    write_list(kUnitMessages, " PRESSURE OUTSIDE LIMITS: p = ", a.p, " bar");
    write_list(kUnitMessages, " PRESSURE MUST LIE BETWEEN 0.1 AND 50 bar");
    refuse(a);
    return false;
  }
  double Tb = 0.0;
  TWGPWL(a.p, a.w, Tb, a.wG, n);
  if (v <= c.mixture(Tb, a.p, kNH3H2OLiquid, a.w)) return true;
  double Td = 0.0;
  TWLPWG(a.p, a.w, Td, a.wL, n);
  if (v >= c.mixture(Td, a.p, kNH3H2OVapour, a.w)) {
    a.x = 1.0;
    return true;
  }
  double fL = 0.0, fV = 0.0;
  nh3h2o::flash(c, a.p, a.w, v, a.T, a.wL, a.wG, fL, fV, n);
  a.x = c.lever_quality ? (a.w - a.wL) / (a.wG - a.wL) : fV;
  return true;
}

// Temperature at (p, v) once the quality is known; a two-phase mixture
// keeps the flash's.
void temperature_pv(State& a, const Caloric& c, double v) {
  if (is_pure(a.w)) {
    const int i = nh3h2o::pure_component(a.w);
    if (is_liquid(a.x) || is_vapour(a.x)) {
      a.T = nh3h2o::pure_temperature(c, is_vapour(a.x), a.p, v, i);
    } else {
      int n = 0;
      TSATI(a.p, i, a.T, n);
    }
  } else if (is_liquid(a.x) || is_vapour(a.x)) {
    a.T = nh3h2o::mixture_temperature(c, a.p, v, is_vapour(a.x) ? kNH3H2OVapour : kNH3H2OLiquid, a.w);
  }
  a.result = a.T;
}

// The saturation at a given quality, with the phase compositions: T from
// p (function 23) or p from T (function 24).
void saturation_at_quality(State& a, bool from_pressure) {
  double& given = from_pressure ? a.p : a.T;
  double& found = from_pressure ? a.T : a.p;
  int n = 0;
  if (is_pure(a.w)) {
    (from_pressure ? TSATI : PSATI)(given, nh3h2o::pure_component(a.w), found, n);
  } else if (is_vapour(a.x)) {
    (from_pressure ? TWLPWG : PWLTWG)(given, a.w, found, a.wL, n);
    a.wG = a.w;
  } else if (is_liquid(a.x)) {
    (from_pressure ? TWGPWL : PWGTWL)(given, a.w, found, a.wG, n);
    a.wL = a.w;
  } else if (from_pressure) {
    TPXWCO(a.p, a.w, a.x, a.T, a.wL, a.wG, n, true);
  } else {
    PTXWCO(a.T, a.w, a.x, a.p, a.wL, a.wG);
  }
  a.result = found;
}

double enthalpy_px(const State& a) {
  if (is_pure(a.w)) {
    const int i = nh3h2o::pure_component(a.w);
    return a.x * HGIPT(a.T, a.p, i) + (1.0 - a.x) * HLIPT(a.T, a.p, i);
  }
  if (is_vapour(a.x)) return HPTWJ(a.T, a.p, kNH3H2OVapour, a.w);
  if (is_liquid(a.x)) return HPTWJ(a.T, a.p, kNH3H2OLiquid, a.w);
  return (1.0 - a.x) * HPTWJ(a.T, a.p, kNH3H2OLiquid, a.wL) + a.x * HPTWJ(a.T, a.p, kNH3H2OVapour, a.wG);
}

// Function 29: the phase compositions at (p, h); a phase that does not
// exist gets the marker as its composition.
void compositions_ph(State& a) {
  if (!quality_pv(a, nh3h2o::kByEnthalpy, a.h)) return;
  if (is_pure(a.w)) {
    a.wL = a.wG = a.w;
  } else if (is_liquid(a.x)) {
    a.wL = a.w;
    a.wG = kNotGivenPreset;
  } else if (is_vapour(a.x)) {
    a.wL = kNotGivenPreset;
    a.wG = a.w;
  }
}

void dispatch(State& a, int f) {
  int n = 0;
  switch (f) {
    case 1:
    case 2:
      if (!is_pure(a.w)) {
        a.result = kNotGiven;
      } else if (f == 1) {
        PSATI(a.T, nh3h2o::pure_component(a.w), a.result, n);
      } else {
        TSATI(a.p, nh3h2o::pure_component(a.w), a.result, n);
      }
      return;
    case 3:
      if (quality_pv(a, nh3h2o::kByEnthalpy, a.h)) temperature_pv(a, nh3h2o::kByEnthalpy, a.h);
      return;
    case 12:
      if (quality_pv(a, nh3h2o::kByEntropy, a.s)) temperature_pv(a, nh3h2o::kByEntropy, a.s);
      return;
    case 7:
      if (quality_pv(a, nh3h2o::kByEnthalpy, a.h)) a.result = a.x;
      return;
    case 14:
      if (quality_pv(a, nh3h2o::kByEntropy, a.s)) a.result = a.x;
      return;
    case 29: compositions_ph(a); return;
    case 5:
      saturation_at_quality(a, true);
      a.result = a.h = enthalpy_px(a);
      return;
    case 23: saturation_at_quality(a, true); return;
    case 24: saturation_at_quality(a, false); return;
    case 25: WLWGPT(a.T, a.p, a.wL, a.wG, n); return;
    case 26: PWGTWL(a.T, a.wL, a.p, a.wG, n); return;
    case 27: TWGPWL(a.p, a.wL, a.T, a.wG, n); return;
    case 28: TWLPWG(a.p, a.wG, a.T, a.wL, n); return;
    case 31: PWLTWG(a.T, a.wG, a.p, a.wL, n); return;
    default: break;
  }
  if (!quality_pt(a, f)) return;
  switch (f) {
    case 4: a.result = a.h = at_pt(a, HPTWJ); return;
    case 8: a.result = a.x; return;
    case 11: a.result = a.s = at_pt(a, SPTWJ); return;
    case 15: a.result = at_pt(a, VPTWJ); return;
    case 16: a.result = 1.0 / at_pt(a, VPTWJ); return;
    case 17: transport(a, kViscosity); return;
    case 18: a.result = at_pt(a, CPPTWJ); return;
    case 19: transport(a, kConductivity); return;
    default: return;
  }
}

}  // namespace

void NH3H2O(double& T, double& p, double& h, double& s, double& w, double& wL, double& wG, double& x,
            double& result, int& NRFUNC) {
  State a{T, p, h, s, w, wL, wG, x, result};
  result = 0.0;
  const bool boxes = NRFUNC < 0;
  if (boxes) {
    NRFUNC = -NRFUNC;
    box(a, NRFUNC, "[  INPUT PROPERTIES  NH3 / H2O                  ]");
  }
  const int f = NRFUNC;
  if (f < 1 || f >= static_cast<int>(kNames.size()) || kNames[static_cast<std::size_t>(f)].empty()) {
    write_fmt(kUnitMessages, "(//,A,I5,A)", " **** FUNCTION NUMBER: ", f, " IS NOT AVAILABLE ****");
    refuse(a);
    return;
  }
  NH3FNM.assign(kNames[static_cast<std::size_t>(f)]);
  dispatch(a, f);
  if (boxes) box(a, f, "[ OUTPUT PROPERTIES  NH3 / H2O                  ]");
}

}  // namespace vorcalc
