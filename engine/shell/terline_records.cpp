#include "engine/shell/terline_records.h"

#include <span>

#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/listing.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc {

namespace {

using corvane::runtime::NamelistGroup;
using corvane::runtime::write_fmt;

struct TerlinRecord {
  std::int32_t no = kNotGivenInt;
  double tp = kNotGivenPreset;

  void preset() {
    no = kNotGivenInt;
    tp = kNotGivenPreset;
  }
  NamelistGroup group() {
    NamelistGroup g(corvane::formats::group::kTerLinden);
    g.bind("NO", no).bind("TP", tp);
    return g;
  }
};

void record_error(const char* number, const char* text, std::int32_t no) {
  CNTERR();
  if (no == kNotGivenInt)
    write_fmt(kUnitMessages, "(/1X,A,' ERROR ---> NAMELIST &TERLIN'/18X,A/)", number, text);
  else
    write_fmt(kUnitMessages, "(/1X,A,' ERROR ---> NAMELIST &TERLIN'/18X,'APPARATUS NUMBER ',I3,A/)", number, no,
              text);
}

}  // namespace

void RDTERL() {
  const CycleControl& c = CYCCOM;
  const auto apnum = WORKAR.integers(cAPNUM), aptype = WORKAR.integers(cAPTYPE);
  const auto tertab = WORKAR.reals(cTERTAB);
  const auto row = [&](std::int32_t i, std::int32_t k) -> double& {
    return tertab[static_cast<std::size_t>((k - 1) * c.NMTERL + i - 1)];
  };
  corvane::runtime::units().rewind(kUnitInput);
  TerlinRecord r;
  NamelistGroup group = r.group();
  const std::int32_t& no = r.no;
  const double& tp = r.tp;
  for (std::int32_t i = 1; i <= c.NMTERL; ++i) {
    for (std::int32_t k = 1; k <= kTerlinColumns; ++k) row(i, k) = kNotGivenPreset;
    r.preset();
    if (!read_next_group(group)) return;

    if (no == kNotGivenInt) {
      record_error("1.121", "NO APPARATUS NUMBER SPECIFIED FOR USE OF TER LINDEN DIAGRAM !", no);
    } else if (!HASINT(apnum, c.NAPP, no)) {
      record_error("1.122", " IS NOT SPECIFIED IN NAMELIST &APDATA !", no);
    } else if (is_radiation_furnace(aptype[static_cast<std::size_t>(IPOSIN(apnum, c.NAPP, no) - 1)])) {
      row(i, 1) = no;
    } else {
      record_error("1.123", " IS NOT AN APPARATUS OF TYPE 12 !", no);
    }
    if (!ISDEF(tp)) continue;
    if (tp > kWallTemperatureLow && tp < kWallTemperatureHigh) {
      row(i, 3) = tp;
    } else {
      CNTERR();
      write_fmt(kUnitMessages,
                "(/' 1.124 ERROR ---> NAMELIST &TERLIN'/18X,'AVARAGE PIPE WALLTEMPERATURE TP OUT OF RANGE.'/"
                "18X,'TP = ',F7.2,' WHILE ',I3,' <= TP <= ',I4/)",
                tp, kWallTemperatureLow, kWallTemperatureHigh);
    }
  }
}

}  // namespace vorcalc
