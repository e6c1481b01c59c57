// The drum (TYPE 15) of a circulation boiler: one pressure for all its
// pipes, the returning circulation flow's quality from the circulation
// ratio, saturated steam at the main-stream outlet (over a lithium bromide
// solution: water vapour at the solution's temperature) and saturated
// water at every other outlet. Its energy balance is an equation of the mass flows.
#include <cmath>
#include <string_view>

#include "engine/apparatus/drum.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/medium/medium_code.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

using corvane::runtime::write_fmt;

constexpr std::int32_t kPin = item_slot(ty::kDrum, "PIN");
constexpr std::int32_t kPout = item_slot(ty::kDrum, "POUT");
constexpr std::int32_t kCratio = item_slot(ty::kDrum, "CRATIO");
constexpr std::int32_t kMainStream = 2;  // connection code of feed inlet and steam outlet
constexpr std::int32_t kSkipUnknown = 4;

// The enthalpy of the main-stream outlet: saturated vapour at the drum
// pressure, except over a lithium bromide solution. That solution boils
// off pure water vapour at its own boiling temperature, well above the
// water's saturation temperature at the same pressure; the vapour leaves
// at the temperature of the liquid it comes from, as the second law asks.
double main_stream_enthalpy(double pb, std::int32_t k, const SidePipes& s, const PassData& d) {
  const double medium = at(d.MEDCOD, k);
  const double saturated = HPXMED(pb, 1.0, at(d.PIPXI, k), medium, -k);
  if (classify(medium) != Family::LithiumBromide) return saturated;
  for (std::int32_t i = 0; i < s.nout; ++i) {
    const std::int32_t liquid = s.out[static_cast<std::size_t>(i)];
    if (d.start_code(liquid) == kMainStream || !ISDEF(at(d.PIPXI, liquid))) continue;
    const double T = TPXMED(pb, 0.0, at(d.PIPXI, liquid), at(d.MEDCOD, liquid), -liquid);
    if (!ISDEF(T)) break;
    std::int32_t pipe = -k;
    return HPTMED(pb, T, at(d.PIPXI, k), medium, pipe, composition_of(d));
  }
  return saturated;
}

void main_stream_missing(std::int32_t no, std::string_view word) {
  write_fmt(kUnitMessages,
            "(/' 4.62 ERROR ---> INCORRECT INPUT DATA FOR DRUM',' (APPARATUS NUMBER ',I3,').'/"
            "17X,'MAIN STREAM ',A,'PIPE NOT IDENTIFIED',' WITH PIPE CODE = 2.'/)",
            no, word);
  CNTWRN();
}

}  // namespace

void CALDRUM(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t n = d.NLIN, no = at(d.APNUM, position);
  const double cratio = item(d, position, kCratio);
  const std::int32_t cr = ISDEF(cratio) ? static_cast<std::int32_t>(cratio) : kNotGivenInt;
  if (d.ITER == 0 && ISDEFI(cr) && cr < 1) {
    write_fmt(kUnitMessages,
              "(/' 4.61 ERROR ---> &NAMELIST &APDATA'/17X,'INCORRECT INPUT DATA FOR DRUM',"
              "' (APPARATUS NUMBER ',I3,').'/17X,'CRATIO IS ',F10.4,' BUT MUST BE',"
              "' GREATER THAN OR EQUAL TO 1.0 !'/)",
              no, cratio);
    CNTERR();
    return;
  }
  SidePipes s = side_pipes(position, kSide2, d);
  if (status == kNotVisited) status = kVisited;

  double pa = 0.0, pb = 0.0;
  std::int32_t mode = kSkipUnknown;
  PLOW(d.EPS, s.in, s.nin, pa, mode, d);
  const double pin = item(d, position, kPin), pout = item(d, position, kPout);
  if (pin > 0.0) pa = std::min(pa, pin);
  if (pa > static_cast<double>(99.9F) / d.EPS) pa = 0.0;
  mode = kSkipUnknown;
  PHIGH(d.EPS, s.out, s.nout, pb, mode, d);
  if (pout > 0.0) pb = std::max(pb, pout);
  if (pb < 0.11 * d.EPS) pb = 0.0;
  if (PRSLK2(d.EPS, s.nout, s.out, pb, s.nin, s.in, pa, 0.0, d) != 0) return;
  status = kPressuresSet;

  if (ISDEFI(cr)) {
    bool main_inlet = false;
    for (std::int32_t i = 0; i < s.nin; ++i) {
      const std::int32_t k = s.in[static_cast<std::size_t>(i)];
      if (d.end_code(k) == kMainStream) {
        main_inlet = true;
      } else if (d.end(k, kPipeStart).level_x() != kLevelFixed && d.end(k, kPipeEnd).level_x() != kLevelFixed) {
        SETKNOWN(n, k, kPipeEnd, 1.0 / cr, kLevelFixed, d.KNWX, d.PIPX);
      }
    }
    if (!main_inlet) main_stream_missing(no, "INLET");
  }

  for (std::int32_t i = 0; i < s.nout; ++i) {
    if (!fixed_state(d, s.out[static_cast<std::size_t>(i)], kPipeStart)) continue;
    std::int32_t missing = 0;
    StreamData v{kNotGivenPreset, kNotGivenPreset, kNotGivenPreset, kNotGivenPreset, kNotGivenPreset};
    PTDAT2(no, missing, status, {s.out, s.in, s.nout, s.nin}, v, d);
    return;
  }
  bool main_outlet = false;
  for (std::int32_t i = 0; i < s.nout; ++i) {
    const std::int32_t k = s.out[static_cast<std::size_t>(i)];
    const double x = d.start_code(k) == kMainStream ? 1.0 : 0.0;
    main_outlet = main_outlet || x == 1.0;
    const PipeEnd start = d.end(k, kPipeStart);
    start.h() = x == 1.0 ? main_stream_enthalpy(pb, k, s, d) : HPXMED(pb, x, at(d.PIPXI, k), at(d.MEDCOD, k), -k);
    start.x() = x;
    start.level_T() = kLevelUnknown;
    start.level_h() = kLevelComputed;
    start.level_x() = kLevelComputed;
  }
  if (!main_outlet) main_stream_missing(no, "OUTLET");

  std::int32_t missing = 0;
  if (!PIPSTA(kSelectStart, s.nout, s.out, missing, d)) status = 6;
  if (!PIPSTA(kSelectEnd, s.nin, s.in, missing, d)) status = kComplete;
}

}  // namespace vorcalc
