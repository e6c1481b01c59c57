// The parallel-flow saturator (TYPE 25): gas and water flow the same way
// and leave at one temperature. The composition stage finds it: at a trial
// gas outlet temperature the gas leaves saturated to RELHUM, the water left
// over follows from the mass balance and its temperature from the energy
// balance, and the trial is corrected until both temperatures agree (a
// secant on the water temperature, small steps where little water is left
// or all of it evaporates). The pass carries pressures and completes the
// states.
#include <algorithm>
#include <cmath>

#include "engine/apparatus/pf_saturator.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus/saturator.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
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

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr std::int32_t kPing = item_slot(ty::kParallelFlowSaturator, "PING");
constexpr std::int32_t kPout = item_slot(ty::kParallelFlowSaturator, "POUT");
constexpr std::int32_t kDelpg = item_slot(ty::kParallelFlowSaturator, "DELPG");
constexpr std::int32_t kTing = item_slot(ty::kParallelFlowSaturator, "TING");
constexpr std::int32_t kDele = item_slot(ty::kParallelFlowSaturator, "DELE");
constexpr std::int32_t kMaxit = item_slot(ty::kParallelFlowSaturator, "MAXIT");
constexpr std::int32_t kPinw = item_slot(ty::kParallelFlowSaturator, "PINW");
constexpr std::int32_t kDelpw = item_slot(ty::kParallelFlowSaturator, "DELPW");
constexpr std::int32_t kTinw = item_slot(ty::kParallelFlowSaturator, "TINW");
constexpr std::int32_t kRelhum = item_slot(ty::kParallelFlowSaturator, "RELHUM");
constexpr std::int32_t kEsttem = item_slot(ty::kParallelFlowSaturator, "ESTTEM");
constexpr std::int32_t kEstmlf = item_slot(ty::kParallelFlowSaturator, "ESTMLF");
constexpr std::int32_t kEstpgs = item_slot(ty::kParallelFlowSaturator, "ESTPGS");
constexpr std::int32_t kDsplit = item_slot(ty::kParallelFlowSaturator, "DSPLIT");
constexpr std::int32_t kStatusTemperatures = 7, kStatusOutletsKnown = 6;
constexpr double kWaterCode = -1.0, kGasCode = 1.0, kQualityUnused = 0.5;
// Just below saturation: a gas at RELHUM 1 would leave no room for the
// iteration to tell evaporation from condensation.
constexpr double kMostHumidity = f32(0.9999);
// The step of the trial temperature where little water is left, the least
// water temperature, and the water-to-gas ratios below which the water is
// taken to be nearly gone.
constexpr double kStep = 0.01, kLeastWaterT = 0.01, kLittleWater = 0.02, kHardlyWater = 0.0005;
constexpr double kRatioKept = 0.001;    // the flow ratio counts as unchanged within 0.1 %
constexpr double kEstimateMiss = 0.1;   // a first-iteration fraction this far off is worth a warning
// Averaging the water fraction with the saturated one converges long before
// this many halvings.
constexpr int kHalvings = 100;
constexpr double kMostIterations = 9999.0;

double sat_pressure(double T, std::int32_t pipe, Pipes pipes) {
  return PTXMED(T, kQualityUnused, pipes.mass_fraction(pipe), kWaterCode, pipe);
}
double sat_temperature(double p, std::int32_t pipe, Pipes pipes) {
  return TPXMED(p, kQualityUnused, pipes.mass_fraction(pipe), kWaterCode, pipe);
}

struct Stage {
  std::int32_t position, no, water;
  SaturatorPipes p;
  double relhum;
};

