#include "engine/apparatus_kit/pass_support.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/pressure.h"

namespace vorcalc {

bool fixed_state(const PassData& d, std::int32_t k, std::int32_t j) {
  const auto fixed = [&](std::span<std::int32_t> levels) { return at(levels, d.NLIN, k, j) == kLevelFixed; };
  return fixed(d.KNWT) || fixed(d.KNWX) || fixed(d.KNWH);
}

double rise_from_energy(const PassData& d, std::int32_t in, std::int32_t out, double m, double dele) {
  if (d.ITER == 0) return -dele / m;
  const std::int32_t n = d.NLIN;
  const double m1 = at(d.PIPMFL, in);
  if (at(d.KNWH, n, out, kPipeStart) > kLevelUnknown) {
    const double h2 = at(d.PIPH, n, out, kPipeStart);
    return h2 - (m * h2 + dele) / m1;
  }
  const double h1 = at(d.PIPH, n, in, kPipeEnd);
  return (m1 * h1 - dele) / m - h1;
}

std::int32_t reacting_entry(std::int32_t no, const PassData& d) {
  const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(d.NUMCEC, 0)), d.REACLS.size());
  for (std::size_t e = 0; e < n; ++e)
    if (d.REACLS[e] == no) return static_cast<std::int32_t>(e + 1);
  return 0;
}

void check_pipe_pressures(std::int32_t k, const PassData& d) {
  const PipeEnd start = d.end(k, kPipeStart), end = d.end(k, kPipeEnd);
  double expected = 0.0;
  if (!start.known_p() || !end.known_p() || !carry_forward(start.p(), at(d.PIPP, d.NLIN, k, 3), true, expected))
    return;
  if (std::fabs(end.p() - expected) < 0.01) return;
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 4.06 WARNING--> IN PIPE',I3,' BOTH APPARATUS AT INLET AND AT OUTLET DETERMINE'/"
                              "17X,'PRESSURE IN PIPE. P-DIFFERENCE SHOULD BE GIVEN VALUE: UNKNOWN'/)",
                              at(d.PIPNUM, k));
}

}  // namespace vorcalc
