#include "engine/passkit/views.h"

namespace vorcalc {

SidePipes side_pipes(std::int32_t position, std::int32_t side, Pipes pipes) {
  SidePipes s;
  const auto n = static_cast<std::size_t>(pipes.count() > 0 ? pipes.count() : 0);
  s.in.assign(n, 0);
  s.out.assign(n, 0);
  const Topology& t = pipes.topology();
  APPIPES(position, pipes.count(), pipes.apparatus_count(), side, s.in, s.out, s.nin, s.nout, t.PIPCON, t.APSID1);
  return s;
}

}  // namespace vorcalc
