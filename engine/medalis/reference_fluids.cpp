#include "engine/medalis/reference_fluids.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/medalis/equations/equations.h"

namespace medalis {

namespace hz = helmholtz;

namespace {

constexpr double kKelvin = 273.15;

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Newton's method in T at constant p on a property that rises with T
// (h or s), kept inside the bracket [lo, hi] by bisection, on the
// liquid's (or, at or above the critical pressure, the dense fluid's) or
// the vapour's branch. Near the critical point cp grows without bound and
// the steps shrink: every fourth step bisects if the last four did not
// halve the bracket. False where the value lies outside the bracket or
// no density is found.
template <class Value>
bool solve_temperature(const hz::EquationOfState& e, double p, double target, double lo, double hi, double T,
                       bool liquid, Value value, hz::Point& out) {
  double rho = 0, last = 0;  // from the last temperature's density once the steps are small
  double width = hi - lo;
  for (int i = 0; i < 100; ++i) {
    const double near = std::abs(T - last) < hz::EquationOfState::kNear * T ? rho : 0;
    rho = liquid ? e.liquid_density(T, p, near) : e.vapour_density(T, p, near);
    if (rho == 0) return false;
    last = T;
    const hz::Point pt = e.point(T, rho);
    double slope = 0;
    const double f = value(pt, slope) - target;
    (f < 0 ? lo : hi) = T;
    double next = T - f / slope;
    const bool slow = i % 4 == 3 && hi - lo > 0.5 * width;
    if (i % 4 == 3) width = hi - lo;
    if (!(next > lo && next < hi) || slow) next = 0.5 * (lo + hi);
    if (std::abs(f / slope) <= 1e-10 * T) {  // the next step, in kelvin
      out = pt;
      return true;
    }
    if (hi - lo <= 1e-12 * T) return false;  // the value lies beyond the bracket
    T = next;
  }
  return false;
}

// Where a state lies against the equation's range of temperature.
enum class Range { Inside, Below, Above };

// An end of the range given in Celsius comes back to kelvin within
// rounding, and a temperature found by a search within its precision.
constexpr double kRounding = 1e-6;  // K

Range range_of(const hz::Equation& eq, double T) {
  return T < eq.Tmin - kRounding ? Range::Below : T > eq.Tmax + kRounding ? Range::Above : Range::Inside;
}

// The range of a state found: a two-phase state's liquid (a blend's
// bubble-point liquid, the colder end) is a state too.
Range range_of(const hz::Equation& eq, const ReferenceState& s) {
  return range_of(eq, s.two_phase ? std::min(s.sat.liquid.T, s.sat.vapour.T) : s.one.T);
}

// The state of (p, h) or (p, s): one phase on either side of the
// saturation line, or two phases between its ends; Below or Above where
// it lies outside the equation's range of temperature, else Inside (also
// where no state is found: `found` false).
template <class Value>
Range state_p_value(const hz::EquationOfState& e, double p, double target, Value value, ReferenceState& s,
                    bool& found) {
  const hz::Equation& eq = e.equation();
  // The search runs beyond the highest temperature, so that a state there
  // is refused by its temperature.
  const double lo = eq.Tmin, hi = 1.5 * eq.Tmax;
  hz::Saturation sat;
  found = false;
  const auto solve = [&](double from, double to, double start, bool liquid) {
    s.two_phase = false;
    found = solve_temperature(e, p, target, from, to, start, liquid, value, s.one);
    if (found) return range_of(eq, s);
    // No state within the range: the value lies beyond that of the
    // range's end, or none was found.
    double dummy = 0;
    const double r_lo = e.stable_density(lo, p), r_hi = e.stable_density(eq.Tmax, p);
    if (r_lo > 0 && target < value(e.point(lo, r_lo), dummy)) return Range::Below;
    if (r_hi > 0 && target > value(e.point(eq.Tmax, r_hi), dummy)) return Range::Above;
    return Range::Inside;
  };
  if (p < e.pc() && e.saturation_p(p, sat)) {
    double dummy = 0;
    const double vl = value(sat.liquid, dummy), vv = value(sat.vapour, dummy);
    if (target >= vl && target <= vv) {
      s.two_phase = true;
      s.sat = sat;
      s.q = (target - vl) / (vv - vl);
      found = true;
      return range_of(eq, s);
    }
    if (target < vl) return sat.liquid.T < lo ? Range::Below : solve(lo, sat.liquid.T, sat.liquid.T, true);
    const double from = std::max(lo, sat.vapour.T);
    return sat.vapour.T > hi ? Range::Above : solve(from, hi, from, false);
  }
  // Below the saturation pressure at the range's lowest temperature a
  // state in the range is vapour. Otherwise, below the critical pressure
  // without a saturation found: no state rather than one that crossed the
  // phase boundary unseen.
  if (p < e.lowest().vapour.p) return solve(lo, hi, lo, false);
  if (p < e.pc()) return Range::Inside;
  // At or above the critical pressure, from the critical temperature.
  return solve(lo, hi, std::clamp(e.Tc(), lo, hi), true);
}

double enthalpy(const hz::Point& x, double& slope) {
  slope = x.cp;
  return x.h;
}
double entropy(const hz::Point& x, double& slope) {
  slope = x.cp / x.T;
  return x.s;
}

// The saturation of a two-phase state at T with vapour share q. A blend's
// temperature climbs with q from the bubble point to the dew point at one
// pressure: the secant method finds the pressure whose glide passes T at q.
bool saturation_tq(const hz::EquationOfState& e, double T, double q, hz::Saturation& sat) {
  if (!e.blend() || q == 0 || q == 1) return e.saturation_t(T, sat);
  const hz::Equation& eq = e.equation();
  const auto miss = [&](double p) {
    if (!e.saturation_p(p, sat)) return std::numeric_limits<double>::quiet_NaN();
    return sat.liquid.T + q * (sat.vapour.T - sat.liquid.T) - T;
  };
  double p0 = (1 - q) * hz::ancillary_pressure(*eq.bubble, T) + q * hz::ancillary_pressure(*eq.dew, T);
  double p1 = 1.001 * p0, f0 = miss(p0);
  for (int i = 0; i < 50 && std::isfinite(f0); ++i) {
    const double f1 = miss(p1);
    if (!std::isfinite(f1)) return false;
    if (std::abs(f1) <= 1e-10 * T) return true;
    const double next = p1 - f1 * (p1 - p0) / (f1 - f0);
    p0 = p1;
    f0 = f1;
    p1 = std::clamp(next, 0.5 * p1, std::min(2 * p1, e.pc() * (1 - 1e-9)));
  }
  return false;
}

}  // namespace

const hz::EquationOfState* reference_equation(std::string_view name) {
  // Each made on the first use of its fluid: setting its reference state
  // takes a saturation calculation, which a run of other fluids should not
  // pay for. One that cannot leaves its fluid to the library (the tests of
  // the papers' tables would show it).
  struct Made {
    std::once_flag once;
    std::unique_ptr<const hz::EquationOfState> equation;
  };
  const auto all = hz::equations();
  static std::vector<Made> made(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i]->fluid != name) continue;
    std::call_once(made[i].once, [&e = *all[i], &m = made[i]] {
      try {
        m.equation = std::make_unique<const hz::EquationOfState>(e);
      } catch (const std::logic_error&) {
      }
    });
    return made[i].equation.get();
  }
  return nullptr;
}

