#include "engine/solver/maincalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/generator.h"
#include "engine/apparatus/hex_results.h"
#include "engine/apparatus/sink.h"
#include "engine/electrochem/fuel_cell_pass.h"
#include "engine/gasmix/heating_values.h"
#include "engine/medium/medium_codes.h"
#include "engine/results/composition_tables.h"
#include "engine/results/fluid_tables.h"
#include "engine/results/isentropic.h"
#include "engine/results/radiation.h"
#include "engine/results/reference_enthalpy.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/heating_values.h"
#include "engine/base/lists.h"
#include "engine/base/status.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/solver/compos.h"
#include "engine/solver/control_loops.h"
#include "engine/solver/convergence.h"
#include "engine/solver/eqcount.h"
#include "engine/solver/furnace_wall.h"
#include "engine/solver/lnkpass.h"
#include "engine/solver/mainpr.h"
#include "engine/solver/mflow.h"
#include "engine/passkit/optimiser_state.h"
#include "engine/solver/outwm.h"
#include "engine/passkit/pass_data.h"
#include "engine/solver/prescribed_flow.h"
#include "engine/solver/quasi_newton.h"
#include "engine/solver/system_efficiency.h"
#include "engine/solver/transmitted_heat.h"
#include "engine/solver/user_calls.h"
#include "engine/user/user_routines.h"

