// The saturator (TYPE 28): a gas stream takes up water vapour from a water
// stream. The composition stage fixes the gas outlet's water content (from
// a relative humidity at the outlet state, an evaporated water flow or a
// given mole fraction) and writes the gas-side mass-flow equation; the
// pass (saturator_pass.cpp) carries pressures and temperatures and closes
// the energy balance.
#include "engine/apparatus/saturator.h"

#include <cmath>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus_kit/flow_equation.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

// These are the saturator's item slots, looked up by name at compile time. Slots count from 1,
// which is why DEFSATU indexes its item array with slot - 1.
constexpr std::int32_t kPoutg = item_slot(ty::kSaturator, "POUTG");
constexpr std::int32_t kToutg = item_slot(ty::kSaturator, "TOUTG");
constexpr std::int32_t kDelmw = item_slot(ty::kSaturator, "DELMW");
constexpr std::int32_t kPipe = item_slot(ty::kSaturator, "PIPE");
constexpr std::int32_t kImeq = item_slot(ty::kSaturator, "IMEQ");
constexpr std::int32_t kRelhum = item_slot(ty::kSaturator, "RELHUM");
constexpr std::int32_t kEstmlf = item_slot(ty::kSaturator, "ESTMLF");
constexpr std::int32_t kDelth = item_slot(ty::kSaturator, "DELTH");
constexpr std::int32_t kWfoteb = item_slot(ty::kSaturator, "WFOTEB");
constexpr std::int32_t kMlfh2o = item_slot(ty::kSaturator, "MLFH2O");
// kGasCode is the medium code every connected pipe must carry (checked in open_saturator_stage).
// kWaterCode and kQualityUnused are the medium and quality arguments passed to PTXMED for water.
constexpr double kGasCode = 1.0, kWaterCode = -1.0, kQualityUnused = 0.5;
// Water above its critical temperature cannot be a liquid to evaporate.
constexpr double kCritical = f32(374.15);
// The most water a saturated gas is taken to hold.
constexpr double kMostWater = f32(0.99);
// A first-iteration estimate this far from the result is worth a warning.
constexpr double kEstimateMiss = 0.1;

// A composition is still open while it is unknown or only estimated. Calculated or over-estimate
// means it was already settled in this main iteration.
bool open(std::int32_t status) { return status == kSettleUnknown || status == kSettleEstimate; }

// Marks an outlet's composition as settled in this main iteration.
void settle(std::int32_t pipe, StageLists& s, Pipes pipes) {
  // A pipe already settled is left alone and not counted again, so s.settled grows by at most one
  // per pipe. Unknown becomes calculated, and estimated becomes over-estimate.
  std::int32_t& status = pipes.composition_status(pipe);
  if (!open(status)) return;
  status = status == kSettleUnknown ? kSettleCalculated : kSettleOverEstimate;
  ++s.settled;
}

// Like every ERROR message in this file, it is followed by CNTERR; the WARNING messages are
// written without it.
void report_no_water(std::int32_t no, bool parallel) {
  write_fmt(kUnitMessages,
            "(/' 3.117 ERROR   ---> FOR A ',A,' (APPARATUS NUMBER ',I3,') THE LIST OF'/"
            "20X,'COMPONENTS HAS NO \"H2O\": THE GAS CANNOT TAKE UP WATER!!'/)",
            parallel ? "PARALLEL FLOW SATURATOR" : "SATURATOR", no);
  CNTERR();
}

// PIPE is printed as the raw value given, since it names no pipe of the system.
void report_unknown_pipe(std::int32_t no, double pipe) {
  write_fmt(kUnitMessages,
            "(/' 3.118 ERROR   ---> FOR A SATURATOR (APPARATUS NUMBER ',I3,') PIPE = ',F8.0/"
            "20X,'IS NOT A PIPE OF THE SYSTEM!!'/)",
            no, pipe);
  CNTERR();
}