// The common outlet temperature from the balances, in main iterations
// after the first; the gas outlet's composition is left at the result, and
// A tells whether the iteration ended in its all-evaporated state.
double outlet_temperature(const Stage& st, bool& A, ApparatusTable apps, Pipes pipes, const IterationControl& run) {
  const SaturatorPipes& p = st.p;
  const std::int32_t no = st.no;
  const auto value = [&](std::int32_t slot) -> double& { return item(apps, st.position, slot); };
  const double p_out = pipes.start(p.gas_out).p();
  double T = pipes.start(p.gas_out).T();
  const double m_g_in = pipes.flow(p.gas_in), m_w_in = pipes.flow(p.water_in);
  const double y_in = pipes.mole_fraction(p.gas_in, st.water);
  const double n_gas = m_g_in / pipes.molar_mass(p.gas_in);
  const double n_w = y_in * n_gas, n_d = (1.0 - y_in) * n_gas;
  const double M_win = pipes.molar_mass(p.water_in);
  const double H_in = m_g_in * pipes.finish(p.gas_in).h() + m_w_in * pipes.finish(p.water_in).h() - value(kDele);
  const double ratio = std::fabs(m_g_in / m_w_in);
  SaturatorMemory& memory = saturator_memory(st.position);
  A = memory.all_evaporated &&
      (run.ITER < 2 || std::fabs(ratio - memory.flow_ratio) < kRatioKept * std::fabs(memory.flow_ratio));
  memory.flow_ratio = ratio;
  const bool trace = value(kDsplit) == 1.0;
  if (trace)
    write_fmt(kUnitListing,
              "(/' Iterative procedure in parallel flow saturator no. ',I3,','/"
              "' to calculate the outlet temperatures:'/)",
              no);
  std::int32_t pipe = p.gas_out;
  const Composition comp = pipes.composition();
  double T_prev = 0.0, Tw_prev = 0.0, s = 0.0, T_w = 0.0;
  bool B = false;
  // The limit is printed in two digits; any larger one only takes longer.
  const auto maxit = static_cast<std::int32_t>(std::clamp(value(kMaxit), 0.0, kMostIterations));
  for (std::int32_t k = 1; k <= maxit; ++k) {
    const double T_trial = T;
    double y = st.relhum * sat_pressure(T, p.gas_out, pipes) / p_out;
    bool none_left = false;
    for (int halving = 0; halving <= kHalvings; ++halving) {
      const double m_w_out = m_w_in - (n_d * y / (1.0 - y) - n_w) * M_win;
      if (m_w_out > 0.0 && !none_left) {
        const double m_g_out = m_g_in - m_w_out + m_w_in;
        humidified_gas(pipes, p, st.water, y);
        if (B) return T;
        const double h_w =
            (H_in - m_g_out * HPTMED(p_out, T, pipes.mass_fraction(p.gas_out), kGasCode, pipe, comp)) / m_w_out;
        std::int32_t water_pipe = p.water_out;
        T_w = std::max(TPHMED(p_out, h_w, pipes.mass_fraction(p.water_out), kGasCode, water_pipe, comp), kLeastWaterT);
        const double Ts = sat_temperature(p_out, p.water_out, pipes);
        const double share = m_w_out / m_g_out;
        if (std::fabs(Ts - T_w) <= run.EPS) {
          // Boiling water: step up while little of it is left, else jump.
          Tw_prev = T_w;
          T_prev = T;
          A = share < kLittleWater;
          if (A) {
            s += kStep;
            T += s;
          } else {
            T *= 1.0 + 0.5 * share;
          }
        } else if (T_w > Ts) {
          if (share < kHardlyWater) {
            Tw_prev = T_w;
            T_prev = T;
            A = true;
            s += kStep;
            T += s;
          } else {
            write_fmt(kUnitMessages,
                      "(/' 3.114 WARNING ---> FOR A PARALLEL FLOW SATURATOR (APPARATUS NUMBER ',I3,'),'/"
                      "20X,'THE CALCULATED TEMPERATURE AT THE WATEROUTLET IS HIGHER'/"
                      "20X,'THAN THE SATURATION TEMPERATURE.'/"
                      "20X,'ASSUMED IS THAT ALL THE WATER EVAPORATES. THIS ASSUMPTION'/20X,'COULD BE INCORRECT!'/)",
                      no);
            A = false;
            none_left = true;
            continue;
          }
        } else {
          if (std::fabs(T - T_w) / T < run.EPS) return T;
          double slope = k == 1 ? -2.0 : (T_w - Tw_prev) / (T - T_prev);
          if (std::fabs(slope) < 0.5) slope = -20.0;
          if (A) {
            if (T > T_w) {
              B = s == kStep;
              T -= s;
              s = kStep;
            } else {
              s = kStep;
              T += kStep;
            }
          } else {
            T_prev = T;
            Tw_prev = T_w;
            T = (slope * T - T_w) / (slope - 1.0);
          }
        }
        break;
      }
      // All the water evaporates: the mixed streams at their mixed enthalpy.
      const double n_all = m_w_in / M_win + n_w;
      const double y_all = n_all / (n_d + n_all);
      humidified_gas(pipes, p, st.water, y_all);
      const double T_all =
          TPHMED(p_out, H_in / (m_g_in + m_w_in), pipes.mass_fraction(p.gas_out), kGasCode, pipe, comp);
      const double y_sat = st.relhum * sat_pressure(T_all, p.gas_out, pipes) / p_out;
      if (y_sat >= y_all) {
        if (trace)
          write_fmt(kUnitListing,
                    "(/' All the water evaporates,'/'   molefraction water in gas = ',F6.4/"
                    "'       gas outlettemperature = ',F7.2/)",
                    y_all, T_all);
        return T_all;
      }
      if (k == 1 && run.ITER == 1) {
        write_fmt(kUnitMessages,
                  "(/' 3.112 WARNING ---> FOR A PARALLEL FLOW SATURATOR (APPARATUS NUMBER ',I3,'),'/"
                  "20X,'THE GIVEN ESTIMATIONS FOR THE FIRST ITERATION ARE NOT'/"
                  "20X,'VERY WELL CHOSEN, THEY INDICATE THE EVAPORATION OF ALL'/"
                  "20X,'THE WATER AVAILABLE, WHILE NOT ENOUGH HEAT IS SUPPLIED'/"
                  "20X,'TO ACCOMPLISH THIS.'/20X,'CORRECTIVE MEASURES HAVE BEEN TAKEN!'/)",
                  no);
      }
      if (A) {
        T_prev = Tw_prev = T;
        if (s <= kStep) {
          T -= kStep;
          B = true;
        } else {
          T += kStep - s;
          s = 0.0;
        }
        break;
      }
      if (std::fabs(y - y_sat) <= run.EPS) {
        T_prev = T_all;
        T = T_all - 0.1;
        break;
      }
      // Too little heat for all of it: halve towards the fraction the
      // mixed state holds and try the balances again.
      T = T_all;
      y = (y + y_sat) / 2.0;
      none_left = false;
    }
    if (trace)
      write_fmt(kUnitListing,
                "(/' iteration no. ',I2,': gasoutlet temperature = ',F7.2/"
                "'                 with molefraction water = ',F6.4/"
                "'                        watertemperature = ',F7.2/"
                "'                      new gastemperature = ',F7.2)",
                k, T_trial, pipes.mole_fraction(p.gas_out, st.water), T_w, T);
  }
  write_fmt(kUnitMessages,
            "(/' 3.103 WARNING ---> IN A PARALLEL FLOW SATURATOR (APPARATUS NO. ',I3,')'/"
            "20X,'THE ITERATIVE CALCULATION OF THE OUTLET TEMPERATURE AND'/"
            "20X,'-COMPOSITION DID NOT CONVERGE IN ',I2,' ITERATIONS.'/"
            "20X,'THE ACCURRACY REACHED WAS ',E10.3/)",
            no, maxit, T_prev != 0.0 ? std::fabs(T_prev - Tw_prev) / T_prev : 0.0);
  return T;
}

}  // namespace

