// The heat exchanger (TYPE 6): side 1 with one inlet and one outlet, side
// 2 with one outlet and one or more inlets. Pressures and given
// temperatures go onto the pipes of both sides, the terminal differences
// tie the sides together, and the one missing enthalpy comes from the
// energy balance or, with a known capacity KA, two missing ends from the
// heat-transfer equation.
#include "engine/apparatus/heat_exchanger.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus/hex_ends.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

using corvane::runtime::write_fmt;

void DEFHEX(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kHeatExchanger, eeqcod, apname);
}

void outlet_count_error(std::string_view kind, std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 4.11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN ONE NOT ALLOWED FOR'/17X,A,"
            "' (APPARATUS NUMBER ',I3,').'/)",
            kind, no);
  CNTERR();
}

void ratio_warning(std::string_view kind, std::int32_t no, double r) {
  write_fmt(kUnitMessages,
            "(/' 4.05 WARNING ---> MASSFLOW RATIO OF ',A,' (APPARATUS NUMBER ',I3,') IS'/17X,F7.3,"
            "' AND IS LIMITED TO 1.3 .'/19X,'THE VALUE 1.3 WILL BE USED FOR FURTHER CALCULATIONS.'/)",
            kind, no, r);
}

bool exchanger_side(std::int32_t position, std::int32_t side, const SidePipes& s, std::string_view kind,
                    std::int32_t& digit, std::int32_t& missing, ExchangerSide& t, ApparatusTable apps, Pipes pipes,
                    double eps, OutletRule outlet) {
  const std::int32_t no = apps.number(position);
  if (s.nout != 1) {
    outlet_count_error(kind, no);
    return false;
  }
  if (digit == 0) return true;
  if (digit == 9) digit = 8;
  if (outlet != nullptr) outlet(s.out[0], pipes);
  const std::int32_t base = side == 1 ? kSide1Items : kSide2Items;
  double pin = item(apps, position, base), pout = item(apps, position, base + 1);
  t.linked = PRSLK2(eps, s.nout, s.out, pout, s.nin, s.in, pin, item(apps, position, base + 2), pipes) != 1;
  if (!t.linked) return true;
  if (outlet != nullptr) outlet(s.out[0], pipes);
  digit = 7;
  StreamData v{item(apps, position, base + 4), item(apps, position, base + 3), kNotGiven, kNotGiven,
               item(apps, position, base + 5)};
  const std::int32_t errors = NERRS();
  PTDAT2(no, missing, digit, {s.out, s.in, s.nout, s.nin}, v, pipes);
  t.refused = NERRS() != errors;
  return true;
}

namespace {

constexpr std::int32_t kMaxSecondaryInlets = 5;

[[noreturn]] void pipe_count_stop(std::int32_t no, std::int32_t nin1, std::int32_t nout1, std::int32_t nin2,
                                  std::int32_t nout2) {
  write_fmt(kUnitMessages,
            "(/' 4.46 ERROR ---> NUMBER OF INLET OR OUTLET PIPES NOT CORRECT'/"
            "17X,'FOR HEAT EXCHANGER WITH APPARATUS NUMBER ',I4//"
            "17X,'PROGRAM DETECTED:'/17X,'-----------------'/"
            "17X,'PRIMARY   INLET  PIPES: ',I2/17X,'PRIMARY   OUTLET PIPES: ',I2/"
            "17X,'SECONDARY INLET  PIPES: ',I2/17X,'SECONDARY OUTLET PIPES: ',I2//"
            "17X,'CORRECT VALUES ARE:'/17X,'-------------------'/"
            "17X,'PRIMARY   INLET  PIPES: 1'/17X,'PRIMARY   OUTLET PIPES: 1'/"
            "17X,'SECONDARY INLET  PIPES: 1 <= n <= 5'/17X,'SECONDARY OUTLET PIPES: 1'/)",
            no, nin1, nout1, nin2, nout2);
  CNTERR();
  corvane::runtime::stop_run();
}

// A pipe end and the temperature worked out for it.
struct EndT {
  PipeEnd end;
  KnownValue T;
};

EndT end_temperature(Pipes pipes, std::int32_t pipe, std::int32_t j) {
  const PipeEnd e = pipes.end(pipe, j);
  return {e, e.temperature()};
}

// One rule of a terminal difference: hot = cold + dt, or the other way.
void tie(EndT& hot, EndT& cold, double dt) {
  if (cold.T.known && !hot.T.known) {
    hot.T = {cold.T.v + dt, true};
  } else if (hot.T.known && !cold.T.known) {
    cold.T = {hot.T.v - dt, true};
  }
}

}  // namespace

