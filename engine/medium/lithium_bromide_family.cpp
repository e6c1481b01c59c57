// Lithium bromide-water (medium code -10): each member asks LIBRPR for one
// pair and reads one of its outputs, in the engine's units; the vapour
// fraction stays the package's mole-basis value. A request the package
// refuses (a range, a pair, a failed search) is a counted warning with the
// package's status text, and the member's result is the not-given marker.
#include <string_view>

#include "engine/medium/families.h"
#include "engine/medium/libr.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

// LIBRPR's outputs, in its order.
struct Outputs {
  double P = 0.0, T = 0.0, v = 0.0, h = 0.0, s = 0.0, cp = 0.0, q = 0.0, wliq = kNotGiven, wvap = kNotGiven;
};

// The package's refusal of a request: its status text, counted.
void warn(std::string_view pair, const double& v1, const double& v2) {
  corvane::runtime::write_list(kUnitMessages, "Warning: ", "LiBr-H2O ", pair, "(", v1, ",", v2, ") = ", kNotGiven,
                               "  ", LBMSG.trim());
}

// One call; false (with its warning) when the package refused it.
bool ask(std::string_view pair, const double& v1, const double& v2, const double& w, Outputs& o) {
  std::int32_t error = 0;
  if (pair[1] == 'q') o.q = v2;
  LIBRPR(pair, v1, v2, w, o.P, o.T, o.v, o.h, o.s, o.cp, o.q, o.wliq, o.wvap, error);
  if (LBMSG == kLBNoErrorsStatus) return true;
  warn(pair, v1, v2);
  return false;
}

struct Row {
  std::string_view pair;  // empty: not served
  double Outputs::*result;
};

constexpr Row kRows[] = {
    /* CPPT  */ {"PT", &Outputs::cp},
    /* DVPT  */ {"", nullptr},
    /* DVTX  */ {"", nullptr},
    /* HPS   */ {"Ps", &Outputs::h},
    /* HPT   */ {"PT", &Outputs::h},
    /* HPX   */ {"Pq", &Outputs::h},
    /* HTX   */ {"Tq", &Outputs::h},
    /* PTX   */ {"Tq", &Outputs::P},
    /* RHOPT */ {"", nullptr},
    /* SPH   */ {"Ph", &Outputs::s},
    /* TPH   */ {"Ph", &Outputs::T},
    /* SPT   */ {"PT", &Outputs::s},
    /* TCPT  */ {"", nullptr},
    /* TCTX  */ {"", nullptr},
    /* TPX   */ {"Pq", &Outputs::T},  // the counterpart of PTX, which the condenser's results need
    /* VPH   */ {"Ph", &Outputs::v},
    /* VPT   */ {"PT", &Outputs::v},
    /* VPX   */ {"Pq", &Outputs::v},
    /* VTX   */ {"Tq", &Outputs::v},
    /* XPH   */ {"Ph", &Outputs::q},
};

// The phase routines hand a temperature back in kelvin with the constant
// they take off again, so it leaves them as LIBRPR gave it.
constexpr double kKelvinS = corvane::runtime::f32(273.15);

}  // namespace

double lithium_bromide_property(const Request& r) {
  const Row& row = kRows[static_cast<std::size_t>(r.member)];
  if (row.result == nullptr) return report_unserved(r);
  Outputs o;
  return ask(row.pair, r.V1, r.V2, r.WMASFR, o) ? o.*row.result : kNotGiven;
}

// The vapour holds no LiBr: a vapour fraction LIBRPR leaves unwritten (a
// state without vapour) is 0; a liquid fraction it leaves unwritten (a
// state without liquid) is the mixture's.
bool lithium_bromide_phases(const PhaseRequest& r) {
  Outputs o;
  bool answered = false;
  switch (r.routine) {
    case PhaseRoutine::TWFPWG:
    case PhaseRoutine::TWGPWF: {
      answered = ask("Pq", r.in1, 0.0, r.in2, o);
      r.out1 = o.T + kKelvinS;
      r.out2 = r.routine == PhaseRoutine::TWFPWG ? o.wliq : (ISDEF(o.wvap) ? o.wvap : 0.0);
      break;
    }
    case PhaseRoutine::WFGPHW:
      answered = ask("Ph", r.in1, r.in2, r.in3, o);
      r.out1 = ISDEF(o.wliq) ? o.wliq : r.in3;
      r.out2 = ISDEF(o.wvap) ? o.wvap : 0.0;
      break;
    case PhaseRoutine::WFWGPT: {
      // The liquid in equilibrium at (T, p), whatever the pipe holds.
      std::int32_t code = 0;
      const double m = LBMSAT(r.in2 * 100.0, r.in1 + 273.15, code);
      answered = code == 0;
      if (!answered) {
        LBMSG.assign("LiBr-H2O error: no liquid in equilibrium at this P and T.");
        warn("PT", r.in2, r.in1);
      }
      r.out1 = WLBRML(m);
      r.out2 = 0.0;
      break;
    }
    case PhaseRoutine::PWFTWG:
    case PhaseRoutine::PWGTWF: return false;
  }
  if (!answered) r.out1 = r.out2 = kNotGiven;
  return true;
}

}  // namespace vorcalc
