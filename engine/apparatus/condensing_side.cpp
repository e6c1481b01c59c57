#include "engine/apparatus/condensing_side.h"

#include "engine/apparatus_kit/pass_support.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/passkit/optimiser_state.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

using corvane::runtime::write_fmt;
using corvane::runtime::write_list;

namespace {

constexpr std::int32_t kSteamLine = 2;  // pipe-line code of the steam inlet

}  // namespace

void STMCHK(std::int32_t position, std::int32_t SATFLG, double DELTL, double DELTH, double DTSUBC, const SidePipes& s1,
            const SidePipes& s2, Pipes pipes, ApparatusTable apps, const IterationControl& run) {
  const std::int32_t no = apps.number(position);
  ABORTF = false;
  const auto count_message = [&] {
    write_fmt(kUnitMessages,
              "(/' 4.41 ERROR ---> NUMBER OF INLET OR OUTLET PIPES NOT CORRECT FOR'/"
              "17X,'FLASHED HEATER OR CONDENSOR (APPARATUS NUMBER ',I3,').'/)",
              no);
    CNTERR();
    ABORTF = true;
  };
  if (s1.nin != 1 || s1.nout != 1) count_message();
  if (s2.nout != 1) count_message();
  std::int32_t in2 = 0;
  for (std::int32_t k = 0; k < s2.nin; ++k) {
    const std::int32_t l = s2.in[static_cast<std::size_t>(k)];
    if (pipes.end_code(l) == kSteamLine) in2 = l;
  }
  if (in2 == 0) {
    write_fmt(kUnitMessages,
              "(/' 4.42 ERROR ---> NO STEAM PIPE RECOGNISED FOR FLASHED HEATER OR CONDENSOR'/"
              "17X,'(APPARATUS NUMBER ',I3,').'/)",
              no);
    CNTERR();
    ABORTF = true;
  }
  if (ABORTF) return;

  const std::int32_t in1 = s1.in[0], out1 = s1.out[0], out2 = s2.out[0];
  const PipeEnd end_out1 = pipes.start(out1), end_in1 = pipes.finish(in1), end_out2 = pipes.start(out2);
  const PipeEnd steam = pipes.finish(in2);
  const KnownValue p_out1 = end_out1.pressure(), p_in1 = end_in1.pressure();
  const KnownValue p_out2 = end_out2.pressure();
  KnownValue p_in2 = steam.pressure();
  KnownValue T_out1 = end_out1.temperature();
  const KnownValue T_in1 = end_in1.temperature();
  KnownValue T_out2 = end_out2.temperature();
  // The steam's temperature counts only where the data fix it.
  const KnownValue T_in2 = steam.level_T() == kLevelFixed ? steam.temperature() : KnownValue{};
  const double x_in2 = steam.x();
  const Composition comp = pipes.composition();
  const auto conc = [&](std::int32_t l) { return pipes.mass_fraction(l); };
  const auto medium = [&](std::int32_t l) { return pipes.medium(l); };
  const auto h_pT = [&](double p, double T, std::int32_t l) {
    std::int32_t pipe = l;
    return HPTMED(p, T, conc(l), medium(l), pipe, comp);
  };

  if (T_in1.known && T_out2.known && DELTL > run.EPS) {
    const double dev = (T_out2.v - T_in1.v - DELTL) / T_in1.v;
    if (dev > 10.0 * run.EPS) {
      write_fmt(kUnitMessages,
                "(/' 4.43 WARNING ---> CONFLICT OCCURED DURING CALCULATION OF TEMPERATURES IN'/"
                "19X,'PIPES CONNECTED WITH FLASHED HEATER OR CONDENSER'/19X,'(APPARATUS NUMBER ',I3,').'/"
                "19X,'THE SPECIFIED TEMPERATURE DIFFERENCE \"DELTL\" DOES NOT FIT'/"
                "19X,'WITH THE TEMPERATURES AT THE PRIMARY INLET SIDE AND THE'/"
                "19X,'SECONDARY OUTLET SIDE (SPECIFIED OR COMPUTED):'/"
                "19X,'- DELTL = ',F10.4/19X,'- TIN1  = ',F10.4/19X,'- TOUT2 = ',F10.4/)",
                no, DELTL, T_in1.v, T_out2.v);
    }
  }

  // The condensate enthalpy.
  KnownValue h2;
  if (p_out2.known) {
    const double Ts = TPXMED(p_out2.v, 0.0, conc(out2), medium(out2), out2);
    if (ISDEF(DTSUBC)) {
      T_out2 = {Ts - DTSUBC, true};
      h2 = {h_pT(p_out2.v, T_out2.v, out2), true};
    }
    if (T_in1.known && DELTL > run.EPS) {
      const double Tc = T_in1.v + DELTL;
      if (Tc > Ts) {
        write_list(kUnitMessages, " Error: steam at secundary outlet of flashed");
        write_list(kUnitMessages, " heater (app. nr.", no, ")");
        write_list(kUnitMessages, " Possible causes:");
        write_list(kUnitMessages, " - Temperature at primary inlet too high");
        write_list(kUnitMessages, " - Low terminal temperature diff. too high");
        write_list(kUnitMessages, " - Pressure at secundary outlet too low");
        CNTERR();
        ABORTF = true;
        if (OPTACT) return;
      }
      h2 = {h_pT(p_out2.v, Tc, out2), true};
    }
  }

  // DELTL backwards to the primary inlet.
  KnownValue T1;
  if (T_out2.known && DELTL > run.EPS) T1 = {T_out2.v - DELTL, true};

  // DELTH between the steam and the primary outlet.
  const double eps = run.EPS / 100.0;
  bool out1_from_delth = false, p_in2_from_delth = false;
  const bool delth = DELTH > -99.0;
  if (delth && !T_out1.known && p_in2.known) {
    T_out1 = {(1.0 - eps) * TPXMED(p_in2.v, x_in2, conc(in2), medium(in2), in2) - DELTH, true};
    out1_from_delth = true;
  }
  if (delth && T_out1.known && !p_in2.known) {
    p_in2 = {(1.0 + eps) * PTXMED(T_out1.v + DELTH, x_in2, conc(in2), medium(in2), in2), true};
    p_in2_from_delth = true;
  } else if (p_in2.known && SATFLG == 1) {
    h2 = {HPXMED(p_in2.v, 0.0, conc(out2), medium(out2), out2), true};
  }

  const auto store = [](double& value, std::int32_t& level, double v) {
    if (level == kLevelFixed) return;
    value = v;
    level = kLevelComputed;
  };
  if (p_in2_from_delth && steam.level_p() < kLevelComputed) store(steam.p(), steam.level_p(), p_in2.v);
  if (out1_from_delth && p_out1.known) store(end_out1.h(), end_out1.level_h(), h_pT(p_out1.v, T_out1.v, out1));
  if (T1.known && p_in1.known) store(end_in1.h(), end_in1.level_h(), h_pT(p_in1.v, T1.v, in1));
  if (h2.known && p_out2.known) store(end_out2.h(), end_out2.level_h(), h2.v);
  if (p_in2_from_delth && T_in2.known) store(steam.h(), steam.level_h(), h_pT(p_in2.v, T_in2.v, in2));

  // A start pressure of the steam pipe below its end pressure is found
  // again, carried back from the end, and the temperature and quality
  // worked out at the old one go with it: the start's state is that of its
  // new pressure and its enthalpy (a bleed whose cone-law pressure the
  // heater's own overrides).
  const PipeEnd steam_start = pipes.start(in2);
  if (steam_start.level_p() != kLevelComputed || steam_start.p() >= steam.p()) return;
  steam_start.level_p() = kLevelUnknown;
  for (std::int32_t* level : {&steam_start.level_T(), &steam_start.level_x()})
    if (*level == kLevelComputed) *level = kLevelUnknown;
  if (!steam.known_p() || !carry_backward(steam.p(), pipes.pressure_drop(in2), steam_start.p())) return;
  steam_start.level_p() = kLevelComputed;
  if (!steam_start.known_h()) return;
  std::int32_t open = 0;
  PIPSTA(kSelectStart, 1, std::span<const std::int32_t>(&in2, 1), open, pipes);
}

}  // namespace vorcalc
