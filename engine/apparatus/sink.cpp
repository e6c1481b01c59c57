#include "engine/apparatus/sink.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/apparatus_kit/flow_equation.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/apecho.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

constexpr std::string_view kName = "SINK/SOURCE ";

// A numbered input-data message of the sink: its head line ends in `end`
// (":" or "."), then its further lines.
void sink_message(std::string_view number, std::int32_t no, std::string_view end, std::string_view line2,
                  std::string_view line3 = {}) {
  if (line3.empty()) {
    write_fmt(kUnitMessages,
              "(/1X,A,' ERROR ---> INCORRECT INPUT DATA FOR SINK',' (APPARATUS NUMBER ',I3,')',A/17X,A/)", number,
              no, end, line2);
  } else {
    write_fmt(kUnitMessages,
              "(/1X,A,' ERROR ---> INCORRECT INPUT DATA FOR SINK',' (APPARATUS NUMBER ',I3,')',A/17X,A/17X,A/)",
              number, no, end, line2, line3);
  }
  CNTERR();
}

void both_given(std::int32_t no, std::string_view pair) {
  sink_message("4.55", no, ":", "SPECIFICATION OF BOTH " + std::string(pair) + " IS NOT ALLOWED.");
}
void needs_two_pipes(std::int32_t no, std::string_view name) {
  sink_message("4.59", no, ":", std::string(name) + " GIVEN, BUT ONLY ONE INLET OR OUTLET PIPE CONNECTED.");
}

// The data echo of the sink after an input error, with its media as read
// (the record's presets where the work area holds none).
void list_sink(std::int32_t position, const Topology& topology, const ApparatusData& data, std::int32_t napp) {
  std::vector<std::int32_t> media(2 * static_cast<std::size_t>(napp), 1);
  std::fill(media.begin() + napp, media.end(), -1);
  const std::span<const std::int32_t> read = topology.APMEDN;
  if (read.size() >= media.size()) std::copy_n(read.begin(), media.size(), media.begin());
  std::int32_t lines = 0;
  TYPVAR(at(topology.APNUM, position), 10, kName, napp, position, media, data.APDAT, lines);
}

// Which side a degree of subcooling or superheating belongs to.
struct Sides {
  bool inlet, outlet;
};

// The checks of a degree of subcooling (`x` 0) or superheating (`x` 1);
// a zero degree becomes saturated liquid or vapour on its side.
void degree_checks(ApparatusTable apps, double eps, std::int32_t position, std::int32_t no, std::int32_t slot,
                   std::int32_t other, std::string_view name, double x, Sides sides) {
  double& deg = item(apps, position, slot);
  if (!ISDEF(deg)) return;
  if (ISDEF(item(apps, position, other)))
    sink_message("4.53", no, ".", "DEGREE OF SUBCOOLING (DTSUBC) AND DEGREE OF SUPERHEATING",
                 "(DTSUPH) CANNOT BE SPECIFIED BOTH. SPECIFY ONLY ONE OF THESE!");
  if (deg < 0.0)
    sink_message("4.54", no, ":", std::string(name) + " HAS BEEN GIVEN A NEGATIVE VALUE.",
                 "ONLY POSITIVE VALUES ARE ALLOWED.");
  if (ISDEF(item(apps, position, kSinkXIN))) both_given(no, std::string(name) + " AND XIN");
  if (ISDEF(item(apps, position, kSinkXOUT))) both_given(no, std::string(name) + " AND XOUT");
  if (std::fabs(deg) < eps) {
    deg = kNotGivenPreset;
    if (sides.inlet) item(apps, position, kSinkXIN) = x;
    if (sides.outlet) item(apps, position, kSinkXOUT) = x;
  }
}

// The saturation pressure at one pipe end from its temperature and the
// quality, subcooling or superheating of its side; `p` stays otherwise.
void saturation_pressure(Pipes pipes, ApparatusTable apps, double eps, std::int32_t position, std::int32_t k,
                         std::int32_t end, double t_item, double x, bool side, double& p) {
  if (p >= eps || k == 0) return;
  const bool t_known = ISDEF(t_item);
  if (!t_known && pipes.end(k, end).level_T() < kLevelComputed) return;
  const double T = t_known ? t_item : pipes.end(k, end).T();
  const double c = pipes.mass_fraction(k), m = pipes.medium(k);
  const double dtsubc = item(apps, position, kSinkDTSUBC), dtsuph = item(apps, position, kSinkDTSUPH);
  if (x >= 0.0 && x <= 1.0) p = PTXMED(T, x, c, m, k);
  if (ISDEF(dtsubc) && side) p = PTXMED(T + dtsubc, 0.0, c, m, k);
  if (ISDEF(dtsuph) && side) p = PTXMED(T - dtsuph, 1.0, c, m, k);
}

