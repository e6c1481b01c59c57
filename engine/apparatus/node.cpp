#include "engine/apparatus/node.h"

#include "engine/apparatus_kit/stream.h"
#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

using corvane::runtime::write_fmt;

constexpr std::int32_t kDelp = item_slot(ty::kNode, "DELP");
constexpr std::int32_t kRmass = item_slot(ty::kNode, "RMASS(1)");
constexpr std::int32_t kRmassSlots = 6;
constexpr std::int32_t kSkipUnknown = 4;  // searches pass over pipes without pressure
constexpr std::int32_t kStopAtUnknown = 3;

bool any_unknown(Pipes pipes, std::span<const std::int32_t> list, std::int32_t n, std::int32_t j) {
  for (std::int32_t i = 0; i < n; ++i)
    if (pipes.end(list[static_cast<std::size_t>(i)], j).level_p() == 0) return true;
  return false;
}

// The first main iteration's start mass flows from RMASS, the k-th pipe
// at the node taking RMASS(k). Too few values stop the run.
void rmass_flows(std::int32_t position, std::int32_t no, Pipes pipes, ApparatusTable apps) {
  std::int32_t k = 0;
  for (std::int32_t l = 1; l <= pipes.count(); ++l) {
    if (pipes.from(l) != position && pipes.to(l) != position)
      continue;
    ++k;
    // The record holds six values; a further pipe has none.
    const double r = k <= kRmassSlots ? item(apps, position, kRmass + k - 1) : kNotGiven;
    if (!ISDEF(r)) {
      write_fmt(kUnitMessages,
                "(/' 4.14 ERROR ---> NAMELIST &APDATA: NO =',I4/17X,'THERE ARE FEWER VALUES OF',2X,"
                "'\"RMASS\"',2X,'SPECIFIED'/17X,'THAN THERE ARE PIPES CONNECTED WITH',' THIS NODE.'/"
                "17X,'RMASS MUST BE SPECIFIED FOR EACH PIPE',' CONNECTED.'/)",
                no);
      CNTERR();
      corvane::runtime::stop_run();
    }
    pipes.flow(l) = r;
    pipes.set_mark(l, kLevelComputed);
  }
}

// A splitter whose outlets have no fixed data completes its inlet end and,
// once that is known, its outlet starts (`hand_on`: with the inlet's
// enthalpy); true when the call ends here. An incomplete inlet is not
// counted missing.
bool splitter(SidePipes& s, bool hand_on, std::int32_t& missing, std::int32_t& status, Pipes pipes) {
  if (s.nin != 1) return false;
  for (std::int32_t i = 0; i < s.nout; ++i)
    if (fixed_state(pipes, s.out[static_cast<std::size_t>(i)], kPipeStart)) return false;
  if (PIPSTA(kSelectEnd, 1, s.in, missing, pipes)) {
    --missing;
    return false;
  }
  const PipeEnd in = pipes.finish(s.in[0]);
  for (std::int32_t i = 0; hand_on && i < s.nout; ++i) {
    const PipeEnd o = pipes.start(s.out[static_cast<std::size_t>(i)]);
    o.h() = in.h();
    o.level_h() = kLevelComputed;
    o.level_T() = kLevelUnknown;
    o.level_x() = kLevelUnknown;
  }
  if (!PIPSTA(kSelectStart, s.nout, s.out, missing, pipes)) status = kComplete;
  return true;
}

// The stream data with no item given: completes what the known pipe data allow.
void stream_without_items(std::int32_t no, std::int32_t& missing, std::int32_t& status, SidePipes& s, Pipes pipes) {
  StreamData v{kNotGivenPreset, kNotGivenPreset, kNotGivenPreset, kNotGivenPreset, kNotGivenPreset};
  PTDAT2(no, missing, status, {s.out, s.in, s.nout, s.nin}, v, pipes);
}

bool junction_counts(std::int32_t no, const char* kind, const SidePipes& s) {
  if ((s.nin == 1 && s.nout >= 1) || (s.nout == 1 && s.nin >= 1)) return true;
  write_fmt(kUnitMessages,
            "(/' 4.13 ERROR ---> NUMBER OF INLET PIPES OR NUMBER OF',' OUTLET PIPES MUST'/"
            "17X,'BE EQUAL TO ONE FOR ',A,' (APPARATUS NUMBER ',I3,').'/)",
            std::string_view(kind), no);
  CNTERR();
  return false;
}