// The outlet state's water fraction from the relative humidity.
double saturated_fraction(std::int32_t no, std::int32_t gas_out, double p, double T, double relhum,
                          Pipes pipes) {
  // kCritical and the zero bound read T in degrees Celsius. Above the critical temperature, the
  // outlet takes the kMostWater cap instead of the relative-humidity value.
  if (T >= kCritical) {
    write_fmt(kUnitMessages,
              "(/' 3.110 WARNING ---> THE TEMPERATURE IN THE GAS OUTLETPIPE OF A SATURATOR'/"
              "20X,'(APPARATUS NR. ',I3,', PIPE NR. ',I3,') IS ABOVE THE CRITICAL'/"
              "20X,'TEMPERATURE OF WATER.'/20X,'ALL THE WATER SHOULD EVAPORATE.'/)",
              no, pipes.number(gas_out));
    return kMostWater;
  }
  if (T <= 0.0) {
    write_fmt(kUnitMessages,
              "(/' 3.111 WARNING ---> THE TEMPERATURE IN THE GAS OUTLETPIPE OF A SATURATOR'/"
              "20X,'(APPARATUS NR. ',I3,', PIPE NR. ',I3,') IS BELOW ZERO'/"
              "20X,'NO WATER IS LEFT IN THE GAS!!'/)",
              no, pipes.number(gas_out));
    return 0.0;
  }
  // relhum times PTXMED's result is the water vapour's partial pressure, which warning 3.108
  // compares with the total pressure p. For example, relhum 0.5, a PTXMED value of 0.2 and p of
  // 1.0 in the same unit give y = 0.1.
  const double y = relhum * PTXMED(T, kQualityUnused, pipes.mass_fraction(gas_out), kWaterCode, gas_out) / p;
  // Any y above kMostWater, including a partial pressure above the total pressure, is warned about
  // and capped at kMostWater.
  if (y <= kMostWater) return y;
  write_fmt(kUnitMessages,
            "(/' 3.108 WARNING ---> IN A SATURATOR (APPARATUS NUMBER ',I3,') THE PARTIAL'/"
            "20X,'PRESSURE OF WATERVAPOR IN THE GAS OUTLETPIPE (PIPE '/"
            "20X,'NUMBER ',I3,') IS GREATER THAN THE TOTAL PRESSURE.'/"
            "20X,'THE CONCENTRATION OF WATERVAPOR IS SET TO ITS MAXIMUM.'/"
            "20X,'EPAVORATING A GREAT AMOUNT OF WATER COSTS A LOT OF ENERGY,'/"
            "20X,'AND COULD RESULT IN VERY LOW TEMPERATURES AT THE OUTLET-'/"
            "20X,'PIPES, OR VERY HIGH TEMPERATURES AT THE INLETPIPES!!'/)",
            no, pipes.number(gas_out));
  return kMostWater;
}

}  // namespace

// Sorts two inlets and two outlets into gas and water by their pipe codes: code 1 is gas, code 2
// or higher is water, and any other code gives the pipe no role. If both pipes carry the same
// kind, the later one takes the role and the other role keeps the value SaturatorPipes starts
// with.
SaturatorPipes saturator_roles(std::span<const std::int32_t> inlets, std::span<const std::int32_t> outlets,
                               Pipes pipes) {
  SaturatorPipes p;
  const auto take = [](std::int32_t code, std::int32_t k, std::int32_t& gas, std::int32_t& water) {
    if (code == 1) gas = k;
    if (code >= 2) water = k;
  };
  // Outlets are judged by the code at their start and inlets by the code at their end, each the
  // code at the saturator's side of the pipe.
  for (std::int32_t k : outlets) take(pipes.start_code(k), k, p.gas_out, p.water_out);
  for (std::int32_t k : inlets) take(pipes.end_code(k), k, p.gas_in, p.water_in);
  return p;
}