std::string reference_state(const hz::EquationOfState& e, std::string_view name, std::string_view spec, char c1,
                            double v1, char c2, double v2, ReferenceState& s) {
  if (c1 != 'p' && !(c1 == 't' && c2 == 'x')) {
    std::swap(c1, c2);
    std::swap(v1, v2);
  }
  const hz::Equation& eq = e.equation();
  const double M = eq.M;
  // The refusals, made only when needed: a state found allocates nothing.
  const auto none = [name] { return "No state of " + quoted(name) + " has these given values"; };
  const auto beyond = [&](std::string_view what, double given, std::string_view unit, Range r) {
    const bool below = r == Range::Below;
    return out_of_range(name, what, given, unit, below, (below ? eq.Tmin : eq.Tmax) - kKelvin, "C");
  };
  // A state found outside the range is refused by its temperature, a
  // blend's two phases by the end that lies outside.
  const auto judged = [&](Range r, bool found, std::string_view what, double given, std::string_view unit) {
    if (r == Range::Inside) return found ? std::string() : none();
    if (!found) return beyond(what, given, unit, r);
    const bool below = r == Range::Below;
    const bool glide = s.two_phase && e.blend();
    const double T = !s.two_phase ? s.one.T : below ? s.sat.liquid.T : s.sat.vapour.T;
    return beyond(glide ? (below ? "Bubble temperature" : "Dew temperature") : "Temperature", T - kKelvin, "C", r);
  };
  if (c1 == 'p' && eq.pmax < v1 * 100) return out_of_range(name, "Pressure", v1, "bar", false, eq.pmax / 100, "bar");
  if (c1 == 'p' && c2 == 't') {
    const double p = v1 * 100, T = v2 + kKelvin;
    if (const Range r = range_of(eq, T); r != Range::Inside) return beyond("Temperature", v2, "C", r);
    hz::Saturation sat;
    s.two_phase = false;
    // A blend within its glide at p has two phases; a pure fluid's phase
    // follows from its saturation at T, which costs less than at p.
    if (e.blend() && p < e.pc() && T < e.Tc() && e.saturation_p(p, sat) && T > sat.liquid.T &&
        T < sat.vapour.T) {
      s.two_phase = true;
      s.sat = sat;
      s.q = (T - sat.liquid.T) / (sat.vapour.T - sat.liquid.T);
      return judged(range_of(eq, s), true, "", 0, "");
    }
    const double r = e.stable_density(T, p);
    if (r == 0) return none();
    s.one = e.point(T, r);
    return {};
  }
  if (c1 == 'p' && (c2 == 'h' || c2 == 's')) {
    bool found = false;
    const Range r = c2 == 'h' ? state_p_value(e, v1 * 100, v2 * M, enthalpy, s, found)
                              : state_p_value(e, v1 * 100, v2 * M, entropy, s, found);
    return c2 == 'h' ? judged(r, found, "Enthalpy", v2, "kJ/kg") : judged(r, found, "Entropy", v2, "kJ/(kg K)");
  }
  if ((c1 == 'p' || c1 == 't') && c2 == 'x') {
    const bool at_pressure = c1 == 'p';
    if (at_pressure ? v1 * 100 >= e.pc() : v1 + kKelvin >= e.Tc())
      return no_two_phases(name, at_pressure, v1, e.pc() / 100, e.Tc() - kKelvin);
    if (!at_pressure && range_of(eq, v1 + kKelvin) == Range::Below) return beyond("Temperature", v1, "C", Range::Below);
    if (!(v2 >= 0 && v2 <= 1)) return none();
    const bool found = at_pressure ? e.saturation_p(v1 * 100, s.sat) : saturation_tq(e, v1 + kKelvin, v2, s.sat);
    if (!found) {
      const bool below = at_pressure && v1 * 100 < e.lowest().liquid.p;
      return below ? beyond("Pressure", v1, "bar", Range::Below) : none();
    }
    // The saturated liquid and vapour are states of one phase.
    s.two_phase = v2 > 0 && v2 < 1;
    s.one = v2 == 0 ? s.sat.liquid : s.sat.vapour;
    s.q = v2;
    return judged(range_of(eq, s), true, "", 0, "");
  }
  return "Input pair " + quoted(spec) + " is not served for " + quoted(name);
}

