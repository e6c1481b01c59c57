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
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

constexpr double kAbsoluteCodes = 500.0;  // codes from here on are absolute drops
constexpr double kNoRelation = -999.0;    // codes at or below: no relation

std::int32_t& level(std::span<std::int32_t> KNWP, std::int32_t nlin, std::int32_t l, std::int32_t j) {
  return at(KNWP, nlin, l, j);
}

// Completes whichever end of pipe l can be carried from the other (level 2).
void complete_pipe(std::int32_t nlin, std::int32_t l, std::span<std::int32_t> KNWP, std::span<double> PIPP) {
  const double code = at(PIPP, nlin, l, 3);
  std::int32_t& ks = level(KNWP, nlin, l, 1);
  std::int32_t& ke = level(KNWP, nlin, l, 2);
  if (known_level(ks) && !known_level(ke)) {
    if (carry_forward(at(PIPP, nlin, l, 1), code, false, at(PIPP, nlin, l, 2))) ke = 2;
  } else if (known_level(ke) && !known_level(ks)) {
    if (carry_backward(at(PIPP, nlin, l, 2), code, at(PIPP, nlin, l, 1))) ks = 2;
  }
}

// The extreme known pressure at one end (1 start, 2 end) of the listed
// pipes; `higher` picks the maximum.
std::int32_t extreme(std::int32_t nlin, std::span<const std::int32_t> list, std::int32_t n, double& p,
                     std::int32_t& mode, std::span<std::int32_t> KNWP, std::span<double> PIPP,
                     std::int32_t end, bool higher, double sentinel, double EPS) {
  double best = sentinel;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t l = list[static_cast<std::size_t>(i)];
    if (!known_level(level(KNWP, nlin, l, 1)) && !known_level(level(KNWP, nlin, l, 2))) {
      if (mode == 4) continue;
      p = best;
      return 1;
    }
    complete_pipe(nlin, l, KNWP, PIPP);
    if (!known_level(level(KNWP, nlin, l, end))) continue;
    const double v = at(PIPP, nlin, l, end);
    best = higher ? std::max(best, v) : std::min(best, v);
  }
  p = best;
  const bool found = higher ? best >= 0.11 * EPS : best < 100.0 / EPS - EPS;
  if (!found) return 1;
  mode = 2;
  return 0;
}

void set_side(std::int32_t nlin, std::span<const std::int32_t> list, std::int32_t n, double p,
              std::int32_t at_end, std::int32_t lvl, std::span<std::int32_t> KNWP, std::span<double> PIPP) {
  const std::int32_t other = 3 - at_end;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t l = list[static_cast<std::size_t>(i)];
    at(PIPP, nlin, l, at_end) = p;
    std::int32_t& k = level(KNWP, nlin, l, at_end);
    k = (lvl == 3 || k == 3) ? 3 : 2;
    std::int32_t& ko = level(KNWP, nlin, l, other);
    if (known_level(ko)) continue;
    const double code = at(PIPP, nlin, l, 3);
    const bool carried = at_end == 1 ? carry_forward(p, code, true, at(PIPP, nlin, l, 2))
                                     : carry_backward(p, code, at(PIPP, nlin, l, 1));
    if (carried) ko = 2;
  }
}

}  // namespace

bool carry_forward(double start, double code, bool exact, double& end) {
  if (code >= kAbsoluteCodes) {
    end = (exact && std::fabs(1000.0 - code) <= 1e-12) ? start : start + 1000.0 - code;
    return true;
  }
  if (code > kNoRelation) {
    end = (1.0 - code) * start;
    return true;
  }
  return false;
}

bool carry_backward(double end, double code, double& start) {
  if (code >= kAbsoluteCodes) {
    start = end - 1000.0 + code;
    return true;
  }
  // A relative code of exactly 1 leaves nothing to carry back (end = 0).
  if (code > kNoRelation && code != 1.0) {
    start = end / (1.0 - code);
    return true;
  }
  return false;
}

void PSETOUT(std::int32_t NLIN, std::span<const std::int32_t> list, std::int32_t n, double p,
             std::int32_t level, std::span<std::int32_t> KNWP, std::span<double> PIPP) {
  set_side(NLIN, list, n, p, 1, level, KNWP, PIPP);
}

void PSETIN(std::int32_t NLIN, std::span<const std::int32_t> list, std::int32_t n, double p,
            std::int32_t level, std::span<std::int32_t> KNWP, std::span<double> PIPP) {
  set_side(NLIN, list, n, p, 2, level, KNWP, PIPP);
}

std::int32_t PHIGH(std::int32_t NLIN, double EPS, std::span<const std::int32_t> list, std::int32_t n,
                   double& p, std::int32_t& mode, std::span<std::int32_t> KNWP, std::span<double> PIPP) {
  return extreme(NLIN, list, n, p, mode, KNWP, PIPP, 1, true, 0.01 * EPS, EPS);
}

std::int32_t PLOW(std::int32_t NLIN, double EPS, std::span<const std::int32_t> list, std::int32_t n,
                  double& p, std::int32_t& mode, std::span<std::int32_t> KNWP, std::span<double> PIPP) {
  return extreme(NLIN, list, n, p, mode, KNWP, PIPP, 2, false, 100.0 / EPS, EPS);
}

