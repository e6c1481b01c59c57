/*
 * Settles the mass fraction of every pipe in one pass. Pipes outside the working-pair codes get 1.
 * Given fractions, and estimates in iteration 0, stand as they are. The rest are found by repeated
 * sweeps that pass known values downstream through the apparatus each pipe leaves. The type row of
 * that apparatus picks a copy, a mix, a split or a drum balance, while sink/source data and the
 * saturation-property routines supply values at plant edges. A sweep that settles nothing leads to
 * a single try at junction outlets with a fixed quality. Pipes still unknown at the end are listed
 * under error 4.
 */
#include "engine/solver/outwm.h"

#include <algorithm>
#include <span>
#include <vector>
#include <cmath>

#include "shared/formats/apparatus.h"
#include "engine/medium/phases.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/medium_names.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

// Sink/source data items.
constexpr std::int32_t kPIN = item_slot(ty::kSinkSource, "PIN");
constexpr std::int32_t kPOUT = item_slot(ty::kSinkSource, "POUT");
constexpr std::int32_t kTIN = item_slot(ty::kSinkSource, "TIN");
constexpr std::int32_t kTOUT = item_slot(ty::kSinkSource, "TOUT");
constexpr std::int32_t kXIN = item_slot(ty::kSinkSource, "XIN");
constexpr std::int32_t kXOUT = item_slot(ty::kSinkSource, "XOUT");
constexpr std::int32_t kDTSUBC = item_slot(ty::kSinkSource, "DTSUBC");
constexpr std::int32_t kDTSUPH = item_slot(ty::kSinkSource, "DTSUPH");
constexpr double kLowerPairBound = -7.0289998054504395;  // -7.029 held in single precision
// The medium code that the drum treats as lithium bromide-water: its vapour is set to a fraction
// near zero, and its balance needs no phase iteration.
constexpr double kLithiumBromide = -10.0;
// The drum iteration gives up with warning 5 after 100 updates; from update 50 (updates + 1
// reaching 51) the vapour fraction comes from the balance instead of from equilibrium.
constexpr int kDrumUpdates = 100, kDrumSecondWay = 51;

// Holds the views for one call and a running count of settled pipes, which the outer loop compares
// with the pipe count.
class MassFractions {
 public:
  MassFractions(Pipes pipes, ApparatusTable apps, const IterationControl& run)
      : pipes_(pipes), apps_(apps), run_(run), n_(pipes.count()) {}

  // The outer loop ends when every pipe is settled or a round adds none. In the second case the
  // saturated-junction step runs once, and if it settles anything the loop gets another round.
  void run() {
    for (std::int32_t l = 1; l <= n_; ++l) {
      std::int32_t& s = status(l);
      if (!working_pair(pipes_.medium(l))) {
        pipes_.mass_fraction(l) = 1.0;
        s = kSettleCalculated;
        ++settled_;
      } else if (s == kSettleGiven) {
        ++settled_;
      } else if (s == kSettleEstimate && run_.ITER == 0) {
        s = kSettleCalculated;
        ++settled_;
      } else {
        // Anything else, including a value calculated in an earlier iteration, is recomputed in
        // this pass.
        s = kSettleUnknown;
      }
    }
    if (settled_ == n_) return;
    bool saturated_tried = false;
    // Each round settles at least one pipe or ends the pass.
    for (std::int32_t before = -1; settled_ < n_ && settled_ > before;) {
      before = settled_;
      for (std::int32_t i = 1; i <= n_; ++i)
        if (status(i) == kSettleUnknown) sweep_pipe(i);
      if (settled_ == before && !saturated_tried) {
        saturated_tried = true;
        saturated_node_outlets();
      }
    }
    if (settled_ < n_) report_unknown();
  }