// Returns the index, counting from 1, of the component named "H2O", or 0 when the list has none.
// With last set it returns the last such entry; otherwise it returns the first.
std::int32_t water_component(Pipes pipes, bool last) {
  std::int32_t found = 0;
  for (std::int32_t c = 1; c <= pipes.components(); ++c) {
    if (pipes.component(c) != "H2O") continue;
    found = c;
    if (!last) break;
  }
  return found;
}

// This is the first half of the composition stage, shared by both flow kinds. In order, it checks
// for two inlets and two outlets, the pipe codes and an H2O component, and returns false after an
// error message if any check fails. It then fixes the water outlet as pure water even if the gas
// side must wait, and returns false until both inlets' compositions are known. A true result means
// the roles and the water index are filled and the gas outlet is settled, so the caller writes the
// gas outlet's fractions next.
bool open_saturator_stage(SaturatorFlow flow, std::int32_t position, StageLists& s, ApparatusTable apps, Pipes pipes,
                          SaturatorPipes& p, std::int32_t& water) {
  const std::int32_t no = apps.number(position), n = pipes.count();
  const bool parallel = flow == SaturatorFlow::Parallel;
  if (s.nin != 2 || s.nout != 2) {
    if (parallel)
      write_fmt(kUnitMessages,
                "(/' 3.101 ERROR   ---> A PARALLEL FLOW SATURATOR (APPARATUS NO. ',I3,')'/"
                "20X,'MUST HAVE TWO IN- AND TWO OUTLET PIPES!!'/)",
                no);
    else
      write_fmt(kUnitMessages,
                "(/' 3.101 ERROR   ---> A SATURATOR (APPARATUS NUMBER ',I3,') MUST HAVE'/"
                "20X,'TWO IN- AND TWO OUTLET PIPES!!'/)",
                no);
    CNTERR();
    return false;
  }
  // Only the first two pipes of each list are sorted; the counts were just checked to be two.
  p = saturator_roles(s.inlets.first(2), s.outlets.first(2), pipes);
  if (!p.complete()) {
    write_fmt(kUnitMessages,
              "(/' 3.102 ERROR   ---> INCORRECT USE OF PIPECODES FOR SATURATOR (APPARATUS '/"
              "20X,'NUMBER ',I3,'), USE THE FOLLOWING CODES:'/"
              "20X,'- GAS PIPES   : CODE 1'/20X,'- WATER PIPES : CODE 2 OR HIGHER'/)",
              no);
    CNTERR();
    return false;
  }
  water = water_component(pipes);
  if (water == 0) {
    report_no_water(no, parallel);
    return false;
  }
  // Only an open water outlet is overwritten, so a composition already settled in this main
  // iteration stays as it is.
  if (open(pipes.composition_status(p.water_out))) {
    for (std::int32_t c = 1; c <= pipes.components(); ++c) pipes.mole_fraction(p.water_out, c) = c == water ? 1.0 : 0.0;
    settle(p.water_out, s, pipes);
    const CompositionTables& t = pipes.compositions();
    // Brings the water outlet's mean molar mass up to date with its new fractions.
    MIXMM(p.water_out, t.PIPCMP, t.CMPIDX, n, pipes.components(), t.PIPMM);
  }
  // Called again once the other inlet is known.
  if (pipes.composition_status(p.water_in) == kSettleUnknown || pipes.composition_status(p.gas_in) == kSettleUnknown)
    return false;
  settle(p.gas_out, s, pipes);
  // The water pipes must be gas mixes too: the water here is the H2O component of a gas mixture.
  for (std::int32_t k : {p.gas_in, p.gas_out, p.water_in, p.water_out}) {
    if (pipes.medium(k) == kGasCode) continue;
    write_fmt(kUnitMessages,
              "(/' 3.104 ERROR   ---> THE MEDIUM IN ALL THE CONNECTED PIPES OF SATURATOR'/"
              "20X,'(APPARATUS NUMBER ',I3,') SHOULD BE GASMIX!!'/)",
              no);
    CNTERR();
    return false;
  }
  return true;
}

