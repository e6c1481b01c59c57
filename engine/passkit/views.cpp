#include "engine/passkit/views.h"

#include <algorithm>

namespace vorcalc {

SidePipes side_pipes(std::int32_t position, std::int32_t side, Pipes pipes) {
  SidePipes s;
  const Topology& t = pipes.topology();
  // Callers read the first two entries of a side without its counts.
  const std::size_t n = std::max<std::size_t>(pipes_at(position, pipes.count(), pipes.apparatus_count(), t.PIPCON), 2);
  s.in.assign(n, 0);
  s.out.assign(n, 0);
  APPIPES(position, pipes.count(), pipes.apparatus_count(), side, s.in, s.out, s.nin, s.nout, t.PIPCON, t.APSID1);
  return s;
}

}  // namespace vorcalc
