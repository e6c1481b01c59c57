#include "engine/medalis/refrigerants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/estimated_fluids.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/recent.h"
#include "engine/medalis/csd_saturation.h"
#include "engine/medalis/reference_fluids.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/pseudo_critical.h"
#include "engine/refmix/refmix.h"
#include "platform/runtime/units.h"

namespace medalis {

namespace rm = vorcalc::refmix;

namespace {

constexpr double kKelvin = 273.15;
// An end of the range given in Celsius comes back to kelvin within
// rounding.
constexpr double kRounding = 1e-6;  // K

// The library writes its complaints to the message file. In the server
// that file is no one's: the lines are kept for the reply of a refused
// set-up, the file itself goes nowhere (an unconnected unit would be
// created as a file in the caller's folder).
std::string& message_lines() {
  static std::string lines;
  return lines;
}

void keep_line(std::string_view record) {
  std::string& lines = message_lines();
  if (lines.size() < 400) lines += std::string(record) + " ";
}

void capture_messages() {
  auto& units = corvane::runtime::units();
  if (!units.is_open(vorcalc::kUnitMessages)) {
    units.open(vorcalc::kUnitMessages, "/dev/null", corvane::runtime::OpenStatus::Unknown);
    units.observe_records(vorcalc::kUnitMessages, keep_line);
  }
  message_lines().clear();
}

std::string trimmed_messages() {
  std::string text = message_lines();
  const auto first = text.find_first_not_of(" *");
  text.erase(0, first == std::string::npos ? text.size() : first);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The model kind of pure fluid n under model m: ammonia on its own
// equation, but among the fluids that freeBlendaro mixes on the CSD
// equation like every other; under RefProp a fluid's own MBWR equation where the tables
// hold one, else corresponding states on R134A's; under Zerla the better of
// the library for the fluid, its own MBWR equation where it has one, else
// the CSD equation; mixtures on the CSD equation.
std::int32_t pure_kind(Model m, std::int32_t n) {
  if (n == 38 && m != Model::freeBlendaro) return rm::kModelAmmonia;
  if (m == Model::RefProp) return rm::kModelCorrespondingStates;
  const bool own = n == rm::kReferenceFluid || rm::has_own_equation(n);
  return m == Model::Zerla && own ? rm::kModelCorrespondingStates : rm::kModelCsd;
}

// The highest temperature (K) at which the library computes fluid n: its
// ideal-gas heat capacity is a polynomial c0 + c1 T + c2 T^2 + c3 T^3 fitted
// over the temperatures of its data, and where that stops rising with T
// (no gas's does) its enthalpy soon stops rising too, so that a state
// found from h(p, T) lies elsewhere (R407C at 0.3/0.3/0.4 at 950 C came back
// 371 K off). Infinity where the polynomial rises above `from` throughout.
double highest_temperature(std::int32_t n, double from) {
  const rm::CsdRecord* c = rm::csd_record(n);
  const double none = std::numeric_limits<double>::infinity();
  if (c == nullptr) return none;
  // The maximum of the heat capacity: dcp/dT = c1 + 2 c2 T + 3 c3 T^2 falls
  // through zero.
  const double a = 3 * c->c3, b = 2 * c->c2;
  if (a == 0) return b < 0 && -c->c1 / b > from ? -c->c1 / b : none;
  const double d = b * b - 4 * a * c->c1;
  if (d < 0) return none;
  const double top = (-b - std::sqrt(d)) / (2 * a);  // the root where the slope turns negative
  return top > from ? top : none;
}

// The library's range of temperature for the fluid's components.
void set_range(Refrigerant& r) {
  r.tmin = 0;
  r.tmax = std::numeric_limits<double>::infinity();
  for (std::int32_t i = 0; i < r.nc; ++i)
    r.tmin = std::max(r.tmin, rm::ecs_record(r.list[static_cast<std::size_t>(i)])[rm::ecs::kTriple]);
  for (std::int32_t i = 0; i < r.nc; ++i)
    r.tmax = std::min(r.tmax, highest_temperature(r.list[static_cast<std::size_t>(i)], r.tmin));
}

// A pure fluid's saturation at T: the library's, or near the critical
// point of a fluid on the CSD equation, where the library's ends, the
// equation's own.
bool pure_saturation(const Refrigerant& r, double T, double& P, double& VL, double& VV) {
  rm::Composition X = r.z, Y{};
  std::int32_t ierr = 0;
  rm::BUBLT(T, X, Y, P, VL, VV, true, ierr);
  if (ierr == 0 && VV > VL * (1 + 1e-6)) return true;
  return r.kind == rm::kModelCsd && T < r.tc && csd_saturation(T, r.z, P, VL, VV);
}

// The critical point as the library computes the fluid. A mixture's is its
// pseudo-critical point. A pure fluid's records put it elsewhere than the
// basic table's critical constants, which the library keeps for it: the
// CSD equation's lies where the temperature at which its a(T) and b(T)
// make the critical isotherm is T itself; corresponding states map the
// fluid's temperature onto the reference equation's by shape factors
// fitted below 0.9 Tc, and the fluid boils up to the temperature that they
// map onto the reference's critical point (R13B1 through RefProp up to
// 0.984 of the table's Tc; above, the library's saturation has one phase at
// both ends), found as the highest at which its saturated liquid and vapour
// differ, with their pressure.
void set_critical_point(Refrigerant& r) {
  double Vc = 0;
  rm::CRITX(r.z, r.tc, r.pc, Vc);
  if (r.nc > 1) return;
  if (r.kind == rm::kModelCsd) {
    double a = 0, b = 0;
    const auto miss = [&](double T) {
      rm::CSDMIX(0, T, r.z, a, b);
      return rm::kCriticalTemperatureFactor * a / (rm::RGAS * b) - T;
    };
    double t1 = r.tc, t2 = 1.01 * r.tc, d1 = miss(t1);
    for (int i = 0; i < 50; ++i) {
      const double d2 = miss(t2);
      if (std::abs(d2) <= 1e-10 * t2 || d2 == d1) break;
      const double next = t2 - (t2 - t1) * d2 / (d2 - d1);
      t1 = t2;
      d1 = d2;
      t2 = next;
    }
    miss(t2);
    r.tc = t2;
    r.pc = rm::kCriticalPressureFactor * a / (b * b);
    return;
  }
  const auto boils = [&r](double T, double& P) {
    double VL = 0, VV = 0;
    return pure_saturation(r, T, P, VL, VV);
  };
  double lo = std::max(r.tmin, 0.7 * r.tc), hi = 1.2 * r.tc, P = 0, p_lo = 0;
  if (!boils(lo, p_lo) || boils(hi, P)) return;
  while (hi - lo > 1e-9 * hi) {
    const double T = (lo + hi) / 2;
    if (boils(T, P)) {
      lo = T;
      p_lo = P;
    } else {
      hi = T;
    }
  }
  r.tc = lo;
  r.pc = p_lo;
}

std::optional<std::int32_t> fluid_number(std::string_view name) {
  for (std::int32_t n = 1; n <= rm::NFLUID; ++n)
    if (refrigerant_name(n) == name) return n;
  return std::nullopt;
}

// The fluid that the library holds as its current mixture, and whether
// its transport set-up was made.
struct Current {
  Refrigerant fluid;
  bool ready = false;
  bool transport = false;
};
Current& current() {
  static Current c;
  return c;
}

// Makes `r` the library's current mixture (h = 200 kJ/kg and s = 1
// kJ/(kg K) for each saturated liquid at 0 C), unless it is already.
std::string set_up(const Refrigerant& r) {
  Current& c = current();
  if (c.ready && c.fluid == r) return {};
  c.ready = c.transport = false;
  capture_messages();
  // The library keeps start values of its searches (the last bubble
  // point's, the state search's) across set-ups: from the load values
  // each fluid's answers do not depend on the questions asked of the fluid
  // before (R410A at 0.3/0.7, 44 bar and 74.4 C had no state from its
  // enthalpy after R22/NH3's two phases had been asked).
  rm::REFMIX = rm::RefmixState{};
  rm::REFMIX.SETUP.NC = r.nc;
  rm::PairTable f0{}, f1{};
  if (r.nc > 1) rm::KIJEST(r.list, f0, f1);
  std::int32_t ierr = rm::kSetupRefused;
  rm::set_up_mixture(r.kind, rm::kReference273, f0, f1, r.z, r.nc, r.list, ierr);
  if (ierr != rm::kSetupDone) {
    const std::string why = trimmed_messages();
    return "Fluid \"" + r.name + "\" cannot be set up" + (why.empty() ? std::string() : ": " + why);
  }
  c.fluid = r;
  c.ready = true;
  return {};
}

std::string set_up_transport(const Refrigerant& r) {
  Current& c = current();
  if (c.transport) return {};
  std::int32_t ierr = 1;
  rm::TRNSET(r.z, r.list, ierr);
  if (ierr != 0) return "No viscosity or thermal conductivity of \"" + r.name + "\"";
  c.transport = true;
  return {};
}

double molar_mass(const rm::Composition& x, const Refrigerant& r) {
  double m = 0;
  for (std::int32_t i = 0; i < r.nc; ++i) m += x[static_cast<std::size_t>(i)] * rm::kBasicTable[static_cast<std::size_t>(r.list[static_cast<std::size_t>(i)])].M;
  return m;
}

// A state of the fluid: one phase (liquid-like or vapour-like, volume V)
// or two phases of compositions X and Y with the molar vapour fraction
// beta. Library units.
struct State {
  double T = 0, P = 0;
  enum class Phase { Liquid, Vapour, Two } phase = Phase::Liquid;
  double V = 0;
  double beta = 0, VL = 0, VV = 0;
  rm::Composition X{}, Y{};
};

State one_phase(double T, double P, double V, bool liquid) {
  State s;
  s.T = T;
  s.P = P;
  s.V = V;
  s.phase = liquid ? State::Phase::Liquid : State::Phase::Vapour;
  return s;
}

State saturated(double T, double P, double beta, double VL, double VV, const rm::Composition& X,
                const rm::Composition& Y) {
  if (beta <= 0) return one_phase(T, P, VL, true);
  if (beta >= 1) return one_phase(T, P, VV, false);
  State s;
  s.T = T;
  s.P = P;
  s.phase = State::Phase::Two;
  s.beta = beta;
  s.VL = VL;
  s.VV = VV;
  s.X = X;
  s.Y = Y;
  return s;
}

// The volume of one phase at T and P. The liquid's search starts from the
// dense side, at half the covolume b: the CSD pressure falls there steeply
// and convexly with ln V, so that its Newton steps close in on the liquid
// monotonically. From 1.1 b, where a cold liquid is under tension, the
// search steps by the tension cut off at zero and ran out of steps (R13B1
// through Zerla at 2.7 bar from -55 to -40 C).
double volume(const Refrigerant& r, double T, double P, bool liquid, bool& fail) {
  double a = 0, b = 0;
  rm::CSDMIX(0, T, r.z, a, b);
  double V = liquid ? 0.5 * b : rm::RGAS * T / P;
  rm::VOLTP(T, P, a, b, V, liquid, fail);
  return V;
}

void bubble_point(const Refrigerant& r, double P, rm::Composition& X, rm::Composition& Y, double& T, double& VL,
                  double& VV, bool bubble, std::int32_t& ierr);

// The root of f between lo and hi, where f has the values f_lo and f_hi of
// opposite signs, by regula falsi (Illinois): the last point evaluated,
// where |f| <= tolerance or the bracket has closed to `width`; NaN where
// the steps run out. A point where f has no value (NaN) is taken to lie
// beyond the root on hi's side, and the bracket is halved towards lo until
// f has a value at hi again.
template <class F>
double root_between(double lo, double f_lo, double hi, double f_hi, double tolerance, double width, F f) {
  int side = 0;
  for (int i = 0; i < 200; ++i) {
    const double x = std::isnan(f_hi) ? (lo + hi) / 2 : (lo * f_hi - hi * f_lo) / (f_hi - f_lo);
    const double fx = f(x);
    if (!std::isnan(fx) && (std::abs(fx) <= tolerance || std::abs(hi - lo) <= width)) return x;
    if (std::isnan(fx) || (fx < 0) != (f_lo < 0)) {
      hi = x;
      f_hi = fx;
      if (side == 1) f_lo /= 2;
      side = 1;
    } else {
      lo = x;
      f_lo = fx;
      if (side == -1) f_hi /= 2;
      side = -1;
    }
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// A binary's bubble point of liquid X at P (at_pressure: its temperature
// in `other`) or at T (its pressure).
void bubble_point_at(const Refrigerant& r, bool at_pressure, double given, rm::Composition& X, rm::Composition& Y,
                     double& other, double& VL, double& VV, std::int32_t& ierr) {
  if (at_pressure)
    bubble_point(r, given, X, Y, other, VL, VV, true, ierr);
  else
    rm::BUBLT(given, X, Y, other, VL, VV, true, ierr);
}

// A binary's dew point at P or T: the point of its bubble line there whose
// vapour has the feed's composition. Along the line the vapour's share of
// the first component rises with the liquid's, so one liquid gives it, on
// the side of the feed that the feed's own bubble point shows. Near the
// critical pressure the line ends short of a component that is
// supercritical there, beyond that liquid.
void binary_dew_point(const Refrigerant& r, bool at_pressure, double given, rm::Composition& X, rm::Composition& Y,
                      double& other, double& VL, double& VV, std::int32_t& ierr) {
  const auto miss = [&](double x0) {
    X = {x0, 1 - x0};
    bubble_point_at(r, at_pressure, given, X, Y, other, VL, VV, ierr);
    return ierr == 0 ? Y[0] - r.z[0] : std::numeric_limits<double>::quiet_NaN();
  };
  const double z0 = r.z[0], f_feed = miss(z0);
  const bool found = f_feed == 0 ||
                     (!std::isnan(f_feed) &&
                      !std::isnan(root_between(z0, f_feed, f_feed > 0 ? 0.0 : 1.0, f_feed > 0 ? -z0 : 1 - z0,
                                               1e-12, 1e-14, miss)));
  ierr = found ? 0 : 1;
  Y = r.z;
}

// Whether liquid X, other than the feed, boils at P (at T) at the
// temperature (pressure) `other` into vapour of the feed's composition:
// whether the dew point that the library found is one. For binaries of
// ammonia it may be none: the trivial one of both phases at the feed, or
// one tens of kelvin off (at T a pressure a tenth off: R32/NH3 at 0.3/0.7
// and -39.07 C gave 1.09 bar, where the feed is a quarter liquid, for its
// dew point at 1 bar).
bool on_bubble_line(const Refrigerant& r, bool at_pressure, double given, const rm::Composition& X, double other) {
  rm::Composition x = X, y{};
  double o = 0, VL = 0, VV = 0;
  std::int32_t ierr = 0;
  bubble_point_at(r, at_pressure, given, x, y, o, VL, VV, ierr);
  return ierr == 0 && std::abs(o - other) <= 1e-6 * other && std::abs(y[0] - r.z[0]) <= 1e-6 &&
         std::abs(X[0] - r.z[0]) > 1e-6;
}

// The dew point at T as BUBLT finds it, a binary's checked against its
// bubble line.
void dew_point_at_temperature(const Refrigerant& r, double T, rm::Composition& X, rm::Composition& Y, double& P,
                              double& VL, double& VV, std::int32_t& ierr) {
  rm::BUBLT(T, X, Y, P, VL, VV, false, ierr);
  if (r.nc == 2 && (ierr != 0 || !on_bubble_line(r, false, T, X, P)))
    binary_dew_point(r, false, T, X, Y, P, VL, VV, ierr);
}

// The temperature between lo and hi at which `at` (the pressure of a
// saturation at a temperature, false where there is none) gives P, by
// bisection, `at` last called there; false where `at` fails or gives more
// than P at lo.
template <class At>
bool temperature_at_pressure(double lo, double hi, double P, double& T, At at) {
  double p = 0;
  if (!at(lo, p) || p > P) return false;
  while (hi - lo > 1e-10 * hi) {
    T = (lo + hi) / 2;
    if (!at(T, p)) return false;
    (p < P ? lo : hi) = T;
  }
  T = lo;
  return at(T, p);
}

// The bubble point at P (dew point: bubble false) as BUBLP finds it. For
// a pure fluid near its critical point BUBLP may close on one phase at
// both ends at some other temperature (R13 through Zerla at 0.99 Tc: 130 K
// instead of 302 K); there the temperature whose BUBLT pressure is P,
// which the library follows up to its critical point. So too for a
// mixture's bubble point that BUBLP does not find (binaries of ammonia
// from 0.9 of their pseudo-critical temperature up). A binary's dew point
// is checked against its bubble line.
void bubble_point(const Refrigerant& r, double P, rm::Composition& X, rm::Composition& Y, double& T, double& VL,
                  double& VV, bool bubble, std::int32_t& ierr) {
  const rm::Composition given = bubble ? X : Y;
  rm::BUBLP(P, X, Y, T, VL, VV, bubble, ierr);
  if (r.nc > 1 && !bubble) {
    if (r.nc == 2 && (ierr != 0 || !on_bubble_line(r, true, P, X, T)))
      binary_dew_point(r, true, P, X, Y, T, VL, VV, ierr);
    return;
  }
  if (r.nc > 1) {
    if (ierr == 0) return;
    const auto at = [&](double t, double& p) {
      X = given;
      rm::BUBLT(t, X, Y, p, VL, VV, true, ierr);
      return ierr == 0;
    };
    if (!temperature_at_pressure(r.tmin, r.tc, P, T, at)) ierr = 1;
    return;
  }
  if ((ierr == 0 && VV > VL * (1 + 1e-6) && T <= r.tc) || P >= r.pc) return;
  const auto at = [&](double t, double& p) {
    X = Y = r.z;
    ierr = pure_saturation(r, t, p, VL, VV) ? 0 : 1;
    return ierr == 0;
  };
  if (!temperature_at_pressure(r.tmin, r.tc, P, T, at)) ierr = 1;
}

// The runs of the flash that a mixture's two phases may take: each
// continues from the compositions the one before left.
constexpr int kFlashRuns = 20;

// By how much a binary's liquid of first mole fraction x0 boils above P at
// T (NaN where BUBLT finds no bubble point); its phases and volumes in X, Y,
// VL and VV.
double bubble_pressure_over(double P, double T, double x0, rm::Composition& X, rm::Composition& Y, double& VL,
                            double& VV) {
  X = {x0, 1 - x0};
  double p = 0;
  std::int32_t ierr = 0;
  rm::BUBLT(T, X, Y, p, VL, VV, true, ierr);
  return ierr == 0 ? p - P : std::numeric_limits<double>::quiet_NaN();
}

// A binary's two phases at P and T at or below the bubble point of its
// feed (whose first vapour is y), where the feed's liquid splits. A stable
// liquid's bubble pressure falls as the liquid turns from its vapour's
// composition (Gibbs and Konovalov); where it rises, the liquid is
// unstable and would split into two (R22/NH3 with 10 to 50 % R22 from 1
// to 6 bar). Then the liquid on the far side of the line's highest
// bubble pressure, the one the dew point's liquid lies beside, may boil
// at P with the feed between it and its vapour: those two phases, which
// the equation has below the feed's own bubble point. Nothing near an
// azeotrope, where the feed's liquid and vapour differ too little to
// tell the side.
std::optional<State> split_phases(const Refrigerant& r, double P, double T, const rm::Composition& y) {
  const double z0 = r.z[0];
  if (r.nc != 2 || std::abs(y[0] - z0) <= 0.01) return std::nullopt;
  double VL = 0, VV = 0;
  rm::Composition X{}, Y{};
  const auto miss = [&](double x0) { return bubble_pressure_over(P, T, x0, X, Y, VL, VV); };
  const double far = y[0] > z0 ? 0.0 : 1.0;
  const double f_feed = miss(z0), f_near = miss(z0 + 0.01 * (far - z0));
  if (std::isnan(f_feed) || std::isnan(f_near) || f_near <= f_feed) return std::nullopt;
  // The highest bubble pressure between the feed and the far side
  // (golden section), and the liquid beyond it that boils at P.
  constexpr double kGolden = 0.6180339887498949;
  double a = z0, b = far;
  double c = b - kGolden * (b - a), d = a + kGolden * (b - a), fc = miss(c), fd = miss(d);
  for (int i = 0; i < 40 && !std::isnan(fc) && !std::isnan(fd); ++i) {
    if (fc > fd) {
      b = d, d = c, fd = fc;
      c = b - kGolden * (b - a), fc = miss(c);
    } else {
      a = c, c = d, fc = fd;
      d = a + kGolden * (b - a), fd = miss(d);
    }
  }
  const double top = fc > fd ? c : d, f_top = std::max(fc, fd), f_far = miss(far);
  if (!(f_top > 0) || !(f_far < 0) || std::isnan(root_between(far, f_far, top, f_top, 1e-10 * P, 1e-14, miss)))
    return std::nullopt;
  const double beta = (z0 - X[0]) / (Y[0] - X[0]);
  if (!(beta > 0 && beta < 1)) return std::nullopt;
  return saturated(T, P, beta, VL, VV, X, Y);
}

// A binary's two phases at P and T: by the phase rule P and T alone fix
// the compositions of its phases, the liquid's the one whose bubble
// pressure at T is P. It lies between the feed's (the bubble point at P,
// below T) and the dew point's incipient liquid xd (at P, above T), where
// the bubble pressure at T lies above and below P. Within the rounding of
// the bubble point the feed is its liquid, unless that splits (y the
// feed's first vapour there).
std::optional<State> binary_phases(const Refrigerant& r, double P, double T, const rm::Composition& xd,
                                   const rm::Composition& y) {
  double VL = 0, VV = 0;
  rm::Composition X{}, Y{};
  const auto miss = [&](double x0) { return bubble_pressure_over(P, T, x0, X, Y, VL, VV); };
  // Within the rounding of the bubble or dew point, the liquid or vapour
  // of the feed's composition there.
  const double f_feed = miss(r.z[0]);
  if (std::isnan(f_feed)) return std::nullopt;
  if (f_feed <= 0) {
    const double feed_volume = VL;
    if (std::optional<State> s = split_phases(r, P, T, y)) return s;
    return one_phase(T, P, feed_volume, true);
  }
  const double f_dew = miss(xd[0]);
  if (std::isnan(f_dew)) return std::nullopt;
  if (f_dew >= 0) return one_phase(T, P, VV, false);
  if (std::isnan(root_between(r.z[0], f_feed, xd[0], f_dew, 1e-10 * P, 1e-14, miss))) return std::nullopt;
  return saturated(T, P, (r.z[0] - X[0]) / (Y[0] - X[0]), VL, VV, X, Y);
}

// A mixture's two phases at P and T below its dew point there (incipient
// liquid xd, the volumes VL and VV of its phases, from which the flash's
// volumes start; y the first vapour of the feed's bubble point there). A
// binary's are found on its bubble line. The flash, which a
// ternary takes, starts from the feed in both phases; near an azeotrope
// its substitution settles so slowly, and wanders by the volumes' own
// rounding so much, that a run may end before its tolerance, and such a
// run is continued. (For binaries of ammonia the flash also ends on one
// phase of the feed inside the two-phase region: a step of its enthalpy of
// most of the latent heat.)
std::optional<State> two_phases(const Refrigerant& r, double P, double T, const rm::Composition& xd,
                                const rm::Composition& y, double VL, double VV) {
  if (r.nc == 2) return binary_phases(r, P, T, xd, y);
  rm::Composition X = r.z, Y = r.z;
  double beta = 0.5;
  std::int32_t status = rm::kStateNotConverged;
  for (int run = 0; run < kFlashRuns && status == rm::kStateNotConverged; ++run)
    rm::FLH2PT(P, T, r.z, X, Y, beta, r.nc, VL, VV, status);
  if (status != rm::kStateFound) return std::nullopt;
  return saturated(T, P, beta, VL, VV, X, Y);
}

std::optional<State> state_pt(const Refrigerant& r, double P, double T) {
  rm::Composition x = r.z, y{};
  double Tb = 0, vl = 0, vv = 0;
  std::int32_t ierr = 0;
  bubble_point(r, P, x, y, Tb, vl, vv, true, ierr);
  bool liquid = true;
  if (ierr != 0) {
    liquid = T < r.tc;
  } else if (T <= Tb) {
    if (std::optional<State> s = split_phases(r, P, T, y)) return s;
  } else {
    if (r.nc > 1) {
      rm::Composition xd{}, yd = r.z;
      double Td = Tb;
      bubble_point(r, P, xd, yd, Td, vl, vv, false, ierr);
      if (ierr != 0) return std::nullopt;
      if (T < Td) return two_phases(r, P, T, xd, y, vl, vv);
    }
    liquid = false;
  }
  bool fail = false;
  const double V = volume(r, T, P, liquid, fail);
  if (fail || !(V > 0)) return std::nullopt;
  return one_phase(T, P, V, liquid);
}

// After PHFLSH or SPSTAT: Q below 0 (or -999) the liquid at VL, above 1
// (or 999) the vapour at VV, else two phases.
std::optional<State> from_flash(const Refrigerant& r, std::int32_t status, double T, double P, double Q,
                                const rm::Composition& X, const rm::Composition& Y, double VL, double VV) {
  if (status != rm::kStateFound) return std::nullopt;
  if (Q < 0) return one_phase(T, P, VL, true);
  if (Q > 1) return one_phase(T, P, VV, false);
  return saturated(T, P, Q, VL, VV, r.nc == 1 ? r.z : X, r.nc == 1 ? r.z : Y);
}

double enthalpy(double T, double V, const rm::Composition& x) {
  double h = 0, cv = 0, cp = 0, w = 0;
  rm::HCVCPW(1, T, V, x, h, cv, cp, w);
  return h;
}

// A molar property of the state: one phase at the feed, or the phases
// weighted by the vapour fraction.
template <class F>
double weighted(const State& s, const Refrigerant& r, F f) {
  if (s.phase != State::Phase::Two) return f(s.T, s.V, r.z);
  return (1 - s.beta) * f(s.T, s.VL, s.X) + s.beta * f(s.T, s.VV, s.Y);
}

// The library's flash of (P, h) or (P, s).
std::optional<State> flash(const Refrigerant& r, double P, double target, bool by_h) {
  double T = 0, Q = 0, VL = 0, VV = 0, L = 0, V = 0;
  rm::Composition X{}, Y{};
  std::int32_t status = 0;
  if (by_h)
    rm::PHFLSH(target, P, r.z, T, Q, X, Y, VL, VV, L, V, status);
  else
    rm::SPSTAT(target, P, r.z, T, Q, X, Y, VL, VV, L, V, status);
  return from_flash(r, status, T, P, Q, X, Y, VL, VV);
}

// Where a value lies against the library's range of temperature at a
// pressure.
enum class Beyond { No, Below, Above };

// A pure fluid's value at P that lies between its saturated liquid's and
// its saturated vapour's (within `tolerance`): the two phases in the share
// that gives it, the saturated liquid or vapour at either end; nullopt
// for a value outside, or above the critical pressure.
template <class Value>
std::optional<State> boiling(const Refrigerant& r, double P, double target, double tolerance, Value value) {
  rm::Composition X = r.z, Y{};
  double T = 0, VL = 0, VV = 0;
  std::int32_t ierr = 0;
  bubble_point(r, P, X, Y, T, VL, VV, true, ierr);
  if (ierr != 0) return std::nullopt;
  const double liquid = value(one_phase(T, P, VL, true)), vapour = value(one_phase(T, P, VV, false));
  if (!(target >= liquid - tolerance && target <= vapour + tolerance)) return std::nullopt;
  const double beta = target - liquid <= tolerance   ? 0.0
                      : vapour - target <= tolerance ? 1.0
                                                     : (target - liquid) / (vapour - liquid);
  return saturated(T, P, beta, VL, VV, r.z, r.z);
}

// The jump of the value at P that a phase boundary makes: a pure fluid's
// enthalpy or entropy of vaporisation (a mixture's at its bubble point);
// none at or above the critical pressure, where nothing boils.
template <class Value>
double boundary_jump(const Refrigerant& r, double P, Value value) {
  rm::Composition X = r.z, Y{};
  double T = 0, VL = 0, VV = 0;
  std::int32_t ierr = 0;
  bubble_point(r, P, X, Y, T, VL, VV, true, ierr);
  if (ierr != 0) return 0;
  return std::abs(value(one_phase(T, P, VV, false)) - value(one_phase(T, P, VL, true)));
}

// The share of a boundary's jump below which a jump of the value that the
// search closes in on is taken for a numerical step of the library (its
// iterations converge to tolerances), not a phase boundary; where there is
// no boundary, the share of R T (R) that such a step stays under.
constexpr double kStepShare = 1e-3;

// The state of (P, h) or (P, s) as the library's (P, T) state at the
// temperature the flash finds, where that reproduces the value given
// (kJ/kmol, kJ/(kmol K), within a hundred-thousandth of a kelvin's worth of
// it): near the critical point and far below it the flash may find none,
// or another state, or a volume off the pressure. Else the temperature
// whose (P, T) state gives that value, between the ends of the range
// (regula falsi, Illinois). So a state comes back from its value as its
// (P, T) state gave it. `beyond` says where a value outside the range lies.
std::optional<State> state_p_value(const Refrigerant& r, double P, double target, bool by_h, Beyond& beyond) {
  const auto value = [&r, by_h](const State& s) { return by_h ? weighted(s, r, enthalpy) : weighted(s, r, rm::SVTMIX); };
  const double tolerance = by_h ? 1e-3 : 1e-5;
  beyond = Beyond::No;
  // A pure fluid boils at one temperature: its saturated liquid's and
  // vapour's own values, which the flash and the search below may miss
  // (the one finding the vapour's volume at the boiling point as a
  // liquid's, the other closing in on the jump too slowly), and every
  // value between them are its two phases.
  if (r.nc == 1) {
    if (std::optional<State> s = boiling(r, P, target, tolerance, value)) return s;
  }
  if (const std::optional<State> f = flash(r, P, target, by_h); f && f->T >= r.tmin && f->T <= r.tmax) {
    // A pure fluid's two phases have no (P, T) state of their own.
    if (r.nc == 1 && f->phase == State::Phase::Two) return f;
    if (std::optional<State> s = state_pt(r, P, f->T); s && std::abs(value(*s) - target) <= tolerance) return s;
  }
  double lo = r.tmin, hi = std::min(r.tmax, 3 * r.tc);
  std::optional<State> a = state_pt(r, P, lo), b = state_pt(r, P, hi);
  if (!a || !b) return std::nullopt;
  double fa = value(*a) - target, fb = value(*b) - target;
  if (std::abs(fa) <= tolerance) return a;
  if (std::abs(fb) <= tolerance) return b;
  if (fa > 0 || fb < 0) {
    if (fa > 0) beyond = Beyond::Below;
    if (fb < 0 && hi == r.tmax) beyond = Beyond::Above;
    return std::nullopt;
  }
  int side = 0;
  for (int i = 0; i < 100; ++i) {
    const double T = (lo * fb - hi * fa) / (fb - fa);
    std::optional<State> s = state_pt(r, P, T);
    if (!s) return std::nullopt;
    const double f = value(*s) - target;
    if (std::abs(f) <= tolerance) return s;
    if (f < 0) {
      lo = T;
      fa = f;
      a = s;
      if (side == -1) fb /= 2;
      side = -1;
    } else {
      hi = T;
      fb = f;
      b = s;
      if (side == 1) fa /= 2;
      side = 1;
    }
    // Closed in on a jump of the value. A pure fluid boiling makes one of
    // its latent heat: no state rather than one of the wrong phase. A step
    // of a small share of that is the library's own, and the value given
    // lies within it: the state on the nearer side.
    if (hi - lo <= 1e-9 * T) {
      const double jump = std::abs(value(*b) - value(*a));
      const double boundary = boundary_jump(r, P, value);
      const double step = kStepShare * (boundary > 0 ? boundary : by_h ? rm::RGAS * T : rm::RGAS);
      if (jump > step) return std::nullopt;
      return std::abs(value(*a) - target) <= std::abs(value(*b) - target) ? a : b;
    }
  }
  return std::nullopt;
}

// The vapour's share of the mass.
double mass_quality(const State& s, const Refrigerant& r) {
  if (s.phase != State::Phase::Two) return s.phase == State::Phase::Vapour ? 1.0 : 0.0;
  const double mv = s.beta * molar_mass(s.Y, r);
  return mv / (mv + (1 - s.beta) * molar_mass(s.X, r));
}

// Whether the state's vapour has the mass share q, within a few times the
// library's own match of it (2e-5): a search that closed on a jump of the
// share (where the equation's one liquid splits into two, which the
// library's two phases do not represent) has not.
bool has_quality(const std::optional<State>& s, const Refrigerant& r, double q) {
  return s && std::abs(mass_quality(*s, r) - q) <= 1e-4;
}

// A mixture's two phases of vapour mass fraction q between the given
// value at which the feed is all liquid (`liquid`: its bubble point) and
// the one at which it is all vapour (its dew point), on the states that
// `state_at` gives there. Where the share jumps past q the search closes on
// the jump and there is no such state (R22/NH3 at 0.3/0.7 and 3 bar came
// back at vapour share 0.76 for 0.3, as if found).
template <class StateAt>
std::optional<State> quality_between(const Refrigerant& r, double liquid, double vapour, double q, StateAt state_at) {
  std::optional<State> s;
  const auto miss = [&](double v) {
    s = state_at(v);
    return s ? mass_quality(*s, r) - q : std::numeric_limits<double>::quiet_NaN();
  };
  if (std::isnan(root_between(liquid, -q, vapour, 1 - q, 1e-10, 1e-10 * std::abs(vapour), miss)) ||
      !has_quality(s, r, q))
    return std::nullopt;
  return s;
}

// A mixture's two phases of vapour mass fraction q at P: the temperature
// between its bubble and dew points whose two phases have that share,
// where the library's own search finds none or another share (binaries of
// ammonia from 0.9 of their pseudo-critical temperature up, and where
// their liquid splits).
std::optional<State> quality_at_pressure(const Refrigerant& r, double P, double q) {
  double ends[2] = {};
  for (const bool bubble : {true, false}) {
    rm::Composition X = r.z, Y = r.z;
    double VL = 0, VV = 0;
    std::int32_t ierr = 0;
    bubble_point(r, P, X, Y, ends[bubble ? 0 : 1], VL, VV, bubble, ierr);
    if (ierr != 0) return std::nullopt;
  }
  if (!(ends[1] > ends[0])) return std::nullopt;
  // Where the feed's liquid splits its two phases reach below its bubble
  // point, down to a liquid that no longer boils at P.
  const auto state_at = [&](double T) { return state_pt(r, P, T); };
  bool all_liquid = false;
  for (int i = 0; i < 20 && !(all_liquid = has_quality(state_at(ends[0]), r, 0.0)); ++i) ends[0] -= 1.0;
  if (!all_liquid) return std::nullopt;
  return quality_between(r, ends[0], ends[1], q, state_at);
}

// The same at T: the pressure between the bubble pressure and one at
// which the feed is all vapour (the library's dew pressure, or below it
// where that is not one: its dew points of binaries of ammonia may be
// another's).
std::optional<State> quality_at_temperature(const Refrigerant& r, double T, double q) {
  rm::Composition X = r.z, Y{};
  double bubble = 0, dew = 0, VL = 0, VV = 0;
  std::int32_t ierr = 0;
  rm::BUBLT(T, X, Y, bubble, VL, VV, true, ierr);
  if (ierr != 0) return std::nullopt;
  X = {};
  Y = r.z;
  rm::BUBLT(T, X, Y, dew, VL, VV, false, ierr);
  if (ierr != 0 || !(dew > 0 && dew < bubble)) dew = bubble;
  const auto state_at = [&](double P) { return state_pt(r, P, T); };
  bool all_vapour = false, all_liquid = false;
  for (int i = 0; i < 30 && !(all_vapour = has_quality(state_at(dew), r, 1.0)); ++i) dew *= 0.9;
  // Where the feed's liquid splits, its two phases reach above its bubble
  // pressure, up to a liquid that no longer boils at T.
  for (int i = 0; i < 20 && !(all_liquid = has_quality(state_at(bubble), r, 0.0)); ++i) bubble *= 1.05;
  if (!all_vapour || !all_liquid) return std::nullopt;
  return quality_between(r, bubble, dew, q, state_at);
}

// The saturated state of vapour mass fraction q at P (at_pressure) or at T.
std::optional<State> state_q(const Refrigerant& r, bool at_pressure, double given, double q) {
  if (!(q >= 0 && q <= 1)) return std::nullopt;
  rm::Composition X{}, Y{};
  double other = 0, VL = 0, VV = 0, beta = q;
  std::int32_t ierr = 0;
  if (r.nc == 1 || q == 0 || q == 1) {
    // Bubble point (the liquid has the feed's composition) or dew point.
    const bool bubble = q < 1;
    (bubble ? X : Y) = r.z;
    if (at_pressure)
      bubble_point(r, given, X, Y, other, VL, VV, bubble, ierr);
    else if (r.nc == 1)
      ierr = pure_saturation(r, given, other, VL, VV) ? 0 : 1;
    else if (bubble)
      rm::BUBLT(given, X, Y, other, VL, VV, true, ierr);
    else
      dew_point_at_temperature(r, given, X, Y, other, VL, VV, ierr);
    if (ierr != 0) return std::nullopt;
    if (r.nc == 1) X = Y = r.z;
    // A binary's feed whose liquid splits at its bubble point has two
    // phases there already (`split_phases`): the point is none of its states.
    if (r.nc == 2 && bubble) {
      const std::optional<State> s = at_pressure ? state_pt(r, given, other) : state_pt(r, other, given);
      if (s && !has_quality(s, r, 0.0)) return std::nullopt;
    }
  } else {
    double wm = 0;
    rm::Composition z = r.z, w{};
    rm::XMOLM(z, w, r.list, r.nc, true, 0, wm);
    std::int32_t status = 0;
    if (at_pressure)
      rm::TPXW(given, q, r.z, r.list, r.nc, wm, other, beta, VL, VV, X, Y, status);
    else
      rm::PTXW(given, q, r.z, r.list, r.nc, wm, other, beta, VL, VV, X, Y, status);
    // A state the library's search reports found must have the share asked.
    std::optional<State> s = at_pressure ? saturated(other, given, beta, VL, VV, X, Y)
                                         : saturated(given, other, beta, VL, VV, X, Y);
    if (status == rm::kStateFound && has_quality(s, r, q)) return s;
    return at_pressure ? quality_at_pressure(r, given, q) : quality_at_temperature(r, given, q);
  }
  return at_pressure ? saturated(other, given, beta, VL, VV, X, Y) : saturated(given, other, beta, VL, VV, X, Y);
}

// The state of two given values in engine units, or nullopt when the
// library finds none; `served` false for a pair the server does not take,
// `beyond` where an enthalpy or entropy lies outside the range.
std::optional<State> given_state(const Refrigerant& r, char c1, double v1, char c2, double v2, bool& served,
                                 Beyond& beyond) {
  if (c1 != 'p' && !(c1 == 't' && c2 == 'x')) {
    std::swap(c1, c2);
    std::swap(v1, v2);
  }
  const double M = molar_mass(r.z, r);
  served = true;
  if (c1 == 'p' && c2 == 't') return state_pt(r, v1 * 100.0, v2 + kKelvin);
  if (c1 == 'p' && (c2 == 'h' || c2 == 's')) return state_p_value(r, v1 * 100.0, v2 * M, c2 == 'h', beyond);
  if (c1 == 'p' && c2 == 'x') return state_q(r, true, v1 * 100.0, v2);
  if (c1 == 't' && c2 == 'x') return state_q(r, false, v1 + kKelvin, v2);
  served = false;
  return std::nullopt;
}

// The property of the state in engine units; nullopt where the library
// has no value (heat capacities, speed of sound and transport of two
// phases).
std::optional<double> property(const State& s, const Refrigerant& r, Property wanted, std::string& problem) {
  const double M = molar_mass(r.z, r);
  switch (wanted) {
    case Property::P: return s.P / 100.0;
    case Property::T: return s.T - kKelvin;
    case Property::V:
      return weighted(s, r, [](double, double V, const rm::Composition&) { return V; }) / M;
    case Property::Rho:
      return M / weighted(s, r, [](double, double V, const rm::Composition&) { return V; });
    case Property::H: return weighted(s, r, enthalpy) / M;
    case Property::S: return weighted(s, r, rm::SVTMIX) / M;
    case Property::U: {
      const double v = weighted(s, r, [](double, double V, const rm::Composition&) { return V; });
      return (weighted(s, r, enthalpy) - s.P * v) / M;
    }
    case Property::X: return mass_quality(s, r);
    case Property::Cv:
    case Property::Cp:
    case Property::W: {
      if (s.phase == State::Phase::Two) return std::nullopt;
      double h = 0, cv = 0, cp = 0, w = 0;
      rm::HCVCPW(3, s.T, s.V, r.z, h, cv, cp, w);
      if (wanted == Property::W) return w;
      return (wanted == Property::Cv ? cv : cp) / M;
    }
    case Property::Eta:
    case Property::Lambda: {
      if (s.phase == State::Phase::Two) return std::nullopt;
      if (problem = set_up_transport(r); !problem.empty()) return std::nullopt;
      double rho = 0, eta = 0, tcx = 0;
      rm::TRNPRP(s.P, s.T, rho, r.z, eta, tcx, s.phase == State::Phase::Liquid ? 1 : 2);
      const double value = wanted == Property::Eta ? eta * 1.0e-7 : tcx / 1000.0;
      if (!vorcalc::ISDEF(wanted == Property::Eta ? eta : tcx) || !std::isfinite(value)) return std::nullopt;
      return value;
    }
  }
  return std::nullopt;
}

// A state of a reference equation as found for its given values, or why
// there is none.
struct StateQuestion {
  vorcalc::Bits v1, v2;  // first, as they tell most questions apart
  char c1 = 0, c2 = 0;
  const helmholtz::EquationOfState* eos = nullptr;
  std::string name, spec;
  bool operator==(const StateQuestion&) const = default;
};
struct StateAnswer {
  std::string problem;
  ReferenceState state;
};

// The states last found. The engine asks for the temperature, entropy,
// quality, volume and enthalpy of one state in a call each, and its later
// stages (the export's profiles of the heat exchangers) ask again for
// states that the calculation found; solving the state (a search over
// temperature, a density at each step) is nearly all of a call, and a
// state is a function of its question alone.
vorcalc::KeptAnswers<StateQuestion, StateAnswer, 0, void, 64> recent_states;

// A property of a fluid with a reference equation; its transport from the
// library at the equation's pressure and temperature.
std::string reference_fluid_property(const Refrigerant& r, std::string_view spec, char c1, double v1, char c2,
                                     double v2, Property wanted, double& result) {
  const StateQuestion question{vorcalc::Bits(v1), vorcalc::Bits(v2), c1, c2, r.eos, r.name, std::string(spec)};
  const StateAnswer found = recent_states.get(question, [&] {
    StateAnswer a;
    a.problem = reference_state(*r.eos, r.name, spec, c1, v1, c2, v2, a.state);
    return a;
  });
  if (!found.problem.empty()) return found.problem;
  const ReferenceState& s = found.state;
  std::optional<double> value;
  std::string problem;
  if (wanted == Property::Eta || wanted == Property::Lambda) {
    if (s.two_phase) return "No value of \"" + r.name + "\" for these given values";
    if (problem = set_up(r); !problem.empty()) return problem;
    value = property(one_phase(s.one.T, s.one.p, 0, s.one.rho > r.eos->equation().rhor), r, wanted, problem);
  } else {
    value = reference_property(*r.eos, s, wanted);
  }
  if (!problem.empty()) return problem;
  if (!value || !std::isfinite(*value)) return "No value of \"" + r.name + "\" for these given values";
  result = *value;
  return {};
}

}  // namespace

std::string refrigerant_name(std::int32_t n) {
  if (!rm::is_fluid_number(n)) return {};
  return std::string(rm::kFluidNames[static_cast<std::size_t>(n)].short_name.trim());
}

namespace {

// The pure fluids of Zerla, of RefProp and of the mixture models, each list
// found once by setting up every fluid of the library. A place for each of
// the three: no list is ever taken over, so the references handed out stay.
vorcalc::KeptAnswers<int, std::vector<std::int32_t>, 0, void, 3> pure_lists;

}  // namespace

// The fluids whose records are estimated from the basic table come last,
// after those offered before: a document saves a pure fluid by its
// position in the list, which thus still names the fluid it named.
const std::vector<std::int32_t>& pure_refrigerants(Model m) {
  const int k = m == Model::Zerla ? 0 : m == Model::RefProp ? 1 : 2;
  if (const std::vector<std::int32_t>* kept = pure_lists.find(k)) return *kept;
  std::vector<std::int32_t>& list = pure_lists.entry(k);
  for (const bool estimated : {false, true}) {
    for (std::int32_t n = 1; n <= rm::NFLUID; ++n) {
      Refrigerant r{.kind = pure_kind(m, n), .nc = 1, .list = {n}, .z = {1.0}, .name = refrigerant_name(n)};
      if (vorcalc::estimated_fluid(r.name) != estimated) continue;
      if (set_up(r).empty()) list.push_back(n);
    }
  }
  return list;
}

// The blends of the pseudo-pure equations (Lemmon, Int. J. Thermophys. 24
// (2003) 991), by mass: R410A R32/R125 50/50, R407C R32/R125/R134A
// 23/25/52, R404A R125/R134A/R143A 44/4/52, R507A R125/R143A 50/50.
const std::vector<Blend>& named_blends() {
  static const std::vector<Blend> blends{{"R410A", {"R32", "R125"}, {0.5, 0.5}},
                                         {"R407C", {"R32", "R125", "R134A"}, {0.23, 0.25, 0.52}},
                                         {"R404A", {"R125", "R134A", "R143A"}, {0.44, 0.04, 0.52}},
                                         {"R507A", {"R125", "R143A"}, {0.5, 0.5}}};
  return blends;
}

std::string define_refrigerant(Model m, std::string_view name, const std::vector<double>& fractions,
                               Refrigerant& out) {
  const std::string quoted_name = "\"" + std::string(name) + "\"";
  const std::string model = "\"" + std::string(model_name(m)) + "\"";
  Refrigerant r;
  r.name = name;
  std::vector<std::string_view> parts;
  rm::Composition own{};
  if (m == Model::Blendaro) {
    const auto& blends = named_blends();
    const auto b = std::ranges::find_if(blends, [&](const Blend& x) { return x.name == name; });
    if (b == blends.end()) return "Fluid " + quoted_name + " is not known to model " + model;
    parts = b->components;
    rm::Composition w{};
    std::copy(b->mass_fractions.begin(), b->mass_fractions.end(), w.begin());
    for (std::size_t i = 0; i < parts.size(); ++i) r.list[i] = *fluid_number(parts[i]);
    double wm = 0;
    rm::XMOLM(own, w, r.list, static_cast<std::int32_t>(parts.size()), false, 1, wm);
  } else if (m == Model::freeBlendaro) {
    for (std::size_t from = 0;;) {
      const std::size_t slash = name.find('/', from);
      parts.push_back(name.substr(from, slash == std::string_view::npos ? name.npos : slash - from));
      if (slash == std::string_view::npos) break;
      from = slash + 1;
    }
    if (parts.size() < 2 || parts.size() > 3)
      return "Fluid " + quoted_name + " is not a mixture of two or three fluids, as model " + model + " takes them";
    for (std::size_t i = 0; i < parts.size(); ++i) own[i] = 1.0 / static_cast<double>(parts.size());
  } else {
    parts = {name};
    own[0] = 1.0;
  }
  r.nc = static_cast<std::int32_t>(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto n = fluid_number(parts[i]);
    if (!n) return "Fluid " + quoted_name + " is not known to model " + model;
    for (std::size_t j = 0; j < i; ++j)
      if (r.list[j] == *n) return "Fluid " + quoted_name + " names a component twice";
    r.list[i] = *n;
  }
  r.kind = r.nc == 1 ? pure_kind(m, r.list[0]) : rm::kModelCsd;
  r.z = own;
  if (!fractions.empty()) {
    if (static_cast<std::int32_t>(fractions.size()) != r.nc)
      return "Fluid " + quoted_name + " has " + std::to_string(r.nc) + " components, not " +
             std::to_string(fractions.size()) + " concentrations";
    double sum = 0;
    for (double f : fractions) sum += f;
    for (std::size_t i = 0; i < fractions.size(); ++i) r.z[i] = fractions[i] / sum;
  }
  // A pure fluid, or a named blend at its own composition (as GetFluid
  // gives it back, to rounding), takes its reference equation.
  const bool own_composition = std::ranges::equal(r.z, own, [](double a, double b) { return std::abs(a - b) <= 1e-9; });
  if (m != Model::freeBlendaro && own_composition) r.eos = reference_equation(name);
  // A fluid with a reference equation takes only its transport from the
  // library, which sets it up at the first such question (every one of
  // them sets up; a blend's set-up costs as much as a dozen states).
  if (r.eos == nullptr) {
    if (const std::string problem = set_up(r); !problem.empty()) return problem;
    set_range(r);
    set_critical_point(r);
  }
  out = r;
  return {};
}

std::string mixture_of_components(Model m, const std::vector<std::string>& names) {
  if (names.size() < 2) return {};
  for (const std::string& n : names)
    if (!fluid_number(n)) return {};
  if (m == Model::Blendaro) {
    for (const Blend& b : named_blends())
      if (std::ranges::equal(b.components, names)) return std::string(b.name);
    return {};
  }
  std::string joined;
  for (const std::string& n : names) joined += (joined.empty() ? "" : "/") + n;
  return joined;
}


std::string refrigerant_property(const Refrigerant& r, std::string_view spec, double v1, double v2,
                                 Property wanted, double& result) {
  while (!spec.empty() && spec.back() == ' ') spec.remove_suffix(1);
  const char c1 = spec.size() == 2 ? given_code(spec[0]) : 0;
  const char c2 = spec.size() == 2 ? given_code(spec[1]) : 0;
  if (c1 == 0 || c2 == 0 || c1 == c2) return "Input pair \"" + std::string(spec) + "\" is not known";
  if (r.eos != nullptr) return reference_fluid_property(r, spec, c1, v1, c2, v2, wanted, result);
  if (std::string problem = set_up(r); !problem.empty()) return problem;
  if (r.nc == 1 && (c1 == 'x' || c2 == 'x')) {
    // A pure fluid has two phases only below its critical point.
    const bool at_pressure = c1 == 'p' || c2 == 'p';
    const double given = c1 == 'x' ? v2 : v1;
    if (at_pressure ? given * 100 >= r.pc : given + kKelvin >= r.tc)
      return no_two_phases(r.name, at_pressure, given, r.pc / 100, r.tc - kKelvin);
  }
  // A temperature given or found outside the library's range is refused
  // by name.
  const auto beyond = [&r](double T) {
    const bool below = T < r.tmin;
    return out_of_range(r.name, "Temperature", T - kKelvin, "C", below, (below ? r.tmin : r.tmax) - kKelvin, "C");
  };
  const auto outside = [&r](double T) { return T < r.tmin - kRounding || T > r.tmax + kRounding; };
  if (const double T = (c1 == 't' ? v1 : v2) + kKelvin; (c1 == 't' || c2 == 't') && outside(T)) return beyond(T);
  bool served = false;
  Beyond value_beyond = Beyond::No;
  const std::optional<State> s = given_state(r, c1, v1, c2, v2, served, value_beyond);
  if (!served) return "Input pair \"" + std::string(spec) + "\" is not served for \"" + r.name + "\"";
  if (value_beyond != Beyond::No) {
    const bool below = value_beyond == Beyond::Below, by_h = c1 == 'h' || c2 == 'h';
    return out_of_range(r.name, by_h ? "Enthalpy" : "Entropy", c1 == 'p' ? v2 : v1, by_h ? "kJ/kg" : "kJ/(kg K)",
                        below, (below ? r.tmin : r.tmax) - kKelvin, "C");
  }
  if (!s) return "No state of \"" + r.name + "\" has these given values";
  if (outside(s->T)) return beyond(s->T);
  std::string problem;
  const std::optional<double> value = property(*s, r, wanted, problem);
  if (!problem.empty()) return problem;
  if (!value || !std::isfinite(*value)) return "No value of \"" + r.name + "\" for these given values";
  result = *value;
  return {};
}

Constants refrigerant_constants(const Refrigerant& r) {
  if (r.eos != nullptr) return reference_constants(*r.eos);
  if (!set_up(r).empty()) return {};
  // Molar mass in kg/mol.
  return {molar_mass(r.z, r) / 1000.0, r.tc - kKelvin, r.pc / 100.0, r.tmin - kKelvin,
          std::isfinite(r.tmax) ? r.tmax - kKelvin : vorcalc::kNotGiven};
}

}  // namespace medalis