std::int32_t PRSLK2(std::int32_t NLIN, double EPS, std::int32_t NOUT, std::span<const std::int32_t> LOUT,
                    double& POUT, std::int32_t NIN, std::span<const std::int32_t> LIN, double& PIN,
                    double DELP, std::span<std::int32_t> KNWP, std::span<double> PIPP) {
  const bool delp = given_above_marker(DELP);
  std::int32_t mode = 0;
  const auto set_in = [&](double v) { PSETIN(NLIN, LIN, NIN, v, 2, KNWP, PIPP); };
  const auto set_out = [&](double v) { PSETOUT(NLIN, LOUT, NOUT, v, 2, KNWP, PIPP); };
  // Step 4: the outlet pressure from the highest outlet.
  const auto from_outlets = [&]() -> std::int32_t {
    if (PHIGH(NLIN, EPS, LOUT, NOUT, POUT, mode, KNWP, PIPP) != 0) return 1;
    set_out(POUT);
    return 0;
  };
  // Step 5: the inlet pressure from the lowest inlet.
  const auto from_inlets = [&]() -> std::int32_t {
    if (PLOW(NLIN, EPS, LIN, NIN, PIN, mode, KNWP, PIPP) != 0) return 1;
    set_in(PIN);
    return 0;
  };
  // Step 1: the inlet pressure is known.
  const auto inlet_known = [&]() -> std::int32_t {
    if (NIN > 0) set_in(PIN);
    if (delp) {
      POUT = PIN - DELP;
      if (NOUT == 0) return 0;
      set_out(POUT);
    } else {
      if (NOUT == 0) return 0;
      if (POUT > EPS) set_out(POUT);
    }
    return from_outlets();
  };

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
    if (PLOW(NLIN, EPS, LIN, NIN, PIN, mode, KNWP, PIPP) == 0) return inlet_known();
    if (NOUT > 0) {
      if (PHIGH(NLIN, EPS, LOUT, NOUT, POUT, mode, KNWP, PIPP) != 0) return 1;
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

std::int32_t PRSLK1(std::int32_t NLIN, double EPS, std::int32_t NOUT, std::span<const std::int32_t> LOUT,
                    double& POUT, std::int32_t NIN, std::span<const std::int32_t> LIN, double& PIN,
                    double DELP, std::span<std::int32_t> KNWP, std::span<double> PIPP,
                    std::int32_t& status) {
  const std::int32_t result = PRSLK2(NLIN, EPS, NOUT, LOUT, POUT, NIN, LIN, PIN, DELP, KNWP, PIPP);
  if (result == 0) status = kPressuresSet;
  return result;
}

double EBENTH(double EPS, std::int32_t NLIN, std::int32_t position, std::int32_t l, double Q,
              std::span<const double> PIPH, std::span<const std::int32_t> PIPCON,
              std::span<const double> PIPMFL) {
  const double m = at(PIPMFL, l);
  if (std::fabs(m) < EPS) return (at(PIPH, NLIN, l, 1) + at(PIPH, NLIN, l, 2)) / 2.0;
  double s = 0.0;
  for (std::int32_t k = 1; k <= NLIN; ++k) {
    if (k == l) continue;
    if (at(PIPCON, NLIN, k, kFromApparatus) == position)
      s -= at(PIPMFL, k) * at(PIPH, NLIN, k, 1);
    else if (at(PIPCON, NLIN, k, kToApparatus) == position)
      s += at(PIPMFL, k) * at(PIPH, NLIN, k, 2);
  }
  if (at(PIPCON, NLIN, l, kFromApparatus) == position) return (s - Q) / m;
  if (at(PIPCON, NLIN, l, kToApparatus) == position) return (Q - s) / m;
  return 0.0;
}

void PCODRST(std::int32_t n, std::span<std::int32_t> list1, std::span<std::int32_t> list2, double& r) {
  for (std::int32_t i = 0; i < n; ++i) {
    list1[static_cast<std::size_t>(i)] = kNotGivenInt;
    list2[static_cast<std::size_t>(i)] = kNotGivenInt;
  }
  r = kNotGivenPreset;
}

namespace {

[[noreturn]] void pipe_code_stop(std::string_view format, std::int32_t number) {
  corvane::runtime::write_fmt(kUnitMessages, format, number);
  CNTERR();
  corvane::runtime::stop_run();
}

}  // namespace

void PCODCHK(std::int32_t position, std::int32_t number, std::int32_t NAPP, std::int32_t NLIN, std::int32_t TYPE,
             std::int32_t side, std::span<std::int32_t> inl, std::span<std::int32_t> outl, std::int32_t& nin,
             std::int32_t& nout, std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> APSID1) {
  APPIPES(position, NLIN, NAPP, side, inl, outl, nin, nout, PIPCON, APSID1);
  // An inlet pipe's code at the apparatus is its second digit.
  const auto code = [&](std::int32_t i) { return at(PIPCON, NLIN, inl[static_cast<std::size_t>(i)], 4); };
  const auto has_inlet = [&](std::int32_t c) {
    for (std::int32_t i = 0; i < nin; ++i)
      if (code(i) == c) return true;
    return false;
  };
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
    if (code(1) == 2) std::swap(inl[0], inl[1]);
  }
}

}  // namespace vorcalc
