/*
 * Settles pipe states. For each listed pipe, pipe_enthalpy sets the enthalpies at both ends from a
 * fixed quality or temperature, or from an already known enthalpy, and links the two ends through
 * the pipe's enthalpy drop. end_state then derives the quality and temperature at one chosen end.
 * PIPSTA counts the pipes it cannot settle. DPPROP carries an enthalpy across an apparatus before
 * evaluating its inlet and outlet lists.
 */
#include "engine/passkit/pipestate.h"

#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/medium_names.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

// The pipe is reported under the negated position it was handed.
void warn_too_much_data(std::int32_t k) {
  corvane::runtime::write_fmt(
      kUnitMessages,
      "(/' 4.04 WARNING ---> TOO MUCH DATA AVAILABLE FOR PIPE',I4,' (NOTE THAT THE INTERNAL'/"
      "19X,'PIPE NUMBER IS USED).'/"
      "19X,'TO PROCEED CALCULATION, THE DATA AT THE INLET OF THIS PIPE'/"
      "19X,'IS NEGLECTED.'/"
      "19X,'LEAVE OUT A PRESSURE OR TEMPERATURE TO AVOID THIS MESSAGE !')",
      -k);
}

// The enthalpies of pipe k at both ends; false when nothing gives them.
bool pipe_enthalpy(std::int32_t k, Pipes pipes, const Composition& comp) {
  const PipeEnd start = pipes.start(k), end = pipes.finish(k);
  std::int32_t& ts = start.level_T();
  const std::int32_t te = end.level_T();
  std::int32_t& xs = start.level_x();
  const std::int32_t xe = end.level_x();
  // A fixed value at both ends over-determines the pipe. The start temperature is released, and so
  // is the start quality when the end temperature is fixed. For example, with both temperatures
  // fixed, only the end temperature is used afterwards.
  if ((ts == kLevelFixed && te == kLevelFixed) || (ts == kLevelFixed && xe == kLevelFixed) ||
      (xs == kLevelFixed && te == kLevelFixed)) {
    warn_too_much_data(k);
    if (ts == kLevelFixed) ts = 0;
    if (xs == kLevelFixed && te == kLevelFixed) xs = 0;
  }
  double& hs = start.h();
  double& he = end.h();
  const double drop = pipes.enthalpy_drop(k);
  std::int32_t& khs = start.level_h();
  std::int32_t& khe = end.level_h();
  const double xi = pipes.mass_fraction(k);
  const double code = pipes.medium(k);
  std::int32_t pipe = -k;
  const auto start_from_end = [&] {
    // A start enthalpy already at level 2 or above is kept, whereas end_from_start always
    // overwrites the end.
    if (khs < 2) {
      hs = he + drop;
      khs = 2;
    }
  };
  const auto end_from_start = [&] {
    he = hs - drop;
    khe = 2;
  };
  // The sources are tried in this order: start quality (only when the end quality is not fixed),
  // end quality, end temperature, start temperature, known end enthalpy, known start enthalpy. For
  // example, with a drop of 10 and a known end enthalpy of 100, hs becomes 110.
  if (xs == kLevelFixed && xe != kLevelFixed) {
    hs = HPXMED(start.p(), start.x(), xi, code, pipe);
    khs = 2;
    end_from_start();
  } else if (xe == kLevelFixed) {
    he = HPXMED(end.p(), end.x(), xi, code, pipe);
    khe = 2;
    start_from_end();
  } else if (te == kLevelFixed) {
    he = HPTMED(end.p(), end.T(), xi, code, pipe, comp);
    khe = 2;
    start_from_end();
  } else if (ts == kLevelFixed) {
    hs = HPTMED(start.p(), start.T(), xi, code, pipe, comp);
    khs = 2;
    end_from_start();
  } else if (khe > 1) {
    start_from_end();
  } else if (khs > 1) {
    end_from_start();
  } else {
    // With nothing to start from, the caller counts this pipe as unsettled.
    return false;
  }
  return true;
}

// Quality (real fluids only) and temperature at the selected end.
void end_state(std::int32_t k, std::int32_t selector, Pipes pipes, const Composition& comp) {
  // Any other selector derives neither value, though the enthalpies are already set.
  if (selector != kSelectEnd && selector != kSelectStart) return;
  const PipeEnd e = pipes.end(k, selector == kSelectStart ? kPipeStart : kPipeEnd);
  const double p = e.p();
  const double h = e.h();
  const double xi = pipes.mass_fraction(k);
  const double code = pipes.medium(k);
  std::int32_t pipe = -k;
  // Quality is derived only for negative medium codes. Where ISGMIX is false, it is set to 0.
  if (code < 0.0 && e.level_x() < kLevelComputed) {
    e.x() = ISGMIX(code) ? XPHMED(p, h, xi, code, pipe) : 0.0;
    e.level_x() = kLevelComputed;
  }
  // A temperature that is already computed or fixed is kept.
  if (e.level_T() < kLevelComputed) {
    e.T() = TPHMED(p, h, xi, code, pipe, comp);
    e.level_T() = kLevelComputed;
  }
}

}  // namespace

bool PIPSTA(std::int32_t selector, std::int32_t n, std::span<const std::int32_t> list, std::int32_t& count,
            Pipes pipes) {
  const Composition comp = pipes.composition();
  // The count may come in nonzero and is shared across calls, so the result compares against the
  // value on entry.
  const std::int32_t before = count;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t k = list[static_cast<std::size_t>(i)];
    if (pipe_enthalpy(k, pipes, comp))
      end_state(k, selector, pipes, comp);
    else
      ++count;
  }
  return count > before;
}

void PIPSTB(std::int32_t selector, std::int32_t n, std::span<const std::int32_t> list, std::int32_t& count,
            Pipes pipes, bool& done) {
  // The growth flag is dropped, and done is set on every call.
  PIPSTA(selector, n, list, count, pipes);
  done = true;
}

void DPPROP(double dh, std::int32_t& status, std::int32_t NIN, std::span<const std::int32_t> LIN,
            std::int32_t NOUT, std::span<const std::int32_t> LOUT, Pipes pipes) {
  // Only the first inlet and the first outlet are linked.
  if (NIN > 0 && NOUT > 0) {
    const PipeEnd in = pipes.finish(LIN[0]), out = pipes.start(LOUT[0]);
    if (out.level_h() < kLevelComputed && in.level_h() >= kLevelComputed) {
      out.h() = in.h() + dh;
      out.level_h() = kLevelComputed;
    }
    // Once the outlet start is known, the inlet end is rewritten from it at the computed level.
    // With dh 5 and an inlet at 100, the outlet gets 105 and the inlet is written back as 100.
    if (out.level_h() >= kLevelComputed) {
      in.h() = out.h() - dh;
      in.level_h() = kLevelComputed;
    }
  }
  std::int32_t count = 0;
  bool done = false;
  PIPSTB(kSelectEnd, NIN, LIN, count, pipes, done);
  PIPSTB(kSelectStart, NOUT, LOUT, count, pipes, done);
  // One count serves both lists, so a single unsettled pipe on either side gives 6.
  status = count == 0 ? 0 : 6;
}

}  // namespace vorcalc