// Sets the gas outlet's fractions for a water mole fraction y. Water gets y, and every other
// component keeps its share of the dry gas, scaled by r so the fractions still sum to 1. Example:
// y_in 0.02, y 0.1 and a component at 0.78 in the inlet give r = 0.9 / 0.98 and 0.7163 for that
// component at the outlet.
void humidified_gas(Pipes pipes, const SaturatorPipes& p, std::int32_t water, double y) {
  const double r = (1.0 - y) / (1.0 - pipes.mole_fraction(p.gas_in, water));
  for (std::int32_t c = 1; c <= pipes.components(); ++c)
    pipes.mole_fraction(p.gas_out, c) = c == water ? y : pipes.mole_fraction(p.gas_in, c) * r;
  const CompositionTables& t = pipes.compositions();
  // The new mean molar mass of the gas outlet is what gas_mass_ratio and the molar-mass check in
  // CMSATU read.
  MIXMM(p.gas_out, t.PIPCMP, t.CMPIDX, pipes.count(), pipes.components(), t.PIPMM);
}

// Returns outlet over inlet gas mass flow. The dry gas keeps its moles, so moles out over moles in
// equal (1 - y_in) / (1 - y), scaled further by the molar masses. Example: a dry inlet of molar
// mass 29 taking up y = 0.1 of water (molar mass 18) gives an outlet of 27.9 and a ratio of 27.9 /
// 29 / 0.9, about 1.069.
double gas_mass_ratio(Pipes pipes, const SaturatorPipes& p, double y, double y_in) {
  return (pipes.molar_mass(p.gas_out) / pipes.molar_mass(p.gas_in)) / ((1.0 - y) / (1.0 - y_in));
}

// Writes the gas-side flow row into EQBASE: coefficient q for the gas inlet's flow and -1 for the
// gas outlet's, tying the outlet flow to q times the inlet flow.
void gas_flow_equation(std::int32_t position, const SaturatorPipes& p, double q, ApparatusTable apps, Pipes pipes,
                       EquationStore& store) {
  FlowEquation eq;
  // The IMEQ item holds the equation row as a real number. DEFSATU clears it to kNotGivenPreset
  // and moves whatever arrived there to DELTH.
  const auto row = static_cast<std::int32_t>(std::lround(item(apps, position, kImeq)));
  // Nothing is written when flow_equation_rows returns false; otherwise the row written is eq.row
  // as that call sets it.
  if (!flow_equation_rows(apps.number(position), p.gas_in, row, pipes, eq)) return;
  store.EQBASE->at(eq.row, p.gas_in) = q;
  store.EQBASE->at(eq.row, p.gas_out) = -1.0;
}

// This is the pass-side counterpart of the stage's role lookup, on the apparatus's side-2 pipes.
// It returns true only with exactly two pipes each way and every role found.
bool saturator_pass_pipes(std::int32_t position, Pipes pipes, SidePipes& s, SaturatorPipes& p) {
  s = side_pipes(position, kSide2, pipes);
  if (s.nin != 2 || s.nout != 2) return false;
  p = saturator_roles(std::span<const std::int32_t>(s.in).first(2), std::span<const std::int32_t>(s.out).first(2),
                      pipes);
  return p.complete();
}

// Fixes a pipe end's value at the fixed level only when the value is defined; an undefined value
// leaves the end as it is.
void fix_given(std::span<double> values, std::span<std::int32_t> levels, std::int32_t pipe, std::int32_t end,
               double v, std::int32_t n) {
  if (ISDEF(v)) SETKNOWN(n, pipe, end, v, kLevelFixed, levels, values);
}

