#include "engine/workpairs/melizn.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/workpairs/melizn_equations.h"
#include "engine/workpairs/melizn_iterations.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// The functions by number; "----" marks numbers without one.
constexpr std::array<std::string_view, 31> kNames{
    "----", "PSAT", "TSAT", "TPHW", "HPTW", "HPXW", "DHPT", "XPHW", "XPTW", "SPHW", "HPSW",
    "SPTW", "TPSW", "PTHW", "----", "VPTW", "SMPT", "DVPT", "CPPT", "TCPT", "RTW ",
    "CRTW", "SITW", "----", "----", "WLWG", "PWGT", "TWGP", "TWLP", "WLGP", "MNAM"};

std::string_view name(int f) { return f >= 1 && f <= 30 ? kNames[static_cast<std::size_t>(f)] : kNames[0]; }

// The caller's variables, pressure and enthalpy in Pa and J/kg.
struct State {
  double &T, &p, &h, &W, &WL, &WG, &X, &Y;
  int f;
  bool refused = false;
};

bool is_pure(double W) { return W > 0.999; }
bool is_solution(double W) { return W > 0.28 && W < 0.43; }

// A request the package cannot answer: its text, one counted error.
void refuse(State& a) {
  CNTERR();
  a.refused = true;
}

void fraction_outside(State& a) {
  write_fmt(kUnitMessages,
            "(//,' VOOR FUNCTIE  : ',A6,' IS DE MASSAFRACTIE ',F5.3,/,"
            "' ONDERGRENS VOOR MASSAFRACTIE IS .28 KG/KG.',/,' BOVENGRENS VOOR MASSAFRACTIE IS .43 KG/KG.')",
            name(a.f), a.W);
  refuse(a);
}

void phase_missing(State& a) {
  write_fmt(kUnitMessages,
            "(//,'  VOOR HET MENGSEL METHANOL /LIBR-ZNBR2 ','  ROEP JE DE FUNCTIE :',A6,' AAN.',/,"
            "'  DEZE BESTAAT ECHTER NIET VOOR DE W EN X : ',2F5.3)",
            name(a.f), a.W, a.X);
  refuse(a);
}

// The quality at (p, h) of functions 3 and 7. False for a fraction
// outside both ranges.
bool quality_ph(State& a) {
  if (is_pure(a.W)) {
    const double TS = TSMET(a.p), hv = HVMET(TS, a.p), hl = HLMET(TS, a.p);
    a.X = a.h > 0.9999 * hv ? 1.0 : 0.0001 * hl > a.h ? 0.0 : (a.h - hl) / (hv - hl);
  } else if (is_solution(a.W)) {
    if (HSOL(a.W, TBSOL(a.W, a.p)) >= 0.99999 * a.h) a.X = 0.0;
    else melizn::THPWI(a.h, a.p, a.W, a.T, a.X);
  } else {
    fraction_outside(a);
    return false;
  }
  return true;
}

void temperature_ph(State& a) {
  if (is_pure(a.W)) {
    a.T = a.X > 0.999 ? TG1PH(a.p, a.h) : a.X < 0.001 ? TL1PH(a.p, a.h) : TSMET(a.p);
  } else if (a.X < 0.001) {
    a.T = THSOL(a.W, a.h);
  } else if (a.X > 0.001 && a.X < 0.999) {
    melizn::THPWI(a.h, a.p, a.W, a.T, a.X);
  } else if (a.X > 0.999) {
    phase_missing(a);
    return;
  }
  a.Y = a.T;
}

// The quality at (p, T) of functions 4, 8 and 15 to 19; for a solution
// also the fraction of the boiling liquid, WL. False for a fraction
// outside both ranges.
bool quality_pt(State& a) {
  if (is_pure(a.W)) {
    a.W = static_cast<int>(1.011 * a.W);
    const double TS = TSMET(a.p);
    if (TS > 1.001 * a.T) {
      a.X = 0.0;
    } else if (0.999 * a.T > TS) {
      a.X = 1.0;
    } else {
      a.X = 0.5;
      write_fmt(kUnitMessages,
                "(/,' X IS GIVEN THE VALUE 0.5 .MEDIUM IN SATURATION ',/,"
                "' CONDITIONS.FUNCTION: XPTW  ,MEDIUM:  METHANOL')");
    }
  } else if (is_solution(a.W)) {
    a.WL = WBSOL(a.T, a.p);
    a.X = 1.001 * a.WL >= a.W ? 0.0 : (a.W - a.WL) / (1.0 - a.WL);
  } else {
    fraction_outside(a);
    return false;
  }
  return true;
}

// How a property of two phases of pure methanol at (p, T) combines the
// phases' values: by mass (enthalpy, volume, heat capacity), by volume
// (density), or not at all (the transport properties take the liquid's).
enum class Mix : std::uint8_t { Mass, Volume, Liquid };

struct Property {
  double (*vapour)(double T, double p);     // null: no value for the vapour
  double (*liquid)(double T, double p);     // liquid methanol
  double (*solution)(double W, double T);   // the salt solution
  Mix mix;
  bool boiling_solution;  // the solution's two phases have a value (mixed as `mix`)
  double limit;           // the largest quality of a solution taken as liquid
  double scale;           // to the units of the interface
};

constexpr Property kEnthalpy{HVMET, HLMET, HSOL, Mix::Mass, true, 0.001, 1.0};
constexpr Property kVolume{[](double T, double p) { return 1.0 / RVMET(T, p); },
                           [](double T, double p) { return 1.0 / RLMET(T, p); },
                           [](double W, double T) { return 1.0 / RSOL(W, T); },
                           Mix::Mass,
                           true,
                           0.05,
                           1.0};
