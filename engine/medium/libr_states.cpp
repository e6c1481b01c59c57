// The lithium bromide-water state routines: a complete state (liquid
// solution, liquid in equilibrium with water vapour, or vapour) from any
// of the package's pairs, and LIBRPR, the entry in engine units.
//
// A search that fails leaves a message instead of a state: the sentinel
// results of the searches (-8888.8, or 0 after the iteration limit) are
// never taken for a temperature, pressure or composition.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/marker.h"
#include "engine/base/recent.h"
#include "engine/medium/libr.h"
#include "engine/medium/libr_brent.h"

namespace vorcalc {

LBText LBMSG;

namespace {

constexpr double kTmin = 273.15, kTmax = 483.15;
constexpr double kPmin = 0.0074, kPmax = 1000.0;
constexpr double kNone = -8888.8;
// The equilibrium liquid's limit, 0.327 held in single precision.
constexpr double kXmax = 0.3269999921321869;

constexpr std::string_view kPRange = "P out of range: 7.4 Pa < P < 1 MPa";
constexpr std::string_view kTRange = "T out of range: 0 < T < 210 deg. C";
constexpr std::string_view kQRange = "q < 0 or q > 1, out of range...";
constexpr std::string_view kTooRich =
    "P out of range for this T: mole fraction LiBr in solution > 0.327 (> 70 mass%)";
constexpr std::string_view kNoEquilibrium = "LiBr-H2O error: equilibrium composition not found...";
constexpr std::string_view kNoBoiling = "LiBr-H2O error: boiling temperature not found...";
constexpr std::string_view kNotBracketed = "LBROOT: root not bracketed...";
constexpr std::string_view kNoConvergence = "LBROOT: no convergence...";

bool p_out(double P) { return P < kPmin || P > kPmax; }
bool t_out(double T) { return T < kTmin || T > kTmax; }
bool q_out(double q) { return q < 0.0 || q > 1.0; }

// A search's sentinel: -8888.8 without a bracket, 0 after its limit.
bool search_failed(double result) { return result == kNone || result == 0.0; }

// The four molar properties of one phase.
struct Props {
  double v, h, s, u;
};
// u = h - P v, as LBULIQ and LBUVAP have it.
Props liquid(double P, double T, double x) {
  const double v = LBVLIQ(P, T, x), h = LBHLIQ(P, T, x);
  return {v, h, LBSLIQ(P, T, x), h - P * v};
}
Props vapour(double P, double T) {
  const VapourState g = vapour_state(P, T);
  return {g.v, g.h, g.s, g.h - P * g.v};
}
Props blend(const Props& l, const Props& g, double q) {
  return {(1.0 - q) * l.v + q * g.v, (1.0 - q) * l.h + q * g.h, (1.0 - q) * l.s + q * g.s,
          (1.0 - q) * l.u + q * g.u};
}
void put(const Props& p, double& v, double& h, double& s, double& u) { v = p.v, h = p.h, s = p.s, u = p.u; }

// How the (P, T) state of a mixture x divides: no state (a message), all
// liquid, or the equilibrium liquid of (P, T) beside water vapour.
enum class Division { None, Liquid, TwoPhase };

// The division of (P, T), with or without the range checks. It writes q and
// the phases' compositions as the state routines do: x_liq as soon as the
// search for the equilibrium liquid gives it, even for a state refused.
// Unchecked, a temperature out of range still gives a state, with its
// message.
Division divide(bool checked, double P, double T, double x, double& q, double& xliq, double& xvap,
                LBText& status) {
  if (checked && p_out(P)) return status.assign(kPRange), Division::None;
  if (checked && t_out(T)) return status.assign(kTRange), Division::None;
  // The bubble point of (T, q = 0), without its liquid's properties: out
  // of range, the state goes on from a pressure of 0 with the message.
  status = t_out(T) ? LBText(kTRange) : kLBNoErrorsStatus;
  const double Pb = t_out(T) ? 0.0 : LBPSAT(T, x);
  // At its bubble point the liquid counts at the given pressure, as the
  // saturated liquid of (P, q = 0) does: the inverse searches that start
  // from that state meet it here to the last digit.
  if (std::fabs(P - Pb) < 1e-8) {
    q = 0.0, xliq = x, xvap = 0.0;
    return Division::Liquid;
  }
  if (Pb < P) {
    q = 0.0, xliq = x, xvap = kNone;
    return Division::Liquid;
  }
  xliq = LBXSAT(P, T);
  if (xliq == 0.0) return status.assign(kNoEquilibrium), Division::None;
  if (checked && xliq >= kXmax) return status.assign(kTooRich), Division::None;
  q = 1.0 - x / xliq;
  xvap = 0.0;
  return Division::TwoPhase;
}

// Each phase counts with its own state: the liquid is the equilibrium
// solution at (P, T), richer than the mixture. The bubble-point liquid of
// the whole mixture would give an enthalpy and entropy no mix of the two
// phases has, and a separator fed with it would destroy entropy.
Props phase_mix(Division division, double P, double T, double x, double q, double xliq) {
  return division == Division::TwoPhase ? blend(liquid(P, T, xliq), vapour(P, T), q) : liquid(P, T, x);
}

// (P, T) with or without the range checks.
void pt_state(bool checked, const double& x, double& T, double& P, double& v, double& h, double& s, double& u,
              double& q, double& xliq, double& xvap, LBText& status) {
  const Division division = divide(checked, P, T, x, q, xliq, xvap, status);
  if (division != Division::None) put(phase_mix(division, P, T, x, q, xliq), v, h, s, u);
}

// The vapour correlations with the liquid's argument list.
template <double (*F)(const double&, const double&)>
double vapour_of(const double& P, const double& T, const double&) {
  return F(P, T);
}

// A property's correlations and its slot in the state vector.
struct Property {
  std::int32_t position;
  LBCorrelation liquid, vapour;
  double Props::*member;
};

constexpr Property kV{4, LBVLIQ, vapour_of<LBVVAP>, &Props::v};
constexpr Property kH{5, LBHLIQ, vapour_of<LBHVAP>, &Props::h};
constexpr Property kS{6, LBSLIQ, vapour_of<LBSVAP>, &Props::s};
constexpr Property kU{7, LBULIQ, vapour_of<LBUVAP>, &Props::u};

// A one-phase search's result, or its failure as the status.
bool found(std::int32_t code, LBText& status) {
  if (code != 0) status.assign(code == 4 ? kNoConvergence : kNotBracketed);
  return code == 0;
}

// The slots of the state vector the inverse routines share with the caller.
struct Slots {
  double &T, &P, &v, &h, &s, &u, &q;
  double& slot(std::int32_t position) {
    double* all[] = {&T, &P, &v, &h, &s, &u, &q};
    return *all[position - 2];
  }
};

// One property of a divided (P, T) state: the correlations phase_mix
// takes it from, in the same order, so that it has the whole state's bits.
double phase_property(const Property& y, Division division, double P, double T, double x, double q,
                      double xliq) {
  if (division != Division::TwoPhase) return y.liquid(P, T, x);
  return (1.0 - q) * y.liquid(P, T, xliq) + q * y.vapour(P, T, x);
}

// A step of the two-phase search at one end of its bracket: the state it
// divided into and the target property there. Every inversion of one
// mixture at one pressure (or temperature) opens its search at the same
// two ends, whatever its target, so their steps are kept; a step that found
// no state is kept as such and taken again, as it writes what it writes.
struct EndKey {
  Bits P, T, x;
  std::int32_t position;
  bool operator==(const EndKey&) const = default;
};
struct EndStep {
  bool found = false;
  Division division = Division::None;
  double q = 0.0, xliq = 0.0, xvap = 0.0, property = 0.0;
};
KeptAnswers<EndKey, EndStep, 0, void, 16> recent_end_steps;

// The two-phase branch: Brent_Root on the (P, T) state for the slot
// `sought` (2 T, 3 P); the state of its last evaluation is the result, and
// each evaluation writes the routine's x_liq and x_vap. A step needs only
// the target property, so the state's others are worked out once, at the
// end, from that evaluation's phases.
void two_phase(const double& x, Slots out, const Property& y, std::int32_t sought, double a, double b,
               double& xliq, double& xvap, LBText& status) {
  const double target = out.slot(y.position);
  double T = out.T, P = out.P, q = 0.0;
  double& z = sought == 2 ? T : P;
  Division last = Division::None;
  // The target property at `trial`, false when the state is refused.
  const auto property_at = [&](double trial, double& property) {
    z = trial;
    last = divide(false, P, T, x, q, xliq, xvap, status);
    if (last == Division::None || !(status == kLBNoErrorsStatus)) return false;
    property = phase_property(y, last, P, T, x, q, xliq);
    return true;
  };
  const auto end_property_at = [&](double trial, double& property) {
    bool fresh = false;
    const double Pt = sought == 3 ? trial : P, Tt = sought == 2 ? trial : T;
    const EndStep e = recent_end_steps.get({Bits(Pt), Bits(Tt), Bits(x), y.position}, [&] {
      fresh = true;
      EndStep step;
      step.found = property_at(trial, step.property);
      step.division = last, step.q = q, step.xliq = xliq, step.xvap = xvap;
      return step;
    });
    if (!e.found) return fresh ? false : property_at(trial, property);
    if (!fresh) {
      z = trial;
      last = e.division, q = e.q, xliq = e.xliq, xvap = e.xvap;
      status = kLBNoErrorsStatus;
    }
    property = e.property;
    return true;
  };
  const double root = libr::brent_root(
      [&](double trial, double& residual) {
        double property = 0.0;
        const bool end = Bits(trial) == Bits(a) || Bits(trial) == Bits(b);
        if (!(end ? end_property_at(trial, property) : property_at(trial, property))) return false;
        residual = target - property;
        return true;
      },
      a, b, status);
  out.slot(sought) = root;
  if (!(status == kLBNoErrorsStatus)) return;
  Props p = phase_mix(last, P, T, x, q, xliq);
  p.*y.member = target;
  out.T = T, out.P = P, out.q = q;
  put(p, out.v, out.h, out.s, out.u);
}

// Pure water between its saturated ends: the (P, T) state of the
// two-phase branch is either liquid or vapour at the one boiling point, so
// the vapour fraction comes from the lever rule between the two ends.
void pure_water_two_phase(const Property& y, const Props& liquid_end, const Props& vapour_end, Slots out,
                          double& xliq, double& xvap) {
  const double target = out.slot(y.position);
  const double span = vapour_end.*y.member - liquid_end.*y.member;
  out.q = span > 0.0 ? (target - liquid_end.*y.member) / span : 0.0;
  Props p = blend(liquid_end, vapour_end, out.q);
  p.*y.member = target;
  put(p, out.v, out.h, out.s, out.u);
  xliq = 0.0, xvap = 0.0;
}

// The ends of the two-phase searches beyond which the equilibrium liquid
// would be richer than the correlations hold: the boiling temperature at
// P, or the vapour pressure at T, of the richest solution, within the
// package's range.
double richest_boiling_temperature(double P) {
  const double T = LBTSAT(P, kXmax);
  return search_failed(T) ? kTmax : std::min(T, kTmax);
}
double richest_vapour_pressure(double T) { return std::max(LBPSAT(T, kXmax), kPmin); }

// The saturated ends of a mixture x at P: its bubble point (q = 0), with
// the message of its search, and its dew point (q = 1).
struct SaturatedEnds {
  double Tb = 0.0, Td = 0.0;
  Props b{}, d{};
  LBText status;
};

SaturatedEnds saturated_ends(double P, double x) {
  SaturatedEnds e;
  double q = 0.0, xl = 0.0, xv = 0.0;
  LBSTPQ(x, e.Tb, P, e.b.v, e.b.h, e.b.s, e.b.u, q, xl, xv, e.status);
  if (!(e.status == kLBNoErrorsStatus)) return e;
  // At a pressure in range the dew point (pure water's boiling point)
  // always has its state.
  q = 1.0;
  LBText dew;
  LBSTPQ(x, e.Td, P, e.d.v, e.d.h, e.d.s, e.d.u, q, xl, xv, dew);
  return e;
}

// The ends for the last 16 pressures and compositions: the inversions of a
// plant (and every point of a Q-T profile) ask at a few of them, the
// absorption chiller at 34.
KeptAnswers<std::pair<Bits, Bits>, SaturatedEnds, 0, void, 16> recent_saturated_ends;

// P and one of v, h, s, u given.
void p_inverse(const Property& y, const double& x, Slots out, double& xliq, double& xvap, LBText& status) {
  if (p_out(out.P)) return status.assign(kPRange);
  const double target = out.slot(y.position);
  const SaturatedEnds ends =
      recent_saturated_ends.get({Bits(out.P), Bits(x)}, [&] { return saturated_ends(out.P, x); });
  status = ends.status;
  if (!(status == kLBNoErrorsStatus)) return;
  const double Tb = ends.Tb, Td = ends.Td;
  const Props &b = ends.b, &d = ends.d;
  if (b.*y.member > target) {
    std::int32_t code = 0;
    const double T = LBROOT(y.liquid, 2, out.P, target, kTmin, Tb, 1e-8, x, code);
    if (!found(code, status)) return;
    Props p = liquid(out.P, T, x);
    p.*y.member = target;
    out.T = T, out.q = 0.0, xliq = x, xvap = kNone;
    return put(p, out.v, out.h, out.s, out.u);
  }
  if (target > d.*y.member) {
    std::int32_t code = 0;
    const double T = LBROOT(y.vapour, 2, out.P, target, Td, kTmax, 1e-8, x, code);
    if (!found(code, status)) return;
    Props p = vapour(out.P, T);
    p.*y.member = target;
    out.T = T, out.q = 1.0, xliq = kNone, xvap = 0.0;
    return put(p, out.v, out.h, out.s, out.u);
  }
  if (x == 0.0) {
    out.T = Tb;
    return pure_water_two_phase(y, b, d, out, xliq, xvap);
  }
  two_phase(x, out, y, 2, richest_boiling_temperature(out.P), Tb, xliq, xvap, status);
}

// T and one of v, h, s given.
void t_inverse(const Property& y, const double& x, Slots out, double& xliq, double& xvap, LBText& status) {
  if (t_out(out.T)) return status.assign(kTRange);
  const double target = out.slot(y.position);
  double Pb = 0.0, q = 0.0, xl = 0.0, xv = 0.0;
  Props b{};
  LBSTTQ(x, out.T, Pb, b.v, b.h, b.s, b.u, q, xl, xv, status);
  if (b.*y.member > target) {
    std::int32_t code = 0;
    const double P = LBROOT(y.liquid, 1, out.T, target, kPmax, Pb, 1e-8, x, code);
    if (!found(code, status)) return;
    Props p = liquid(P, out.T, x);
    p.*y.member = target;
    out.P = P, out.q = 0.0, xliq = x, xvap = kNone;
    return put(p, out.v, out.h, out.s, out.u);
  }
  double Pd = 0.0;
  Props d{};
  q = 1.0;
  LBSTTQ(x, out.T, Pd, d.v, d.h, d.s, d.u, q, xl, xv, status);
  if (target > d.*y.member) {
    std::int32_t code = 0;
    const double P = LBROOT(y.vapour, 1, out.T, target, Pd, kPmin, 1e-8, x, code);
    if (!found(code, status)) return;
    Props p = vapour(P, out.T);
    p.*y.member = target;
    out.P = P, out.q = 1.0, xliq = kNone, xvap = 0.0;
    return put(p, out.v, out.h, out.s, out.u);
  }
  if (x == 0.0) {
    out.P = Pb;
    return pure_water_two_phase(y, b, d, out, xliq, xvap);
  }
  two_phase(x, out, y, 3, richest_vapour_pressure(out.T), Pb, xliq, xvap, status);
}

}  // namespace

void LBSTTQ(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status) {
  status = kLBNoErrorsStatus;
  if (q_out(q)) return status.assign(kQRange);
  if (t_out(T)) return status.assign(kTRange);
  if (q == 0.0) {
    P = LBPSAT(T, x);
    put(liquid(P, T, x), v, h, s, u);
    xliq = x, xvap = kNone;
  } else if (q < 1.0) {
    // The vapour takes water only: the liquid left is the richer solution,
    // whose vapour pressure is the state's.
    xliq = x / (1.0 - q), xvap = 0.0;
    P = LBPSAT(T, xliq);
    put(blend(liquid(P, T, xliq), vapour(P, T), q), v, h, s, u);
  } else {
    P = LBPSAT(T, x);
    put(vapour(P, T), v, h, s, u);
    xliq = kNone, xvap = x;
  }
}

void LBSTPQ(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status) {
  status = kLBNoErrorsStatus;
  if (q_out(q)) return status.assign(kQRange);
  if (p_out(P)) return status.assign(kPRange);
  if (q == 1.0) {
    T = LBTSW(P);
    put(vapour(P, T), v, h, s, u);
    xliq = kNone, xvap = 0.0;
    return;
  }
  // Beside its vapour the liquid is the richer solution x / (1 - q), which
  // boils at the state's temperature.
  const double xl = x / (1.0 - q);
  const double Tb = LBTSAT(P, xl);
  if (search_failed(Tb)) return status.assign(kNoBoiling);
  T = Tb;
  if (q == 0.0) {
    put(liquid(P, T, x), v, h, s, u);
    xliq = x, xvap = kNone;
  } else {
    put(blend(liquid(P, T, xl), vapour(P, T), q), v, h, s, u);
    xliq = xl, xvap = 0.0;
  }
}

void LBSTPT(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status) {
  pt_state(true, x, T, P, v, h, s, u, q, xliq, xvap, status);
}

void LBSTPN(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status) {
  pt_state(false, x, T, P, v, h, s, u, q, xliq, xvap, status);
}

#define LB_INVERSE(name, kind, property)                                                                    \
  void name(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q, \
            double& xliq, double& xvap, LBText& status) {                                                 \
    status = kLBNoErrorsStatus;                                                                           \
    kind(property, x, Slots{T, P, v, h, s, u, q}, xliq, xvap, status);                                    \
  }
LB_INVERSE(LBSTPV, p_inverse, kV)
LB_INVERSE(LBSTPH, p_inverse, kH)
LB_INVERSE(LBSTPS, p_inverse, kS)
LB_INVERSE(LBSTPU, p_inverse, kU)
LB_INVERSE(LBSTTV, t_inverse, kV)
LB_INVERSE(LBSTTH, t_inverse, kH)
LB_INVERSE(LBSTTS, t_inverse, kS)
#undef LB_INVERSE

namespace {

// Every text a state routine's message can be. An answer keeps its
// message as its place here: a plant asks hundreds of questions and they
// share a few texts.
constexpr LBText kMessages[] = {
    kLBNoErrors,   kPRange,        kTRange,       kQRange,
    kTooRich,      kNoEquilibrium, kNoBoiling,    kNotBracketed,
    kNoConvergence, libr::kRootNotBracketed, libr::kRootNoConvergence,
};
// The place of a message that is none of them (a pair's text the package
// does not know, quoted in it): its answer is not kept.
constexpr std::uint8_t kOtherMessage = std::size(kMessages);

std::uint8_t place_of(const LBText& message) {
  for (std::uint8_t i = 0; i < kOtherMessage; ++i)
    if (message == kMessages[i]) return i;
  return kOtherMessage;
}

// What LIBRPR writes for one question: always the state (or the markers of
// no state) and the message; a phase's composition only when the state
// has that phase. Made of zeros, so that the store of answers below is
// zeros too and takes no room in the program file.
struct Answer {
  double P = 0.0, T = 0.0, v = 0.0, h = 0.0, s = 0.0, cp = 0.0, q = 0.0;
  double wliq = 0.0, wvap = 0.0;
  std::uint8_t message = 0;  // in kMessages
  bool liquid = false, vapour = false;  // whether wliq and wvap hold the phases' compositions
};

// The answer to a question, its message written into `message`.
Answer answer(std::string_view pair, double value1, double value2, double w, LBText& message) {
  Answer a;
  double &P = a.P, &T = a.T, &v = a.v, &h = a.h, &s = a.s, &cp = a.cp, &q = a.q;
  const double x = XLBRW(w);
  const double M = MMLBRX(x);
  const std::string_view two = pair.substr(0, 2);
  double u = 0.0, xl = kNone, xv = kNone;
  if (two == "PT") {
    P = value1 * 100.0, T = value2 + 273.15;
    LBSTPT(x, T, P, v, h, s, u, q, xl, xv, message);
  } else if (two == "Ph") {
    P = value1 * 100.0, h = value2 * M;
    LBSTPH(x, T, P, v, h, s, u, q, xl, xv, message);
  } else if (two == "Ps") {
    P = value1 * 100.0, s = value2 * M;
    LBSTPS(x, T, P, v, h, s, u, q, xl, xv, message);
  } else if (two == "Pq") {
    P = value1 * 100.0, q = value2;
    LBSTPQ(x, T, P, v, h, s, u, q, xl, xv, message);
  } else if (two == "Tq") {
    T = value1 + 273.15, q = value2;
    LBSTTQ(x, T, P, v, h, s, u, q, xl, xv, message);
  } else {
    message.assign(std::string("LiBr-H2O error: calculation as function of ") + std::string(pair) +
                   " not available.");
  }
  a.message = place_of(message);
  if (!(message == kLBNoErrorsStatus)) {
    // No state: every output reads as not given, never as what a search
    // left behind.
    P = T = v = h = s = cp = kNotGiven;
    if (two != "Pq" && two != "Tq") q = kNotGiven;
    return a;
  }
  cp = LBCPLQ(P, T, x);
  if (xl != kNone) a.wliq = WLBRX(xl), a.liquid = true;
  if (xv != kNone) a.wvap = WLBRX(xv), a.vapour = true;
  P *= 0.01;
  T -= 273.15;
  v /= M, h /= M, s /= M, cp /= M;
  return a;
}

// A pair's text packed into one word: its characters and its length, so
// that no two texts share a word. An empty text and one longer than seven
// characters have no word (0), and their questions are not kept.
std::uint64_t pair_word(std::string_view pair) {
  if (pair.size() > 7) return 0;
  std::uint64_t word = pair.size();
  for (const char c : pair) word = word << 8 | static_cast<unsigned char>(c);
  return word;
}

struct Question {
  Bits value1, value2, w;
  std::uint64_t pair;
  bool operator==(const Question&) const = default;
};

struct QuestionHash {
  std::size_t operator()(const Question& q) const {
    std::size_t h = hash_word(0, q.pair);
    for (const Bits value : {q.value1, q.value2, q.w}) h = hash_bits(h, value);
    return h;
  }
};

// 256 answers, made when the program is loaded: a run touches only the
// pages of the answers it keeps.
constinit KeptAnswers<Question, Answer, 7, QuestionHash> kept;

}  // namespace

// The answers to the last questions are kept. A state is a function of
// its question alone, and an absorption plant asks for most of its states
// again on every pass (some 60 others in between), and its export's Q-T
// profiles for those at the ends of the exchangers once more (some 200
// others in between): each inversion, a nested search, is worked out once.
void LIBRPR(std::string_view pair, const double& value1, const double& value2, const double& w, double& P,
            double& T, double& v, double& h, double& s, double& cp, double& q, double& wliq, double& wvap,
            std::int32_t& error) {
  error = 0;
  const Question question{Bits(value1), Bits(value2), Bits(w), pair_word(pair)};
  const Answer* found = question.pair == 0 ? nullptr : kept.find(question);
  Answer a;
  if (found != nullptr) {
    a = *found;
    LBMSG = kMessages[a.message];
  } else {
    a = answer(pair, value1, value2, w, LBMSG);
    if (question.pair != 0 && a.message != kOtherMessage) kept.keep(question, a);
  }
  P = a.P, T = a.T, v = a.v, h = a.h, s = a.s, cp = a.cp, q = a.q;
  if (a.liquid) wliq = a.wliq;
  if (a.vapour) wvap = a.wvap;
}

}  // namespace vorcalc
