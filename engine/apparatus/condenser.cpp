// The condenser (TYPE 4): pressures and given temperatures onto both sides,
// the condensing-side rules, and, with a heat-transfer area, the missing
// states from the heat transfer.
#include "engine/apparatus/condenser.h"

#include <cmath>

#include "engine/apparatus/condensing_side.h"
#include "engine/apparatus/defaults.h"
#include "engine/apparatus/heat_exchanger.h"
#include "engine/apparatus/heat_transfer.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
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

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

namespace {

namespace ty = corvane::formats;

// The slot of DTSUBC among the condenser items.
constexpr std::int32_t kDtsubc = item_slot(ty::kCondenser, "DTSUBC");
constexpr double kStartK = 3.5;       // kW/m2 K, before any heat flow is known
constexpr double kOnArea = 0.1;       // m2: above it the heat transfer is computed
constexpr std::int32_t kMaxInner = 50;  // bound of the inner iterations

// A fixed level stays fixed; anything below is lifted to computed.
void raise(std::int32_t& l) {
  if (l != kLevelFixed) l = kLevelComputed;
}

// A pipe with mark 0 gets the start flow 1.0 written into it, so callers divide by 1 rather than
// by an unset flow.
double mass_flow(Pipes pipes, std::int32_t k) {
  if (pipes.mark(k) == 0) pipes.flow(k) = 1.0;
  return pipes.flow(k);
}

// The mean difference of the condenser's ends, 1 K when it cannot be formed.
double condenser_lmtd(const CondenserPipes& c, Pipes pipes) {
  // T1 and T2 are the cooling-water outlet and inlet, T3 the condensate, T4 the steam; an unknown
  // end counts as 0.
  const double T1 = pipes.start(c.out1).T_or(0.0), T2 = pipes.finish(c.in1).T_or(0.0),
               T3 = pipes.start(c.out2).T_or(0.0), T4 = pipes.finish(c.steam).T_or(0.0);
  const double L = LMTD(T4 - T1, T3 - T2);
  return L <= f32(0.01) ? 1.0 : L;
}

// The cooling water's heat flow.
double water_heat(const CondenserPipes& c, Pipes pipes) {
  // Positive when the water leaves with more enthalpy than it enters; the inlet pipe's flow is
  // taken for both ends.
  return (pipes.start(c.out1).h() - pipes.finish(c.in1).h()) * pipes.flow(c.in1);
}

// Writes the condensing state Tc: condensate and steam inlet at saturation,
// every side-2 inlet at Tc and the steam pressure.
void write_condensing(const CondenserPipes& c, double Tc, Pipes pipes) {
  const PipeEnd condensate = pipes.start(c.out2), steam = pipes.finish(c.steam);
  // An unknown quality counts as saturated liquid for the condensate and as saturated vapour for
  // the steam.
  const double x3 = condensate.x_or(0.0), x4 = steam.x_or(1.0);
  const double p3 = PTXMED(Tc, x3, pipes.mass_fraction(c.out2), pipes.medium(c.out2), c.out2);
  const double p4 = PTXMED(Tc, x4, pipes.mass_fraction(c.steam), pipes.medium(c.steam), c.steam);
  condensate.T() = Tc;
  condensate.p() = p3;
  raise(condensate.level_T());
  raise(condensate.level_p());
  // A fixed condensate enthalpy is kept even though its pressure and temperature are overwritten.
  if (condensate.level_h() != kLevelFixed) {
    condensate.h() = HPXMED(p3, x3, pipes.mass_fraction(c.out2), pipes.medium(c.out2), c.out2);
    condensate.level_h() = kLevelComputed;
  }
  // The steam's enthalpy belongs to its source: only a start value here.
  if (steam.level_h() < kLevelComputed)
    steam.h() = HPXMED(p4, x4, pipes.mass_fraction(c.steam), pipes.medium(c.steam), c.steam);
  // Every side-2 inlet, the steam included, takes Tc and the steam's saturation pressure p4.
  for (const std::int32_t l : c.s2.inlets()) {
    const PipeEnd inlet = pipes.finish(l);
    inlet.T() = Tc;
    inlet.p() = p4;
    raise(inlet.level_T());
    raise(inlet.level_p());
  }
}

// Writes message 4.143 and counts an error.
void prisec_error(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 4.143 ERROR ---> PRISEC (&GEODAT) SHOULD BE GIVEN FOR THE CONDENSOR'/"
            "18X,'(APPARATUS NUMBER ',I3,'),'/18X,'IF AN OFF-DESIGN CALCULATION IS DONE AND EEQCOD=1.'/)",
            no);
  CNTERR();
}

}  // namespace