// The temperature at one pipe end from its known pressure and the
// subcooling or superheating of its side, when no temperature is given.
void saturation_temperature(Pipes pipes, ApparatusTable apps, std::int32_t position, std::int32_t k, std::int32_t end,
                            double p_item, bool side, double& T) {
  if (k == 0 || ISDEF(T) || !side) return;
  const KnownValue known = pipes.end(k, end).pressure();
  if (!ISDEF(p_item) && !known.known) return;
  const double p = ISDEF(p_item) ? p_item : known.v;
  const double c = pipes.mass_fraction(k), m = pipes.medium(k);
  const double dtsubc = item(apps, position, kSinkDTSUBC), dtsuph = item(apps, position, kSinkDTSUPH);
  if (ISDEF(dtsubc)) T = TPXMED(p, 0.0, c, m, k) - dtsubc;
  if (ISDEF(dtsuph)) T = TPXMED(p, 1.0, c, m, k) + dtsuph;
}

// A given enthalpy at the sink's end of pipe k (level 2 unless fixed),
// carried to the pipe's other end while that is unknown.
void given_enthalpy(Pipes pipes, std::int32_t k, std::int32_t end, double h) {
  const PipeEnd here = pipes.end(k, end), there = pipes.end(k, end == kPipeStart ? kPipeEnd : kPipeStart);
  here.h() = h;
  std::int32_t& level = here.level_h();
  if (level != kLevelFixed) level = kLevelComputed;
  if (there.level_h() < kLevelComputed) {
    const double drop = pipes.enthalpy_drop(k);
    there.h() = end == kPipeStart ? h - drop : h + drop;
    there.level_h() = kLevelComputed;
  }
}

}  // namespace