 private:
  // status and xi return references into the pipe view, so writes through them land in the pass
  // data; positions are 1-based.
  std::int32_t& status(std::int32_t l) { return pipes_.mass_fraction_status(l); }
  double& xi(std::int32_t l) { return pipes_.mass_fraction(l); }
  double item(std::int32_t a, std::int32_t k) { return vorcalc::item(apps_, a, k); }
  double code(std::int32_t l) { return pipes_.medium(l); }
  // Counts a pipe only when it first leaves unknown. A given pipe passed here becomes calculated
  // without being counted again.
  void settle(std::int32_t l) {
    if (status(l) == kSettleUnknown) ++settled_;
    status(l) = kSettleCalculated;
  }
  // The mass fraction of a mixture of quality x of the saturated phases at (T, p).
  double mixture(double x, double T, double p, double medium) {
    double wf = 0.0, wg = 0.0;
    // WFWGPT fills the liquid and vapour fractions of the saturated phases; quality 0.25 gives
    // 0.75 wf + 0.25 wg.
    WFWGPT(wf, wg, T, p, medium);
    return (1.0 - x) * wf + x * wg;
  }

  // The side is 1 when the pipe is the side-1 outlet of its apparatus in APSID1, else 2. Every
  // inlet of that side must be settled before the type rule runs; when the rule succeeds, every
  // still-unknown outlet of the side is settled with the value it now holds.
  void sweep_pipe(std::int32_t i) {
    const std::int32_t a = pipes_.from(i);
    const std::int32_t side = at(pipes_.topology().APSID1, apps_.count(), a, 1) == i ? 1 : 2;
    const SidePipes s = side_pipes(a, side, pipes_);
    const std::int32_t type = apps_.type(a);
    if (at_plant_edge(type) && s.nout == 1 && from_sink_data(i, a, s)) return;
    for (std::int32_t k : s.inlets())
      if (status(k) == kSettleUnknown) return;
    // Without an inlet there is nothing to pass on; the pipe stays open.
    if (s.nin == 0) return;
    bool done = true;
    const ApparatusTypeRow* row = apparatus_type(type);
    // A type without a row falls to NotCarried and is reported as no match.
    switch (row != nullptr ? row->fraction : MassFraction::NotCarried) {
      // Only the visited pipe is written here, though every outlet of the side is settled below.
      case MassFraction::FromInlet: xi(i) = xi(s.in[0]); break;
      case MassFraction::SideOneOrMixed:
        if (side == 1)
          xi(i) = xi(s.in[0]);
        else
          mix(s);
        break;
      case MassFraction::SideOneOnly:
        if (side == 1)
          xi(i) = xi(s.in[0]);
        else
          done = no_match(i, side, a);
        break;
      case MassFraction::Mixed: mix(s); break;
      case MassFraction::EveryOutlet:
        for (std::int32_t o : s.outlets()) xi(o) = xi(s.in[0]);
        break;
      // A false result from the drum or from no_match leaves the outlets unknown, so a later round
      // visits them again.
      case MassFraction::Drum: done = drum(a, s); break;
      case MassFraction::NotCarried: done = no_match(i, side, a); break;
    }
    if (!done) return;
    for (std::int32_t o : s.outlets())
      if (status(o) == kSettleUnknown) settle(o);
  }