using Search = std::int32_t (*)(double, std::span<const std::int32_t>, std::int32_t, double&, std::int32_t&, Pipes);
using Setter = void (*)(std::span<const std::int32_t>, std::int32_t, double, std::int32_t, Pipes);

// The single pipe of a junction (the inlet of a splitter at its end, the
// outlet of a mixer at its start) and the pipes of the other side.
struct Sides {
  std::span<const std::int32_t> single;
  std::int32_t single_end;
  Search single_carry;  // carries the single pipe's own pressure along it
  std::span<const std::int32_t> others;
  std::int32_t nothers, others_end;
  Search others_search;  // the pressure the other side offers
  Setter set_single;     // writes the single pipe's pressure into the whole pipe
  double sign;           // single = found + sign x DELP
};

bool junction_pressures(SidePipes& s, double delp, bool carry_along, Pipes pipes, double eps) {
  const Sides j = s.nin == 1 ? Sides{s.in, kPipeEnd, PLOW, s.out, s.nout, kPipeStart, PHIGH, PSETIN, 1.0}
                             : Sides{s.out, kPipeStart, PHIGH, s.in, s.nin, kPipeEnd, PLOW, PSETOUT, -1.0};
  double pin = 0.0, pout = 0.0, p = 0.0;
  std::int32_t mode = kSkipUnknown;
  const auto link = [&](double dp) {
    return PRSLK2(eps, s.nout, s.out, pout, s.nin, s.in, pin, dp, pipes) == 0;
  };
  const PipeEnd single = pipes.end(j.single[0], j.single_end);
  j.single_carry(eps, j.single, 1, p, mode, pipes);
  if (single.level_p() == 0) {
    mode = ISDEF(delp) ? kSkipUnknown : kStopAtUnknown;
    const bool found = j.others_search(eps, j.others, j.nothers, p, mode, pipes) == 0;
    if (ISDEF(delp)) {
      if (found) {
        single.p() = p + j.sign * delp;
        single.level_p() = kLevelComputed;
      }
      return link(delp);
    }
    if (!found) return false;
    single.p() = p;
    single.level_p() = kLevelComputed;
    if (carry_along) j.set_single(j.single, 1, p, kLevelComputed, pipes);
  } else if (any_unknown(pipes, j.others, j.nothers, j.others_end)) {
    return link(ISDEF(delp) ? delp : 0.0);
  }
  return true;
}

}  // namespace

void junction_enthalpies(std::int32_t position, std::int32_t& status, SidePipes& s, bool rmass, Pipes pipes,
                         ApparatusTable apps, const IterationControl& run) {
  std::int32_t missing = 0;
  if (splitter(s, true, missing, status, pipes)) return;
  const std::int32_t no = apps.number(position);
  stream_without_items(no, missing, status, s, pipes);
  if (status >= 8 || missing != 1) return;
  if (rmass && run.ITER == 0 && ISDEF(item(apps, position, kRmass))) rmass_flows(position, no, pipes, apps);
  EBPIPE(position, 0.0, pipes, run);
  status = kComplete;
}

bool junction_pressure_step(std::int32_t position, std::int32_t& status, const char* kind, bool carry_along,
                            SidePipes& s, Pipes pipes, ApparatusTable apps, const IterationControl& run) {
  s = side_pipes(position, kSide2, pipes);
  if (!junction_counts(apps.number(position), kind, s)) return false;
  if (status == kNotVisited) status = kVisited;
  if (!junction_pressures(s, item(apps, position, kDelp), carry_along, pipes, run.EPS)) return false;
  status = kPressuresSet;
  return true;
}

void CALNODE(std::int32_t position, std::int32_t& status, PassData& d) {
  SidePipes s;
  if (junction_pressure_step(position, status, "NODE", true, s, d, d, d))
    junction_enthalpies(position, status, s, true, d, d, d);
}

void CALNODEE(std::int32_t position, std::int32_t& status, PassData& d) {
  SidePipes s;
  if (!junction_pressure_step(position, status, "NODE", true, s, d, d, d)) return;
  std::int32_t missing = 0;
  if (splitter(s, false, missing, status, d)) return;
  stream_without_items(at(d.APNUM, position), missing, status, s, d);
}

}  // namespace vorcalc
