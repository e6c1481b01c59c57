// The pass of the general separator (TYPE 26): the pressures and
// temperatures of its two outlets, and the iteration on the outlet
// temperatures that it shares with the moisture separator.
#include <cmath>

#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus/separator.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

using corvane::runtime::write_fmt;

// These are the record items read by the pass. TEMDIF is the wanted temperature gap between the
// two outlets.
constexpr std::int32_t kPin = item_slot(ty::kSeparator, "PIN");
constexpr std::int32_t kPout5 = item_slot(ty::kSeparator, "POUT5");
constexpr std::int32_t kDelp5 = item_slot(ty::kSeparator, "DELP5");
constexpr std::int32_t kTin = item_slot(ty::kSeparator, "TIN");
constexpr std::int32_t kTout5 = item_slot(ty::kSeparator, "TOUT5");
constexpr std::int32_t kDelt5 = item_slot(ty::kSeparator, "DELT5");
constexpr std::int32_t kPout6 = item_slot(ty::kSeparator, "POUT6");
constexpr std::int32_t kDelp6 = item_slot(ty::kSeparator, "DELP6");
constexpr std::int32_t kTout6 = item_slot(ty::kSeparator, "TOUT6");
constexpr std::int32_t kDelt6 = item_slot(ty::kSeparator, "DELT6");
constexpr std::int32_t kTemdif = item_slot(ty::kSeparator, "TEMDIF");
// CALSEPA checks only the first outlet for this code.
constexpr std::int32_t kMainCode = 5;
constexpr std::int32_t kSteps = 25;
// The limit is 0.01 widened from single precision, so it differs slightly from the double value
// 0.01.
constexpr double kAccuracy = static_cast<double>(0.01F);
// Search mode of PLOW and PHIGH that passes over pipes without a pressure.
constexpr std::int32_t kSkipUnknown = 4;

// Stores v at the given pipe end through SETKNOWN, at level kLevelFixed.
void set_fixed(std::span<double> values, std::span<std::int32_t> levels, std::int32_t nlin, std::int32_t pipe,
               std::int32_t end, double v) {
  SETKNOWN(nlin, pipe, end, v, kLevelFixed, levels, values);
}

// The message number follows the fourth letter of the item's name: "DELP6" gives 4.77 and "DELT6"
// gives 4.76. The first argument is the pipe number printed in the message.
void too_much_data(std::int32_t sep, std::int32_t no, const char* item) {
  write_fmt(kUnitMessages,
            "(/' ',A,' WARNING ---> TO MUCH DATA AVAILABLE FOR PIPE ',I3,' CONNECTED WITH SEPARATOR'/"
            "'                   (APPARATUS NUMBER ',I3,').'/"
            "'                   TO PROCEED CALCULATION, THE ',A,' OF',' THIS APPARATUS IS'/"
            "'                   NEGLECTED.'/)",
            item[3] == 'P' ? "4.77" : "4.76", sep, no, item);
}

}  // namespace

