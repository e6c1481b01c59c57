// &COMPND: a compound apparatus. The front end draws a catalogue gas
// turbine as one symbol and writes it as apparatus of the engine's own:
// sources, a compressor, a combustor, an expanding sink/source and a dummy
// steam cycle whose turbine carries the machine's power. The record names
// the apparatus within the symbol's border, so that the exergy tables book
// what crosses that border (air, fuel, exhaust, power) and one loss, the
// sum of its parts' losses, rather than the dummy cycle's streams as the
// plant's input and losses. A data set without the record books every
// apparatus for itself.
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/lists.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/run_state.h"
#include "engine/shell/stages.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

constexpr std::size_t kMostParts = 20;

void compound_error(std::int32_t no, std::int32_t part, const char* finding) {
  write_fmt(kUnitMessages, "(/' 1.031 ERROR ---> NAMELIST &COMPND NO=',I4,': APPARATUS ',I4/18X,A)", no, part,
            finding);
  CNTERR();
}

}  // namespace

void RDCMPD() {
  const CycleControl& c = CYCCOM;
  const auto apnum = WORKAR.integers(cAPNUM);
  corvane::runtime::units().rewind(kUnitInput);
  corvane::runtime::NamelistGroup group(corvane::formats::group::kCompound);
  std::int32_t no = 0;
  corvane::runtime::Text<12> name;
  std::array<std::int32_t, kMostParts> parts{};
  group.bind("NO", no).bind("APNAME", name).bind("PARTS", std::span(parts));
  for (;;) {
    no = 0, name = corvane::runtime::Text<12>(), parts.fill(0);
    if (!read_next_group(group)) return;
    CompoundApparatus compound{no, name, {}};
    // The compound is no apparatus of the engine: its number names it in
    // the tables beside theirs.
    if (IPOSIN(apnum, c.NAPP, no) != 0) compound_error(no, no, "HAS THE COMPOUND'S NUMBER: GIVE THE COMPOUND ONE OF ITS OWN");
    for (const std::int32_t part : parts) {
      if (part == 0) break;
      const std::int32_t p = IPOSIN(apnum, c.NAPP, part);
      if (p == 0) {
        compound_error(no, part, "IS NOT SPECIFIED IN NAMELIST &APDATA");
      } else if (compound_of(RUNST.compounds, p) != 0 || std::ranges::find(compound.parts, p) != compound.parts.end()) {
        compound_error(no, part, "IS A PART OF A COMPOUND ALREADY");
      } else {
        compound.parts.push_back(p);
      }
    }
    RUNST.compounds.push_back(std::move(compound));
  }
}

}  // namespace vorcalc
