/*
 * Pressure and enthalpy helpers for the apparatus pass routines. carry_forward and carry_backward
 * turn a pressure at one end of a pipe into the other end by its code. set_side, called through
 * PSETOUT and PSETIN, writes a side's pressure and carries it along. extreme, called through PHIGH
 * and PLOW, first completes each pipe across its code and then picks the highest start or lowest
 * end pressure. PRSLK2 combines these to couple inlet and outlet pressure through DELP. EBENTH
 * closes an energy balance, and PCODCHK checks the absorbers' pipe codes and stops the run on an
 * error.
 */
#include "engine/passkit/pressure.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

constexpr double kAbsoluteCodes = 500.0;  // codes from here on are absolute drops
constexpr double kNoRelation = -999.0;    // codes at or below: no relation

// Completes whichever end of pipe l can be carried from the other (level 2).
void complete_pipe(Pipes pipes, std::int32_t l) {
  // Only a pipe known at exactly one end is carried; when both ends or neither end are known,
  // nothing changes.
  const double code = pipes.pressure_drop(l);
  const PipeEnd s = pipes.start(l), e = pipes.finish(l);
  if (s.known_p() && !e.known_p()) {
    if (carry_forward(s.p(), code, false, e.p())) e.level_p() = 2;
  } else if (e.known_p() && !s.known_p()) {
    if (carry_backward(e.p(), code, s.p())) s.level_p() = 2;
  }
}

// The extreme known pressure at one end (1 start, 2 end) of the listed
// pipes; `higher` picks the maximum.
std::int32_t extreme(Pipes pipes, std::span<const std::int32_t> list, std::int32_t n, double& p, std::int32_t& mode,
                     std::int32_t end, bool higher, double sentinel, double EPS) {
  // The sentinel (0.01·EPS for highest, 100/EPS for lowest) loses to any real pressure, so it
  // survives only when no end was known.
  double best = sentinel;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t l = list[static_cast<std::size_t>(i)];
    // Outside mode 4, such a pipe stops the search with p the best so far; for example, starts 3,
    // unknown, 4 return 1 with p = 3.
    if (!pipes.start(l).known_p() && !pipes.finish(l).known_p()) {
      if (mode == 4) continue;
      p = best;
      return 1;
    }
    // Completing first lets a pipe known only at its other end take part: an end of 4 with code
    // 1001 gives a start of 5.
    complete_pipe(pipes, l);
    const PipeEnd e = pipes.end(l, end);
    if (!e.known_p()) continue;
    best = higher ? std::max(best, e.p()) : std::min(best, e.p());
  }
  p = best;
  // Success means the best value left its sentinel; on failure mode stays as it was and p keeps
  // the sentinel.
  const bool found = higher ? best >= 0.11 * EPS : best < 100.0 / EPS - EPS;
  if (!found) return 1;
  mode = 2;
  return 0;
}

void set_side(Pipes pipes, std::span<const std::int32_t> list, std::int32_t n, double p, std::int32_t at_end,
              std::int32_t lvl) {
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t l = list[static_cast<std::size_t>(i)];
    const PipeEnd here = pipes.end(l, at_end), other = pipes.end(l, 3 - at_end);
    here.p() = p;
    std::int32_t& k = here.level_p();
    // A fixed level is never lowered, but its value is still overwritten with p.
    k = (lvl == 3 || k == 3) ? 3 : 2;
    // A far end that is already known keeps its value; only an unknown one is carried. Only the
    // forward carry is asked to be exact.
    if (other.known_p()) continue;
    const double code = pipes.pressure_drop(l);
    // Worked example: p = 6 with code 1001 gives a far end of 5 from the start and 7 from the end.
    const bool carried = at_end == 1 ? carry_forward(p, code, true, other.p()) : carry_backward(p, code, other.p());
    if (carried) other.level_p() = 2;
  }
}

}  // namespace

bool carry_forward(double start, double code, bool exact, double& end) {
  if (code >= kAbsoluteCodes) {
    // Within 1e-12 of 1000 the start is copied as it is, avoiding rounding from adding and
    // subtracting 1000. Example: code 1002.5 with start 10 gives 7.5.
    end = (exact && std::fabs(1000.0 - code) <= 1e-12) ? start : start + 1000.0 - code;
    return true;
  }
  if (code > kNoRelation) {
    // Example: code 0.05 with start 10 gives an end of 9.5.
    end = (1.0 - code) * start;
    return true;
  }
  return false;
}