constexpr Property kDensity{RVMET, RLMET, RSOL, Mix::Volume, true, 0.05, 1.0};
constexpr Property kViscosity{nullptr, [](double T, double) { return VISMET(T); }, VISSOL, Mix::Liquid, false,
                              0.05,    1.0};
constexpr Property kHeatCapacity{CVMET, CLMET, CPSOL, Mix::Mass, false, 0.05, 1e-3};
constexpr Property kConductivity{nullptr, [](double T, double) { return TCMET(T); }, TCSOL, Mix::Liquid, false,
                                 0.05,    1e-3};

double combine(Mix mix, double X, double vapour, double liquid) {
  if (mix == Mix::Volume) return 1.0 / (X / vapour + (1.0 - X) / liquid);
  return X * vapour + (1.0 - X) * liquid;
}

// The property once the quality is known; false where the state has no
// value (a message written), or a solution's quality lies at a limit.
bool property_pt(State& a, const Property& q, double& value) {
  if (is_pure(a.W)) {
    if (a.X > 0.999 && q.vapour == nullptr) {
      phase_missing(a);
      return false;
    }
    const double liquid = q.liquid(a.T, a.p);
    if (a.X < 0.001 || q.mix == Mix::Liquid) value = liquid;
    else if (a.X > 0.999) value = q.vapour(a.T, a.p);
    else value = combine(q.mix, a.X, q.vapour(a.T, a.p), liquid);
    return true;
  }
  if (a.X < q.limit) {
    value = q.solution(a.W, a.T);
    return true;
  }
  if (a.X > 0.999 || (a.X > q.limit && a.X < 0.999 && !q.boiling_solution)) {
    phase_missing(a);
    return false;
  }
  if (a.X > q.limit && a.X < 0.999) {
    value = combine(q.mix, a.X, q.vapour(a.T, a.p), q.solution(a.WL, a.T));
    return true;
  }
  return false;
}

void state_pt(State& a, const Property& q) {
  double value = 0.0;
  if (!property_pt(a, q, value)) return;
  a.Y = value * q.scale;
}

void enthalpy_pt(State& a) {
  double value = 0.0;
  if (property_pt(a, kEnthalpy, value)) a.h = value;
  a.Y = a.h / 1000.0;
}

// Function 5: the enthalpy at (p, X) of a boiling liquid, a saturated
// vapour, or a two-phase mixture whose vapour is methanol.
void enthalpy_px(State& a) {
  const bool pure = is_pure(a.W);
  if (a.W < 0.28 || (a.W > 0.43 && a.W < 0.9999)) {
    phase_missing(a);
    return;
  }
  if (a.X >= 0.001 && a.X <= 0.999) {
    a.WL = (a.X - a.W) / (a.X - 1.0);
    const double TB = TBSOL(a.WL, a.p);
    const double hl = pure ? HLMET(TB, a.p) : HSOL(a.WL, TB);
    a.h = a.X * HVMET(TB, a.p) + (1.0 - a.X) * hl;
  } else if (a.X >= 1.0 && pure) {
    a.h = HVMET(TSMET(a.p), a.p);
  } else if (a.X <= 0.0) {
    a.h = pure ? HLMET(TSMET(a.p), a.p) : HSOL(a.W, TBSOL(a.W, a.p));
  } else {
    phase_missing(a);
    return;
  }
  a.Y = a.h / 1000.0;
}

void dispatch(State& a, corvane::runtime::Text<30>& NAME) {
  switch (a.f) {
    case 1:
      a.p = PSMET(a.T);
      a.Y = 100.0 * PSMET(a.T);
      return;
    case 2:
      a.T = TSMET(a.p);
      a.Y = a.T;
      return;
    case 3:
      if (quality_ph(a)) temperature_ph(a);
      return;
    case 7:
      if (quality_ph(a)) a.Y = a.X;
      return;
    case 4:
      if (quality_pt(a)) enthalpy_pt(a);
      return;
    case 8:
      if (quality_pt(a)) a.Y = a.X;
      return;
    case 15:
    case 16:
    case 17:
    case 18:
    case 19: {
      static constexpr const Property* kByFunction[] = {&kVolume, &kDensity, &kViscosity, &kHeatCapacity,
                                                        &kConductivity};
      if (quality_pt(a)) state_pt(a, *kByFunction[a.f - 15]);
      return;
    }
    case 5: enthalpy_px(a); return;
    case 25:
      a.WL = WBSOL(a.T, a.p);
      a.WG = 1.0;
      return;
    case 26:
      a.p = PSOL(a.WL, a.T);
      a.WG = 1.0;
      return;
    case 27:
      a.T = TBSOL(a.WL, a.p);
      a.WG = 1.0;
      return;
    case 29: melizn::THPWI(a.h, a.p, a.W, a.T, a.X); return;
    case 30: NAME.assign("CH3OH/LI-ZNBR2"); return;
    default:
      write_fmt(kUnitMessages, "(//,' **** FUNCTIE : ',A6,' KOMT NIET VOOR IN HET ','SUBPROGRAMMA MELIZN ****')",
                name(a.f));
      refuse(a);
      return;
  }
}

}  // namespace

void MELIZN(double& T, double& P, double& H, double&, double& W, double& WL, double& WG, double& X, double& Y,
            corvane::runtime::Text<30>& NAME, const int& NRFUNC) {
  Y = 0.0;
  double p = 1e5 * P, h = 1000.0 * H;
  State a{T, p, h, W, WL, WG, X, Y, NRFUNC};
  dispatch(a, NAME);
  P = p / 1e5;
  H = h / 1000.0;
  X = std::clamp(X, 0.0, 1.0);
  if (!a.refused) return;
  Y = kNotGiven;
  if (a.f == 3) T = kNotGiven;
  if (a.f == 4 || a.f == 5) H = kNotGiven;
}

}  // namespace vorcalc
