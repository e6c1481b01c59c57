#include "engine/passkit/pipestate.h"

#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/medium_names.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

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
bool pipe_enthalpy(std::int32_t k, PassData& d, const Composition& comp) {
  const std::int32_t n = d.NLIN;
  std::int32_t& ts = at(d.KNWT, n, k, 1);
  const std::int32_t te = at(d.KNWT, n, k, 2);
  std::int32_t& xs = at(d.KNWX, n, k, 1);
  const std::int32_t xe = at(d.KNWX, n, k, 2);
  if ((ts == kLevelFixed && te == kLevelFixed) || (ts == kLevelFixed && xe == kLevelFixed) ||
      (xs == kLevelFixed && te == kLevelFixed)) {
    warn_too_much_data(k);
    if (ts == kLevelFixed) ts = 0;
    if (xs == kLevelFixed && te == kLevelFixed) xs = 0;
  }
  double& hs = at(d.PIPH, n, k, 1);
  double& he = at(d.PIPH, n, k, 2);
  const double drop = at(d.PIPH, n, k, 3);
  std::int32_t& khs = at(d.KNWH, n, k, 1);
  std::int32_t& khe = at(d.KNWH, n, k, 2);
  const double xi = at(d.PIPXI, k);
  const double code = at(d.MEDCOD, k);
  std::int32_t pipe = -k;
  const auto start_from_end = [&] {
    if (khs < 2) {
      hs = he + drop;
      khs = 2;
    }
  };
  const auto end_from_start = [&] {
    he = hs - drop;
    khe = 2;
  };
  if (xs == kLevelFixed && xe != kLevelFixed) {
    hs = HPXMED(at(d.PIPP, n, k, 1), at(d.PIPX, n, k, 1), xi, code, pipe);
    khs = 2;
    end_from_start();
  } else if (xe == kLevelFixed) {
    he = HPXMED(at(d.PIPP, n, k, 2), at(d.PIPX, n, k, 2), xi, code, pipe);
    khe = 2;
    start_from_end();
  } else if (te == kLevelFixed) {
    he = HPTMED(at(d.PIPP, n, k, 2), at(d.PIPT, n, k, 2), xi, code, pipe, comp);
    khe = 2;
    start_from_end();
  } else if (ts == kLevelFixed) {
    hs = HPTMED(at(d.PIPP, n, k, 1), at(d.PIPT, n, k, 1), xi, code, pipe, comp);
    khs = 2;
    end_from_start();
  } else if (khe > 1) {
    start_from_end();
  } else if (khs > 1) {
    end_from_start();
  } else {
    return false;
  }
  return true;
}

// Quality (real fluids only) and temperature at the selected end.
void end_state(std::int32_t k, std::int32_t selector, PassData& d, const Composition& comp) {
  if (selector != kSelectEnd && selector != kSelectStart) return;
  const std::int32_t n = d.NLIN;
  const std::int32_t j = selector == kSelectStart ? 1 : 2;
  const double p = at(d.PIPP, n, k, j);
  const double h = at(d.PIPH, n, k, j);
  const double xi = at(d.PIPXI, k);
  const double code = at(d.MEDCOD, k);
  std::int32_t pipe = -k;
  if (code < 0.0 && at(d.KNWX, n, k, j) < kLevelComputed) {
    at(d.PIPX, n, k, j) = ISGMIX(code) ? XPHMED(p, h, xi, code, pipe) : 0.0;
    at(d.KNWX, n, k, j) = kLevelComputed;
  }
  if (at(d.KNWT, n, k, j) < kLevelComputed) {
    at(d.PIPT, n, k, j) = TPHMED(p, h, xi, code, pipe, comp);
    at(d.KNWT, n, k, j) = kLevelComputed;
  }
}

}  // namespace

Composition composition_of(const PassData& d) {
  return Composition{d.COMPNM, d.PIPCMP, d.PIPMM, d.CMPIDX, d.MAXCOM, d.NLIN, d.PIPLHV};
}

bool PIPSTA(std::int32_t selector, std::int32_t n, std::span<const std::int32_t> list, std::int32_t& count,
            PassData& d) {
  const Composition comp = composition_of(d);
  const std::int32_t before = count;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t k = list[static_cast<std::size_t>(i)];
    if (pipe_enthalpy(k, d, comp))
      end_state(k, selector, d, comp);
    else
      ++count;
  }
  return count > before;
}

void PIPSTB(std::int32_t selector, std::int32_t n, std::span<const std::int32_t> list, std::int32_t& count,
            PassData& d, bool& done) {
  PIPSTA(selector, n, list, count, d);
  done = true;
}

void DPPROP(double dh, std::int32_t& status, std::int32_t NIN, std::span<const std::int32_t> LIN,
            std::int32_t NOUT, std::span<const std::int32_t> LOUT, PassData& d) {
  const std::int32_t n = d.NLIN;
  if (NIN > 0 && NOUT > 0) {
    const std::int32_t i = LIN[0], o = LOUT[0];
    if (at(d.KNWH, n, o, 1) < kLevelComputed && at(d.KNWH, n, i, 2) >= kLevelComputed) {
      at(d.PIPH, n, o, 1) = at(d.PIPH, n, i, 2) + dh;
      at(d.KNWH, n, o, 1) = kLevelComputed;
    }
    if (at(d.KNWH, n, o, 1) >= kLevelComputed) {
      at(d.PIPH, n, i, 2) = at(d.PIPH, n, o, 1) - dh;
      at(d.KNWH, n, i, 2) = kLevelComputed;
    }
  }
  std::int32_t count = 0;
  bool done = false;
  PIPSTB(kSelectEnd, NIN, LIN, count, d, done);
  PIPSTB(kSelectStart, NOUT, LOUT, count, d, done);
  status = count == 0 ? 0 : 6;
}

}  // namespace vorcalc
