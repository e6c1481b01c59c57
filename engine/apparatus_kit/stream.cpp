/*
 * Applies a one-stream apparatus's given temperatures, qualities and temperature rise to the end
 * of its first inlet and the start of its first outlet. It also links an inlet and an outlet by a
 * pressure drop or temperature rise. PTDAT2 picks one of two directions. It works from the inlet
 * when TIN is given or read from a complete inlet, and from the outlet when only TOUT is given or
 * the outlets are complete. It fills the opposite end from DELT, lets PIPSTA finish each side, and
 * lowers status as sides complete. PTDIFF fills whichever linked end is unknown, or overrides the
 * end not fixed by input.
 */
#include "engine/apparatus_kit/stream.h"

#include <cmath>

#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// The enthalpy at one end of pipe k from its pressure there and T, stored
// directly with level 2.
void enthalpy_from_temperature(std::int32_t k, std::int32_t end, double T, Pipes pipes) {
  std::int32_t pipe = -k;
  const PipeEnd e = pipes.end(k, end);
  e.h() = HPTMED(e.p(), T, pipes.mass_fraction(k), pipes.medium(k), pipe, pipes.composition());
  // The level is computed, not fixed, so PTDIFF may later override this end when data disagree.
  e.level_h() = kLevelComputed;
}

void set_temperature(std::int32_t k, std::int32_t end, double T, std::int32_t level, Pipes pipes) {
  SETKNOWN(pipes.count(), k, end, T, level, pipes.states().KNWT, pipes.states().PIPT);
}
// A quality is always stored at the fixed level.
void fix_quality(std::int32_t k, std::int32_t end, double x, Pipes pipes) {
  SETKNOWN(pipes.count(), k, end, x, kLevelFixed, pipes.states().KNWX, pipes.states().PIPX);
}

void report_stream_data(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 4.02 ERROR ---> INCORRECT INPUT DATA FOR APPARATUS',' NUMBER ',I3,' .'/"
            "17X,'TOUT,TIN,DELT,XIN OR XOUT CANNOT BE',' SPECIFIED IN COMBINATION'/"
            "17X,'WITH MORE THAN ONE INPUT/OUTPUT PIPE.'/"
            "17X,'CHANGE THE SPECIFICATIONS OF THIS',' APPARATUS OR ADD'/"
            "17X,'A NODE OR JUNCTION IN THE PROCESS',' SCHEME !'/)",
            no);
  // Counted as an error. The caller returns at once, leaving status and every pipe untouched; the
  // tests see status still 8 and no temperature levels.
  CNTERR();
}

}  // namespace

