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
void spread_mass_flows(std::int32_t position, PassData& d) {
  std::array<std::int32_t, kSidePipes> inl{}, outl{};
  for (std::int32_t side = 1; side <= 2; ++side) {
    std::int32_t nin = 0, nout = 0;
    APPIPES(position, d.NLIN, d.NAPP, side, inl, outl, nin, nout, d.PIPCON, d.APSID1);
    for (std::int32_t i = 0; i < nin; ++i)
      if (at(d.PIPMRK, inl[static_cast<std::size_t>(i)]) == 0)
        at(d.PIPMFL, inl[static_cast<std::size_t>(i)]) = 1.0 / nin;
    for (std::int32_t i = 0; i < nout; ++i)
      if (at(d.PIPMRK, outl[static_cast<std::size_t>(i)]) == 0)
        at(d.PIPMFL, outl[static_cast<std::size_t>(i)]) = 1.0 / nout;
  }
}

}  // namespace

void EBPIPE(std::int32_t position, double Q, PassData& d) {
  if (d.ITER == 0) spread_mass_flows(position, d);
  const std::int32_t n = d.NLIN;
  std::int32_t l = 0;
  for (std::int32_t k = 1; k <= n && l == 0; ++k)
    if ((d.from(k) == position && at(d.KNWH, n, k, 1) < kLevelComputed) ||
        (d.to(k) == position && at(d.KNWH, n, k, 2) < kLevelComputed))
      l = k;
  if (l == 0) {
    corvane::runtime::write_fmt(kUnitMessages,
                                "(/' 4.03 ERROR ---> IN APPARATUS NUMBER ',I3,' NO PIPE WAS FOUND TO NEED AN "
                                "ENERGY'/17X,'BALANCE.')",
                                at(d.APNUM, position));
    CNTERR();
    return;
  }
  const double h = EBENTH(d.EPS, n, position, l, Q, d.PIPH, d.PIPCON, d.PIPMFL);
  // A pipe that does not start at the apparatus enters it.
  const bool outlet = d.from(l) == position;
  const std::int32_t j = outlet ? 1 : 2;
  at(d.PIPH, n, l, j) = h;
  at(d.KNWH, n, l, j) = kLevelComputed;
  std::int32_t count = 0;
  bool done = false;
  PIPSTB(outlet ? kSelectStart : kSelectEnd, 1, std::span<const std::int32_t>(&l, 1), count, d, done);
}

}  // namespace vorcalc