// Side 1 must have exactly one inlet and one outlet, side 2 exactly one outlet. The steam pipe is
// the last side-2 inlet with the steam-line end code. `fits` is false while any of the four pipes
// is missing.
CondenserPipes condenser_pipes(std::int32_t position, Pipes pipes) {
  CondenserPipes c;
  c.s1 = side_pipes(position, 1, pipes);
  c.s2 = side_pipes(position, kSide2, pipes);
  for (const std::int32_t l : c.s2.inlets())
    if (pipes.end_code(l) == kSteamLineCode) c.steam = l;
  if (c.s1.nin == 1 && c.s1.nout == 1) {
    c.in1 = c.s1.in[0];
    c.out1 = c.s1.out[0];
  }
  if (c.s2.nout == 1) c.out2 = c.s2.out[0];
  c.fits = c.in1 != 0 && c.out1 != 0 && c.out2 != 0 && c.steam != 0;
  return c;
}

// Takes the first geometry row whose number matches; with none, `found` stays false and the
// defaults remain.
CondenserGeometry condenser_geometry(std::int32_t no, const GeometryTables& geometry, std::int32_t numgeo) {
  CondenserGeometry g;
  for (std::int32_t r = 1; r <= numgeo; ++r) {
    if (at(geometry.GEONO, r) != no) continue;
    g.found = true;
    g.NPIPES = at(geometry.GEOINT, numgeo, r, 1);
    g.NEDGE = at(geometry.GEOINT, numgeo, r, 2);
    g.PRISEC = at(geometry.GEOINT, numgeo, r, 3);
    g.DIAIN = at(geometry.GEOREA, numgeo, r, 1);
    g.DIAOUT = at(geometry.GEOREA, numgeo, r, 2);
    g.PITCH = at(geometry.GEOREA, numgeo, r, 3);
    g.LAMBDW = at(geometry.GEOREA, numgeo, r, 4);
    g.AIRFAC = at(geometry.GEOREA, numgeo, r, 5);
    g.RFOUL = at(geometry.GEOREA, numgeo, r, 6);
    break;
  }
  return g;
}

// Fills each ungiven value with its default and then requires DIAIN <= DIAOUT <= PITCH and NEDGE
// <= NPIPES, else error 1.121. The defaults themselves pass: 0.018 <= 0.02 <= 0.03 and 3550 <=
// 35500.
void GEOCOND(std::int32_t no, std::span<double, kGeoReals> reals, std::span<std::int32_t, kGeoInts> ints) {
  static constexpr std::int32_t kInts[kGeoInts] = {35500, 3550, 1};
  static constexpr double kReals[kGeoReals] = {f32(0.018), f32(0.02), f32(0.03), f32(0.085), f32(1.4), f32(0.045)};
  for (std::size_t i = 0; i < ints.size(); ++i)
    if (!ISDEFI(ints[i])) ints[i] = kInts[i];
  for (std::size_t i = 0; i < reals.size(); ++i)
    if (!ISDEF(reals[i])) reals[i] = kReals[i];
  if (reals[0] <= reals[1] && reals[1] <= reals[2] && ints[1] <= ints[0]) return;
  write_fmt(kUnitMessages,
            "(/' 1.121 ERROR ---> NAMELIST &GEODAT'/18X,'THE GIVEN DATA FOR APPARATUS ',I3,' IS NOT CORRECT'/"
            "18X,'DIAIN  > DIAOUT ?'/18X,'DIAOUT > PITCH  ?'/18X,'NEDGE  > NPIPES ?'/)",
            no);
  CNTERR();
}