bool carry_backward(double end, double code, double& start) {
  if (code >= kAbsoluteCodes) {
    // This inverts the forward rule: end 7.5 with code 1002.5 gives a start of 10.
    start = end - 1000.0 + code;
    return true;
  }
  // A relative code of exactly 1 leaves nothing to carry back (end = 0).
  if (code > kNoRelation && code != 1.0) {
    // Example: end 9.5 with code 0.05 gives a start of 10.
    start = end / (1.0 - code);
    return true;
  }
  return false;
}

void PSETOUT(std::span<const std::int32_t> list, std::int32_t n, double p, std::int32_t level, Pipes pipes) {
  set_side(pipes, list, n, p, 1, level);
}

void PSETIN(std::span<const std::int32_t> list, std::int32_t n, double p, std::int32_t level, Pipes pipes) {
  set_side(pipes, list, n, p, 2, level);
}

std::int32_t PHIGH(double EPS, std::span<const std::int32_t> list, std::int32_t n, double& p, std::int32_t& mode,
                   Pipes pipes) {
  // The search uses the start ends, where outlet pipes leave the apparatus.
  return extreme(pipes, list, n, p, mode, 1, true, 0.01 * EPS, EPS);
}

std::int32_t PLOW(double EPS, std::span<const std::int32_t> list, std::int32_t n, double& p, std::int32_t& mode,
                  Pipes pipes) {
  // The search uses the finish ends, where inlet pipes enter the apparatus.
  return extreme(pipes, list, n, p, mode, 2, false, 100.0 / EPS, EPS);
}

std::int32_t PRSLK2(double EPS, std::int32_t NOUT, std::span<const std::int32_t> LOUT, double& POUT,
                    std::int32_t NIN, std::span<const std::int32_t> LIN, double& PIN, double DELP, Pipes pipes) {
  const bool delp = given_above_marker(DELP);
  // Mode 0 makes any listed pipe with no known pressure stop PHIGH or PLOW with 1.
  std::int32_t mode = 0;
  const auto set_in = [&](double v) { PSETIN(LIN, NIN, v, 2, pipes); };
  const auto set_out = [&](double v) { PSETOUT(LOUT, NOUT, v, 2, pipes); };
  // Step 4: the outlet pressure from the highest outlet.
  const auto from_outlets = [&]() -> std::int32_t {
    if (PHIGH(EPS, LOUT, NOUT, POUT, mode, pipes) != 0) return 1;
    set_out(POUT);
    return 0;
  };
  // Step 5: the inlet pressure from the lowest inlet.
  const auto from_inlets = [&]() -> std::int32_t {
    if (PLOW(EPS, LIN, NIN, PIN, mode, pipes) != 0) return 1;
    set_in(PIN);
    return 0;
  };
  // Step 1: the inlet pressure is known.
  const auto inlet_known = [&]() -> std::int32_t {
    // Example: PIN 8 with DELP 3 writes 8 on the inlet ends and 5 on the outlet starts. Without
    // DELP, a given POUT is written and then reread as the highest outlet start.
    if (NIN > 0) set_in(PIN);
    if (delp) {
      POUT = PIN - DELP;
      // With no outlet pipes, POUT is still returned to the caller.
      if (NOUT == 0) return 0;
      set_out(POUT);
    } else {
      if (NOUT == 0) return 0;
      if (POUT > EPS) set_out(POUT);
    }
    return from_outlets();
  };

  // Precedence: a known PIN wins over a known POUT, which wins over pressures found in the pipes.
  if (PIN > EPS) return inlet_known();
  if (POUT > EPS) {
    if (NOUT > 0) set_out(POUT);
    if (delp) {
      PIN = POUT + DELP;
      if (NIN == 0) return 0;
      set_in(PIN);
    } else if (NIN == 0) {
      return 0;
    }
    return from_inlets();
  }
  // Both unknown.
  if (NIN > 0) {
    // For example, inlet ends 10 and 12 give PIN = 10, and the known-inlet path runs from there.
    if (PLOW(EPS, LIN, NIN, PIN, mode, pipes) == 0) return inlet_known();
    if (NOUT > 0) {
      // For example, outlet starts 6 and 7 give POUT = 7; with DELP 2 this gives PIN = 9.
      if (PHIGH(EPS, LOUT, NOUT, POUT, mode, pipes) != 0) return 1;
      set_out(POUT);
      if (delp) {
        PIN = POUT + DELP;
        set_in(PIN);
      }
      return from_inlets();
    }
    // No outlet to take a pressure from: with DELP the inlet pressure
    // would follow from an unknown one.
    if (delp) return 1;
    return from_inlets();
  }
  if (delp) return 1;  // likewise without inlet pipes
  if (NOUT == 0) return 0;
  return from_outlets();
}