  // A sink/source's outlet from its own data or from its inlet's state.
  bool from_sink_data(std::int32_t i, std::int32_t a, const SidePipes& s) {
    const double medium = code(i);
    const auto given = [&](std::int32_t k) { return ISDEF(item(a, k)); };
    // Pressure and temperature come from the item when it is given, else from the pipe end once
    // its level is at least computed. The fraction comes from the end's quality when that quality
    // is given or the quality item is given. Failing that, it is saturated liquid at T plus the
    // subcooling DTSUBC, then saturated vapour at T minus the superheating DTSUPH, checked in that
    // order.
    const auto attempt = [&](std::int32_t pipe, std::int32_t end, std::int32_t kp, std::int32_t kt, std::int32_t kx,
                             double& result) {
      const PipeEnd e = pipes_.end(pipe, end);
      const bool p_known = given(kp) || e.level_p() >= kLevelComputed;
      const bool t_known = given(kt) || e.level_T() >= kLevelComputed;
      if (!p_known || !t_known) return false;
      const double p = given(kp) ? item(a, kp) : e.p();
      const double T = given(kt) ? item(a, kt) : e.T();
      double wf = 0.0, wg = 0.0;
      if (e.level_x() == kSettleGiven || given(kx)) {
        result = mixture(e.x(), T, p, medium);
      } else if (given(kDTSUBC)) {
        WFWGPT(wf, wg, T + item(a, kDTSUBC), p, medium);
        result = wf;
      } else if (given(kDTSUPH)) {
        WFWGPT(wf, wg, T - item(a, kDTSUPH), p, medium);
        result = wg;
      } else {
        return false;
      }
      return true;
    };
    double value = 0.0;
    // The outlet's own start end is tried first. Only when that fails is the first inlet's finish
    // end used, and that value is also copied into the inlet while the inlet's status is below
    // calculated.
    if (attempt(i, 1, kPOUT, kTOUT, kXOUT, value)) {
      xi(i) = value;
      settle(i);
      return true;
    }
    if (s.nin == 0) return false;
    const std::int32_t k = s.in[0];
    if (!attempt(k, 2, kPIN, kTIN, kXIN, value)) return false;
    xi(i) = value;
    settle(i);
    if (status(k) < kSettleCalculated) {
      xi(k) = value;
      settle(k);
    }
    return true;
  }

  // A given quality, or a strictly two-phase one, at the inlet's finish means saturated. Otherwise
  // any pressure or enthalpy drop along the pipe rules it out. A loss-free pipe counts as
  // saturated with a given start quality, with a source type whose row has leaves_saturated, or
  // with a sink/source that has XOUT given.
  bool saturated_inlet(std::int32_t k) {
    const double x = pipes_.finish(k).x();
    if (pipes_.finish(k).level_x() == kSettleGiven || (x > 0.0 && x < 1.0)) return true;
    if (pipes_.pressure_drop(k) != 0.0 || pipes_.enthalpy_drop(k) != 0.0) return false;
    const std::int32_t from = pipes_.from(k);
    const std::int32_t type = apps_.type(from);
    return pipes_.start(k).level_x() == kSettleGiven || trait_of(type, &ApparatusTypeRow::leaves_saturated) ||
           (at_plant_edge(type) && ISDEF(item(from, kXOUT)));
  }

  // With one outlet, a lone inlet is copied; several inlets are averaged by absolute mass flow, so
  // 0.5 at 0.3 kg/s and 0.9 at 0.1 kg/s give 0.24/0.4 = 0.6. Zero total flow falls back to the
  // plain mean.
  void mix(const SidePipes& s) {
    const auto m = [&](std::int32_t l) { return pipes_.flow(l); };
    if (s.nout == 1) {
      if (s.nin == 1) {
        xi(s.out[0]) = xi(s.in[0]);
        return;
      }
      double solute = 0.0, flow = 0.0, sum = 0.0;
      for (std::int32_t k : s.inlets()) {
        solute += std::fabs(xi(k) * m(k));
        flow += std::fabs(m(k));
        sum += xi(k);
      }
      xi(s.out[0]) = flow == 0.0 ? sum / s.nin : solute / flow;
      return;
    }
    // A split: saturated outlets take the phase they carry, the others
    // share the solute that is left.
    const std::int32_t k = s.in[0];
    const bool saturated = saturated_inlet(k);
    double wf = 0.0, wg = 0.0;
    // The phase fractions come from the inlet's finish pressure, enthalpy and fraction, and serve
    // every two-phase outlet below.
    if (saturated) WFGPHW(wf, wg, pipes_.finish(k).p(), pipes_.finish(k).h(), xi(k), code(k));
    double known = 0.0, open_flow = 0.0;
    std::vector<bool> open(static_cast<std::size_t>(s.nout));
    for (std::int32_t j = 0; j < s.nout; ++j) {
      const std::int32_t o = s.out[static_cast<std::size_t>(j)];
      // A settled outlet's solute flow counts as already taken from the inlet.
      if (status(o) != kSettleUnknown) {
        known += std::fabs(xi(o) * m(o));
        continue;
      }
      const double x = pipes_.start(o).x();
      bool phase = pipes_.start(o).level_x() == kSettleGiven || (x > 0.0 && x < 1.0);
      // Without a saturated inlet there are no phase fractions to use. Iteration 0 warns and
      // treats the outlet as open; later iterations use the outlet's own start T and p.
      if (phase && !saturated) {
        if (run_.ITER == 0) {
          warn_saturation(o);
          phase = false;
        } else {
          WFWGPT(wf, wg, pipes_.start(o).T(), pipes_.start(o).p(), code(o));
        }
      }
      if (phase) {
        xi(o) = (1.0 - x) * wf + x * wg;
        settle(o);
        known += std::fabs(xi(o) * m(o));
      } else {
        open[static_cast<std::size_t>(j)] = true;
        open_flow += m(o);
      }
    }
    // Open outlets share the remaining solute by their flow. An inlet of 1 kg/s at 0.5, with one
    // two-phase outlet taking 0.2 kg/s at 0.3, leaves (0.5 - 0.06)/0.8 = 0.55 for the rest. With
    // no open flow, the open outlets take the inlet's fraction.
    const double rest = open_flow > 0.0 ? (std::fabs(m(k) * xi(k)) - known) / open_flow : xi(k);
    for (std::int32_t j = 0; j < s.nout; ++j)
      if (open[static_cast<std::size_t>(j)]) xi(s.out[static_cast<std::size_t>(j)]) = rest;
  }

