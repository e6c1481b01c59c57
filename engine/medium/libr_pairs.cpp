// The lithium bromide-water pair functions: the vapour fraction by the
// lever rule, and the pressure and temperature of the liquid solution
// from further pairs, two caloric or volumetric properties included.
#include <string>

#include "engine/medium/libr.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

using corvane::runtime::trimmed;

// The pressure (or temperature) searches of the liquid solution.
constexpr double kP1 = 50.0, kP2 = 2000.0, kT1 = 250.0, kT2 = 600.0, kTolerance = 1e-6;

// The temperature at which the liquid's `fixed` property takes its value
// at P, and the pressure at which it does at T; the inner search's code
// is not the caller's.
double temperature_at(LBCorrelation fixed, const double& P, const double& value, const double& x) {
  // Flag 2 seeks the correlation's second argument, T, with P fixed, between 250 and 600 K. The
  // failure code lands in scratch, so a failed inner search leaves the caller's code as it was.
  std::int32_t scratch = 0;
  return LBROOT(fixed, 2, P, value, kT1, kT2, kTolerance, x, scratch);
}
// Flag 1 seeks the first argument, P, with T fixed, between 50 and 2000.
double pressure_at(LBCorrelation fixed, const double& T, const double& value, const double& x) {
  std::int32_t scratch = 0;
  return LBROOT(fixed, 1, T, value, kP1, kP2, kTolerance, x, scratch);
}

// A blank past the end lets empty or one-letter pairs be tested by position without reading
// outside the view.
char letter(std::string_view pair, std::size_t i) { return i < pair.size() ? pair[i] : ' '; }

// The liquid correlation of a property letter, or null.
LBCorrelation liquid_of(char y) {
  // Both v and d map to the volume correlation, since molar() turns a density into a molar volume
  // first.
  switch (y) {
    case 'v':
    case 'd': return LBVLIQ;
    case 'h': return LBHLIQ;
    case 's': return LBSLIQ;
    case 'u': return LBULIQ;
    default: return nullptr;
  }
}

// A molar value of a property letter: a density d becomes the volume.
double molar(char y, double value, double M) { return y == 'd' ? M / value : value * M; }

// A two-property pair: its objective, and which value is fixed.
struct TwoProperty {
  // first_fixed tells whether the first letter's value is the fixed argument of the pressure
  // objective; the other value is the target that objective must reach.
  std::string_view pair;
  LBCorrelation pressure, temperature;
  bool first_fixed;
};
// In "vh", for example, LBOHPV(P, v, x) gives h, so the pressure search holds v fixed and seeks
// the P at which h is met.
constexpr TwoProperty kTwoProperties[] = {
    {"vh", LBOHPV, LBOHTV, true}, {"dh", LBOHPV, LBOHTV, true}, {"vs", LBOVPS, LBOSTV, false},
    {"ds", LBOVPS, LBOSTV, false}, {"vu", LBOUPV, LBOUTV, true}, {"du", LBOUPV, LBOUTV, true},
    {"hs", LBOHPS, LBOHTS, false}, {"su", LBOUPS, LBOUTS, true},
};

const TwoProperty* two_property(std::string_view pair) {
  for (const TwoProperty& t : kTwoProperties)
    if (t.pair == pair) return &t;
  return nullptr;
}

// Sets code 2 and the message and returns kNotGiven; LBPPR and LBTPR drop that value and return 0.
double unknown_pair(std::string_view pair, std::int32_t& code) {
  code = 2;
  LBMSG.assign("LiBr-H2O error: calculation as function of " + std::string(pair) + " not available.");
  return kNotGiven;
}

}  // namespace

// This is a nested search: first the temperature at which the liquid volume at P equals v, then f
// at P and that temperature.
double LBOFPV(LBCorrelation f, const double& P, const double& v, const double& x) {
  return f(P, temperature_at(LBVLIQ, P, v, x), x);
}
double LBOFPS(LBCorrelation f, const double& P, const double& s, const double& x) {
  return f(P, temperature_at(LBSLIQ, P, s, x), x);
}
double LBOFTV(LBCorrelation f, const double& T, const double& v, const double& x) {
  return f(pressure_at(LBVLIQ, T, v, x), T, x);
}
double LBOFTS(LBCorrelation f, const double& T, const double& s, const double& x) {
  return f(pressure_at(LBSLIQ, T, s, x), T, x);
}

// Each wrapper fixes the evaluated correlation, whose letter follows LBO, ahead of the given pair:
// LBOHPV is h at (P, v).
double LBOHPV(const double& P, const double& v, const double& x) { return LBOFPV(LBHLIQ, P, v, x); }
double LBOSPV(const double& P, const double& v, const double& x) { return LBOFPV(LBSLIQ, P, v, x); }
double LBOUPV(const double& P, const double& v, const double& x) { return LBOFPV(LBULIQ, P, v, x); }
double LBOHPS(const double& P, const double& s, const double& x) { return LBOFPS(LBHLIQ, P, s, x); }
double LBOUPS(const double& P, const double& s, const double& x) { return LBOFPS(LBULIQ, P, s, x); }
double LBOVPS(const double& P, const double& s, const double& x) { return LBOFPS(LBVLIQ, P, s, x); }
double LBOHTV(const double& T, const double& v, const double& x) { return LBOFTV(LBHLIQ, T, v, x); }
double LBOSTV(const double& T, const double& v, const double& x) { return LBOFTV(LBSLIQ, T, v, x); }
double LBOUTV(const double& T, const double& v, const double& x) { return LBOFTV(LBULIQ, T, v, x); }
double LBOHTS(const double& T, const double& s, const double& x) { return LBOFTS(LBHLIQ, T, s, x); }
double LBOUTS(const double& T, const double& s, const double& x) { return LBOFTS(LBULIQ, T, s, x); }
double LBOVTS(const double& T, const double& s, const double& x) { return LBOFTS(LBVLIQ, T, s, x); }