std::optional<double> reference_property(const hz::EquationOfState& e, const ReferenceState& s, Property wanted) {
  const double M = e.equation().M;
  // A mass property of one phase, or the phases weighted by q.
  const auto mixed = [&s](auto f) {
    return s.two_phase ? (1 - s.q) * f(s.sat.liquid) + s.q * f(s.sat.vapour) : f(s.one);
  };
  const auto volume = [M](const hz::Point& x) { return 1 / (x.rho * M); };
  switch (wanted) {
    case Property::P: return s.p() / 100;
    case Property::T: return s.T() - kKelvin;
    case Property::V: return mixed(volume);
    case Property::Rho: return 1 / mixed(volume);
    case Property::H: return mixed([M](const hz::Point& x) { return x.h / M; });
    case Property::S: return mixed([M](const hz::Point& x) { return x.s / M; });
    case Property::U: return mixed([M](const hz::Point& x) { return (x.h - x.p / x.rho) / M; });
    // One phase: vapour beyond the critical temperature or below the
    // critical density.
    case Property::X: return s.two_phase ? s.q : s.one.T >= e.Tc() || s.one.rho < e.equation().rhor ? 1.0 : 0.0;
    case Property::Cv: return s.two_phase ? std::nullopt : std::optional(s.one.cv / M);
    case Property::Cp: return s.two_phase ? std::nullopt : std::optional(s.one.cp / M);
    case Property::W: return s.two_phase ? std::nullopt : std::optional(s.one.w);
    case Property::Eta:
    case Property::Lambda: break;
  }
  return std::nullopt;
}

std::string out_of_range(std::string_view name, std::string_view what, double given, std::string_view unit,
                         bool below, double limit, std::string_view limit_unit) {
  return std::string(what) + " " + number(given) + " " + std::string(unit) + " is " + (below ? "below" : "above") +
         " the range of " + quoted(name) + ", computed " + (below ? "from " : "up to ") + number(limit) + " " +
         std::string(limit_unit) + (below ? " up" : "");
}

std::string no_two_phases(std::string_view name, bool at_pressure, double given, double pc, double Tc) {
  const std::string unit = at_pressure ? " bar" : " C";
  return std::string(at_pressure ? "Pressure " : "Temperature ") + number(given) + unit +
         " is at or above the critical " + (at_pressure ? "pressure" : "temperature") + " of " + quoted(name) + " (" +
         number(at_pressure ? pc : Tc) + unit + "): it has no two phases there";
}

Constants reference_constants(const hz::EquationOfState& e) {
  const hz::Equation& q = e.equation();
  return {q.M / 1000, e.Tc() - kKelvin, e.pc() / 100, q.Tmin - kKelvin, q.Tmax - kKelvin};
}

}  // namespace medalis
