// The deaerator (TYPE 7): its inlet streams mix into one outlet that
// leaves as saturated liquid. The pass settles the pressures (the outlet
// just above the saturation pressure at TOUT) and the outlet enthalpy; the
// mixing balance is the apparatus's energy equation.
#include "engine/apparatus/deaerator.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
constexpr std::int32_t kPin = item_slot(ty::kDeaerator, "PIN");
constexpr std::int32_t kPout = item_slot(ty::kDeaerator, "POUT");
constexpr std::int32_t kDelp = item_slot(ty::kDeaerator, "DELP");
constexpr std::int32_t kTin = item_slot(ty::kDeaerator, "TIN");
constexpr std::int32_t kTout = item_slot(ty::kDeaerator, "TOUT");
constexpr std::int32_t kDelt = item_slot(ty::kDeaerator, "DELT");
constexpr std::int32_t kMainInlet = 2;  // pipe-line code at the deaerator
}  // namespace

void DEFDEAE(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kDeaerator, eeqcod, apname);
}

void CALDEAE(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position);
  const SidePipes s = side_pipes(position, kSide2, d);
  if (s.nout != 1) {
    corvane::runtime::write_fmt(kUnitMessages,
                                "(/'4.11 Error ---> Contact heater: apparatus no.',I5/"
                                "16X,'Number of outlet pipes more than one not allowed.'/)",
                                no);
    CNTERR();
    return;
  }
  if (status == kNotVisited) status = kVisited;

  double pin = item(d, position, kPin), pout = item(d, position, kPout);
  const double tout = item(d, position, kTout);
  if (!ISDEF(pin)) {
    std::int32_t main = 0;
    for (std::int32_t k = 0; k < s.nin; ++k) {
      const std::int32_t l = s.in[static_cast<std::size_t>(k)];
      if (d.end_code(l) == kMainInlet) main = l;
    }
    if (main != 0) pin = d.end(main, kPipeEnd).p_or(pin);
  }
  const std::int32_t out = s.out[0];
  const PipeEnd outlet = d.end(out, kPipeStart);
  if (!ISDEF(pout) && ISDEF(tout)) {
    outlet.p() = (1.0 + d.EPS) * PTXMED(tout, 0.0, at(d.PIPXI, out), at(d.MEDCOD, out), out);
    outlet.level_p() = kLevelComputed;
  }
  PRSLK1(d.EPS, s.nout, s.out, pout, s.nin, s.in, pin, item(d, position, kDelp), d, status);
  if (status > 7) return;
  if (!ISDEF(tout)) {
    outlet.h() = HPXMED(outlet.p(), 0.0, at(d.PIPXI, out), at(d.MEDCOD, out), out);
    outlet.level_h() = kLevelComputed;
  }
  std::int32_t missing = 0;
  StreamData v{tout, item(d, position, kTin), kNotGiven, kNotGiven, item(d, position, kDelt)};
  PTDAT2(no, missing, status, {s.out, s.in, s.nout, s.nin}, v, d);
}

}  // namespace vorcalc
