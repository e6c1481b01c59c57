// Ammonia-water (medium code -5): each member asks the package for one
// function, or a chain of them whose outputs feed the next call (a
// temperature stays in kelvin along the chain). The package works on
// copies: the caller's variables are never handed to it, and only the
// member's result comes back. A link of a chain that cannot be answered
// ends the chain with the not-given marker.
#include "medium/families.h"
#include "runtime/numeric.h"
#include "shell/marker.h"
#include "workpairs/nh3h2o.h"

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

// The phase routines convert the temperature they get back from kelvin.
bool ammonia_water_phases(const PhaseRequest& r) {
  Call c;
  switch (r.routine) {
    case PhaseRoutine::PWFTWG:
      c.T = r.in1 + kKelvinS, c.wG = r.in2;
      c(31);
      r.out1 = c.p, r.out2 = c.wL;
      break;
    case PhaseRoutine::PWGTWF:
      c.T = r.in1 + kKelvinS, c.wL = r.in2;
      c(26);
      r.out1 = c.p, r.out2 = c.wG;
      break;
    case PhaseRoutine::TWFPWG:
      c.p = r.in1, c.wG = r.in2;
      c(28);
      r.out1 = c.T, r.out2 = c.wL;
      break;
    case PhaseRoutine::TWGPWF:
      c.p = r.in1, c.wL = r.in2;
      c(27);
      r.out1 = c.T, r.out2 = c.wG;
      break;
    case PhaseRoutine::WFGPHW:
      c.p = r.in1, c.h = r.in2, c.w = r.in3;
      c(29);
      r.out1 = c.wL, r.out2 = c.wG;
      break;
    case PhaseRoutine::WFWGPT:
      c.T = r.in1 + kKelvinS, c.p = r.in2;
      c(25);
      r.out1 = c.wL, r.out2 = c.wG;
      break;
  }
  return true;
}

}  // namespace vorcalc
