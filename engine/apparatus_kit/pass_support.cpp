/*
 * Small helpers shared by the apparatus passes. They test whether a pipe end is fixed, derive an
 * enthalpy rise from an energy flow, find a reacting apparatus's table entry, and compare a pipe's
 * two end pressures. Each works only through the Pipes view and the tables passed in, and keeps no
 * state of its own.
 */
#include "engine/apparatus_kit/pass_support.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/pressure.h"

namespace vorcalc {

bool fixed_state(Pipes pipes, std::int32_t k, std::int32_t j) {
  const PipeEnd e = pipes.end(k, j);
  return e.level_T() == kLevelFixed || e.level_x() == kLevelFixed || e.level_h() == kLevelFixed;
}

double rise_from_energy(Pipes pipes, const IterationControl& run, std::int32_t in, std::int32_t out, double m,
                        double dele) {
  // In the first main iteration the rise is -dele/m: dele -50 kW with m = 2 gives 25.
  if (run.ITER == 0) return -dele / m;
  const double m1 = pipes.flow(in);
  const PipeEnd outlet = pipes.start(out);
  if (outlet.level_h() > kLevelUnknown) {
    const double h2 = outlet.h();
    // With a known outlet enthalpy h2, the inlet enthalpy is (m·h2 + dele)/m1, and the rise is h2
    // minus that.
    return h2 - (m * h2 + dele) / m1;
  }
  const double h1 = pipes.finish(in).h();
  // Otherwise the outlet enthalpy is (m1·h1 - dele)/m, and the rise is that minus the inlet's h1.
  return (m1 * h1 - dele) / m - h1;
}

std::int32_t reacting_entry(std::int32_t no, const ReactingTables& reacting, const RunCounts& counts) {
  // The scan covers the first NUMCEC entries, clamped below at 0 and above at the size of REACLS.
  const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(counts.NUMCEC, 0)), reacting.REACLS.size());
  for (std::size_t e = 0; e < n; ++e)
    if (reacting.REACLS[e] == no) return static_cast<std::int32_t>(e + 1);
  return 0;
}

void check_pipe_pressures(std::int32_t k, Pipes pipes) {
  const PipeEnd start = pipes.start(k), end = pipes.finish(k);
  double expected = 0.0;
  // Nothing is compared unless both end pressures are known and carry_forward yields an expected
  // end pressure.
  if (!start.known_p() || !end.known_p() || !carry_forward(start.p(), pipes.pressure_drop(k), true, expected))
    return;
  // Differences under 0.01 bar pass without a message.
  if (std::fabs(end.p() - expected) < 0.01) return;
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 4.39 WARNING--> IN PIPE',I3,' BOTH APPARATUS AT INLET AND AT OUTLET DETERMINE'/"
                              "17X,'PRESSURE IN PIPE. P-DIFFERENCE SHOULD BE GIVEN VALUE: UNKNOWN'/)",
                              pipes.number(k));
}

}  // namespace vorcalc