void EQTOUT(std::int32_t position, double q, std::int32_t in, std::int32_t gas, std::int32_t moist, double temdif,
            ApparatusTable apps, Pipes pipes, const IterationControl& run) {
  const Composition comp = pipes.composition();
  const PipeEnd moist_out = pipes.end(moist, kPipeStart), gas_out = pipes.end(gas, kPipeStart);
  double& t_moist = moist_out.T();
  const double& t_gas = gas_out.T();
  // The first iteration starts the search from the inlet's end temperature; later iterations start
  // from the previous result.
  if (run.ITER == 0) t_moist = pipes.end(in, kPipeEnd).T();
  moist_out.level_T() = kLevelComputed;
  double dT = 0.0;
  // Each step first sets the moist outlet's enthalpy from its temperature. It then clears h and T
  // at both ends of the gas pipe so that EBPIPE computes them again. Finally it measures e =
  // temdif + T(moist) - T(gas), which is zero when the gas is temdif warmer.
  for (std::int32_t k = 1; k <= kSteps; ++k) {
    t_moist += dT;
    std::int32_t pipe = moist;
    moist_out.h() = HPTMED(moist_out.p(), t_moist, pipes.mass_fraction(moist), pipes.medium(moist), pipe, comp);
    moist_out.level_h() = kLevelComputed;
    for (std::int32_t j : {kPipeStart, kPipeEnd}) {
      pipes.end(gas, j).level_h() = kLevelUnknown;
      pipes.end(gas, j).level_T() = kLevelUnknown;
    }
    EBPIPE(position, q, pipes, run);
    const double e = temdif + t_moist - t_gas;
    write_fmt(kUnitListing, "(' EQTOUT, ITERATION NO. ',I2/' TGAS= ',F7.2,' TMOIS= ',F7.2/' WITH ACCURACY ',F5.2)",
              k, t_gas, t_moist, e);
    // Converging returns at once, without a warning.
    if (std::fabs(e) <= kAccuracy) return;
    const double cp_gas = CPPTMED(gas_out.p(), t_gas, pipes.mass_fraction(gas), pipes.medium(gas), gas, comp);
    const double cp_moist =
        CPPTMED(moist_out.p(), t_moist, pipes.mass_fraction(moist), pipes.medium(moist), moist, comp);
    const double m_gas = pipes.flow(gas), m_moist = pipes.flow(moist);
    // This is a Newton step on the linearised balance. With the total enthalpy fixed, raising
    // T(moist) by dT lowers T(gas) by m_moist cp_moist dT / (m_gas cp_gas), so e changes by dT
    // (m_gas cp_gas + m_moist cp_moist) / (m_gas cp_gas). Setting that change to -e gives the
    // formula. With no gas flow, dT stays 0.
    dT = -e * cp_gas * m_gas / (cp_gas * m_gas + m_moist * cp_moist);
    write_fmt(kUnitListing, "(' CP1= ',F10.5,' CP2= ',F10.5,' NEW DT: ',F5.2/)", cp_gas, cp_moist, dT);
  }
  // The last temperatures stand, and the warning reports the gap actually reached.
  write_fmt(kUnitMessages,
            "(/' 4.65 WARNING ---> IN THE CALCULATION OF THE OUTLET ','TEMPERATURES OF A'/"
            "'                   GENERAL SEPARATOR (APPARATUS NR. ',I3,') THE MAXIMUM'/"
            "'                   NUMBER OF ITERATIONS WAS REACHED!!'/"
            "'                   THE CALCULATIONS PROCEED WITH A ','TEMPERATURE DIFFERENCE'/"
            "'                   BETWEEN THE OUTLETPIPES, THAT IS ','NOT THE USER ASSIGNED'/"
            "'                   ',F7.2,' \xB0" "C, BUT ',F7.2,' \xB0" "C!!'/)",
            apps.number(position), temdif, t_gas - t_moist);
}