// Puts DELE to 0 when not given and RPSM to 65 only when eeqcod is 2.
void DEFCOND(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname, std::int32_t no) {
  type_defaults(corvane::formats::kCondenser, eeqcod, apname);
  if (!ISDEF(data[kDele - 1])) data[kDele - 1] = 0.0;
  if (!ISDEF(data[kRpsm - 1]) && eeqcod == 2) data[kRpsm - 1] = 65.0;
  double& satcod = data[kDeltl - 1];
  double& dtsubc = data[kDtsubc - 1];
  // With SATCOD at zero, a given TOUT2 or DTSUBC is cleared with a warning, 4.110 for TOUT2 and
  // 4.111 for DTSUBC, chosen by the name's first letter.
  if (std::fabs(satcod) <= f32(0.01)) {
    const auto neglected = [no](const char* what, double& v) {
      if (!ISDEF(v)) return;
      v = UNDEF();
      write_fmt(kUnitMessages,
                "(/A,' WARNING---> NAMELIST &APDATA'/18X,'FOR APPARATUS',I3,1X,A,' IS GIVEN, WHERE SATCOD=0.0'/"
                "18X,'THE VALUE OF ',A,' IS NEGLECTED'/)",
                what[0] == 'T' ? "4.110" : "4.111", no, what, what);
    };
    neglected("TOUT2", data[kSide2Items + 3]);
    neglected("DTSUBC", dtsubc);
  }
  // A DTSUBC within 0.001 of zero is cleared and turns SATCOD to 0.
  if (ISDEF(dtsubc) && std::fabs(dtsubc) <= f32(0.001)) {
    dtsubc = UNDEF();
    satcod = 0.0;
  }
}

// Returns 1, writing nothing, when the pipes do not fit or side 2 has six or more inlets.
std::int32_t CNDPSAT(std::int32_t position, double kA, Pipes pipes, const IterationControl& run) {
  const CondenserPipes c = condenser_pipes(position, pipes);
  if (!c.fits || c.s2.nin >= 6) return 1;
  const PipeEnd out1 = pipes.start(c.out1), in1 = pipes.finish(c.in1);
  const double T1 = out1.T(), T2 = in1.T();
  // Iteration 0 has no heat flow yet: Tc starts 8 K above the water's mean temperature.
  double Tc = 0.5 * (T1 + T2) + 8.0;
  if (run.ITER > 0) {
    const double h1 = out1.h(), h2 = in1.h();
    const double E = std::exp(kA * (T1 - T2) / ((h1 - h2) * mass_flow(pipes, c.out1)));
    // From the ends T1 = 30 and T2 = 20 with E = 2, Tc = (20 - 60) / (1 - 2) = 40, where 40 - 20
    // is twice 40 - 30.
    Tc = (T2 - E * T1) / (1.0 - E);
  }
  write_condensing(c, Tc, pipes);
  return 0;
}

std::int32_t CNDWOUT(std::int32_t position, std::int32_t inner, double kA, double Q, Pipes pipes,
                     const IterationControl& run) {
  const CondenserPipes c = condenser_pipes(position, pipes);
  if (!c.fits || c.s2.nin >= 6) return 1;
  const PipeEnd out1 = pipes.start(c.out1), in1 = pipes.finish(c.in1);
  const double T2 = in1.T(), h2 = in1.h();
  const double p1 = out1.p();
  const Composition comp = pipes.composition();
  double T1 = 22.0, Tc = 31.0, h1 = 0.0;
  std::int32_t neg = -c.out1;
  // In iteration 0 the water outlet and Tc take the start values 22 and 31 C.
  if (run.ITER == 0) {
    h1 = HPTMED(p1, T1, pipes.mass_fraction(c.out1), pipes.medium(c.out1), neg, comp);
  } else {
    if (inner == 0) T1 = 25.0;
    else if (out1.level_T() >= kLevelComputed)
      T1 = out1.T();
    // The outlet enthalpy follows from the heat flow Q over the water's mass flow.
    h1 = h2 + Q / mass_flow(pipes, c.out1);
    const double T1new = TPHMED(p1, h1, pipes.mass_fraction(c.out1), pipes.medium(c.out1), neg, comp);
    // Tc follows from the water temperatures; the outlet from the heat flow.
    for (std::int32_t pass = 0; pass < kMaxInner; ++pass) {
      const double E = std::exp((T1 - T2) / (Q / kA));
      Tc = (T2 - E * T1) / (1.0 - E);
      const bool settled = std::fabs(T1 - T1new) / T1new <= f32(0.001);
      T1 = T1new;
      if (settled) break;
    }
  }
  out1.T() = T1;
  out1.h() = h1;
  raise(out1.level_T());
  raise(out1.level_h());
  write_condensing(c, Tc, pipes);
  return 0;
}