void CALSINK(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t n = d.NLIN, no = at(d.APNUM, position);
  SidePipes s = side_pipes(position, kSide2, d);
  if (s.nin > 1 || s.nout > 1) {
    write_fmt(kUnitMessages,
              "(/' 4.11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN ONE',' NOT ALLOWED FOR'/"
              "17X,'SINK/SOURCE',' (APPARATUS NUMBER ',I3,').'/)",
              no);
    CNTERR();
    return;
  }
  if (status == kNotVisited) status = kVisited;
  const std::int32_t in = s.nin > 0 ? s.in[0] : 0, out = s.nout > 0 ? s.out[0] : 0;
  const bool one_pipe = s.nin + s.nout == 1;
  const auto given = [&](std::int32_t slot) { return ISDEF(item(d, position, slot)); };

  Sides sides{given(kSinkPIN) || given(kSinkTIN), given(kSinkPOUT) || given(kSinkTOUT)};
  if (!sides.inlet && !sides.outlet) sides.inlet = true;

  if (d.ITER < 2) {
    const std::int32_t errors = NERRS();
    degree_checks(d, d.EPS, position, no, kSinkDTSUBC, kSinkDTSUPH, "DTSUBC", 0.0, sides);
    degree_checks(d, d.EPS, position, no, kSinkDTSUPH, kSinkDTSUBC, "DTSUPH", 1.0, sides);
    if (given(kSinkDELT) && given(kSinkDELH)) both_given(no, "DELT AND DELH");
    if (one_pipe) {
      if (given(kSinkDELP)) needs_two_pipes(no, "DELP");
      if (given(kSinkDELT)) needs_two_pipes(no, "DELT");
      if (given(kSinkDELH)) needs_two_pipes(no, "DELH");
    }
    if (NERRS() > errors) {
      list_sink(position, d, d, d.NAPP);
      return;
    }
  }

  // Working copies of the items this pass derives further.
  double tin = item(d, position, kSinkTIN), tout = item(d, position, kSinkTOUT);
  double hin = item(d, position, kSinkHIN), hout = item(d, position, kSinkHOUT);
  double delh = item(d, position, kSinkDELH), delm = item(d, position, kSinkDELM);
  const double xin = item(d, position, kSinkXIN), xout = item(d, position, kSinkXOUT);
  const double dele = item(d, position, kSinkDELE);

  double pa = item(d, position, kSinkPIN), pb = item(d, position, kSinkPOUT);
  saturation_pressure(d, d, d.EPS, position, in, kPipeEnd, tin, xin, sides.inlet, pa);
  saturation_pressure(d, d, d.EPS, position, out, kPipeStart, tout, xout, sides.outlet, pb);
  if (PRSLK2(d.EPS, s.nout, s.out, pb, s.nin, s.in, pa, item(d, position, kSinkDELP), d) != 0)
    return;
  status = kPressuresSet;

  // The reference pipe: a pipe number of the data set the first time,
  // kept as the pipe's position negated (0: none).
  double& pipe_item = item(d, position, kSinkPIPE);
  std::int32_t j = ISDEF(pipe_item) ? static_cast<std::int32_t>(pipe_item) : 0;
  if (j > 0) j = -IPOSIN(d.PIPNUM, n, j);
  pipe_item = j;
  FlowEquation eq;
  if (j != 0) {
    if (!flow_equation_rows(no, -j, static_cast<std::int32_t>(item(d, position, kSinkIMEQ)), d, eq)) return;
    at(d.EQBRHS, eq.row) = 0.0;
    set_flow(eq, delm, d);
    if (d.ITER >= 1) delm *= at(d.PIPMFL, -j);
  }

  if (ISDEF(hin) && ISDEF(hout)) delh = hout - hin;
  if (ISDEF(delh) && one_pipe) {
    needs_two_pipes(no, "DELH");
    list_sink(position, d, d, d.NAPP);
    return;
  }
  if (ISDEF(delh) && ISDEF(dele)) {
    sink_message("4.60", no, ".", "ENTHALPY DROP AND ENERGY TRANSMISSION CANNOT BE SPECIFIED BOTH.",
                 "USE TWO SINKS OR OMIT ONE OF THE SPECIFIED QUANTITIES !");
    list_sink(position, d, d, d.NAPP);
    return;
  }

  if (ISDEF(dele)) {
    if (one_pipe && ISDEF(delm)) {
      (s.nin == 0 ? hout : hin) = std::fabs(dele / delm);
    } else if (in != 0 && out != 0 &&
               (d.end(out, kPipeStart).level_h() > kLevelUnknown || d.end(in, kPipeEnd).level_h() > kLevelUnknown)) {
      double m = at(d.PIPMFL, out);
      if (d.PIPMRK[out] == 0) {
        m = item(d, position, kSinkESTMAS);
        if (ISDEF(m)) at(d.PIPMFL, out) = m;
      }
      // No rise until there is a flow to divide by: an unflowed outlet
      // without ESTMAS, or a balance about a still unflowed inlet.
      const bool balance_on_no_flow =
          d.ITER != 0 && d.end(out, kPipeStart).level_h() > kLevelUnknown && at(d.PIPMFL, in) == 0.0;
      if (ISDEF(m) && !balance_on_no_flow)
        delh = std::fabs(m) < static_cast<double>(0.1F) * d.EPS ? 0.0 : rise_from_energy(d, d, in, out, m, dele);
    }
  }

  if (ISDEF(hout) && out != 0) given_enthalpy(d, out, kPipeStart, hout);
  if (ISDEF(hin) && in != 0) given_enthalpy(d, in, kPipeEnd, hin);

  if (d.ITER < 2) {
    if (given(kSinkESTTIN)) tin = item(d, position, kSinkESTTIN);
    if (given(kSinkESTTOU)) tout = item(d, position, kSinkESTTOU);
  }
  saturation_temperature(d, d, position, in, kPipeEnd, item(d, position, kSinkPIN), sides.inlet, tin);
  saturation_temperature(d, d, position, out, kPipeStart, item(d, position, kSinkPOUT), sides.outlet, tout);

  if (ISDEF(xin) && in != 0) SETKNOWN(n, in, kPipeEnd, xin, kLevelFixed, d.KNWX, d.PIPX);
  if (ISDEF(xout) && out != 0) SETKNOWN(n, out, kPipeStart, xout, kLevelFixed, d.KNWX, d.PIPX);

  std::int32_t missing = 0;
  StreamData v{tout, tin, xin, xout, item(d, position, kSinkDELT)};
  PTDAT2(no, missing, status, {s.out, s.in, s.nout, s.nin}, v, d);
  if (ISDEF(delh)) DPPROP(delh, status, s.nin, s.in, s.nout, s.out, d);

  // A volume flow, by the state at the sink's pipe (the outlet's start when
  // there is one).
  const std::int32_t k = out != 0 ? out : in, end = out != 0 ? kPipeStart : kPipeEnd;
  for (const bool normal : {false, true}) {
    const double volume_flow = item(d, position, normal ? kSinkDELVN : kSinkDELV);
    if (!ISDEF(volume_flow) || k == 0) continue;
    if (!flow_equation_rows(no, -j, static_cast<std::int32_t>(std::lround(item(d, position, kSinkIMEQ))), d, eq))
      return;
    set_volume_flow(eq, volume_flow, k, end, normal, d, d);
  }
}

void DUMAPP(std::int32_t no, std::int32_t, std::int32_t iter, std::span<double, 50> items, std::int32_t k,
            std::span<const double, 4> tcalc) {
  if (iter < 2) return;
  const auto it = [&](int slot) -> double& { return items[static_cast<std::size_t>(slot - 1)]; };
  const double w = ISDEF(it(kSinkWFOT)) ? it(kSinkWFOT) : 0.0;
  double old_t = 0.0, new_t = 0.0;
  // Only two pipes (k = 2) bring the temperatures the damping needs.
  if (k == 2 && ISDEF(it(kSinkESTTOU))) {
    old_t = iter == 2 ? it(kSinkESTTOU) : it(kSinkTOUT);
    new_t = (w * old_t + tcalc[2]) / (1.0 + w);
    it(kSinkTOUT) = new_t;
  } else if (k == 2 && ISDEF(it(kSinkESTTIN))) {
    old_t = iter == 2 ? it(kSinkESTTIN) : it(kSinkTIN);
    new_t = (w * old_t + tcalc[1]) / (1.0 + w);
    it(kSinkTIN) = new_t;
  }
  write_fmt(kUnitMessages, "(' Dummy (app. no.',I3,'): Told =',F8.2,', Tnew =',F8.2)", no, old_t, new_t);
}

}  // namespace vorcalc