  void warn_saturation(std::int32_t o) {
    write_fmt(kUnitMessages,
              "(/' 2.800 WARNING --->  STATE OF SATURATION FOR PIPE',I5,': MASS FRACTION CANNOT'/"
              "21X,'BE CALCULATED, SINCE THE TEMPERATURE AND ENTHALPY ARE'/"
              "21X,'UNKNOWN. THE QUALITY WILL BE IGNORED!!'/"
              "21X,'YOU CAN AVOID THIS MESSAGE BY SPECIFYING THE MASS FRACTION'/"
              "21X,'FOR THIS PIPE, EITHER AS FIXED OR WITH \"ESTCM=.TRUE.\".')",
              pipes_.number(o));
  }

  // Counts error 3 and returns false so the caller leaves the outlets unknown; a pipe that keeps
  // failing is reported in each round that visits it.
  bool no_match(std::int32_t i, std::int32_t side, std::int32_t a) {
    write_fmt(kUnitMessages,
              "(/' ERROR 3 IN    ---> NO MATCH FOUND FOR PIPE',I5,'.'/"
              "' ROUTINE OUTWM      THE COMBINATION OF THE MEDIUM TYPE WITH SIDE',I2,' (1=PRIMARY'/"
              "20X,'SIDE, 2=SECONDARY SIDE) OF APPARATUS',I5,' (TYPE ',I2,')'/"
              "20X,'IS INCORRECT.'/"
              "20X,'NOTE THAT FOR SINGLE MEDIUM APPARATUSES SIDE=2.')",
              pipes_.number(i), side, apps_.number(a), apps_.type(a));
    CNTERR();
    return false;
  }