double LBQPR(std::string_view pair, const double& value1, const double& value2, const double& x,
             std::int32_t& code) {
  // The 'q' tests run on the untrimmed pair, so a q in either of its first two places returns that
  // value as given.
  if (letter(pair, 0) == 'q') return value1;
  if (letter(pair, 1) == 'q') return value2;
  const double M = MMLBRX(x);
  const std::string_view p = trimmed(pair);
  if (p == "PT") return 0.0;
  const char given = letter(p, 0), y = letter(p, 1);
  // Only a trimmed two-letter pair is supported, made of P or T followed by a liquid property
  // letter; anything else sets code 2.
  if (p.size() != 2 || (given != 'P' && given != 'T') || liquid_of(y) == nullptr) return unknown_pair(pair, code);
  const double target = molar(y, value2, M);
  const LBState state = given == 'P' ? LBSTPQ : LBSTTQ;
  // Both are filled from value1: T from degrees Celsius plus 273.15, P times 100. The state
  // routine of the given letter first runs with q = 0.
  double T = value1 + 273.15, P = value1 * 100.0;
  double v = 0, h = 0, s = 0, u = 0, q = 0, xl = 0, xv = 0;
  LBText status;
  const auto property = [&] {
    switch (y) {
      case 'h': return h;
      case 's': return s;
      case 'u': return u;
      default: return v;
    }
  };
  state(x, T, P, v, h, s, u, q, xl, xv, status);
  // A failed state leaves code as it is, copies the status into LBMSG and returns kNotGiven.
  if (!(status == kLBNoErrorsStatus)) {
    LBMSG = status;
    return kNotGiven;
  }
  const double y0 = property();
  // By the lever rule, the fraction is 0 at or below the saturated liquid's value and 1 at or
  // above the saturated vapour's. For example, with y0 = 100, y1 = 2600 and target 725, it is 625
  // / 2500 = 0.25.
  if (target <= y0) return 0.0;
  q = 1.0;
  state(x, T, P, v, h, s, u, q, xl, xv, status);
  const double y1 = property();
  return target < y1 ? (target - y0) / (y1 - y0) : 1.0;
}

double LBPPR(std::string_view pair, const double& value1, const double& value2, const double& x,
             std::int32_t& code) {
  // A given pressure is returned times 100 at once, before the pair is trimmed or checked.
  if (letter(pair, 0) == 'P') return value1 * 100.0;
  if (letter(pair, 1) == 'P') return value2 * 100.0;
  const double M = MMLBRX(x);
  const std::string_view p = trimmed(pair);
  if (p == "Tq") return LBPSAT(value1 + 273.15, x);
  if (p.size() == 2 && p[0] == 'T' && liquid_of(p[1]) != nullptr)
    return LBROOT(liquid_of(p[1]), 1, value1 + 273.15, molar(p[1], value2, M), kP1, kP2, kTolerance, x, code);
  if (const TwoProperty* t = two_property(p)) {
    const double fixed = t->first_fixed ? molar(p[0], value1, M) : molar(p[1], value2, M);
    const double target = t->first_fixed ? molar(p[1], value2, M) : molar(p[0], value1, M);
    return LBROOT(t->pressure, 1, fixed, target, kP1, kP2, kTolerance, x, code);
  }
  unknown_pair(pair, code);
  return 0.0;
}

double LBTPR(std::string_view pair, const double& value1, const double& value2, const double& x,
             std::int32_t& code) {
  if (letter(pair, 0) == 'T') return value1 + 273.15;
  if (letter(pair, 1) == 'T') return value2 + 273.15;
  const double M = MMLBRX(x);
  const std::string_view p = trimmed(pair);
  if (p == "Pq") return LBTSAT(value1 * 100.0, x);
  if (p.size() == 2 && p[0] == 'P' && liquid_of(p[1]) != nullptr)
    return LBROOT(liquid_of(p[1]), 2, value1 * 100.0, molar(p[1], value2, M), kT1, kT2, kTolerance, x, code);
  if (const TwoProperty* t = two_property(p)) {
    // The temperature objectives keep v fixed in "vs" and "ds".
    const bool first_fixed = t->first_fixed || t->pair == "vs" || t->pair == "ds";
    const double fixed = first_fixed ? molar(p[0], value1, M) : molar(p[1], value2, M);
    const double target = first_fixed ? molar(p[1], value2, M) : molar(p[0], value1, M);
    return LBROOT(t->temperature, 1, fixed, target, kT1, kT2, kTolerance, x, code);
  }
  unknown_pair(pair, code);
  return 0.0;
}

}  // namespace vorcalc
