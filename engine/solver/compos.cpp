#include "engine/solver/compos.h"

#include <algorithm>
#include <cmath>

#include "shared/formats/apparatus.h"
#include "engine/gasmix/species.h"
#include "engine/results/composition_tables.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/medium_names.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

// The first-iteration mass flows a row says are given stand in data items
// 10 to 50 (the node's RMASS).
constexpr std::int32_t kFirstFlowItem = item_slot(ty::kNode, "RMASS(1)");
constexpr std::int32_t kLastItem = 50;

void molar_masses_of_outlets(Pipes pipes, const SidePipes& s) {
  const CompositionTables& c = pipes.compositions();
  for (std::int32_t o : s.outlets()) MIXMM(o, c.PIPCMP, c.CMPIDX, pipes.count(), pipes.components(), c.PIPMM);
}

// An apparatus of two media tells its sides apart by one marked outlet
// and inlet (APSID1): a side with two inlets (a reformer's fuel and
// steam) leaves one of them among the other side's pipes. Two cycles
// never mix, so the outlets of pipe i take only the inlets of its cycle.
bool same_cycle(std::int32_t k, std::int32_t i, Pipes pipes) {
  return pipes.topology().PIPCYC.empty() || pipes.cycle(k) == pipes.cycle(i);
}

void mix(std::int32_t i, std::int32_t a, SidePipes s, Pipes pipes, ApparatusTable apps, std::int32_t ITER) {
  const std::span<std::int32_t> listed = std::span(s.in).first(static_cast<std::size_t>(s.nin));
  const auto others = std::ranges::remove_if(listed, [&](std::int32_t k) { return !same_cycle(k, i, pipes); });
  s.nin -= static_cast<std::int32_t>(others.size());
  const std::int32_t n = pipes.count();
  if (trait_of(apps.type(a), &ApparatusTypeRow::first_flows_given) && ITER == 0 &&
      vorcalc::item(apps, a, kFirstFlowItem) >= 0.0) {
    std::int32_t item = kFirstFlowItem;
    for (std::int32_t k = 1; k <= n && item <= kLastItem; ++k) {
      if (pipes.from(k) != a && pipes.to(k) != a) continue;
      pipes.flow(k) = vorcalc::item(apps, a, item++);
      pipes.set_mark(k, 2);
    }
  }
  if (s.nin == 1 && pipes.flow(s.in[0]) == 0.0) {
    for (std::int32_t o : s.outlets())
      for (std::int32_t c = 1; c <= pipes.components(); ++c)
        pipes.mole_fraction(o, c) = pipes.mole_fraction(s.in[0], c);
    molar_masses_of_outlets(pipes, s);
    return;
  }
  // Mole flows: mass-flow weight over molar mass.
  const auto weight = [&](std::int32_t k) {
    return (ITER == 0 && pipes.mark(k) == 0) ? 1.0 : std::fabs(pipes.flow(k));
  };
  double moles = 0.0;
  for (std::int32_t k : s.inlets())
    if (pipes.molar_mass(k) > 0.0) moles += weight(k) / pipes.molar_mass(k);
  for (std::int32_t c = 1; c <= pipes.components(); ++c) {
    double y = 0.0;
    for (std::int32_t k : s.inlets())
      if (pipes.molar_mass(k) > 0.0) y += weight(k) * pipes.mole_fraction(k, c) / pipes.molar_mass(k);
    if (moles > 0.0)
      for (std::int32_t o : s.outlets()) pipes.mole_fraction(o, c) = y / moles;
  }
  molar_masses_of_outlets(pipes, s);
}

bool stage_applies(StageWhen when, std::int32_t i, const SidePipes& s, Pipes pipes) {
  switch (when) {
    case StageWhen::Always: return true;
    case StageWhen::StartCodeFour:
      return pipes.start_code(i) == 4;
    case StageWhen::StartCodeAboveFour:
      return pipes.start_code(i) > 4;
    case StageWhen::InletNotSideOne:
      return s.nin > 0 && pipes.end_code(s.in[0]) != 1;
  }
  return false;
}

// The composition stage of the apparatus, or the mixing rule.
void settle(std::int32_t i, std::int32_t a, const SidePipes& s, std::int32_t& settled, PassData& d) {
  const ApparatusTypeRow* row = apparatus_type(at(d.APTYPE, a));
  if (row != nullptr && row->composition != nullptr && stage_applies(row->stage_when, i, s, d)) {
    StageLists lists{i, s.inlets(), s.outlets(), s.nin, s.nout, settled};
    row->composition(a, lists, d);
    // A stage may add components (an equilibrium's products): the run
    // counts them from here on.
    CYCCOM.NCOMP = std::max(CYCCOM.NCOMP, d.NCOMP);
    return;
  }
  mix(i, a, s, d, d, d.ITER);
}