  // The drum: the feed splits into saturated liquid and vapour.
  bool drum(std::int32_t a, const SidePipes& s) {
    // The inlet whose end code is 2 becomes r and the other becomes f; the outlet whose start code
    // is 2 becomes V and the other becomes L.
    if (s.nout != 2 || s.nin < 1 || s.nin > 2) return no_match(s.out[0], 2, a);
    std::int32_t r = 0, f = s.in[0];
    if (s.nin == 2) {
      const bool first_is_r = pipes_.end_code(s.in[0]) == 2;
      r = first_is_r ? s.in[0] : s.in[1];
      f = first_is_r ? s.in[1] : s.in[0];
    }
    const bool first_is_v = pipes_.start_code(s.out[0]) == 2;
    const std::int32_t V = first_is_v ? s.out[0] : s.out[1];
    const std::int32_t L = first_is_v ? s.out[1] : s.out[0];
    const std::int32_t number = apps_.number(a);
    // Iteration 0 has no balance: the liquid takes the feed's fraction unless given, and the
    // vapour is set to 1, or 0.0001 for lithium bromide, over any given value.
    if (run_.ITER == 0) {
      if (status(L) == kSettleGiven) {
        write_fmt(kUnitMessages,
                  "(/' MESSAGE 1 IN  ---> FOR A DRUM (APPARATUS NUMBER',I5,'), THE MASS FRACTION OF'/"
                  "' ROUTINE OUTWM      THE LEAVING LIQUID (PIPE',I5,') IS RIGHTLY SPECIFIED.'/"
                  "20X,'THE SPECIFIED VALUE (',F7.4,') WILL BE OVERWRITTEN.')",
                  number, pipes_.number(L), xi(L));
      } else {
        write_fmt(kUnitMessages,
                  "(/' WARNING 2 IN  ---> FOR A DRUM (APPARATUS NUMBER',I5,'), THE MASS FRACTION OF'/"
                  "' ROUTINE OUTWM      THE LEAVING LIQUID (PIPE',I5,') IS NOT SPECIFIED.'/"
                  "20X,'THIS MAY LEAD TO THE SITUATION THAT IN OTHER APPARATUSES'/"
                  "20X,'THE MASS FRACTIONS CANNOT BE DETERMINED, OR THAT AT OTHER'/"
                  "20X,'APPARATUSES THE MASS BALANCE OF THE REFRIGERANT WILL BE'/"
                  "20X,'VIOLATED!'/"
                  "20X,'TO AVOID THIS, SPECIFY THE MASS FRACTION OF THE LEAVING'/"
                  "20X,'LIQUID. AFTER THE FIRST ITERATION THIS VALUE WILL BE'/"
                  "20X,'OVERWRITTEN BY THE CORRECT (CALCULATED) VALUE.')",
                  number, pipes_.number(L));
        xi(L) = xi(f);
      }
      if (status(V) == kSettleGiven) {
        write_fmt(kUnitMessages,
                  "(/' WARNING 3 IN  ---> FOR A DRUM (APPARATUS NUMBER',I5,'), THE MASS FRACTION OF'/"
                  "' ROUTINE OUTWM      THE LEAVING VAPOUR (PIPE',I5,') IS SPECIFIED.'/"
                  "20X,'THE SPECIFIED VALUE (',F7.4,') WILL BE IGNORED.')",
                  number, pipes_.number(V), xi(V));
        // Turning the given status into calculated makes later iterations recompute the vapour.
        settle(V);
      }
      xi(V) = code(f) == kLithiumBromide ? 0.0001 : 1.0;
      return true;
    }
    return drum_balance(number, r, f, L, V);
  }

