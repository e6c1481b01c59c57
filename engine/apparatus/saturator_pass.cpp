// The pass of the saturator (TYPE 28): pressures of the four pipes, then
// their temperatures, and with energy-equation code 2 the one state left
// open from the saturator's energy balance (an estimate in the first main
// iteration), optionally damped between main iterations.
#include <cmath>

#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus/saturator.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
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
using corvane::runtime::write_list;

constexpr std::int32_t kPing = item_slot(ty::kSaturator, "PING");
constexpr std::int32_t kPoutg = item_slot(ty::kSaturator, "POUTG");
constexpr std::int32_t kDelpg = item_slot(ty::kSaturator, "DELPG");
constexpr std::int32_t kTing = item_slot(ty::kSaturator, "TING");
constexpr std::int32_t kToutg = item_slot(ty::kSaturator, "TOUTG");
constexpr std::int32_t kDeltg = item_slot(ty::kSaturator, "DELTG");
constexpr std::int32_t kDele = item_slot(ty::kSaturator, "DELE");
constexpr std::int32_t kDelmw = item_slot(ty::kSaturator, "DELMW");
constexpr std::int32_t kPinw = item_slot(ty::kSaturator, "PINW");
constexpr std::int32_t kPoutw = item_slot(ty::kSaturator, "POUTW");
constexpr std::int32_t kDelpw = item_slot(ty::kSaturator, "DELPW");
constexpr std::int32_t kTinw = item_slot(ty::kSaturator, "TINW");
constexpr std::int32_t kToutw = item_slot(ty::kSaturator, "TOUTW");
constexpr std::int32_t kImeq = item_slot(ty::kSaturator, "IMEQ");
constexpr std::int32_t kDeltl = item_slot(ty::kSaturator, "DELTL");
constexpr std::int32_t kRelhum = item_slot(ty::kSaturator, "RELHUM");
constexpr std::int32_t kEsttem = item_slot(ty::kSaturator, "ESTTEM");
constexpr std::int32_t kDelth = item_slot(ty::kSaturator, "DELTH");
constexpr std::int32_t kWfoteb = item_slot(ty::kSaturator, "WFOTEB");
constexpr std::int32_t kDeltw = item_slot(ty::kSaturator, "DELTW");
constexpr std::int32_t kMlfh2o = item_slot(ty::kSaturator, "MLFH2O");
constexpr std::int32_t kStatusTemperatures = 7, kStatusOutletsKnown = 6;
constexpr double kWaterCode = -1.0, kQualityUnused = 0.5;
// A mass flow that changed less than this counts as converged.
constexpr double kFlowSettled = 0.001;

// The pipe end at the apparatus: an outlet's start, an inlet's end.
std::int32_t end_at(std::int32_t position, std::int32_t pipe, Pipes pipes) {
  return pipes.from(pipe) == position ? kPipeStart : kPipeEnd;
}

// The first pipe of the apparatus, in pipe order, whose enthalpy at the
// apparatus is unknown: the one the energy balance completes.
std::int32_t balance_pipe(std::int32_t position, Pipes pipes) {
  for (std::int32_t k = 1; k <= pipes.count(); ++k)
    if ((pipes.from(k) == position || pipes.to(k) == position) &&
        !pipes.end(k, end_at(position, k, pipes)).known_h())
      return k;
  return 0;
}

// The one open state in the first main iteration: ESTTEM at the first
// outlet, then inlet, whose enthalpy is still unknown. False after an
// error.
bool estimate_open_state(std::int32_t position, const SidePipes& s, ApparatusTable apps, Pipes pipes, double eps) {
  const std::int32_t no = apps.number(position);
  const double esttem = item(apps, position, kEsttem);
  // The marker as read (single precision) lies farther from -8888.8 than
  // a small EPS: it is missing as well.
  if (!ISDEF(esttem) || std::fabs(esttem - kNotGiven) <= eps) {
    write_fmt(kUnitMessages,
              "(/' 4.101 ERROR   ---> FOR A SATURATUR (APPARATUS NUMBER ',I3,') IF DELE IS'/"
              "20X,'GIVEN, THEN ESTTEM SHOULD ALSO BE GIVEN'/)",
              no);
    CNTERR();
    return false;
  }
  for (std::int32_t k = 0; k < 2; ++k) {
    for (const auto& [pipe, end] : {std::pair{s.out[static_cast<std::size_t>(k)], kPipeStart},
                                    std::pair{s.in[static_cast<std::size_t>(k)], kPipeEnd}}) {
      if (pipes.end(pipe, end).known_h()) continue;
      set_computed_temperature(pipe, end, esttem, pipes);
      return true;
    }
  }
  write_list(kUnitMessages, "PRSATU APNO ", no, ": This cannot be!");
  CNTERR();
  return false;
}