namespace vorcalc {

MainState MAINST;

namespace {

using corvane::runtime::format_records;
using corvane::runtime::write_fmt;
using corvane::runtime::write_list;

// A mass flow that changes by less than this has converged.
constexpr double kAbsoluteCriterion = 1e-12;

// Progress texts go to the message file while no optimisation evaluates.
void progress(std::string_view text) {
  if (!OPTACT) write_list(kUnitMessages, text);
}

// The convergence quantities of one iteration.
struct Deviations {
  ConvergenceRow row;
  double rel_at_abs = 0.0, abs_at_rel = 0.0;
};

void composition_test(Pipes pipes, double EPS, std::span<const double> cmpold, Deviations& dev) {
  const std::int32_t n = pipes.count();
  for (std::int32_t l = 1; l <= n; ++l) {
    if (pipes.medium(l) < 0.0) continue;
    double largest = 0.0;
    for (std::int32_t c = 1; c <= pipes.components(); ++c)
      largest = std::max(largest, std::fabs(pipes.mole_fraction(l, c) - at(cmpold, n, l, c)));
    if (largest > EPS) ++dev.row.cmp_open;
    if (largest > dev.row.cmp_dev) {
      dev.row.cmp_dev = largest;
      dev.row.cmp_pipe = pipes.number(l);
    }
  }
  write_fmt(kUnitMessages, "('     No molefraction convergence in ',I3,' pipes')", dev.row.cmp_open);
  write_fmt(kUnitMessages, "('     Max absolute deviation :',G10.3,', pipe =',I3)", dev.row.cmp_dev,
            dev.row.cmp_pipe);
}

void mass_flow_test(Pipes pipes, double EPS, std::span<const double> mflnew, std::span<double> mflold,
                    Deviations& dev) {
  for (std::int32_t l = 1; l <= pipes.count(); ++l) {
    const double now = at(mflnew, l);
    const double a = std::fabs(now - at(mflold, l));
    const double r = a / std::max(now, EPS);
    if (a > dev.row.mfl_abs) {
      dev.row.mfl_abs = a;
      dev.row.abs_pipe = pipes.number(l);
      dev.rel_at_abs = r;
    }
    if (r > dev.row.mfl_rel) {
      dev.row.mfl_rel = r;
      dev.row.rel_pipe = pipes.number(l);
      dev.abs_at_rel = a;
    }
    if (r > EPS && a >= kAbsoluteCriterion) ++dev.row.mfl_open;
    at(mflold, l) = now;
  }
}

// Every level of 2 or less becomes 0; fixed levels and estimates stay.
// A sink's or source's own flow (DELM without a reference pipe) is the
// right-hand side of its row of the mass-flow system, set up once; it is
// renewed before every solution, since a control loop or a prescribed
// flow may change DELM between iterations.
void renew_own_flows(ApparatusTable apps, EquationStore& equations, std::int32_t NLIN) {
  for (std::int32_t a = 1; a <= apps.count(); ++a) {
    if (!at_plant_edge(apps.type(a))) continue;
    const double delm = item(apps, a, kSinkDELM), row = item(apps, a, kSinkIMEQ);
    if (!ISDEF(delm) || !ISDEF(row) || item(apps, a, kSinkPIPE) < 0.0) continue;
    const auto r = static_cast<std::int32_t>(std::lround(row));
    if (r >= 1 && r <= NLIN) at(equations.EQBRHS, r) = delm;
  }
}

void reset_levels(std::span<std::int32_t> levels) {
  for (std::int32_t& k : levels)
    if (k <= 2) k = 0;
}

void reset_knowledge(PipeStateTables& s) {
  for (auto levels : {s.XISTA, s.KNWP, s.KNWX, s.KNWH, s.KNWT}) reset_levels(levels);
}

void convergence_report(int unit, std::int32_t NCOMP, double EPS, std::int32_t it, const Deviations& dev) {
  write_fmt(unit, "(/' Convergence reached in '," + std::string(iteration_edit(it)) + ",' iterations.'/1X,38('-'))", it);
  if (NCOMP > 0)
    write_fmt(unit,
              "('   Absolute deviation compositions:'/"
              "'     Criterion absolute deviation:     <  .100E-03'/"
              "'     Max absolute deviation in pipe ',I3,':',G10.3)",
              dev.row.cmp_pipe, dev.row.cmp_dev);
  write_fmt(unit,
            "('   Absolute deviation massflow:'/"
            "'     Criterion absolute deviation:     <',G10.3/"
            "'     Max absolute deviation in pipe ',I3,':',G10.3/"
            "'     Relative deviation in this pipe:   ',G10.3/"
            "'   Relative deviation massflow:'/"
            "'     Criterion relative deviation:     <',G10.3/"
            "'     Max relative deviation in pipe ',I3,':',G10.3/"
            "'     Absolute deviation in this pipe:   ',G10.3/)",
            kAbsoluteCriterion, dev.row.abs_pipe, dev.row.mfl_abs, dev.rel_at_abs, EPS, dev.row.rel_pipe,
            dev.row.mfl_rel, dev.abs_at_rel);
}

void failing_convergence(std::int32_t maxitm, double reached, double eps) {
  write_fmt(kUnitMessages,
            "(/' 6.03 WARNING ---> FAILING CONVERGENCE OF MASSFLOW CALCULATION IN MAIN THERMAL'/"
            "19X,'CYCLE. ITERATIVE PROCESS IS TERMINATED AT ITERATION ',I3,'.'//"
            "19X,'- REACHED ACCURACY   = ',E16.6/"
            "19X,'- REQUESTED ACCURACY = ',E16.6//"
            "19X,'CONVERGENCE PROBLEMS ARISE BECAUSE THE COEFFICIENTS IN THE'/"
            "19X,'SYSTEM MATRIX STRONGLY DEPEND ON THE MASSFLOWS. BY'/"
            "19X,'USING OTHER ENERGY EQUATIONS OR BY PRESCRIBING MASSFLOWS'/"
            "19X,'IN STEAD OF THE ENERGY PRODUCTION THIS PROBLEM CAN BE'/"
            "19X,'AVOIDED. CHANGING MAXITM OR MAXUR IN NAMELIST &CYCLE IS ALSO'/"
            "19X,'A POSSIBILITY.'//)",
            maxitm, reached, eps);
}

void limited_extra_iterations(std::int32_t moritm, std::int32_t limit, std::int32_t maxitm) {
  write_fmt(kUnitMessages,
            "(/' 6.02 WARNING ---> CONVERGENCE IS REACHED, BUT \"MORITM\", THE NUMBER OF'/"
            "19X,'ADDITIONAL MAIN ITERATIONS (INPUT VALUE =',I3,'), IS LIMITED'/"
            "19X,'TO',I3,' DUE TO THE VALUE OF \"MAXITM\" (INPUT VALUE =',I3,').'/"
            "19X,'INCREASE \"MAXITM\" TO AVOID THIS MESSAGE.')",
            moritm, limit, maxitm);
}

// Prescribed mass flows that the variation did not meet: to its own
// accuracy (counted as 6.16 after the tables), and beyond the standard
// limits (6.01, named here).
void check_prescribed_flows(Pipes pipes, double EPS) {
  const FlowVariations variations = work_area_flow_variations();
  MAINST.flows_missed = !prescribed_flows_met(variations, EPS, pipes.states().PIPMFL);
  const std::vector<MissedFlow> missed_flows =
      missed_prescribed_flows(variations, pipes.count(), EPS, pipes.states().PIPMFL);
  for (const MissedFlow& missed : missed_flows) {
    write_fmt(kUnitMessages,
              "(/' 6.01 WARNING ---> PRESCRIBED MASSFLOW RATE IN PIPE',I3,' NOT WITHIN STANDARD'/"
              "19X,'LIMITS. RELATIVE DIFFERENCE =',F6.2,' %')",
              pipes.number(missed.pipe), missed.deviation * 100.0);
  }
}

// The reacting apparatus (their rows say so) in apparatus order; more than
// the list holds is refused.
bool list_reacting(const CycleControl& c, ApparatusTable apps, ReactingTables& reacting) {
  std::int32_t count = 0;
  for (std::int32_t a = 1; a <= apps.count(); ++a) {
    const ApparatusTypeRow* row = apparatus_type(apps.type(a));
    if (row == nullptr || !row->reacting) continue;
    if (++count <= c.NUMCEC && static_cast<std::size_t>(count) <= reacting.REACLS.size())
      at(reacting.REACLS, count) = apps.number(a);
  }
  if (count <= c.NUMCEC) return true;
  write_fmt(kUnitMessages,
            "(/' 6.14 ERROR ---> THE SYSTEM HOLDS',I4,' REACTING APPARATUS (TYPES 13, 20, 21'/"
            "17X,'AND 23), MORE THAN NUMCEC (',I4,') OF NAMELIST &CYCLE ALLOWS.')",
            count, c.NUMCEC);
  CNTERR();
  return false;
}

// The one-time set-up; false when it counted an error.
bool set_up(CycleControl& c, Pipes pipes, ApparatusTable apps, EquationStore& equations) {
  WorkArea& w = WORKAR;
  if (c.NUMGEN > 0) {
    progress(" Calculating generator data .....");
    GENLOS(c.NUMGEN, w.integers(cGENNO), w.reals(cGENREA), w.integers(cGENINT), equations.EQRHS);
  }
  const std::int32_t errors = NERRS();
  progress(" Eliminating mass equation .....");
  const std::span<std::int32_t> cycrem = w.integers(cCYCREM);
  EQCOUNT({c.NCYCLE, c.NMASEQ, c.NFIXEQ, c.NENEQ, c.NABSOR, c.NSINKW, &w.equation_store(), w.integers(cAPMEDL),
           w.integers(cAPENEQ)},
          cycrem, MAINST.NMROW, apps, equations, c.NLIN);
  if (c.NXXX != 0) {
    write_fmt(kUnitListing, "(/' THE FOLLOWING EQUATIONS HAVE BEEN REMOVED:')");
    for (std::int32_t k = 1; k <= c.NCYCLE && static_cast<std::size_t>(k) <= cycrem.size(); ++k)
      if (at(cycrem, k) != 0)
        write_fmt(kUnitListing, "(' - EQUATION',I3,' OF APPARATUS',I3)", at(cycrem, k),
                  apps.number(at(cycrem, k)));
  }
  if (NERRS() > errors) return false;
  progress(" Set mediumtype in all pipes .....");
  const Topology& t = pipes.topology();
  const PipeStateTables& s = pipes.states();
  const CompositionTables& m = pipes.compositions();
  std::vector<MediumChange> change;
  for (std::int32_t a = 1; a <= c.NAPP; ++a) change.push_back(trait_of(apps.type(a), &ApparatusTypeRow::medium));
  SETMED(t.PIPCON, w.integers(cPIPCYC), c.NLIN, t.APSID1, c.NAPP, change, c.NCYCLE, t.PIPNUM, t.APNUM, m.CMPSTA,
         s.MEDCOD);
  if (NERRS() > errors) return false;
  if (c.EXGON && !check_water_reference(pipes, c.PENV, c.TENV)) return false;
  check_furnace_gas(pipes, apps, w.reals(cTERTAB), c.NMTERL);
  if (c.NCOMP > 0) {
    progress(" Set heating value fuel in all pipes .....");
    SETHVL(c.NAPP, c.NLIN, t.APTYPE, t.PIPCON, t.APSID1, s.MEDCOD, m.PIPLHV);
  }
  return !ANYERR();
}

void print_compositions(const CycleControl& c, Pipes pipes) {
  const PipeStateTables& s = pipes.states();
  const CompositionTables& m = pipes.compositions();
  CMPTAB(false, c.NLIN, pipes.topology().PIPNUM, s.MEDCOD, m.COMPNM, m.PIPCMP, m.PIPMM, c.NCOMP, m.PIPLHV, m.PIPHHV,
         s.PIPP, s.PIPT, m.CMPIDX);
}

// A pipe's pressure-loss code (PIPP column 3) follows the flows of the
// pass before (PIPDP ends each pass), and an off-design loss scales with
// the flow squared: flows that repeat while the losses still move would
// end the iteration on states the flows were not solved for. A code that
// moves by no more than this has settled.
constexpr double kSettledLoss = 1e-7;  // bar

// Whether every loss code is within kSettledLoss of the one kept in
// `before`, which then holds the new codes.
bool losses_settled(Pipes pipes, std::vector<double>& before) {
  bool settled = before.size() == static_cast<std::size_t>(pipes.count());
  before.resize(static_cast<std::size_t>(pipes.count()));
  for (std::int32_t l = 1; l <= pipes.count(); ++l) {
    double& kept = before[static_cast<std::size_t>(l - 1)];
    const double now = pipes.pressure_drop(l);
    settled = settled && std::fabs(now - kept) <= kSettledLoss;
    kept = now;
  }
  return settled;
}

double rounded(double v, std::int32_t decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(v * scale) / scale;
}

}  // namespace

void MAINCALC(std::int32_t& N, std::span<double> X, double& F, PassRoutine visit) {
  CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  PassData d = work_area_pass_data();
  std::array<double, 2> condenser_cells{};
  d.CNDWRK = condenser_cells;
  const std::span<double> mflnew = w.reals(cMFLNEW), mflold = w.reals(cMFLOLD), cmpold = w.reals(cCMPOLD);

  if (MAINST.first && !set_up(c, d, d, d)) return;
  // The fuel cells' final pass writes its results where their inputs stand.
  if (MAINST.first)
    keep_fuel_cell_inputs(d, d, d.NUMGEO);
  else
    restore_fuel_cell_inputs(d, d, d.NUMGEO);

  if (OPTSTA.NOPTCY > 0) {
    if (MAINST.first) STATL1("Starting optimization procedure .....");
    for (std::int32_t i = 1; i <= N && i <= OptimiserState::kVariables; ++i) {
      const std::int32_t a = IPOSIN(d.APNUM, c.NAPP, OPTSTA.APNO[i - 1]);
      if (a >= 1) at(d.APDAT, c.NAPP, a, OPTSTA.DATCOD[i - 1]) = at(X, i) * OPTSTA.SCALE[i - 1];
    }
  }
  if (!list_reacting(c, d, d)) return;
  const bool mainit = PRTFLG[kMAINIT];
  if (mainit && !OPTACT) write_fmt(kUnitListing, "(' ')");
  if (!OPTACT) STATL2("Starting main iterations .....");

  bool loops_converged = true, converged = false;
  std::vector<double> losses;
  Deviations dev;
  std::int32_t it = 0;
  for (it = 0; it <= c.MAXITM; ++it) {
    d.ITER = it;
    dev = Deviations{};
    std::string status;
    if (!OPTACT) {
      status = format_records("('Iteration '," + std::string(iteration_edit(it)) + ")", it)[0];
      if (it == 0) STATL2(status);
    }
    if (mainit)
      for (int unit : {kUnitListing, kUnitMessages})
        write_fmt(unit, "(/' Corvane iteration '," + std::string(iteration_edit(it)) + ",':'/1X,26('-'))", it);
    if (c.NCOMP > 0) {
      progress("  Calculating compositions .....");
      COMPOS(d, cmpold, false);
      if (ANYERR()) return;
      if (it > 0) composition_test(d, d.EPS, cmpold, dev);
      if (c.NXXX >= 2) print_compositions(c, d);
    }
    progress("  Calculating mass fractions .....");
    OUTWM(d, d, d);
    if (ANYERR()) return;
    progress("  Calculating thermodynamic properties .....");
    LNKPASS(d, visit);
    if (ANYERR()) {
      ABORTF = true;
      if (it > 0) CONVTAB(it - 1);
      return;
    }
    const bool losses_still = losses_settled(d, losses);
    if (!OPTACT) write_list(kUnitMessages, "    Calculating mass flows from", " system equations....");
    renew_own_flows(d, d, d.NLIN);
    MFLOWEQ({c.NCYCLE, c.NMASEQ, MAINST.NMROW, c.NFIXEQ, c.MAXUR, c.NABSOR, c.NPRINT, w.reals(cEQWORK), mflnew,
             &w.equation_store()},
            d, d, d);
    if (ANYERR()) return;
    bool varied = false;
    if (it > 0) {
      progress("  Checking convergence....");
      varied = VARMFL(d, d, d.EPS, mflnew, it);
    }
    mass_flow_test(d, d.EPS, mflnew, mflold, dev);
    if (it > 0 && !OPTACT) {
      write_fmt(kUnitMessages, "('     No massflow convergence in ',I3,' pipes')", dev.row.mfl_open);
      write_fmt(kUnitMessages, "('     Max relative deviation :',G10.3,', pipe =',I3)", dev.row.mfl_rel,
                dev.row.rel_pipe);
      write_fmt(kUnitMessages, "('     Max absolute deviation :',G10.3,', pipe =',I3)", dev.row.mfl_abs,
                dev.row.abs_pipe);
      status = std::string(corvane::runtime::trimmed(status)) +
               format_records("(', no convergence in ',I3,' pipes')",
                              std::max(dev.row.mfl_open, dev.row.cmp_open))[0];
      STATL2(status);
    }
    if (c.NXXX == 2) PIPTAB(true, d, d.EPS, {}, false);
    RDUSUB(d, d, d, d, d.ITER);
    if (c.NUMCNT > 0) LOOPCONV(d, d, d.ITER, loops_converged);
    if (c.NDLOAD > 0) WALLEST();
    reset_knowledge(d);
    if (it > 0) {
      CONVREC(it, dev.row);
      // Flows that repeat while a prescribed one is still missed have not
      // yet felt the variation, which starts in the second iteration; and
      // flows solved before the variation changed its value are not those
      // of the value the run goes on with. A prescribed flow is therefore
      // met only where the variation itself is done with it, whatever the
      // minimum number of iterations.
      const bool prescribed_met = !varied && prescribed_flows_met(work_area_flow_variations(), d.EPS, mflnew);
      if (dev.row.mfl_open == 0 && dev.row.cmp_open == 0 && loops_converged && losses_still && prescribed_met &&
          it >= c.MINITM) {
        if (++MAINST.NCONV == 1) {
          MAINST.ISTOP = it + c.MORITM;
          MAINST.ILAST = std::min(c.MAXITM, MAINST.ISTOP);
        }
        if (it >= MAINST.ILAST) {
          converged = true;
          break;
        }
      }
    }
  }

  if (!converged) {
    failing_convergence(c.MAXITM, dev.row.mfl_rel, c.EPS);
    CONVTAB(c.MAXITM);
  } else if (!OPTACT) {
    if (mainit) CONVTAB(it);
    convergence_report(kUnitMessages, d.NCOMP, d.EPS, it, dev);
    if (mainit) convergence_report(kUnitListing, d.NCOMP, d.EPS, it, dev);
  }
  MAINST.loops_open = !loops_converged;
  if (c.MAXITM < MAINST.ISTOP) limited_extra_iterations(c.MORITM, c.MAXITM + c.MORITM - MAINST.ISTOP, c.MAXITM);
  for (std::int32_t l = 1; l <= c.NLIN; ++l) at(d.PIPMFL, l) = at(mflnew, l);
  check_prescribed_flows(d, d.EPS);

  if (dev.row.mfl_open == 0 && dev.row.cmp_open == 0 && loops_converged) {
    if (c.NCOMP > 0) {
      progress(" Last calculation of compositions .....");
      COMPOS(d, cmpold, true);
    }
    progress(" Last calculation of mass fractions .....");
    OUTWM(d, d, d);
    if (!OPTACT) write_list(kUnitMessages, " Last calculation of", " thermodynamic properties .....");
    LNKPASS(d, visit);
  }
  progress(" Calculating heating values .....");
  HEATVL(c.NLIN, c.NCOMP, d.COMPNM, d.PIPCMP, d.PIPMM, d.CMPIDX, d.PIPLHV, d.PIPHHV, d.MEDCOD, c.PENV, c.TENV,
         c.HEAVAL);
  if (!OPTACT) {
    progress(" Calculating output for heat exchangers .....");
    HEXRES();
    progress(" Calculating isentropic efficiencies .....");
    ISNEFF();
  }
  progress(" Calculating transmitted heat .....");
  LOOPRST();
  if (c.NDLOAD == 0) RADFAC();
  progress(" Calculating system efficiency .....");
  if (OPTSTA.NFUNCT == 0)
    SYSEFF(MAINST.value);
  else
    MAINST.value = FUNCOP({d.NLIN, d.NAPP, d.APDAT, w.reals(cQTOTAL), d.PIPMFL, d.PIPH, d.PIPP, d.PIPT, d.PIPX, d.APNUM,
                           d.PIPNUM});

  if (OPTACT) {
    const std::int32_t cycle = std::clamp(OPTSTA.CYCLE, 1, OptimiserState::kCycles);
    F = rounded(MAINST.value, OPTSTA.NROUND[cycle - 1]);
    OPTREP(d.APNUM, d.APTYPE, d.NAPP, MAINST.first, N, X, F);
    // The minimiser receives -v, so the objective itself is maximised
    // (a user function too, whatever its sign).
    F = -F;
    ++OPTSTA.NEVAL;
    d.PIPMRK.clear_up_to(2);
    reset_knowledge(d);
  }
  MAINST.first = false;
}

void check_convergence() {
  if (MAINST.loops_open) {
    write_fmt(kUnitMessages,
              "(/' 6.15 ERROR ---> THE CONTROL LOOPS DID NOT CONVERGE WITHIN MAXITM =',I4,' ITERATIONS'/"
              "17X,'(\"No convergence reached in control loop\" ABOVE): THE RESULTS'/"
              "17X,'DO NOT MEET THE SET POINTS. THE CALCULATION DID NOT SUCCEED.')",
              CYCCOM.MAXITM);
    CNTERR();
  }
  if (MAINST.flows_missed) {
    write_fmt(kUnitMessages,
              "(/' 6.16 ERROR ---> A PRESCRIBED MASS FLOW WAS NOT MET TO 0.05 EPS (6.01 ABOVE'/"
              "17X,'WHERE IT IS MISSED BY MORE THAN 10 EPS): THE RESULTS DO NOT'/"
              "17X,'CARRY THE FLOWS GIVEN BY &EXCOND.'/"
              "17X,'THE CALCULATION DID NOT SUCCEED.')");
    CNTERR();
  }
  // A search that stops short of its accuracy (130) has met the rounding of
  // the objective: its point is the optimum as far as the rounding tells.
  // One that ran out of evaluations was still moving.
  if (OPTSTA.NOPTCY > 0 && OPTSTA.IFAIL == kEvaluationLimit) {
    write_fmt(kUnitMessages,
              "(/' 7.16 ERROR   ---> THE OPTIMIZATION DID NOT CONVERGE (IFAIL = ',I3,'):'/"
              "19X,'THE MINIMIZER STOPPED AT ITS LIMIT OF',I5,' EVALUATIONS.'/"
              "19X,'THE PRINTED OPTIMUM IS ONLY THE BEST POINT FOUND.')",
              OPTSTA.IFAIL, kMaxEvaluations);
    CNTERR();
  }
}

}  // namespace vorcalc
