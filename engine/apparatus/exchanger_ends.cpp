#include "engine/apparatus/exchanger_ends.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "shared/formats/apparatus.h"
#include "engine/medium/properties.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

void gather_ends(const std::array<std::int32_t, 4>& pipes, ExchangerEnds& ends, EndsKnown& known, Pipes view) {
  for (std::size_t i = 0; i < 4; ++i) {
    const std::int32_t k = pipes[i];
    const PipeEnd e = view.end(k, apparatus_end(i));
    ends.pipe[i] = k;
    ends.medium[i] = view.medium(k);
    if (view.mass_fraction_status(k) > 1) ends.xi[i] = view.mass_fraction(k);
    if (view.mark(k) == 0) view.flow(k) = 1.0;
    if (e.known_p()) ends.p[i] = e.p();
    if (e.known_h()) ends.h[i] = e.h();
    if (e.known_T()) ends.T[i] = e.T();
    if (e.known_x()) ends.x[i] = e.x();
    known[i] = e.known_T();
  }
}

void saturated_heating_inlet(ExchangerEnds& ends, EndsKnown& known) {
  ends.T[3] = TPXMED(ends.p[3], ends.x[3], ends.xi[3], ends.medium[3], -ends.pipe[3]);
  known[3] = true;
}

void choose_sought_end(const EndsKnown& known, ExchangerEnds& ends, SoughtEnd& s) {
  double* T = ends.T;
  s.i = 1;
  s.j = 2;
  s.dt_known = 0.0;
  bool last_case = false;
  if (!known[0]) {
    T[0] = T[1] + (T[3] - T[1]) / 2.0;
    s.dt_known = T[2] - T[1];
  }
  if (!known[1]) {
    T[1] = T[0] / 2.0;
    s.dt_known = T[3] - T[0];
    if (known[2]) {
      s.i = 2;
      s.j = 1;
    } else {
      last_case = true;
    }
  } else if (known[2]) {
    // With the side-1 outlet open it stays the sought end.
    if (known[0]) {
      T[3] = std::max(T[0], T[2]) + std::fabs(T[2] - T[0]) / 2.0;
      s.dt_known = T[2] - T[1];
      s.i = 4;
      s.j = 3;
    }
  } else {
    last_case = true;
  }
  if (last_case) {
    s.dt_known = T[3] - T[0];
    T[2] = T[0] + s.dt_known / 2.0;
    s.i = 3;
    s.j = 4;
  }
}

bool store_end(std::size_t e, const ExchangerEnds& ends, Pipes pipes) {
  const std::int32_t j = apparatus_end(e);
  const PipeEnd end = pipes.end(ends.pipe[e], j);
  end.h() = ends.h[e];
  std::int32_t& level = end.level_h();
  if (level != kLevelFixed) level = 2;
  std::int32_t count = 0;
  return PIPSTA(j == 1 ? kSelectStart : kSelectEnd, 1, std::span<const std::int32_t>(&ends.pipe[e], 1), count, pipes);
}

std::int32_t HX4STA(std::int32_t position, HeatingSide heating, double kA, std::int32_t& selector, PassData& d) {
  // The working set outlives the call: values whose level is not above 1
  // keep what an earlier call left.
  ExchangerEnds& ends = RUNST.four_pipe_ends;
  std::array<std::int32_t, 2> in1{}, out1{}, in2{}, out2{};
  std::int32_t nin1 = 0, nout1 = 0, nin2 = 0, nout2 = 0;
  APPIPES(position, d.NLIN, d.NAPP, 1, in1, out1, nin1, nout1, d.PIPCON, d.APSID1);
  APPIPES(position, d.NLIN, d.NAPP, 2, in2, out2, nin2, nout2, d.PIPCON, d.APSID1);
  if (nin1 != 1 || nout1 != 1 || nin2 != 1 || nout2 != 1) return 1;

  EndsKnown known{};
  const std::array<std::int32_t, 4> pipes = {out1[0], in1[0], out2[0], in2[0]};
  gather_ends(pipes, ends, known, d);
  const bool condensing = heating == HeatingSide::CondensingSteam;
  if (condensing) saturated_heating_inlet(ends, known);
  SoughtEnd s;
  s.no = at(d.APNUM, position);
  s.mainit = d.ITER;
  s.tol = d.EPS;
  s.kA = kA;
  choose_sought_end(known, ends, s);
  // A flashed heater's steam inlet is the bleed as it arrives, condensing
  // at its pressure: it is never the end to find. With the feed-water
  // outlet fixed as well (by the heater's terminal difference) nothing is
  // left for kA; seeking the steam inlet would give the bleed a new
  // enthalpy at the heater, and its pipe a heat flow that no data gave it.
  const bool closed = condensing && s.i == 4;
  // The heat flow and the stored states need every other end's enthalpy:
  // one still open (a bleed whose turbine has not been reached in this
  // sweep) would be stored from an earlier call or as 0. The exchanger
  // waits for it instead.
  for (std::size_t e = 0; e < 4; ++e)
    if ((closed || static_cast<std::int32_t>(e) + 1 != s.i) &&
        d.end(pipes[e], apparatus_end(e)).level_h() < kLevelComputed)
      return 1;
  if (!closed) TNEWHX(s, ends, selector, d);
  for (std::size_t e = 0; e < 4; ++e) store_end(e, ends, d);
  return 0;
}

}  // namespace vorcalc