// Carries pressures across the saturator with PLOW over the two inlets and PHIGH over the two
// outlets. It then reports whether all four ends at the saturator now hold a pressure.
bool carry_pressures(const SidePipes& s, const SaturatorPipes& p, Pipes pipes, double eps) {
  // Pipes without any pressure yet are passed over.
  constexpr std::int32_t kSkipUnknown = 4;
  double found = 0.0;
  std::int32_t mode = kSkipUnknown;
  PLOW(eps, std::span<const std::int32_t>(s.in).first(2), 2, found, mode, pipes);
  // The mode is set afresh so the second call starts from the same mode as the first.
  mode = kSkipUnknown;
  PHIGH(eps, std::span<const std::int32_t>(s.out).first(2), 2, found, mode, pipes);
  return pipes.finish(p.gas_in).known_p() && pipes.finish(p.water_in).known_p() &&
         pipes.start(p.gas_out).known_p() && pipes.start(p.water_out).known_p();
}

// Stores a computed temperature at one end of a pipe, then the enthalpy from it, both at the
// computed level. The enthalpy is taken at the pressure that end holds at the time of the call.
void set_computed_temperature(std::int32_t pipe, std::int32_t end, double T, Pipes pipes) {
  const std::int32_t n = pipes.count();
  const PipeStateTables& states = pipes.states();
  std::int32_t index = pipe;
  SETKNOWN(n, pipe, end, T, kLevelComputed, states.KNWT, states.PIPT);
  SETKNOWN(n, pipe, end,
           HPTMED(pipes.end(pipe, end).p(), T, pipes.mass_fraction(pipe), pipes.medium(pipe), index,
                  pipes.composition()),
           kLevelComputed, states.KNWH, states.PIPH);
}

// Returns per-apparatus memory kept in RUNST across main iterations, indexed by position counting
// from 1; the table grows to reach a new position. A reference from an earlier call can be
// invalidated when a later call grows the vector.
SaturatorMemory& saturator_memory(std::int32_t position) {
  std::vector<SaturatorMemory>& table = RUNST.saturators;
  const auto i = static_cast<std::size_t>(position - 1);
  if (table.size() <= i) table.resize(i + 1);
  return table[i];
}

// This is only a warning: the stage goes on with a gas that loses water.
void report_3_106(std::int32_t no, const SaturatorPipes& p, Pipes pipes) {
  write_fmt(kUnitMessages,
            "(/' 3.106 WARNING ---> THE HUMIDITY IN THE GAS INLETPIPE  OF A SATURATOR (APPARATUS'/"
            "20X,'NUMBER ',I3,', PIPE ',I3,') IS GREATER THAN THE HUMIDITY IN'/"
            "20X,'THE GAS OUTLETPIPE (PIPE ',I3,')!'/20X,'CHECK THE TEMPERATURE OF THIS PIPE!!'/)",
            no, pipes.number(p.gas_in), pipes.number(p.gas_out));
}

void report_3_109(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 3.109 ERROR   ---> FOR A SATURATOR (APPARATUS NUMBER ',I3,') THE USER'/"
            "20X,'ASSIGNED VALUE FOR RELHUM SHOULD BE BETWEEN 0 AND 1!'/)",
            no);
  CNTERR();
}

// Sets the saturator's default items. RELHUM defaults to 0.99 in single precision and WFOTEB to 0.
void DEFSATU(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(ty::kSaturator, eeqcod, apname);
  // DELTH arrives in the slot the equation set-up later fills with the
  // saturator's mass-flow equation.
  data[kDelth - 1] = data[kImeq - 1];
  // IMEQ stays not given until it holds a row number, which gas_flow_equation rounds and reads.
  data[kImeq - 1] = kNotGivenPreset;
  if (!ISDEF(data[kRelhum - 1])) data[kRelhum - 1] = f32(0.99);
  if (!ISDEF(data[kWfoteb - 1])) data[kWfoteb - 1] = 0.0;
}

