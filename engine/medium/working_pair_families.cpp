// The methanol-salt pair (medium code -6) and the absorption pairs
// (codes between -9 and -8, pair -NINT(10 code + 80)): each member asks
// the package for one function, or a chain of them whose outputs feed the
// next call (a temperature stays in kelvin along the chain). The package
// works on copies, and only the member's result comes back. A link the
// package refuses (its further result the not-given marker) ends the
// chain with the marker.
#include "engine/medium/families.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/text.h"
#include "engine/base/marker.h"
#include "engine/workpairs/absmix.h"
#include "engine/workpairs/melizn.h"

namespace vorcalc {

namespace {

// The members' kelvin constants: the double for the heat capacity and the
// transport properties, the single-precision value for the others.
constexpr double kKelvinD = 273.15;
constexpr double kKelvinS = corvane::runtime::f32(273.15);

// The package's arguments, all of them the member's own; `pair` 0 is the
// methanol-salt pair.
struct Call {
  double T = 0.0, p = 0.0, h = 0.0, s = 0.0, w = 0.0, wL = 0.0, wG = 0.0, x = 0.0, y = 0.0;
  int pair = 0;

  // One function; false when the package refused it.
  bool operator()(int function) {
    corvane::runtime::Text<30> name;
    if (pair == 0) MELIZN(T, p, h, s, w, wL, wG, x, y, name, function);
    else ABSMIX(T, p, h, w, wL, wG, x, y, name, function, pair);
    return ISDEF(y);
  }
};

// A chain of functions: the member's result, or the marker of the link
// that was refused.
template <class... F>
double chain(Call& c, double Call::*result, F... functions) {
  return (c(functions) && ...) ? c.*result : kNotGiven;
}

// A temperature result back in degrees Celsius.
double celsius(double T) { return ISDEF(T) ? T - kKelvinS : T; }

int pair_number(double code) { return -corvane::runtime::NINT(10.0 * code + 80.0); }

double pair_property(const Request& r, int pair) {
  Call c;
  c.w = r.WMASFR;
  c.pair = pair;
  switch (r.member) {
    case Member::CPPT: c.p = r.V1, c.T = r.V2 + kKelvinD; return chain(c, &Call::y, 18);
    case Member::DVPT: c.p = r.V1, c.T = r.V2 + kKelvinD; return chain(c, &Call::y, 17);
    case Member::TCPT: c.p = r.V1, c.T = r.V2 + kKelvinD; return chain(c, &Call::y, 19);
    case Member::HPT: c.p = r.V1, c.T = r.V2 + kKelvinS; return chain(c, &Call::h, 4);
    case Member::RHOPT: c.p = r.V1, c.T = r.V2 + kKelvinS; return chain(c, &Call::y, 16);
    case Member::VPT:
      if (pair != 0) break;
      c.p = r.V1, c.T = r.V2 + kKelvinS;
      return chain(c, &Call::y, 15);
    case Member::PTX: c.T = r.V1 + kKelvinS; return chain(c, &Call::p, 1);
    case Member::TPX: c.p = r.V1; return celsius(chain(c, &Call::T, 2));
    case Member::HPX: c.p = r.V1, c.x = r.V2; return chain(c, &Call::h, 5);
    case Member::VPX: c.p = r.V1, c.x = r.V2; return chain(c, &Call::y, 5, 3, 15);
    case Member::TPH: c.p = r.V1, c.h = r.V2; return celsius(chain(c, &Call::T, 3));
    case Member::XPH: c.p = r.V1, c.h = r.V2; return chain(c, &Call::x, 7);
    default: break;
  }
  return report_unserved(r);
}

// A phase routine's function, where its given values go (the first a
// temperature in degrees Celsius where `kelvin`) and which arguments it
// reads back.
struct PhaseRow {
  int function;
  double Call::*in1;
  double Call::*in2;
  double Call::*in3;
  bool kelvin;
  double Call::*out1;
  double Call::*out2;
};

constexpr PhaseRow kPhaseRows[] = {
    /* PWFTWG */ {31, &Call::T, &Call::wG, nullptr, true, &Call::p, &Call::wL},
    /* PWGTWF */ {26, &Call::T, &Call::wL, nullptr, true, &Call::p, &Call::wG},
    /* TWFPWG */ {28, &Call::p, &Call::wG, nullptr, false, &Call::T, &Call::wL},
    /* TWGPWF */ {27, &Call::p, &Call::wL, nullptr, false, &Call::T, &Call::wG},
    /* WFGPHW */ {29, &Call::p, &Call::h, &Call::w, false, &Call::wL, &Call::wG},
    /* WFWGPT */ {25, &Call::T, &Call::p, nullptr, true, &Call::wL, &Call::wG},
};

// A refused function gives the marker in both outputs (a temperature
// marker is left as it is by the phase routine).
bool phases(const PhaseRequest& r, int pair) {
  const PhaseRow& row = kPhaseRows[static_cast<std::size_t>(r.routine)];
  Call c;
  c.pair = pair;
  c.*row.in1 = r.in1 + (row.kelvin ? kKelvinS : 0.0);
  c.*row.in2 = r.in2;
  if (row.in3 != nullptr) c.*row.in3 = r.in3;
  const bool answered = c(row.function);
  r.out1 = answered ? c.*row.out1 : kNotGiven;
  r.out2 = answered ? c.*row.out2 : kNotGiven;
  return true;
}

}  // namespace

double methanol_salt_property(const Request& r) { return pair_property(r, 0); }
double absorption_pair_property(const Request& r) { return pair_property(r, pair_number(r.MEDCOD)); }

bool methanol_salt_phases(const PhaseRequest& r) { return phases(r, 0); }
bool absorption_pair_phases(const PhaseRequest& r) { return phases(r, pair_number(r.MEDCOD)); }

}  // namespace vorcalc