void HEXTTD(std::int32_t position, double RPSM, double DELTL, double DELTH, ApparatusTable apps, Pipes pipes) {
  const SidePipes s1 = side_pipes(position, 1, pipes), s2 = side_pipes(position, kSide2, pipes);
  if (s1.nin != 1 || s1.nout != 1 || s2.nout != 1 || s2.nin < 1 || s2.nin > kMaxSecondaryInlets)
    pipe_count_stop(apps.number(position), s1.nin, s1.nout, s2.nin, s2.nout);

  EndT in1 = end_temperature(pipes, s1.in[0], kPipeEnd), out1 = end_temperature(pipes, s1.out[0], kPipeStart);
  EndT in2 = end_temperature(pipes, s2.in[0], kPipeEnd), out2 = end_temperature(pipes, s2.out[0], kPipeStart);
  const Composition comp = pipes.composition();

  if (s2.nin > 1) {
    double hw = 0.0, w = 0.0, p = 10000.0;
    bool all = true;
    for (std::int32_t k = 0; k < s2.nin; ++k) {
      const PipeEnd e = pipes.finish(s2.in[static_cast<std::size_t>(k)]);
      if (e.level_h() < kLevelComputed) {
        all = false;
        break;
      }
      const double m = pipes.flow(e.pipe()) > 0.0 ? pipes.flow(e.pipe()) : 1.0;
      hw += m * e.h();
      w += m;
      p = std::min(p, e.p());
    }
    if (all) {
      std::int32_t l = s2.out[0];
      in2.T = {TPHMED(p, hw / w, pipes.mass_fraction(l), pipes.medium(l), l, comp), true};
    }
  }

  const bool deltl = DELTL > -8888.0, delth = DELTH > -8888.0;
  if (RPSM > 0.0) {
    if (deltl) tie(out2, in1, DELTL);
    if (delth) tie(in2, out1, DELTH);
  } else {
    if (deltl) tie(out2, out1, DELTL);
    if (delth) tie(in2, in1, DELTH);
  }

  const auto enthalpy = [&](const EndT& e) {
    if (!e.T.known || e.end.known_h()) return;
    std::int32_t l = e.end.pipe();
    e.end.h() = HPTMED(e.end.p(), e.T.v, pipes.mass_fraction(l), pipes.medium(l), l, comp);
    e.end.level_h() = kLevelComputed;
  };
  enthalpy(in1);
  if (s2.nin == 1) enthalpy(in2);
  enthalpy(out2);
  enthalpy(out1);
}

ExchangerItems exchanger_items(std::int32_t position, ApparatusTable apps) {
  const auto given = [&](std::int32_t slot) {
    const double v = item(apps, position, slot);
    return v > -999.0 ? v : kNotGiven;
  };
  ExchangerItems x;
  x.DELTH = given(kDelth);
  x.DELTL = given(kDeltl);
  x.RPSM = ISDEF(item(apps, position, kRpsm)) ? item(apps, position, kRpsm) : 1.0;
  x.KA = apps.off_design(position, 1);
  x.DESMAS = apps.off_design(position, 2);
  x.ETHA = apps.off_design(position, 3);
  return x;
}

bool exchanger_turns(std::int32_t position, std::int32_t& status, const ExchangerItems& items,
                     std::string_view outlets, std::string_view ratio, OutletRule outlet1, ExchangerTurns& t,
                     ApparatusTable apps, Pipes pipes, const IterationControl& run) {
  const double DESMAS = items.DESMAS;
  const std::array<SidePipes, 2> sides = {side_pipes(position, 1, pipes), side_pipes(position, kSide2, pipes)};
  for (std::int32_t turn = 1; turn <= 2; ++turn) {
    t.r = DESMAS == 0.0 ? 1.0 : run.DFACTR;
    // Each turn starts from the status digits the call came with.
    t.d1 = status % 10;
    t.d2 = status / 10;
    t.missing = 0;
    t.count = 0;
    for (std::int32_t side = 1; side <= 2; ++side) {
      std::int32_t& digit = side == 1 ? t.d1 : t.d2;
      const bool active = digit != 0;
      const SidePipes& s = sides[static_cast<std::size_t>(side - 1)];
      ExchangerSide x;
      if (!exchanger_side(position, side, s, outlets, digit, t.missing, x, apps, pipes, run.EPS,
                          side == 1 ? outlet1 : nullptr))
        return false;
      t.count += s.nin + s.nout;
      if (side == 2) t.s2 = s;
      // A side whose pressures wait for a later sweep leaves the ratio alone.
      if (active && !x.linked) continue;
      if (run.ITER != 0 && DESMAS != 0.0 && ((side == 1 && DESMAS > 0.0) || (side == 2 && DESMAS < 0.0)))
        t.r = std::fabs(pipes.flow(s.out[0]) / DESMAS);
    }
    if (t.d1 > 7 || t.d2 > 7) {
      status = t.d1 + 10 * t.d2;
      return false;
    }
    if (turn == 2 || (items.DELTH < -99.0 && items.DELTL < -99.0)) break;
    if (t.r > corvane::runtime::f32(kRatioLimit)) ratio_warning(ratio, apps.number(position), t.r);
    HEXTTD(position, items.RPSM, items.DELTL, items.DELTH, apps, pipes);
  }
  status = t.d1 + 10 * t.d2;
  t.kA = items.KA * std::pow(std::min(t.r, kRatioLimit), items.ETHA);
  return true;
}

bool kA_may_solve(IterationControl& run) {
  run.waiting = run.waiting || !run.stalled;
  return run.stalled;
}

void CALHEX(std::int32_t position, std::int32_t& status, PassData& d) {
  const ExchangerItems items = exchanger_items(position, d);
  ExchangerTurns t;
  if (!exchanger_turns(position, status, items, "HEAT EXCHANGER", "HEAT EXCHANGER", nullptr, t, d, d, d)) return;

  const double DELE = ISDEF(item(d, position, kDele)) ? item(d, position, kDele) : 0.0;
  if (t.missing == 1) {
    if (d.ITER == 0) {
      for (std::int32_t j = 1; j <= 2; ++j) {
        const std::int32_t l = at(d.APSID1, d.NAPP, position, j);
        at(d.PIPMFL, l) = std::fabs(items.RPSM);
        d.PIPMRK.set(l, kLevelComputed);
      }
    }
    EBPIPE(position, DELE, d, d);
    status = kComplete;
  } else if (t.missing == 2 && items.KA >= d.EPS && t.count == 4 && kA_may_solve(d)) {
    if (HEXEQS(position, t.kA, items.RPSM, DELE, d, d, d) != 1) status = kComplete;
  }
}

}  // namespace vorcalc