// Sets the pressures first and then the temperatures. It returns early while data are missing and
// relies on being called again in a later pass.
void CALSEPA(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position), n = d.NLIN;
  SidePipes s = side_pipes(position, kSide2, d);
  // The composition stage reports separators without these pipes.
  if (s.nin < 1 || s.nout < 2) return;
  if (status == kNotVisited) status = kVisited;
  const std::int32_t in = s.in[0];
  // If the first outlet's code is not 5, the second outlet is taken as main, whatever its own
  // code.
  const bool first_main = d.start_code(s.out[0]) == kMainCode;
  const std::int32_t main = first_main ? s.out[0] : s.out[1], sep = first_main ? s.out[1] : s.out[0];
  const auto value = [&](std::int32_t slot) { return item(d, position, slot); };
  // Not the test against EPS: with a small EPS the widened single-precision
  // marker would count as given.
  const auto has = [&](std::int32_t slot) { return ISDEF(value(slot)); };
  const auto inlets = std::span<const std::int32_t>(s.in).first(static_cast<std::size_t>(s.nin));
  const auto outlets = std::span<const std::int32_t>(s.out).first(static_cast<std::size_t>(s.nout));
  std::int32_t missing = 0;

  // The pressure part runs only while status is 8 or more. Until both outlet starts have a known
  // pressure it returns, so temperatures are never set before pressures.
  if (status >= 8) {
    if (has(kPin)) {
      set_fixed(d.PIPP, d.KNWP, n, in, kPipeEnd, value(kPin));
    } else {
      double p = 0.0;
      std::int32_t mode = kSkipUnknown;
      // Without PIN, the pressure found by PLOW over the inlets, skipping pipes without one, is
      // set on them when PLOW returns 0.
      if (PLOW(d.EPS, inlets, s.nin, p, mode, d) == 0)
        PSETIN(inlets, s.nin, p, kLevelComputed, d);
    }
    if (has(kPout5)) set_fixed(d.PIPP, d.KNWP, n, main, kPipeStart, value(kPout5));
    if (has(kPout6)) set_fixed(d.PIPP, d.KNWP, n, sep, kPipeStart, value(kPout6));
    // PHIGH fills only the outlet starts still below the computed level, so a given POUT5 or POUT6
    // is kept.
    if (d.end(main, kPipeStart).level_p() < kLevelComputed || d.end(sep, kPipeStart).level_p() < kLevelComputed) {
      double p = 0.0;
      std::int32_t mode = kSkipUnknown;
      if (PHIGH(d.EPS, outlets, s.nout, p, mode, d) == 0)
        for (std::int32_t o : {main, sep})
          if (d.end(o, kPipeStart).level_p() < kLevelComputed)
            PSETOUT(std::span<const std::int32_t>(&o, 1), 1, p, kLevelComputed, d);
    }
    PTDIFF(no, missing, in, main, value(kDelp5), DiffKind::Pressure, d, d.EPS);
    // DELP6 is applied only while one of its two ends lacks a pressure. Once both are known it is
    // merely checked. Example: PIN 2.0, POUT6 1.5 and DELP6 0.1 miss p(in) - DELP6 = p(sep) by
    // 0.4, so warning 4.77 follows.
    if (has(kDelp6)) {
      if (d.end(in, kPipeEnd).level_p() < kLevelComputed || d.end(sep, kPipeStart).level_p() < kLevelComputed)
        PTDIFF(no, missing, in, sep, value(kDelp6), DiffKind::Pressure, d, d.EPS);
      else if (std::fabs(d.end(in, kPipeEnd).p() - value(kDelp6) - d.end(sep, kPipeStart).p()) >= d.EPS)
        too_much_data(at(d.PIPNUM, sep), no, "DELP6");
    }
    if (d.end(main, kPipeStart).known_p() && d.end(sep, kPipeStart).known_p())
      status = kPressuresSet;
    else
      return;
  }

  if (has(kTin)) set_fixed(d.PIPT, d.KNWT, n, in, kPipeEnd, value(kTin));
  if (has(kTout5)) set_fixed(d.PIPT, d.KNWT, n, main, kPipeStart, value(kTout5));
  if (has(kTout6)) set_fixed(d.PIPT, d.KNWT, n, sep, kPipeStart, value(kTout6));
  // missing counts the unknown states that PIPSTA finds at the inlet ends and outlet starts, and
  // is also handed to PTDIFF.
  missing = 0;
  PIPSTA(kSelectEnd, s.nin, inlets, missing, d);
  PIPSTA(kSelectStart, s.nout, outlets, missing, d);
  PTDIFF(no, missing, in, main, value(kDelt5), DiffKind::Temperature, d, d.EPS);
  if (has(kDelt6)) {
    // This works as for DELP6 but with T(sep) = T(in) + DELT6. Example: TIN 100, TOUT6 50 and
    // DELT6 -10 differ by 40.
    if (d.end(in, kPipeEnd).level_T() < kLevelComputed || d.end(sep, kPipeStart).level_T() < kLevelComputed)
      PTDIFF(no, missing, in, sep, value(kDelt6), DiffKind::Temperature, d, d.EPS);
    else if (std::fabs(value(kDelt6) + d.end(in, kPipeEnd).T() - d.end(sep, kPipeStart).T()) >= d.EPS)
      too_much_data(at(d.PIPNUM, sep), no, "DELT6");
  }

  if (has(kTemdif)) {
    const double temdif = value(kTemdif);
    double handed = temdif;
    // On the first iteration the energy balance gets 0 as the heat loss and all three pipes are
    // marked computed. Afterwards TEMDIF itself is passed as the heat loss.
    if (d.ITER == 0) {
      handed = 0.0;
      for (std::int32_t k : {in, main, sep}) d.PIPMRK.set(k, kLevelComputed);
    }
    // One missing state is closed by the energy balance alone. Two need EQTOUT, which requires a
    // known inlet temperature and treats the main outlet as gas and the separated outlet as moist.
    if (missing == 1) {
      EBPIPE(position, handed, d, d);
    } else if (missing == 2) {
      if (d.end(in, kPipeEnd).level_T() < kLevelComputed) return;
      EQTOUT(position, handed, in, main, sep, temdif, d, d, d);
    }
  }
  // Otherwise status keeps its value and the pass comes back later.
  if (d.end(main, kPipeStart).known_T() && d.end(sep, kPipeStart).known_T())
    status = kComplete;
}

}  // namespace vorcalc