// The open state from the energy balance, with the outlet flows the
// composition stage's equation gives; a change of its temperature damped
// by WFOTEB.
void close_energy_balance(std::int32_t position, const SaturatorPipes& p, ApparatusTable apps, Pipes pipes,
                          EquationStore& eq, const IterationControl& run) {
  const std::int32_t n = pipes.count(), no = apps.number(position);
  const std::int32_t pipe = balance_pipe(position, pipes);
  if (pipe == 0) return EBPIPE(position, 0.0, pipes, run);  // reports that there is none
  const std::int32_t end = end_at(position, pipe, pipes);
  const PipeEnd e = pipes.end(pipe, end);
  const double T_old = e.T();
  const auto row = static_cast<std::int32_t>(std::lround(item(apps, position, kImeq)));
  const double q = row >= 1 && row <= n ? eq.EQBASE->value(row, p.gas_in) : 1.0;
  double& m_gas_out = pipes.flow(p.gas_out);
  double& m_water_out = pipes.flow(p.water_out);
  const double kept_gas = m_gas_out, kept_water = m_water_out;
  const double m_gas_in = pipes.flow(p.gas_in);
  m_gas_out = m_gas_in * q;
  m_water_out = pipes.flow(p.water_in) - (q - 1.0) * m_gas_in;
  const double dele = item(apps, position, kDele);
  EBPIPE(position, ISDEF(dele) ? dele : 0.0, pipes, run);
  m_gas_out = kept_gas;
  m_water_out = kept_water;

  const double T_new = e.T();
  SaturatorMemory& memory = saturator_memory(position);
  const double flow = pipes.flow(pipe);
  if (std::fabs(T_new - T_old) > run.EPS) {
    const double w = item(apps, position, kWfoteb);
    if (w > 0.0 && memory.balanced && std::fabs(flow - memory.balance_flow) < kFlowSettled) {
      write_fmt(kUnitMessages,
                "(/' 4.103 WARNING ---> FOR A SATURATOR (APPARATUS NUMBER ',I3,'): AS THE MASSFLOWS'/"
                "20X,'CONVERGE, THE TEMPERATURE OF PIPE NUMBER ',I3,' HAS NOT YET'/"
                "20X,'CONVERGED. YOU MAY WANT TO CANCEL WFOTEB OR DECREASE IT'/20X,'OR GIVE A BETTER ESTTEM'/)",
                no, pipes.number(pipe));
    }
    const double T = (T_old * w + T_new) / (w + 1.0);
    e.T() = T;
    std::int32_t index = pipe;
    e.h() = HPTMED(e.p(), T, pipes.mass_fraction(pipe), pipes.medium(pipe), index, pipes.composition());
    // The other end follows the damped state.
    const PipeEnd other = pipes.end(pipe, end == kPipeStart ? kPipeEnd : kPipeStart);
    other.level_h() = kLevelUnknown;
    other.level_T() = kLevelUnknown;
  }
  memory.balanced = true;
  memory.balance_flow = flow;
}

}  // namespace