void DEFPFSAT(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(ty::kParallelFlowSaturator, eeqcod, apname);
  auto& v = data;
  if (!ISDEF(v[kRelhum - 1])) v[kRelhum - 1] = 0.99;
  if (!ISDEF(v[kEstpgs - 1])) v[kEstpgs - 1] = v[kPout - 1];
  if (!ISDEF(v[kMaxit - 1])) v[kMaxit - 1] = 25.0;
  if (!ISDEF(v[kDele - 1])) v[kDele - 1] = 0.0;
  if (!ISDEF(v[kDsplit - 1])) v[kDsplit - 1] = 0.0;
}

void CMPFSAT(std::int32_t position, StageLists& s, PassData& d) {
  Stage st{position, at(d.APNUM, position), 0, {}, 0.0};
  if (!open_saturator_stage(SaturatorFlow::Parallel, position, s, d, d, st.p, st.water)) return;
  const SaturatorPipes& p = st.p;
  const auto value = [&](std::int32_t slot) -> double& { return item(d, position, slot); };
  const auto has = [&](std::int32_t slot) { return ISDEF(value(slot)); };
  st.relhum = std::min(value(kRelhum), kMostHumidity);
  if (st.relhum < 0.0 || st.relhum > 1.0) return report_3_109(st.no);

  double T = 0.0;
  SaturatorMemory& memory = saturator_memory(position);
  if (d.ITER == 0) {
    memory.all_evaporated = false;
    double y = 0.0;
    if (has(kEstpgs) && has(kEstmlf)) {
      y = value(kEstmlf);
      T = sat_temperature(value(kEstpgs) * y / st.relhum, p.gas_out, d);
    } else if (has(kEstpgs) && has(kEsttem)) {
      T = value(kEsttem);
      y = st.relhum * sat_pressure(T, p.gas_out, d) / value(kEstpgs);
    } else if (has(kEsttem) && has(kEstmlf)) {
      T = value(kEsttem);
      y = value(kEstmlf);
    } else {
      write_fmt(kUnitMessages,
                "(/' 3.116 ERROR   ---> A PARALLEL FLOW SATURATOR (APPARATUS NO. ',I3,')'/"
                "20X,'NEEDS DURING THE FIRST ITERATION AT LEAST TWO OF THE'/"
                "20X,'THREE FOLLOWING ESTIMATIONS:'/20X,'- ESTPGS (DEFAULT=POUT)'/20X,'- ESTMLF'/20X,'- ESTTEM'/)",
                st.no);
      CNTERR();
      return;
    }
    humidified_gas(d, p, st.water, y);
    memory.first_fraction = y;
  } else {
    T = outlet_temperature(st, memory.all_evaporated, d, d, d);
  }

  Pipes pipes = d;
  pipes.start(p.gas_out).T() = T;
  pipes.start(p.water_out).T() = T;
  const double y_in = pipes.mole_fraction(p.gas_in, st.water), y = pipes.mole_fraction(p.gas_out, st.water);
  if (y_in > y) report_3_106(st.no, p, d);
  if (d.ITER == 1 && std::fabs(y - memory.first_fraction) > kEstimateMiss) {
    write_fmt(kUnitMessages,
              "(/' 3.115 WARNING ---> FOR A PARALLEL FLOW SATURATOR (APPARATUS NUMBER ',I3,'),'/"
              "20X,'THE GIVEN ESTIMATIONS FOR THE FIRST ITERATION ARE NOT'/"
              "20X,'VERY WELL CHOSEN, THE MOLEFRACTION WATER IN THE GASOUTLETPIPE'/"
              "20X,'DURING THE FIRST ITERATION DEVIATES THAN 0.1 FROM THE'/"
              "20X,'CALCULATED MOLEFRACTION IN THE SECOND ITERATION!'/)",
              st.no);
  }
  gas_flow_equation(position, p, gas_mass_ratio(d, p, y, y_in), d, d, d);
}

