#include "engine/medium/phases.h"

#include <string_view>

#include "engine/medium/families.h"
#include "engine/medium/medium_code.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

struct PhaseRow {
  std::string_view number;  // the message's number text
  std::string_view text;    // the routine's text
  bool temperature_out;     // the first output is a temperature from kelvin
  bool ammonia, lithium, methanol, pairs;  // the families served
};

constexpr PhaseRow kPhaseRows[] = {
    /* PWFTWG */ {" 4.76 ERROR ---> FOR MEDIUM TYPE NUMBER ", " SUBROUTINE PWFTWG ISN'T AVAILABLE.", false, true,
                  false, false, false},
    /* PWGTWF */ {" 4.76 ERROR ---> FOR MEDIUM TYPE NUMBER ", " SUBROUTINE PWGTWF ISN'T AVAILABLE.", false, true,
                  false, true, true},
    /* TWFPWG */ {" 4.78 ERROR ---> FOR MEDIUM TYPE NUMBER ", " SUBROUTINE TWFPWG ISN'T AVAILABLE.", true, true,
                  true, true, true},
    /* TWGPWF */ {" 4.77 ERROR ---> FOR MEDIUM TYPE NUMBER ", " SUBROUTINE TWGPWF ISN'T AVAILABLE.", true, true,
                  true, true, true},
    /* WFGPHW */ {" 4.79 ERROR ---> FOR MEDIUM TYPE NUMBER ", " SUBROUTINE WFGPHW ISN'T AVAILABLE.", false, true,
                  true, true, false},
    /* WFWGPT */ {" 4.79 ERROR ---> FOR MEDIUM TYPE NUMBER ", " SUBROUTINE WFWGPT ISN'T AVAILABLE.", false, true,
                  true, true, true},
};

bool answered(const PhaseRow& row, const PhaseRequest& r) {
  switch (classify(r.MEDCOD)) {
    case Family::AmmoniaWater: return row.ammonia && ammonia_water_phases(r);
    case Family::LithiumBromide: return row.lithium && lithium_bromide_phases(r);
    case Family::MethanolSalt: return row.methanol && methanol_salt_phases(r);
    case Family::AbsorptionPair: return row.pairs && absorption_pair_phases(r);
    default: return false;
  }
}

// A request no package answers is the routine's message and a counted
// error: the outputs are 0, which is no state of the medium, so the run
// cannot end normally with them.
void phases(PhaseRoutine routine, double& out1, double& out2, const double& in1, const double& in2,
            const double& in3, const double& medcod) {
  const PhaseRow& row = kPhaseRows[static_cast<std::size_t>(routine)];
  const PhaseRequest r{routine, out1, out2, in1, in2, in3, medcod};
  if (!answered(row, r)) {
    corvane::runtime::write_fmt(kUnitMessages, "(/,A,F4.1,A)", row.number, medcod, row.text);
    CNTERR();
    out1 = 0.0;
    out2 = 0.0;
  }
  // A temperature a package could not give stays the not-given marker.
  if (row.temperature_out && ISDEF(out1)) out1 -= corvane::runtime::f32(273.15);
}

}  // namespace

void PWFTWG(double& P, double& WF, const double& T, const double& WG, const double& MEDCOD) {
  phases(PhaseRoutine::PWFTWG, P, WF, T, WG, WG, MEDCOD);
}
void PWGTWF(double& P, double& WG, const double& T, const double& WF, const double& MEDCOD) {
  phases(PhaseRoutine::PWGTWF, P, WG, T, WF, WF, MEDCOD);
}
void TWFPWG(double& T, double& WF, const double& P, const double& WG, const double& MEDCOD) {
  phases(PhaseRoutine::TWFPWG, T, WF, P, WG, WG, MEDCOD);
}
void TWGPWF(double& T, double& WG, const double& P, const double& WF, const double& MEDCOD) {
  phases(PhaseRoutine::TWGPWF, T, WG, P, WF, WF, MEDCOD);
}
void WFGPHW(double& WF, double& WG, const double& P, const double& H, const double& W, const double& MEDCOD) {
  phases(PhaseRoutine::WFGPHW, WF, WG, P, H, W, MEDCOD);
}
void WFWGPT(double& WF, double& WG, const double& T, const double& P, const double& MEDCOD) {
  phases(PhaseRoutine::WFWGPT, WF, WG, T, P, P, MEDCOD);
}

}  // namespace vorcalc