// Status above 6 means the outlets have not yet been seen complete, 6 means only the inlets are
// pending, and kComplete (0 in the tests) ends the apparatus. The two lambdas return true while a
// pipe of their side is still incomplete; every branch returns early on true.
void PTDAT2(std::int32_t no, std::int32_t& missing, std::int32_t& status, const StreamPipes& stream, StreamData& v,
            Pipes pipes) {
  const std::int32_t nout = stream.nout, nin = stream.nin;
  const std::span<const std::int32_t> outlets = stream.out, inlets = stream.in;
  // These two are references, so a temperature computed here comes back to the caller.
  double &tout = v.tout, &tin = v.tin;
  const double xin = v.xin, xout = v.xout, delt = v.delt;
  const bool tin_given = ISDEF(tin), tout_given = ISDEF(tout), delt_given = ISDEF(delt);
  // Only a nonzero rise needs one pipe on each side; the tests accept DELT 0 with two outlets.
  if (((tin_given || ISDEF(xin)) && nin != 1) || ((tout_given || ISDEF(xout)) && nout != 1) ||
      (delt_given && delt != 0.0 && (nin != 1 || nout != 1))) {
    report_stream_data(no);
    return;
  }
  std::int32_t tin_level = tin_given ? kLevelFixed : kLevelUnknown;
  std::int32_t tout_level = tout_given ? kLevelFixed : kLevelUnknown;
  // pin and pout are 0 when the side is empty. Each use below comes after a count check, or after
  // a refusal rule that leaves exactly one pipe on that side.
  const std::int32_t pin = nin > 0 ? inlets[0] : 0;
  const std::int32_t pout = nout > 0 ? outlets[0] : 0;
  const auto outlets_open = [&] { return PIPSTA(kSelectStart, nout, outlets, missing, pipes); };
  const auto inlets_open = [&] { return PIPSTA(kSelectEnd, nin, inlets, missing, pipes); };

  bool from_outlet = tout_given && !tin_given;
  if (!tin_given && !tout_given) {
    if (ISDEF(xout)) fix_quality(pout, kPipeStart, xout, pipes);
    bool inlet_side = false;
    // This is the first look at the outlets. If they are complete, status drops to 6.
    if (status > 6) {
      if (outlets_open()) {
        inlet_side = true;
      } else {
        status = 6;
        // With exactly one complete outlet, the stream goes on from that outlet's temperature.
        // With several, it goes on from the inlet side.
        inlet_side = nout != 1;
      }
    }
    if (inlet_side) {
      if (ISDEF(xin)) fix_quality(pin, kPipeEnd, xin, pipes);
      if (status > 5) {
        const bool was6 = status == 6;
        if (inlets_open()) return;
        // Inlets complete while status was already 6 means both sides are done.
        if (was6) status = kComplete;
      }
      if (nin != 1) return;
      tin = pipes.finish(pin).T();
      tin_level = kLevelComputed;
      // missing is lowered only while status is still above 6.
      if (status > 6) --missing;
    } else {
      // The outlets are complete: the stream goes on from the outlet's temperature.
      if (nout == 0) {
        // With no outlet there is nothing to carry the stream to.
        status = kComplete;
        return;
      }
      tout = pipes.start(pout).T();
      tout_level = kLevelComputed;
      from_outlet = true;
    }
  }

  if (!from_outlet) {
    set_temperature(pin, kPipeEnd, tin, tin_level, pipes);
    if (ISDEF(xin)) fix_quality(pin, kPipeEnd, xin, pipes);
    // PIPSTA runs for status 6 and above, but only status 6 turns into kComplete when the inlets
    // are done.
    if (status > 5 && !inlets_open() && status == 6) status = kComplete;
    if (nout == 0) {
      status = kComplete;
      return;
    }
    if (delt_given) {
      // TIN 20 plus DELT 15 gives 35 at the outlet start. A given TOUT, such as 50, is replaced by
      // 35 but keeps the fixed level.
      tout = tin + delt;
      enthalpy_from_temperature(pout, kPipeStart, tout, pipes);
      set_temperature(pout, kPipeStart, tout, tout_given ? kLevelFixed : kLevelComputed, pipes);
    } else if (tout_given) {
      set_temperature(pout, kPipeStart, tout, kLevelFixed, pipes);
    }
    // While outlets are still incomplete, status stays as it was for a later call.
    if (outlets_open()) return;
    status = kComplete;
    return;
  }

  // If TOUT holds no defined value, the apparatus is marked complete without writing anything.
  if (!ISDEF(tout)) {
    status = kComplete;
    return;
  }
  set_temperature(pout, kPipeStart, tout, tout_level, pipes);
  if (ISDEF(xout)) fix_quality(pout, kPipeStart, xout, pipes);
  if (status > 6 && !outlets_open()) status = 6;
  if (nin == 0) {
    status = kComplete;
    return;
  }
  if (delt_given) {
    // TOUT 80 minus DELT 30 gives 50 at the inlet end. It is always at the computed level here.
    tin = tout - delt;
    enthalpy_from_temperature(pin, kPipeEnd, tin, pipes);
    set_temperature(pin, kPipeEnd, tin, kLevelComputed, pipes);
  }
  if (inlets_open()) return;
  status = kComplete;
}