  // The balance works at the lowest pressure of the pipe ends meeting the drum. Qualities are 0
  // for L and 1 for V unless both are given. MV and ML are the vapour and liquid masses leaving,
  // with the vapour pipe's flow taken as total inflow minus L's flow, and S is the solute flowing
  // in.
  bool drum_balance(std::int32_t number, std::int32_t r, std::int32_t f, std::int32_t L, std::int32_t V) {
    const double medium = code(f);
    const double p = std::min({r > 0 ? pipes_.finish(r).p() : 1e9, pipes_.start(L).p(), pipes_.start(V).p(),
                               pipes_.finish(f).p()});
    const bool fixed = pipes_.start(L).level_x() == kSettleGiven && pipes_.start(V).level_x() == kSettleGiven;
    const double xL = fixed ? pipes_.start(L).x() : 0.0, xV = fixed ? pipes_.start(V).x() : 1.0;
    const double mL = pipes_.flow(L), mr = r > 0 ? pipes_.flow(r) : 0.0, mf = pipes_.flow(f);
    const double MV = mL * xL + (mr + mf - mL) * xV;
    const double ML = mL * (1.0 - xL) + (mr + mf - mL) * (1.0 - xV);
    const double S = mr * (r > 0 ? xi(r) : 0.0) + mf * xi(f);
    if (ML == 0.0) return drum_error(1, number, L, V);
    if (medium == kLithiumBromide) {
      // The vapour is pure water: the liquid carries all the LiBr.
      const double wl = S / ML;
      // With qualities 0 and 1, 1 kg/s of feed at 0.56 and 0.9 kg/s of liquid give ML = 0.9, so L
      // gets 0.56/0.9 and V gets 0.
      xi(L) = (1.0 - xL) * wl;
      xi(V) = (1.0 - xV) * wl;
      return true;
    }
    // Values below 0 become 0.0001 and values above 1 become 0.9999; values inside the range pass
    // unchanged.
    const auto clip = [](double v) { return v < 0.0 ? 0.0001 : v > 1.0 ? 0.9999 : v; };
    double T = 0.0, wg = xi(V), wf = 0.0, wl = 0.0, wg_second = 0.0, au = 0.0;
    TWFPWG(T, wf, p, wg, medium);
    // Alternates between balance and equilibrium. at_ is the liquid fraction that the balance
    // allows for vapour fraction wg, and wf is the liquid in equilibrium with wg at p. The loop
    // ends when the two agree within 1e-8, taking their mean, or after kDrumUpdates updates,
    // taking the balance value and warning.
    for (int updates = 0;; ++updates) {
      const double at_ = clip((S - wg * MV) / ML);
      if (std::fabs(wf - at_) <= 1e-8) {
        wl = (wf + at_) / 2.0;
        TWGPWF(T, wg, p, wl, medium);
        break;
      }
      if (updates == kDrumUpdates) {
        wl = at_;
        const double last_wf = wf;
        TWGPWF(T, wg, p, at_, medium);
        write_fmt(kUnitMessages,
                  "(/' WARNING 5 IN  ---> FOR A DRUM (APPARATUS NUMBER',I5,'), THE CALCULATION OF'/"
                  "' ROUTINE OUTWM      THE MASS FRACTIONS OF THE LEAVING LIQUID (PIPE',I5,') AND'/"
                  "20X,'THE LEAVING VAPOUR (PIPE',I5,') HAS NOT REACHED'/"
                  "20X,'CONVERGENCE AFTER 100 ITERATIONS.'/"
                  "20X,'W LEAVING LIQUID (first  way to calculate) = ',F11.8/"
                  "20X,'W LEAVING LIQUID (second way to calculate) = ',F11.8/"
                  "20X,'W LEAVING VAPOUR (first  way to calculate) = ',F11.8/"
                  "20X,'W LEAVING VAPOUR (second way to calculate) = ',F11.8/"
                  "20X,'MASS FRACTIONS DENOTED BY \"second way to calculate\"'/"
                  "20X,'WILL BE USED.')",
                  number, pipes_.number(L), pipes_.number(V), last_wf, at_, wg_second, au);
        break;
      }
      // A balance value whose ratio to S/ML lies outside the band is approached halfway to damp
      // the step. Inside the band it is taken whole, unless it sits at a clip bound, in which case
      // wf stays.
      const double ratio = std::fabs(S / ML / at_);
      if (ratio < 0.800000011920929 || ratio > 1.25)
        wf = (wf + at_) / 2.0;
      else if (at_ > 0.0001 && at_ < 0.9999)
        wf = at_;
      TWGPWF(T, wg_second, p, wf, medium);
      if (MV == 0.0) return drum_error(2, number, L, V);
      au = clip((S - wf * ML) / MV);
      // Through update 49 the next vapour fraction is the one in equilibrium with wf; from update
      // 50 on it is the balance value au.
      wg = updates + 1 >= kDrumSecondWay ? au : wg_second;
      TWFPWG(T, wf, p, wg, medium);
    }
    // Each outlet mixes the phases by its quality, so with qualities 0 and 1 the liquid gets wl
    // and the vapour gets wg.
    xi(L) = xL * wg + (1.0 - xL) * wl;
    xi(V) = xV * wg + (1.0 - xV) * wl;
    return true;
  }

