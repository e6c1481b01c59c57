// Ammonia-water (medium code -5): each member asks the package for one
// function, or a chain of them whose outputs feed the next call (a
// temperature stays in kelvin along the chain). The package works on
// copies: the caller's variables are never handed to it, and only the
// member's result comes back. A link of a chain that cannot be answered
// ends the chain with the not-given marker.
#include "engine/medium/families.h"
#include "platform/runtime/numeric.h"
#include "engine/base/marker.h"
#include "engine/workpairs/nh3h2o.h"

namespace vorcalc {

namespace {

// The members' kelvin constants: the double for the heat capacity and the
// transport properties, the single-precision value for the others.
constexpr double kKelvinD = 273.15;
constexpr double kKelvinS = corvane::runtime::f32(273.15);

// The package's arguments, all of them the member's own.
struct Call {
  double T = 0.0, p = 0.0, h = 0.0, s = 0.0, w = 0.0, wL = 0.0, wG = 0.0, x = 0.0, result = 0.0;

  // One function; false when it could not be answered.
  bool operator()(int function) {
    NH3H2O(T, p, h, s, w, wL, wG, x, result, function);
    return ISDEF(result);
  }
};

// A chain of functions; the last one's result, or the marker of the link
// that failed.
template <class... F>
double chain(Call& c, F... functions) {
  (void)(c(functions) && ...);
  return c.result;
}

// A temperature result back in degrees Celsius.
double celsius(double T) { return ISDEF(T) ? T - kKelvinS : T; }

}  // namespace

double ammonia_water_property(const Request& r) {
  Call c;
  c.w = r.WMASFR;
  switch (r.member) {
    case Member::CPPT: c.p = r.V1, c.T = r.V2 + kKelvinD; return chain(c, 18);
    case Member::DVPT: c.p = r.V1, c.T = r.V2 + kKelvinD; return chain(c, 17);
    case Member::TCPT: c.p = r.V1, c.T = r.V2 + kKelvinD; return chain(c, 19);
    case Member::DVTX: c.T = r.V1 + kKelvinD, c.x = r.V2; return chain(c, 24, 17);
    case Member::HPT: c.p = r.V1, c.T = r.V2 + kKelvinS; return chain(c, 4);
    case Member::SPT: c.p = r.V1, c.T = r.V2 + kKelvinS; return chain(c, 11);
    case Member::VPT: c.p = r.V1, c.T = r.V2 + kKelvinS; return chain(c, 15);
    case Member::RHOPT: c.p = r.V1, c.T = r.V2 + kKelvinS; return chain(c, 16);
    case Member::HTX: c.T = r.V1 + kKelvinS, c.x = r.V2; return chain(c, 24, 4);
    case Member::VTX: c.T = r.V1 + kKelvinS, c.x = r.V2; return chain(c, 24, 15);
    case Member::PTX: c.T = r.V1 + kKelvinS, c.x = r.V2; return chain(c, 24);
    case Member::HPS: c.p = r.V1, c.s = r.V2; return chain(c, 12, 4);
    case Member::HPX: c.p = r.V1, c.x = r.V2; return chain(c, 5);
    case Member::VPX: c.p = r.V1, c.x = r.V2; return chain(c, 5, 3, 15);
    case Member::TPX: c.p = r.V1, c.x = r.V2; return celsius(chain(c, 23));
    case Member::TPH: c.p = r.V1, c.h = r.V2; return celsius(chain(c, 3));
    case Member::SPH: c.p = r.V1, c.h = r.V2; return chain(c, 3, 11);
    case Member::VPH: c.p = r.V1, c.h = r.V2; return chain(c, 3, 15);
    case Member::XPH: c.p = r.V1, c.h = r.V2; return chain(c, 7);
    case Member::TCTX: break;
  }
  return report_unserved(r);
}

namespace {

// A phase routine's function, where its given values go (the first a
// temperature in degrees Celsius where `kelvin`; W of WFGPHW the third)
// and which arguments it reads back.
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

}  // namespace

// The phase routines convert a temperature they get back from kelvin.
bool ammonia_water_phases(const PhaseRequest& r) {
  const PhaseRow& row = kPhaseRows[static_cast<std::size_t>(r.routine)];
  Call c;
  c.*row.in1 = r.in1 + (row.kelvin ? kKelvinS : 0.0);
  c.*row.in2 = r.in2;
  if (row.in3 != nullptr) c.*row.in3 = r.in3;
  c(row.function);
  r.out1 = c.*row.out1;
  r.out2 = c.*row.out2;
  return true;
}

}  // namespace vorcalc