void PTDIFF(std::int32_t no, std::int32_t& missing, std::int32_t inpipe, std::int32_t outpipe, double diff,
            DiffKind kind, Pipes pipes, double eps) {
  // A diff within eps of this magnitude, of either sign, is skipped. The tests also pass kNo here
  // and see both ends unchanged.
  if (std::fabs(std::fabs(diff) - 8888.7998046875) < eps) return;
  const bool pressure = kind == DiffKind::Pressure;
  // Negating the drop gives both kinds the form outlet = inlet + diff: a drop of 2 from 10 bar
  // gives 8.
  if (pressure) diff = -diff;
  const PipeEnd in = pipes.finish(inpipe), out = pipes.start(outpipe);
  // The references point into the pipe tables, so one code path writes pressure or temperature and
  // its level.
  double& a = pressure ? in.p() : in.T();
  double& b = pressure ? out.p() : out.T();
  std::int32_t& la = pressure ? in.level_p() : in.level_T();
  std::int32_t& lb = pressure ? out.level_p() : out.level_T();
  const auto inlet_from_outlet = [&] {
    a = b - diff;
    la = kLevelComputed;
    if (!pressure) enthalpy_from_temperature(inpipe, kPipeEnd, a, pipes);
  };
  const auto outlet_from_inlet = [&] {
    b = a + diff;
    lb = kLevelComputed;
    if (!pressure) enthalpy_from_temperature(outpipe, kPipeStart, b, pipes);
  };
  // Only computed or fixed levels count as known. A level of 1 is treated as unknown, as the last
  // test case shows.
  const bool a_known = la >= kLevelComputed, b_known = lb >= kLevelComputed;
  if (!a_known && !b_known) return;
  if (!a_known) {
    inlet_from_outlet();
    // Each end filled here lowers missing by one. An override in a conflict does not.
    --missing;
    return;
  }
  if (!b_known) {
    outlet_from_inlet();
    --missing;
    return;
  }
  // Ends that agree within eps need no message.
  if (std::fabs(b - (a + diff)) <= eps) return;
  // The word is padded to eleven characters for the A11 field. PRESSURE therefore prints with
  // three trailing blanks, and TEMPERATURE fills the field exactly.
  const corvane::runtime::Text<11> word(pressure ? "PRESSURE" : "TEMPERATURE");
  const std::int32_t in_no = pipes.number(inpipe), out_no = pipes.number(outpipe);
  // When both ends are fixed, both values are kept and the diff is ignored.
  if (la == kLevelFixed && lb == kLevelFixed) {
    write_fmt(kUnitMessages,
              "(/' 4.06 WARNING ---> TOO MUCH DATA AVAILABLE FOR ','APPARATUS NR. ',I3,':'/"
              "19X,'IN- AND OUTLET',A11,' GIVEN ','(PIPES ',I3/"
              "19X,'AND ',I3,'), WITH INCORRECT DEL,',' DEL IGNORED!!'/)",
              no, word, in_no, out_no);
  } else if (lb == kLevelFixed) {
    write_fmt(kUnitMessages,
              "(/' 4.07 WARNING ---> TOO MUCH DATA AVAILABLE FOR ','APPARATUS NR. ',I3,':'/"
              "19X,'OUTLET',A11,' OF PIPE ',I3,' IGNORED'/)",
              no, word, in_no);
    // With the outlet fixed, the computed inlet is recomputed: outlet 9 fixed and a drop of 2 give
    // inlet 11.
    inlet_from_outlet();
  } else {
    write_fmt(kUnitMessages,
              "(/' 4.08 WARNING ---> TOO MUCH DATA AVAILABLE FOR ','APPARATUS NR. ',I3,':'/"
              "19X,'INLET',A11,' OF PIPE ',I3,' IGNORED'/)",
              no, word, out_no);
    // This branch covers a fixed inlet, or two computed ends. The outlet is recomputed: inlet 10
    // and a drop of 2 give outlet 8.
    outlet_from_inlet();
  }
}

}  // namespace vorcalc