void CALPFSAT(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position), n = d.NLIN;
  if (status > kVisited) status = kVisited;
  SidePipes s;
  SaturatorPipes p;
  if (!saturator_pass_pipes(position, d, s, p)) return;
  const auto value = [&](std::int32_t slot) { return item(d, position, slot); };
  std::int32_t missing = 0;

  if (status == kVisited) {
    fix_given(d.PIPP, d.KNWP, p.water_in, kPipeEnd, value(kPinw), d.NLIN);
    fix_given(d.PIPP, d.KNWP, p.gas_in, kPipeEnd, value(kPing), d.NLIN);
    fix_given(d.PIPP, d.KNWP, p.gas_out, kPipeStart, value(kPout), d.NLIN);
    fix_given(d.PIPP, d.KNWP, p.water_out, kPipeStart, value(kPout), d.NLIN);
    carry_pressures(s, p, d, d.EPS);
    PTDIFF(no, missing, p.gas_in, p.gas_out, value(kDelpg), DiffKind::Pressure, d, d.EPS);
    // A fixed gas outlet pressure is the user's; only a computed one is
    // the water outlet's too.
    if (const PipeEnd gas_out = d.end(p.gas_out, kPipeStart); gas_out.level_p() == kLevelComputed)
      SETKNOWN(n, p.water_out, kPipeStart, gas_out.p(), kLevelComputed, d.KNWP, d.PIPP);
    PTDIFF(no, missing, p.water_in, p.water_out, value(kDelpw), DiffKind::Pressure, d, d.EPS);
    if (!carry_pressures(s, p, d, d.EPS)) return;
    status = kStatusTemperatures;
  }
  if (status == kStatusTemperatures) {
    for (std::int32_t k : {p.gas_out, p.water_out})
      set_computed_temperature(k, kPipeStart, d.end(k, kPipeStart).T(), d);
    status = kStatusOutletsKnown;
    fix_given(d.PIPT, d.KNWT, p.water_in, kPipeEnd, value(kTinw), d.NLIN);
    fix_given(d.PIPT, d.KNWT, p.gas_in, kPipeEnd, value(kTing), d.NLIN);
  }
  missing = 0;
  PIPSTA(kSelectEnd, 2, s.in, missing, d);
  if (missing == 0) status = kComplete;
}

}  // namespace vorcalc
