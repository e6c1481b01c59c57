// &COMPND: a compound apparatus. The front end draws a catalogue gas
// turbine as one symbol and writes it as apparatus of the engine's own:
// sources, a compressor, a combustor, an expanding sink/source and a dummy
// steam cycle whose turbine carries the machine's power. The record names
// the apparatus within the symbol's border, so that the exergy tables book
// what crosses that border (air, fuel, exhaust, power) and one loss, the
// sum of its parts' losses, rather than the dummy cycle's streams as the
// plant's input and losses. A data set without the record books every
// apparatus for itself.
//
// The booking nets the streams of the compound's own sinks and sources
// within its loss. That is sound only where such a stream runs from one of
// its parts to another (the dummy cycle, whole), and where streams of the
// plant cross its border to pay for the power it gives: a record that
// cannot hold to this is refused, since its row would show a gain of
// exergy no apparatus can make.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/formats/namelist.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/compound_refusal.h"
#include "engine/passkit/run_state.h"
#include "engine/shell/stages.h"

namespace vorcalc {

namespace {

constexpr std::size_t kMostParts = 20;
// The exergy tables print a compound's number in four columns, as an
// apparatus's: a larger one would fill its field with asterisks.
constexpr std::int32_t kHighestNumber = 9999;

struct CompoundRecord {
  std::int32_t record = 0;  // its place among the &COMPND records, from 1
  std::int32_t no = kNotGivenInt;
};

void compound_error(const CompoundRecord& r, const std::string& finding, std::string_view why = {}) {
  refuse_compound(r.record, r.no, finding, why);
}

std::string apparatus(std::int32_t number) { return "APPARATUS " + std::to_string(number); }

// The pipes as CYCCHK left them: start and end apparatus by position.
struct Connections {
  std::int32_t NLIN;
  std::span<const std::int32_t> PIPNUM, PIPCON, APNUM, APTYPE;  // APTYPE: the TYPE as given
  std::int32_t from(std::int32_t k) const { return PIPCON[static_cast<std::size_t>(k - 1)]; }
  std::int32_t to(std::int32_t k) const { return PIPCON[static_cast<std::size_t>(NLIN + k - 1)]; }
  std::int32_t number(std::int32_t p) const { return APNUM[static_cast<std::size_t>(p - 1)]; }
};

// Whether the parts' streams hold to the booking: a sink or source among
// them whose pipes all run one way (where a stream enters or leaves the
// plant) has the other end of each within the compound, and some stream of
// the plant enters or leaves it.
void check_border(const CompoundRecord& r, const std::vector<std::int32_t>& parts, const Connections& c) {
  const auto inside = [&](std::int32_t p) { return std::ranges::find(parts, p) != parts.end(); };
  bool crossed = false;
  for (std::int32_t k = 1; k <= c.NLIN; ++k) crossed = crossed || inside(c.from(k)) != inside(c.to(k));
  for (const std::int32_t p : parts) {
    if (!at_plant_edge(c.APTYPE[static_cast<std::size_t>(p - 1)])) continue;
    bool enters = false, leaves = false;
    for (std::int32_t k = 1; k <= c.NLIN; ++k) enters = enters || c.to(k) == p, leaves = leaves || c.from(k) == p;
    if (enters == leaves) continue;
    for (std::int32_t k = 1; k <= c.NLIN; ++k) {
      const std::int32_t other = c.from(k) == p ? c.to(k) : c.to(k) == p ? c.from(k) : 0;
      if (other == 0 || inside(other)) continue;
      compound_error(r, "SINK/SOURCE " + std::to_string(c.number(p)) + ": ITS PIPE " +
                            std::to_string(c.PIPNUM[static_cast<std::size_t>(k - 1)]) + " RUNS TO " +
                            apparatus(c.number(other)) + " OUTSIDE THE COMPOUND",
                     "A STREAM THAT ENTERS OR LEAVES THE PLANT THERE IS NO PART OF A COMPOUND");
    }
  }
  if (!crossed)
    compound_error(r, "NO PIPE CROSSES ITS BORDER",
                   "THE POWER OF ITS PARTS WOULD COME FROM NOTHING THE PLANT GIVES IT");
}

}  // namespace

void RDCMPD() {
  const CycleControl& c = CYCCOM;
  const Connections pipes{c.NLIN, WORKAR.integers(cPIPNUM), WORKAR.integers(cPIPCON), WORKAR.integers(cAPNUM),
                          WORKAR.integers(cAPTYPE)};
  corvane::runtime::units().rewind(kUnitInput);
  corvane::runtime::NamelistGroup group(corvane::formats::group::kCompound);
  CompoundRecord r;
  corvane::runtime::Text<12> name;
  std::array<std::int32_t, kMostParts> parts{};
  group.bind("NO", r.no).bind("APNAME", name).bind("PARTS", std::span(parts));
  for (std::int32_t record = 1;; ++record) {
    r = CompoundRecord{record}, name = corvane::runtime::Text<12>(), parts.fill(kNotGivenInt);
    if (!read_next_group(group)) return;
    const std::int32_t errors = NERRS();
    // The compound is no apparatus of the engine: its number names it in
    // the tables beside theirs, and beside the other compounds'.
    if (!ISDEFI(r.no))
      compound_error(r, "NO IS NOT GIVEN: GIVE THE COMPOUND A NUMBER ABOVE 0");
    else if (r.no < 1)
      compound_error(r, "NO IS NOT ABOVE 0: GIVE THE COMPOUND A NUMBER ABOVE 0");
    else if (r.no > kHighestNumber)
      compound_error(r, "NO IS ABOVE " + std::to_string(kHighestNumber) + ": GIVE THE COMPOUND A NUMBER UP TO " +
                            std::to_string(kHighestNumber));
    else if (IPOSIN(pipes.APNUM, c.NAPP, r.no) != 0)
      compound_error(r, apparatus(r.no) + " HAS THE COMPOUND'S NUMBER: GIVE THE COMPOUND ONE OF ITS OWN");
    else if (std::ranges::any_of(RUNST.compounds, [&](const CompoundApparatus& o) { return o.number == r.no; }))
      compound_error(r, "ANOTHER COMPOUND HAS THIS NUMBER: GIVE EACH ONE OF ITS OWN");
    CompoundApparatus compound{r.no, name, {}};
    // Every element given names a part; an element left out (PARTS=13,,15)
    // names none.
    bool given = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::int32_t part = parts[i];
      if (!ISDEFI(part)) continue;
      given = true;
      const std::int32_t p = part > 0 ? IPOSIN(pipes.APNUM, c.NAPP, part) : 0;
      if (part < 1) {
        compound_error(r, "PARTS(" + std::to_string(i + 1) + ") = " + std::to_string(part) +
                              " IS NO APPARATUS NUMBER: LIST THE PARTS' NUMBERS ONLY");
      } else if (p == 0) {
        compound_error(r, apparatus(part) + " IS NOT SPECIFIED IN NAMELIST &APDATA");
      } else if (compound_of(RUNST.compounds, p) != 0 || std::ranges::find(compound.parts, p) != compound.parts.end()) {
        compound_error(r, apparatus(part) + " IS A PART OF A COMPOUND ALREADY");
      } else {
        compound.parts.push_back(p);
      }
    }
    if (!given) compound_error(r, "PARTS NAMES NO APPARATUS: LIST ITS PARTS");
    // Its border only once its number and parts stand.
    if (NERRS() == errors) check_border(r, compound.parts, pipes);
    RUNST.compounds.push_back(std::move(compound));
  }
}

}  // namespace vorcalc