void CALSATU(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position), n = d.NLIN;
  if (status > kVisited) status = kVisited;
  SidePipes s;
  SaturatorPipes p;
  if (!saturator_pass_pipes(position, d, s, p)) return;
  const auto value = [&](std::int32_t slot) { return item(d, position, slot); };
  const auto has = [&](std::int32_t slot) { return ISDEF(value(slot)); };
  const bool water_given = has(kDelmw) || has(kMlfh2o);
  const std::int32_t water = water_component(d, true);
  const double y_out = water != 0 ? Pipes(d).mole_fraction(p.gas_out, water) : 0.0;
  std::int32_t missing = 0;

  if (status == kVisited) {
    fix_given(d.PIPP, d.KNWP, p.water_in, kPipeEnd, value(kPinw), d.NLIN);
    fix_given(d.PIPP, d.KNWP, p.gas_in, kPipeEnd, value(kPing), d.NLIN);
    fix_given(d.PIPP, d.KNWP, p.water_out, kPipeStart, value(kPoutw), d.NLIN);
    fix_given(d.PIPP, d.KNWP, p.gas_out, kPipeStart, value(kPoutg), d.NLIN);
    // The pressure at which the given water content saturates the gas at
    // the given temperature.
    if (!has(kPoutg) && has(kToutg) && water_given && y_out > 0.0) {
      const double p_sat = PTXMED(value(kToutg), kQualityUnused, at(d.PIPXI, p.gas_out), kWaterCode, p.gas_out);
      SETKNOWN(n, p.gas_out, kPipeStart, value(kRelhum) * p_sat / y_out, kLevelComputed, d.KNWP, d.PIPP);
    }
    carry_pressures(s, p, d, d.EPS);
    PTDIFF(no, missing, p.gas_in, p.gas_out, value(kDelpg), DiffKind::Pressure, d, d.EPS);
    PTDIFF(no, missing, p.water_in, p.water_out, value(kDelpw), DiffKind::Pressure, d, d.EPS);
    if (!d.end(p.water_out, kPipeStart).known_p() && d.end(p.gas_out, kPipeStart).known_p())
      SETKNOWN(n, p.water_out, kPipeStart, d.end(p.gas_out, kPipeStart).p(), kLevelComputed, d.KNWP, d.PIPP);
    if (!carry_pressures(s, p, d, d.EPS)) return;
    status = kStatusTemperatures;
  }

  missing = 0;
  if (status == kStatusTemperatures) {
    fix_given(d.PIPT, d.KNWT, p.water_in, kPipeEnd, value(kTinw), d.NLIN);
    fix_given(d.PIPT, d.KNWT, p.gas_in, kPipeEnd, value(kTing), d.NLIN);
    fix_given(d.PIPT, d.KNWT, p.water_out, kPipeStart, value(kToutw), d.NLIN);
    fix_given(d.PIPT, d.KNWT, p.gas_out, kPipeStart, value(kToutg), d.NLIN);
    // The temperature at which the given water content saturates the gas.
    if (!has(kToutg) && water_given && y_out > 0.0) {
      const double p_out = d.end(p.gas_out, kPipeStart).p();
      const double T = TPXMED(p_out * y_out / value(kRelhum), kQualityUnused, at(d.PIPXI, p.gas_out), kWaterCode,
                              p.gas_out);
      set_computed_temperature(p.gas_out, kPipeStart, T, d);
    }
    PIPSTA(kSelectStart, 2, s.out, missing, d);
  }
  PIPSTA(kSelectEnd, 2, s.in, missing, d);
  PTDIFF(no, missing, p.gas_in, p.gas_out, value(kDeltg), DiffKind::Temperature, d, d.EPS);
  PTDIFF(no, missing, p.water_in, p.water_out, value(kDeltw), DiffKind::Temperature, d, d.EPS);
  PTDIFF(no, missing, p.water_in, p.gas_out, -value(kDelth), DiffKind::Temperature, d, d.EPS);
  PTDIFF(no, missing, p.gas_in, p.water_out, value(kDeltl), DiffKind::Temperature, d, d.EPS);
  if (d.end(p.gas_out, kPipeStart).known_T() && d.end(p.water_out, kPipeStart).known_T())
    status = kStatusOutletsKnown;

  const bool energy_code = at(d.APEQCD, position) == 2;
  if (missing == 1) {
    if (!energy_code) return;
    if (d.ITER > 0)
      close_energy_balance(position, p, d, d, d, d);
    else if (!estimate_open_state(position, s, d, d, d.EPS))
      return;
  } else if (missing == 0) {
    if (energy_code) {
      write_fmt(kUnitMessages,
                "(/' 4.102 WARNING ---> TOO MUCH DATA AVAILABLE FOR A SATURATOR'/"
                "20X,'(APPARATUS NR. ',I3,'), THE ENERGY BALANCE IS NOT USED.'/"
                "20X,'LEAVE OUT A TEMPERATURE OR CHANGE THE ENERGYCODE, TO'/20X,'AVOID THIS MESSAGE!'/)",
                no);
    }
  } else {
    return;
  }

  status = kComplete;
  const PipeEnd water_out = d.end(p.water_out, kPipeStart);
  const double T_water_out = water_out.T();
  if (T_water_out < d.end(p.gas_in, kPipeEnd).T()) {
    write_fmt(kUnitMessages,
              "(/' 4.105 WARNING ---> IN A SATURATOR (APPARATUS NUMBER ',I3,') THE TEMPERATURE'/"
              "20X,'IN THE WATER OUTLETPIPE IS LOWER THAN THE TEMPERATURE IN'/20X,'THE GAS INLETPIPE!'/)",
              no);
  }
  const double T_boil = TPXMED(water_out.p(), kQualityUnused, at(d.PIPXI, p.water_out), kWaterCode, p.water_out);
  // Above the critical pressure there is no boiling point to exceed.
  if (ISDEF(T_boil) && T_water_out > T_boil) {
    write_fmt(kUnitMessages,
              "(/' 4.104 WARNING ---> THE TEMPERATURE OF THE WATER IN THE WATEROUTLETPIPE'/"
              "20X,'OF A SATURATOR (APPARATUS NUMBER ',I3,', PIPE NUMBER ',I3,')'/"
              "20X,'IS ABOVE SATURATION TEMPERATURE'/)",
              no, at(d.PIPNUM, p.water_out));
  }
}

}  // namespace vorcalc