bool ready(std::int32_t type, const SidePipes& s, Pipes pipes) {
  const ApparatusTypeRow* row = apparatus_type(type);
  std::int32_t known = 0;
  for (std::int32_t k : s.inlets()) known += pipes.composition_status(k) != kSettleUnknown ? 1 : 0;
  return row != nullptr && row->ready_on_any_inlet ? known > 0 : known == s.nin;
}

void report_unknown(Pipes pipes) {
  const PipeStateTables& s = pipes.states();
  const CompositionTables& c = pipes.compositions();
  CMPTAB(false, pipes.count(), pipes.topology().PIPNUM, s.MEDCOD, c.COMPNM, c.PIPCMP, c.PIPMM, pipes.components(),
         c.PIPLHV, c.PIPHHV, s.PIPP, s.PIPT, c.CMPIDX);
  write_fmt(kUnitMessages,
            "(/' 3.001 ERROR ---> TOO FEW COMPOSITIONS SUPPLIED IN THE INPUT TO COMPUTE'/"
            "18X,'THE COMPOSITIONS IN ALL THE PIPES CONTAINING'/"
            "18X,'THE MEDIUMTYPE \"GASMIX\" OR \"FUEL\":'//"
            "18X,'PIPENUMBER  MEDIUMTYPE  COMPOSITION')");
  for (std::int32_t l = 1; l <= pipes.count(); ++l) {
    if (pipes.medium(l) < 0.0) continue;
    write_fmt(kUnitMessages, "(18X,I5,8X,A8,5X,A)", pipes.number(l), MEDNAM(pipes.medium(l)),
              pipes.composition_status(l) == kSettleUnknown ? "-- ? --" : " known ");
  }
  write_fmt(kUnitMessages,
            "(/18X,'SPECIFY AN ESTIMATION OF A COMPOSITION IN A NAMELIST'/"
            "18X,'&MEDIUM FOR A PIPE THAT HAS AN UNKNOWN COMPOSITION AND'/"
            "18X,'THAT IS THE FARTHEST UPSTREAM OF THE UNKNOWN PIPES.')");
  CNTERR();
}

}  // namespace

void COMPOS(PassData& d, std::span<double> CMPOLD, bool last) {
  d.LAST = last;
  Pipes pipes(d);
  const std::int32_t n = pipes.count();
  for (std::int32_t l = 1; l <= n; ++l)
    if (pipes.medium(l) >= 0.0)
      for (std::int32_t c = 1; c <= d.NCOMP; ++c) at(CMPOLD, n, l, c) = pipes.mole_fraction(l, c);

  std::int32_t settled = 0;
  for (std::int32_t l = 1; l <= n; ++l) {
    std::int32_t& status = pipes.composition_status(l);
    if (pipes.medium(l) < 0.0 || status == kSettleGiven)
      ++settled;
    else if (status == kSettleCalculated)
      status = kSettleUnknown;
    else if (status == kSettleOverEstimate)
      status = kSettleEstimate;
  }

  // Every sweep settles at least one pipe or is the last.
  for (std::int32_t before = -1; settled < n && settled > before;) {
    before = settled;
    for (std::int32_t i = 1; i <= n; ++i) {
      // Pipes of other media count as settled from the start.
      const std::int32_t status = pipes.composition_status(i);
      if ((status != kSettleUnknown && status != kSettleEstimate) || pipes.medium(i) < 0.0) continue;
      const std::int32_t a = pipes.from(i);
      const std::int32_t side = at(d.APSID1, d.NAPP, a, 1) == i ? 1 : 2;
      const SidePipes s = side_pipes(a, side, pipes);
      if (!ready(at(d.APTYPE, a), s, pipes)) continue;
      // A stage that may be called with one inlet known settles its
      // outlets itself, as each becomes known.
      const ApparatusTypeRow* row = apparatus_type(at(d.APTYPE, a));
      const bool stage_settles = row != nullptr && row->ready_on_any_inlet;
      for (std::int32_t o : stage_settles ? std::span<const std::int32_t>{} : s.outlets()) {
        std::int32_t& so = pipes.composition_status(o);
        if ((so == kSettleUnknown || so == kSettleEstimate) && pipes.medium(o) >= 0.0) {
          so = so == kSettleUnknown ? kSettleCalculated : kSettleOverEstimate;
          ++settled;
        }
      }
      settle(i, a, s, settled, d);
    }
  }
  if (settled < n) report_unknown(d);
}

}  // namespace vorcalc