  // which = 1 names the liquid pipe first, and 2 names the vapour first. It counts the error and
  // returns false, so the drum's outlets stay unknown.
  bool drum_error(int which, std::int32_t number, std::int32_t L, std::int32_t V) {
    const bool liquid = which == 1;
    write_fmt(kUnitMessages,
              "(/' ERROR ',I1,' IN    ---> FOR A DRUM (APPARATUS NUMBER',I5,'), THE MASS FRACTION'/"
              "' ROUTINE OUTWM      OF THE LEAVING ',A,' (PIPE',I5,') CANNOT BE CALCULATED,'/"
              "20X,'PROBABLY BECAUSE THE MASS FLOW OF THE LEAVING ',A,' AND'/"
              "20X,'THE LEAVING ',A,' (PIPE',I5,') ARE BOTH ZERO.')",
              which, number, liquid ? "LIQUID" : "VAPOUR", pipes_.number(liquid ? L : V),
              liquid ? "LIQUID" : "VAPOUR", liquid ? "VAPOUR" : "LIQUID", pipes_.number(liquid ? V : L));
    CNTERR();
    return false;
  }

  // Once per call, when a sweep settles nothing: a junction's outlet with
  // a fixed quality from its single side-2 inlet's state.
  void saturated_node_outlets() {
    // Runs only from iteration 1. A candidate is an unsettled pipe with a given start quality that
    // leaves a junction with exactly one side-2 inlet. It takes the saturated mixture at that
    // inlet's finish T and p.
    if (run_.ITER < 1) return;
    for (std::int32_t j = 1; j <= n_; ++j) {
      if (status(j) >= kSettleCalculated || pipes_.start(j).level_x() != kSettleGiven) continue;
      const std::int32_t a = pipes_.from(j);
      if (!trait_of(apps_.type(a), &ApparatusTypeRow::junction)) continue;
      const SidePipes s = side_pipes(a, kSide2, pipes_);
      if (s.nin != 1) continue;
      const std::int32_t k = s.in[0];
      xi(j) = mixture(pipes_.start(j).x(), pipes_.finish(k).T(), pipes_.finish(k).p(), code(j));
      settle(j);
    }
  }

  // Counts one error for the whole list. Only pipes coded -5, -6 or -10, or strictly between -9
  // and -8, are listed, each marked known or unknown.
  void report_unknown() {
    write_fmt(kUnitMessages,
              "(/' ERROR 4 IN    ---> TOO FEW MASS FRACTIONS SUPPLIED IN THE INPUT TO COMPUTE'/"
              "' ROUTINE OUTWM      THE MASS FRACTIONS IN ALL THE PIPES CONTAINING A MIXTURE:'//"
              "20X,'PIPENUMBER  MEDIUMTYPE  MASS FRACTION')");
    CNTERR();
    for (std::int32_t l = 1; l <= n_; ++l) {
      const double c = code(l);
      if (!(c == -5.0 || c == -6.0 || c == -10.0 || (c > -9.0 && c < -8.0))) continue;
      const bool unknown = status(l) == kSettleUnknown;
      write_fmt(kUnitMessages, "(20X,I5,8X,A8,7X,A)", pipes_.number(l), MEDNAM(c), unknown ? "-- ? --" : " known ");
    }
  }

  Pipes pipes_;
  ApparatusTable apps_;
  // Held by reference, so the control passed to the constructor must outlive the object.
  const IterationControl& run_;
  std::int32_t n_;
  // Pipes whose fraction is known, whether given or calculated in this pass.
  std::int32_t settled_ = 0;
};

}  // namespace

// -7.029 lies below kLowerPairBound and counts as a pair, while the bound itself, -7.02, -7 and
// -10.01 do not.
bool working_pair(double code) {
  return (code >= -10.0 && code < kLowerPairBound) || (code > -7.0 && code <= -5.0);
}

// A fresh object per call, so the settled count starts at zero in every pass.
void OUTWM(Pipes pipes, ApparatusTable apps, const IterationControl& run) { MassFractions(pipes, apps, run).run(); }

}  // namespace vorcalc
