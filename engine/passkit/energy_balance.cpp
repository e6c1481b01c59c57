// The one pipe of an apparatus whose enthalpy follows from the energy
// balance.
#include <array>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

// Room for the pipes of one side of an apparatus.
constexpr std::size_t kSidePipes = 100;

// First main iteration: unit mass flows, shared out over the inlets and
// over the outlets of each side, wherever a pipe's flow is still free.
void spread_mass_flows(std::int32_t position, Pipes pipes) {
  std::array<std::int32_t, kSidePipes> inl{}, outl{};
  const Topology& t = pipes.topology();
  for (std::int32_t side = 1; side <= 2; ++side) {
    std::int32_t nin = 0, nout = 0;
    APPIPES(position, pipes.count(), pipes.apparatus_count(), side, inl, outl, nin, nout, t.PIPCON, t.APSID1);
    for (std::int32_t i = 0; i < nin; ++i)
      if (pipes.mark(inl[static_cast<std::size_t>(i)]) == 0) pipes.flow(inl[static_cast<std::size_t>(i)]) = 1.0 / nin;
    for (std::int32_t i = 0; i < nout; ++i)
      if (pipes.mark(outl[static_cast<std::size_t>(i)]) == 0) pipes.flow(outl[static_cast<std::size_t>(i)]) = 1.0 / nout;
  }
}

}  // namespace

void EBPIPE(std::int32_t position, double Q, Pipes pipes, const IterationControl& run) {
  if (run.ITER == 0) spread_mass_flows(position, pipes);
  const std::int32_t n = pipes.count();
  std::int32_t l = 0;
  for (std::int32_t k = 1; k <= n && l == 0; ++k)
    if ((pipes.from(k) == position && pipes.start(k).level_h() < kLevelComputed) ||
        (pipes.to(k) == position && pipes.finish(k).level_h() < kLevelComputed))
      l = k;
  if (l == 0) {
    corvane::runtime::write_fmt(kUnitMessages,
                                "(/' 4.03 ERROR ---> IN APPARATUS NUMBER ',I3,' NO PIPE WAS FOUND TO NEED AN "
                                "ENERGY'/17X,'BALANCE.')",
                                at(pipes.topology().APNUM, position));
    CNTERR();
    return;
  }
  const double h = EBENTH(run.EPS, position, l, Q, pipes);
  // A pipe that does not start at the apparatus enters it.
  const bool outlet = pipes.from(l) == position;
  const PipeEnd e = pipes.end(l, outlet ? kPipeStart : kPipeEnd);
  e.h() = h;
  e.level_h() = kLevelComputed;
  std::int32_t count = 0;
  bool done = false;
  PIPSTB(outlet ? kSelectStart : kSelectEnd, 1, std::span<const std::int32_t>(&l, 1), count, pipes, done);
}

}  // namespace vorcalc