void CALCOND(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position), eeq = at(d.APEQCD, position);
  Pipes pipes = d;
  const double A = at(d.HXODAT, d.NAPP, position, 1);
  const bool heat = A > kOnArea;
  const CondenserGeometry geo = condenser_geometry(no, d, d.NUMGEO);
  // Without its &GEODAT record the heat transfer of a condenser has no
  // geometry to work with.
  if (heat && !geo.found) {
    prisec_error(no);
    return;
  }
  // CNDWRK[0] carries the heat-transfer coefficient k between calls; a non-positive value restarts
  // it at kStartK.
  double& k = d.CNDWRK[0];
  if (k <= 0.0) k = kStartK;
  double TW = kNotGiven;
  const double DELTL = item(d, position, kDeltl), DELTH = item(d, position, kDelth),
               DTSUBC = item(d, position, kDtsubc);
  // SATFLG is 1 when DELTL lies within EPS of zero.
  const std::int32_t SATFLG = std::fabs(DELTL) < d.EPS ? 1 : 0;

  // The pipes of both sides, the same for every turn and round of the call.
  const CondenserPipes c = condenser_pipes(position, d);
  std::int32_t d1 = 0, d2 = 0, missing = 0;
  // A second round follows when the cooling-water outlet has set the
  // condensing pressure.
  for (std::int32_t round = 0; round < 2; ++round) {
    for (std::int32_t turn = 1; turn <= 2; ++turn) {
      // Side 1's state is the status's units digit, side 2's its tens digit.
      d1 = status % 10;
      d2 = status / 10;
      missing = 0;
      for (std::int32_t side = 1; side <= 2; ++side) {
        ExchangerSide t;
        if (!exchanger_side(position, side, side == 1 ? c.s1 : c.s2, "CONDENSOR", side == 1 ? d1 : d2, missing, t, d,
                            d, d.EPS))
          return;
      }
      status = d1 + 10 * d2;
      // The second turn, which runs STMCHK after the first, is skipped when eeq is 2 and a side is
      // above 7. It is also skipped when none of DELTH, DELTL and DTSUBC is given and SATFLG is 0.
      if (turn == 2 || ((d1 > 7 || d2 > 7) && eeq == 2) ||
          (!given_above_marker(DELTH) && !given_above_marker(DELTL) && !given_above_marker(DTSUBC) && SATFLG == 0))
        break;
      STMCHK(position, SATFLG, DELTL, DELTH, DTSUBC, c.s1, c.s2, d, d, d);
    }
    status = d1 + 10 * d2;

    // The heat transfer is computed only with an area above kOnArea, fitting pipes, and a steam
    // pressure not yet known on the steam or condensate pipe.
    if (!heat || !c.fits) break;
    const bool steam_p = pipes.finish(c.steam).known_p() || pipes.start(c.out2).known_p();
    if (steam_p) break;
    // Both water temperatures known with eeq 1: k and Tc are iterated through CNDPSAT. Afterwards
    // only side 1's digit stays in the status, and no second round follows.
    if (eeq == 1 && pipes.start(c.out1).known_T() && pipes.finish(c.in1).known_T()) {
      double L = 0.0, last = 0.0;
      for (std::int32_t inner = 0; inner < kMaxInner; ++inner) {
        const double Q = water_heat(c, d);
        if (inner == 0) {
          k = kStartK;
        } else {
          L = condenser_lmtd(c, d);
          CONDHT(position, A, L, Q, k, TW, d, d, d, d.NUMGEO);
        }
        if (CNDPSAT(position, k * A, d, d) == 1) return;
        // Iteration 0 takes one pass; later ones stop once the mean temperature difference moves
        // by 0.001 or less.
        if (d.ITER <= 0 || (std::fabs(L - last) <= 0.001 && inner != 0)) break;
        last = L;
      }
      d2 = 0;
      status = d1;
      break;
    }
    // With eeq 2 and a known water inlet temperature, CNDWOUT sets the water outlet and Tc, until
    // k moves by 0.001 or less; then the second round runs.
    if (eeq != 2 || !pipes.finish(c.in1).known_T()) break;
    for (std::int32_t inner = 0; inner < kMaxInner; ++inner) {
      const double before = k;
      double Q = 0.0;
      if (d.ITER > 0) {
        Q = water_heat(c, d);
        CONDHT(position, A, condenser_lmtd(c, d), Q, k, TW, d, d, d, d.NUMGEO);
      }
      if (CNDWOUT(position, inner, k * A, Q, d, d) == 1) return;
      if (d.ITER < 1 || std::fabs(k - before) <= 0.001) break;
    }
  }

  // Finishing needs both side digits at or below 7 and exactly one missing value.
  if (d1 > 7 || d2 > 7 || missing != 1) return;
  if (eeq == 2) {
    if (d.ITER == 0) {
      // In iteration 0 both side-1 pipes take RPSM (65 by default) as their computed flow.
      for (std::int32_t j = 1; j <= 2; ++j) {
        const std::int32_t l = at(d.APSID1, d.NAPP, position, j);
        at(d.PIPMFL, l) = item(d, position, kRpsm);
        d.PIPMRK.set(l, kLevelComputed);
      }
    }
    EBPIPE(position, ISDEF(item(d, position, kDele)) ? item(d, position, kDele) : 0.0, d, d);
    status = kComplete;
    return;
  }
  // The heat-transfer balance runs only with an area, fitting pipes, and not both water
  // temperatures known.
  if (!heat || !c.fits || (pipes.start(c.out1).known_T() && pipes.finish(c.in1).known_T())) return;

  // The heat-transfer iteration balances the sides through the mass flow of
  // the PRISEC side; its flows are put back afterwards.
  const bool steam_side = geo.PRISEC == 2;
  // The PRISEC side's pipes: steam and condensate when it is 2, otherwise the water inlet and
  // outlet. Their flows are kept to be put back after the iteration.
  const std::int32_t ka = steam_side ? c.steam : c.in1, kb = steam_side ? c.out2 : c.out1;
  const double keep_a = at(d.PIPMFL, ka), keep_b = at(d.PIPMFL, kb);
  std::int32_t sought = static_cast<std::int32_t>(d.CNDWRK[1]);
  std::int32_t result = 0;
  // Iterations 0 and 1 take one CNDHEX step, iteration 1 with k back at its start value.
  if (d.ITER <= 1) {
    if (d.ITER == 1) k = kStartK;
    result = CNDHEX(position, 0, k * A, sought, d);
  } else {
    for (std::int32_t inner = 0; inner < kMaxInner && result == 0; ++inner) {
      const PipeEnd out1 = pipes.start(c.out1);
      // An unknown or near-zero water outlet temperature starts halfway between the water inlet
      // and the steam.
      if (!out1.known_T() || std::fabs(out1.T()) < 0.01) {
        const double T2 = pipes.finish(c.in1).T_or(0.0), T4 = pipes.finish(c.steam).T_or(0.0);
        out1.T() = T2 + 0.5 * (T4 - T2);
      }
      // The condensing side's heat: the inflows of all side-2 inlets minus the condensate's
      // outflow.
      double Q = -pipes.flow(c.out2) * pipes.start(c.out2).h();
      for (const std::int32_t l : c.s2.inlets()) Q += pipes.flow(l) * pipes.finish(l).h();
      CONDHT(position, A, condenser_lmtd(c, d), Q, k, TW, d, d, d, d.NUMGEO);
      result = CNDHEX(position, inner, k * A, sought, d);
      if (result == 1) break;
      const double old = at(d.PIPMFL, kb);
      const double hc = pipes.start(c.out2).h();
      const double dhw = out1.h() - pipes.finish(c.in1).h();
      if (steam_side) {
        double others = 0.0, total = 0.0;
        for (const std::int32_t l : c.s2.inlets())
          if (l != c.steam) others += (pipes.finish(l).h() - hc) * at(d.PIPMFL, l);
        // The steam flow closes the balance m_w dhw = m_s (h_s - hc) + sum of the other inlets' m
        // (h - hc), and the condensate takes the sum of all inlet flows.
        at(d.PIPMFL, c.steam) = (at(d.PIPMFL, c.in1) * dhw - others) / (pipes.finish(c.steam).h() - hc);
        for (const std::int32_t l : c.s2.inlets()) total += at(d.PIPMFL, l);
        at(d.PIPMFL, c.out2) = total;
      } else {
        // Water side: both water pipes take Q / dhw.
        at(d.PIPMFL, c.in1) = at(d.PIPMFL, c.out1) = Q / dhw;
      }
      const double now = at(d.PIPMFL, kb);
      // The iteration ends once the PRISEC outlet's flow changes by 0.1 % or less.
      if (std::fabs(now - old) / now <= 0.001) break;
    }
  }
  // The value CNDHEX left in `sought` is kept in CNDWRK[1] for the next call, even after a failed
  // step.
  d.CNDWRK[1] = sought;
  if (result == 1) return;
  status = kComplete;
  at(d.PIPMFL, ka) = keep_a;
  at(d.PIPMFL, kb) = keep_b;
}

}  // namespace vorcalc