// This is the counter-flow saturator's composition stage, run after open_saturator_stage succeeds.
// It picks the gas outlet's water mole fraction in this order of preference: ESTMLF in a first
// iteration without the outlet state, then MLFH2O, then DELMW, then RELHUM at the outlet's
// pressure and temperature. It then writes the gas outlet's fractions, checks the molar mass, and
// limits the uptake to the water inlet's flow once flows are known. Last, it writes the gas flow
// equation with the mass ratio q; error returns write no equation.
void CMSATU(std::int32_t position, StageLists& s, PassData& d) {
  SaturatorPipes p;
  std::int32_t water = 0;
  if (!open_saturator_stage(SaturatorFlow::Counter, position, s, d, d, p, water)) return;
  Pipes pipes = d;
  const std::int32_t no = at(d.APNUM, position), n = d.NLIN;
  const auto value = [&](std::int32_t slot) -> double& { return item(d, position, slot); };
  const auto has = [&](std::int32_t slot) { return ISDEF(value(slot)); };
  // TOUTG is checked against the critical temperature as given, before any other item.
  if (value(kToutg) >= kCritical) {
    write_fmt(kUnitMessages,
              "(/' 3.107 ERROR   ---> FOR A SATURATOR (APPARATUS NUMBER ',I3,') A GAS OUTLET'/"
              "20X,'TEMPERATURE (PIPE NUMBER ',I3,') HIGHER THEN THE CRITICAL'/"
              "20X,'TEMPERATURE OF WATER, IS PHYSICALLY IMPOSSIBLE!!'/)",
              no, at(d.PIPNUM, p.gas_out));
    CNTERR();
    return;
  }
  const double relhum = value(kRelhum);
  // RELHUM must lie in [0, 1]; outside that range, error 3.109 is written and the stage stops.
  if (relhum < 0.0 || relhum > 1.0) return report_3_109(no);

  // y_out starts from the gas outlet's current water fraction, which an earlier call of this stage
  // may have written, and p_out and T_out start from the outlet's start state. The first-iteration
  // block below may replace them.
  const double y_in = pipes.mole_fraction(p.gas_in, water);
  double y_out = pipes.mole_fraction(p.gas_out, water);
  double p_out = pipes.start(p.gas_out).p(), T_out = pipes.start(p.gas_out).T();
  bool estimated = false;
  // Without ESTMLF the dropped TOUTG still gives the first iteration's
  // water, as warning 3.113 says: the flows an evaporated DELMW is taken
  // against are not solved yet.
  bool toutg_estimate = false;
  // In the first main iteration only, items are read here and some are rewritten for the
  // iterations after it.
  if (d.ITER == 0) {
    // PIPE names a pipe by its number and is replaced by that pipe's index, so later main
    // iterations can read its flow directly. Example: PIPE 12, naming the pipe at index 5, becomes
    // 5. If several pipes carry the number, the last one wins.
    if (has(kPipe)) {
      // Later main iterations read the reference pipe's flow by its index.
      std::int32_t index = 0;
      for (std::int32_t k = 1; k <= n; ++k)
        if (at(d.PIPNUM, k) == static_cast<std::int32_t>(std::lround(value(kPipe)))) index = k;
      if (index == 0) return report_unknown_pipe(no, value(kPipe));
      value(kPipe) = index;
    }
    if (has(kEstmlf)) y_out = value(kEstmlf);
    // With the outlet state incomplete, a given ESTMLF is used as is for this iteration. Without
    // ESTMLF or MLFH2O, the outlet gets the inlet's composition, q is 1 and the stage ends. MLFH2O
    // given alone falls through and is read below.
    if (!has(kPoutg) || !has(kToutg)) {
      if (has(kEstmlf)) {
        estimated = true;
      } else if (!has(kMlfh2o)) {
        write_fmt(kUnitMessages,
                  "(/' 3.127 WARNING ---> FOR A SATURATOR (APPARATUS NUMBER ',I3,') ESTMLF IS NOT'/"
                  "20X,'GIVEN, WHILE NEEDED. THE GASCOMPOSITION IN THE GAS'/"
                  "20X,'OUTLETPIPE IS SET TO THE SAME AS THAT OF THE GAS'/"
                  "20X,'INLETPIPE. DURING THE FIRST ITERATION NO WATER EVAPORATES!'/)",
                  no);
        for (std::int32_t c = 1; c <= d.NCOMP; ++c)
          pipes.mole_fraction(p.gas_out, c) = pipes.mole_fraction(p.gas_in, c);
        MIXMM(p.gas_out, d.PIPCMP, d.CMPIDX, n, d.NCOMP, d.PIPMM);
        return gas_flow_equation(position, p, 1.0, d, d, d);
      }
    } else {
      // POUTG and TOUTG are both given. With DELMW or MLFH2O as well, TOUTG is cleared from the
      // items for later iterations but kept in T_out for this one. toutg_estimate marks the case
      // of DELMW without ESTMLF or MLFH2O, where RELHUM at the given TOUTG still sets this
      // iteration's water.
      if (has(kDelmw) || has(kMlfh2o)) {
        write_fmt(kUnitMessages,
                  "(/' 3.113 WARNING ---> FOR A SATURATOR (APPARATUS NUMBER ',I3,') POUTG AND TOUTG'/"
                  "20X,'ARE GIVEN IN COMBINATION WITH DELMW OR MLFH2O.'/"
                  "20X,'TOO MUCH DATA AVAILABLE, TOUTG IS IGNORED. IF DELMW IS'/"
                  "20X,'GIVEN, WHILE ESTMLF IS NOT, THEN TOUTG WILL BE USED AS'/"
                  "20X,'AN ESTIMATION DURING THE FIRST ITERATION !!'/)",
                  no);
        T_out = value(kToutg);
        value(kToutg) = kNotGivenPreset;
        estimated = has(kEstmlf);
        toutg_estimate = !estimated && !has(kMlfh2o);
      } else {
        // Without DELMW or MLFH2O, the given outlet state feeds the relative-humidity branch
        // below.
        T_out = value(kToutg);
      }
      p_out = value(kPoutg);
    }
  }

  // n_gas is the gas inlet's molar flow: its mass flow over its mean molar mass.
  const double m_gas_in = at(d.PIPMFL, p.gas_in), M_in = at(d.PIPMM, p.gas_in);
  const double M_water = GASDATA.molar_mass(at(d.CMPIDX, water));
  const double n_gas = m_gas_in / M_in;
  // This block is skipped while ESTMLF stands in for this iteration.
  if (!estimated) {
    if (has(kMlfh2o)) {
      y_out = value(kMlfh2o);
      // 1 is excluded because gas_mass_ratio divides by 1 - y. The negated test also rejects NaN.
      if (!(y_out >= 0.0 && y_out < 1.0)) {
        write_fmt(kUnitMessages,
                  "(/' 3.126 ERROR   ---> FOR A SATURATOR (APPARATUS NUMBER ',I3,') THE VALUE'/"
                  "20X,'OF MLFH2O SHOULD BE BETWEEN 0 AND 1!!'/)",
                  no);
        CNTERR();
        return;
      }
    } else if (has(kDelmw) && !toutg_estimate) {
      const double pipe = value(kPipe);
      // The stage turned PIPE into a pipe index in the first main iteration.
      if (has(kPipe) && !(pipe >= 1.0 && pipe <= n)) return report_unknown_pipe(no, pipe);
      const double m_w = value(kDelmw) * (has(kPipe) ? at(d.PIPMFL, static_cast<std::int32_t>(pipe)) : 1.0);
      y_out = (m_w / M_water + y_in * n_gas) / (n_gas + m_w / M_water);
    } else {
      // Otherwise the relative humidity at the outlet state sets the water, with
      // saturated_fraction's bounds and cap.
      y_out = saturated_fraction(no, p.gas_out, p_out, T_out, relhum, d);
    }
  }

  // There are at most two rounds; the second runs only when the first asks for more water than the
  // water inlet carries.
  double q = 1.0;
  for (std::int32_t time = 1; time <= 2; ++time) {
    if (y_in > y_out) report_3_106(no, p, d);
    // In the main iteration numbered 1, the computed y_out is compared with the ESTMLF estimate.
    if (d.ITER == 1 && has(kEstmlf) && std::fabs(y_out - value(kEstmlf)) > kEstimateMiss) {
      write_fmt(kUnitMessages,
                "(/' 3.115 WARNING ---> FOR A SATURATOR (APPARATUS NUMBER ',I3,') ESTMLF IS NOT'/"
                "20X,'VERY WELL CHOSEN, IT DEVIATES MORE THAN 0.1 FROM THE'/"
                "20X,'CALCULATED MOLEFRACTION WATER IN THE GAS OUTLETPIPE!'/)",
                no);
    }
    humidified_gas(d, p, water, y_out);
    // The molar mass by the species against the one the water exchange
    // gives: a difference means the composition lost a component.
    const double expected = (1.0 - y_out) * (M_in - y_in * M_water) / (1.0 - y_in) + y_out * M_water;
    const double mixed = at(d.PIPMM, p.gas_out);
    // The tolerance is relative, EPS times the expected value, and a miss gives only a warning.
    if (std::fabs(mixed - expected) > d.EPS * std::fabs(expected)) {
      write_fmt(kUnitMessages,
                "(/' 3.120 WARNING ---> TWO DIFFERENT CALCULATIONS OF THE MEAN MOLECULAR MASS'/"
                "20X,'IN THE GAS OUTLET PIPE OF A SATURATOR (APPARATUS NUMBER'/"
                "20X,I3,', PIPE NUMBER ',I3,') GAVE DIFFERENT RESULTS:'/"
                "20X,'AVERG= ',F12.9/20X,'AMOUT= ',F12.9/)",
                no, at(d.PIPNUM, p.gas_out), mixed, expected);
    }
    q = gas_mass_ratio(d, p, y_out, y_in);
    const double m_water_in = at(d.PIPMFL, p.water_in);
    // The loop stops after one round in the first main iteration, where flows are not solved yet,
    // and after the second round. It also stops when the extra gas mass, (q - 1) times the gas
    // inlet flow, fits within the water inlet's flow. The absolute value makes a drying gas pass
    // the same test.
    if (d.ITER == 0 || time == 2 || std::fabs((q - 1.0) * m_gas_in) <= m_water_in) break;
    // The water inlet cannot supply that much: the gas takes all of it.
    const double n_water = m_water_in / at(d.PIPMM, p.water_in);
    // All of the water inlet goes into the gas: the outlet's water moles are n_water plus y_in
    // n_gas, over all moles n_gas + n_water. Example: n_gas 10, y_in 0.02 and n_water 0.5 give 0.7
    // / 10.5, about 0.067. The second round then recomputes q from this y_out.
    y_out = (n_water + y_in * n_gas) / (n_gas * (1.0 - y_in) + n_water + y_in * n_gas);
    write_fmt(kUnitMessages,
              "(/' 3.105 WARNING ---> IN A SATURATOR (APPARATUS NUMBER ',I3,') THE DESIRED'/"
              "20X,'HUMIDITY RELHUM CAN NOT BE ACHIEVED, BECAUSE THE INLET-'/"
              "20X,'WATERSTREAM (PIPE NUMBER ',I3,') IS NOT LARGE ENOUGH!!'/)",
              no, at(d.PIPNUM, p.water_in));
  }
  // The equation is written once, with the q of the last round.
  gas_flow_equation(position, p, q, d, d, d);
}

}  // namespace vorcalc