std::int32_t PRSLK1(double EPS, std::int32_t NOUT, std::span<const std::int32_t> LOUT, double& POUT,
                    std::int32_t NIN, std::span<const std::int32_t> LIN, double& PIN, double DELP, Pipes pipes,
                    std::int32_t& status) {
  const std::int32_t result = PRSLK2(EPS, NOUT, LOUT, POUT, NIN, LIN, PIN, DELP, pipes);
  // On failure the status is left as it was.
  if (result == 0) status = kPressuresSet;
  return result;
}

double EBENTH(double EPS, std::int32_t position, std::int32_t l, double Q, Pipes pipes) {
  const double m = pipes.flow(l);
  // With no flow the balance cannot be divided by m.
  if (std::fabs(m) < EPS) return (pipes.start(l).h() + pipes.finish(l).h()) / 2.0;
  double s = 0.0;
  // The sum covers every other pipe at the position: an inflow adds flow × end enthalpy, and an
  // outflow subtracts flow × start enthalpy. Example: inlets 2×100 + 1×400 = 600 and outlet m = 3
  // give (600 - 0)/3 = 200, or 180 with Q = 60.
  for (std::int32_t k = 1; k <= pipes.count(); ++k) {
    if (k == l) continue;
    if (pipes.from(k) == position)
      s -= pipes.flow(k) * pipes.start(k).h();
    else if (pipes.to(k) == position)
      s += pipes.flow(k) * pipes.finish(k).h();
  }
  if (pipes.from(l) == position) return (s - Q) / m;
  if (pipes.to(l) == position) return (Q - s) / m;
  // A pipe that neither leaves nor enters the position gets 0.
  return 0.0;
}

void PCODRST(std::int32_t n, std::span<std::int32_t> list1, std::span<std::int32_t> list2, double& r) {
  for (std::int32_t i = 0; i < n; ++i) {
    // Only the first n entries are reset; the rest of each list stays as it was.
    list1[static_cast<std::size_t>(i)] = kNotGivenInt;
    list2[static_cast<std::size_t>(i)] = kNotGivenInt;
  }
  r = kNotGivenPreset;
}

namespace {

// The message is written and the error counted before the run is stopped; this function never
// returns.
[[noreturn]] void pipe_code_stop(std::string_view format, std::int32_t number) {
  corvane::runtime::write_fmt(kUnitMessages, format, number);
  CNTERR();
  corvane::runtime::stop_run();
}

}  // namespace

void PCODCHK(std::int32_t position, std::int32_t number, std::int32_t TYPE, std::int32_t side,
             std::span<std::int32_t> inl, std::span<std::int32_t> outl, std::int32_t& nin, std::int32_t& nout,
             Pipes pipes) {
  const Topology& t = pipes.topology();
  // The inlet and outlet lists and their counts are filled before any code is checked.
  APPIPES(position, pipes.count(), pipes.apparatus_count(), side, inl, outl, nin, nout, t.PIPCON, t.APSID1);
  // An inlet pipe's code at the apparatus is its second digit.
  const auto code = [&](std::int32_t i) { return pipes.end_code(inl[static_cast<std::size_t>(i)]); };
  const auto has_inlet = [&](std::int32_t c) {
    for (std::int32_t i = 0; i < nin; ++i)
      if (code(i) == c) return true;
    return false;
  };
  // The checks run in order (outlet count, code 3, then code 2), and the first failure stops the
  // run, so only one message appears.
  if (TYPE == 18) {
    if (nout > 1)
      pipe_code_stop("(/' 4.11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN ONE NOT ALLOWED FOR'/"
                     "17X,'ABSORBER (APPARATUS NUMBER ',I3,').')",
                     number);
    if (!has_inlet(3))
      pipe_code_stop("(/' 4.86 ERROR ---> THERE IS NO PIPE WITH CODE 3 FOR APPARATUS NUMBER ',I3,' .')", number);
    if (!has_inlet(2))
      pipe_code_stop("(/' 4.87 ERROR ---> THERE IS NO PIPE WITH CODE 2 FOR APPARATUS NUMBER ',I3,' .')", number);
  } else if (TYPE == 17 && side == 2) {
    if (nin != 2 || code(0) == code(1) || !has_inlet(2))
      pipe_code_stop("(/' 4.88 ERROR ---> PIPESCODES ARE NOT RIGHT, CHECK THE INPUT DATA FOR'/"
                     "17X,'APPARATUS NUMBER ',I3,' .')",
                     number);
    // For example, inlet codes 3 and 2 swap the list so that the second pipe comes first.
    if (code(1) == 2) std::swap(inl[0], inl[1]);
  }
}

}  // namespace vorcalc
