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

constexpr std::int32_t kDtsubc = item_slot(ty::kCondenser, "DTSUBC");
constexpr double kStartK = 3.5;       // kW/m2 K, before any heat flow is known
constexpr double kOnArea = 0.1;       // m2: above it the heat transfer is computed
constexpr std::int32_t kMaxInner = 50;  // bound of the inner iterations

void raise(std::span<std::int32_t> levels, std::int32_t n, std::int32_t k, std::int32_t j) {
  std::int32_t& l = at(levels, n, k, j);
  if (l != kLevelFixed) l = kLevelComputed;
}

double mass_flow(PassData& d, std::int32_t k) {
  if (at(d.PIPMRK, k) == 0) at(d.PIPMFL, k) = 1.0;
  return at(d.PIPMFL, k);
}

// The mean difference of the condenser's ends, 1 K when it cannot be formed.
double condenser_lmtd(const CondenserPipes& c, const PassData& d) {
  const double T1 = d.end(c.out1, kPipeStart).T_or(0.0), T2 = d.end(c.in1, kPipeEnd).T_or(0.0),
               T3 = d.end(c.out2, kPipeStart).T_or(0.0), T4 = d.end(c.steam, kPipeEnd).T_or(0.0);
  const double L = LMTD(T4 - T1, T3 - T2);
  return L <= f32(0.01) ? 1.0 : L;
}

// The cooling water's heat flow.
double water_heat(const CondenserPipes& c, PassData& d) {
  return (d.end(c.out1, kPipeStart).h() - d.end(c.in1, kPipeEnd).h()) * at(d.PIPMFL, c.in1);
}

// Writes the condensing state Tc: condensate and steam inlet at saturation,
// every side-2 inlet at Tc and the steam pressure.
void write_condensing(const CondenserPipes& c, double Tc, PassData& d) {
  const std::int32_t n = d.NLIN;
  const double x3 = d.end(c.out2, kPipeStart).x_or(0.0), x4 = d.end(c.steam, kPipeEnd).x_or(1.0);
  const double p3 = PTXMED(Tc, x3, at(d.PIPXI, c.out2), at(d.MEDCOD, c.out2), c.out2);
  const double p4 = PTXMED(Tc, x4, at(d.PIPXI, c.steam), at(d.MEDCOD, c.steam), c.steam);
  at(d.PIPT, n, c.out2, kPipeStart) = Tc;
  at(d.PIPP, n, c.out2, kPipeStart) = p3;
  raise(d.KNWT, n, c.out2, kPipeStart);
  raise(d.KNWP, n, c.out2, kPipeStart);
  if (at(d.KNWH, n, c.out2, kPipeStart) != kLevelFixed) {
    at(d.PIPH, n, c.out2, kPipeStart) = HPXMED(p3, x3, at(d.PIPXI, c.out2), at(d.MEDCOD, c.out2), c.out2);
    at(d.KNWH, n, c.out2, kPipeStart) = kLevelComputed;
  }
  // The steam's enthalpy belongs to its source: only a start value here.
  if (at(d.KNWH, n, c.steam, kPipeEnd) < kLevelComputed)
    at(d.PIPH, n, c.steam, kPipeEnd) = HPXMED(p4, x4, at(d.PIPXI, c.steam), at(d.MEDCOD, c.steam), c.steam);
  for (const std::int32_t l : c.s2.in) {
    at(d.PIPT, n, l, kPipeEnd) = Tc;
    at(d.PIPP, n, l, kPipeEnd) = p4;
    raise(d.KNWT, n, l, kPipeEnd);
    raise(d.KNWP, n, l, kPipeEnd);
  }
}

void prisec_error(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 4.130 ERROR ---> PRISEC (&GEODAT) SHOULD BE GIVEN FOR THE CONDENSOR'/"
            "18X,'(APPARATUS NUMBER ',I3,'),'/18X,'IF AN OFF-DESIGN CALCULATION IS DONE AND EEQCOD=1.'/)",
            no);
  CNTERR();
}

}  // namespace

CondenserPipes condenser_pipes(std::int32_t position, const PassData& d) {
  CondenserPipes c;
  c.s1 = side_pipes(position, 1, d);
  c.s2 = side_pipes(position, kSide2, d);
  for (const std::int32_t l : c.s2.in)
    if (d.end_code(l) == kSteamLineCode) c.steam = l;
  if (c.s1.nin == 1 && c.s1.nout == 1) {
    c.in1 = c.s1.in[0];
    c.out1 = c.s1.out[0];
  }
  if (c.s2.nout == 1) c.out2 = c.s2.out[0];
  c.fits = c.in1 != 0 && c.out1 != 0 && c.out2 != 0 && c.steam != 0;
  return c;
}

CondenserGeometry condenser_geometry(std::int32_t no, const PassData& d) {
  CondenserGeometry g;
  for (std::int32_t r = 1; r <= d.NUMGEO; ++r) {
    if (at(d.GEONO, r) != no) continue;
    g.found = true;
    g.NPIPES = at(d.GEOINT, d.NUMGEO, r, 1);
    g.NEDGE = at(d.GEOINT, d.NUMGEO, r, 2);
    g.PRISEC = at(d.GEOINT, d.NUMGEO, r, 3);
    g.DIAIN = at(d.GEOREA, d.NUMGEO, r, 1);
    g.DIAOUT = at(d.GEOREA, d.NUMGEO, r, 2);
    g.PITCH = at(d.GEOREA, d.NUMGEO, r, 3);
    g.LAMBDW = at(d.GEOREA, d.NUMGEO, r, 4);
    g.AIRFAC = at(d.GEOREA, d.NUMGEO, r, 5);
    g.RFOUL = at(d.GEOREA, d.NUMGEO, r, 6);
    break;
  }
  return g;
}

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

void DEFCOND(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname, std::int32_t no) {
  type_defaults(corvane::formats::kCondenser, eeqcod, apname);
  if (!ISDEF(data[kDele - 1])) data[kDele - 1] = 0.0;
  if (!ISDEF(data[kRpsm - 1]) && eeqcod == 2) data[kRpsm - 1] = 65.0;
  double& satcod = data[kDeltl - 1];
  double& dtsubc = data[kDtsubc - 1];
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
  if (ISDEF(dtsubc) && std::fabs(dtsubc) <= f32(0.001)) {
    dtsubc = UNDEF();
    satcod = 0.0;
  }
}

std::int32_t CNDPSAT(std::int32_t position, double kA, PassData& d) {
  const CondenserPipes c = condenser_pipes(position, d);
  if (!c.fits || c.s2.nin >= 6) return 1;
  const std::int32_t n = d.NLIN;
  const double T1 = at(d.PIPT, n, c.out1, kPipeStart), T2 = at(d.PIPT, n, c.in1, kPipeEnd);
  double Tc = 0.5 * (T1 + T2) + 8.0;
  if (d.ITER > 0) {
    const double h1 = at(d.PIPH, n, c.out1, kPipeStart), h2 = at(d.PIPH, n, c.in1, kPipeEnd);
    const double E = std::exp(kA * (T1 - T2) / ((h1 - h2) * mass_flow(d, c.out1)));
    Tc = (T2 - E * T1) / (1.0 - E);
  }
  write_condensing(c, Tc, d);
  return 0;
}

std::int32_t CNDWOUT(std::int32_t position, std::int32_t inner, double kA, double Q, PassData& d) {
  const CondenserPipes c = condenser_pipes(position, d);
  if (!c.fits || c.s2.nin >= 6) return 1;
  const std::int32_t n = d.NLIN;
  const double T2 = at(d.PIPT, n, c.in1, kPipeEnd), h2 = at(d.PIPH, n, c.in1, kPipeEnd);
  const double p1 = at(d.PIPP, n, c.out1, kPipeStart);
  const Composition comp = composition_of(d);
  double T1 = 22.0, Tc = 31.0, h1 = 0.0;
  std::int32_t neg = -c.out1;
  if (d.ITER == 0) {
    h1 = HPTMED(p1, T1, at(d.PIPXI, c.out1), at(d.MEDCOD, c.out1), neg, comp);
  } else {
    if (inner == 0) T1 = 25.0;
    else if (at(d.KNWT, n, c.out1, kPipeStart) >= kLevelComputed)
      T1 = at(d.PIPT, n, c.out1, kPipeStart);
    h1 = h2 + Q / mass_flow(d, c.out1);
    const double T1new = TPHMED(p1, h1, at(d.PIPXI, c.out1), at(d.MEDCOD, c.out1), neg, comp);
    // Tc follows from the water temperatures; the outlet from the heat flow.
    for (std::int32_t pass = 0; pass < kMaxInner; ++pass) {
      const double E = std::exp((T1 - T2) / (Q / kA));
      Tc = (T2 - E * T1) / (1.0 - E);
      const bool settled = std::fabs(T1 - T1new) / T1new <= f32(0.001);
      T1 = T1new;
      if (settled) break;
    }
  }
  at(d.PIPT, n, c.out1, kPipeStart) = T1;
  at(d.PIPH, n, c.out1, kPipeStart) = h1;
  raise(d.KNWT, n, c.out1, kPipeStart);
  raise(d.KNWH, n, c.out1, kPipeStart);
  write_condensing(c, Tc, d);
  return 0;
}

void CALCOND(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position), eeq = at(d.APEQCD, position), n = d.NLIN;
  const double A = at(d.HXODAT, d.NAPP, position, 1);
  const bool heat = A > kOnArea;
  const CondenserGeometry geo = condenser_geometry(no, d);
  // Without its &GEODAT record the heat transfer of a condenser has no
  // geometry to work with.
  if (heat && !geo.found) {
    prisec_error(no);
    return;
  }
  double& k = d.CNDWRK[0];
  if (k <= 0.0) k = kStartK;
  double TW = kNotGiven;
  const double DELTL = item(d, position, kDeltl), DELTH = item(d, position, kDelth),
               DTSUBC = item(d, position, kDtsubc);
  const std::int32_t SATFLG = std::fabs(DELTL) < d.EPS ? 1 : 0;

  std::int32_t d1 = 0, d2 = 0, missing = 0;
  // A second round follows when the cooling-water outlet has set the
  // condensing pressure.
  for (std::int32_t round = 0; round < 2; ++round) {
    for (std::int32_t turn = 1; turn <= 2; ++turn) {
      d1 = status % 10;
      d2 = status / 10;
      missing = 0;
      for (std::int32_t side = 1; side <= 2; ++side) {
        ExchangerSide t;
        if (!exchanger_side(position, side, "CONDENSOR", side == 1 ? d1 : d2, missing, t, d, d, d.EPS)) return;
      }
      status = d1 + 10 * d2;
      if (turn == 2 || ((d1 > 7 || d2 > 7) && eeq == 2) ||
          (!given_above_marker(DELTH) && !given_above_marker(DELTL) && !given_above_marker(DTSUBC) && SATFLG == 0))
        break;
      STMCHK(position, SATFLG, DELTL, DELTH, DTSUBC, d);
    }
    status = d1 + 10 * d2;

    const CondenserPipes c = condenser_pipes(position, d);
    if (!heat || !c.fits) break;
    const bool steam_p = d.end(c.steam, kPipeEnd).known_p() || d.end(c.out2, kPipeStart).known_p();
    if (steam_p) break;
    if (eeq == 1 && d.end(c.out1, kPipeStart).known_T() && d.end(c.in1, kPipeEnd).known_T()) {
      double L = 0.0, last = 0.0;
      for (std::int32_t inner = 0; inner < kMaxInner; ++inner) {
        const double Q = water_heat(c, d);
        if (inner == 0) {
          k = kStartK;
        } else {
          L = condenser_lmtd(c, d);
          CONDHT(position, A, L, Q, k, TW, d);
        }
        if (CNDPSAT(position, k * A, d) == 1) return;
        if (d.ITER <= 0 || (std::fabs(L - last) <= 0.001 && inner != 0)) break;
        last = L;
      }
      d2 = 0;
      status = d1;
      break;
    }
    if (eeq != 2 || !d.end(c.in1, kPipeEnd).known_T()) break;
    for (std::int32_t inner = 0; inner < kMaxInner; ++inner) {
      const double before = k;
      double Q = 0.0;
      if (d.ITER > 0) {
        Q = water_heat(c, d);
        CONDHT(position, A, condenser_lmtd(c, d), Q, k, TW, d);
      }
      if (CNDWOUT(position, inner, k * A, Q, d) == 1) return;
      if (d.ITER < 1 || std::fabs(k - before) <= 0.001) break;
    }
  }

  if (d1 > 7 || d2 > 7 || missing != 1) return;
  if (eeq == 2) {
    if (d.ITER == 0) {
      for (std::int32_t j = 1; j <= 2; ++j) {
        const std::int32_t l = at(d.APSID1, d.NAPP, position, j);
        at(d.PIPMFL, l) = item(d, position, kRpsm);
        at(d.PIPMRK, l) = kLevelComputed;
      }
    }
    EBPIPE(position, ISDEF(item(d, position, kDele)) ? item(d, position, kDele) : 0.0, d, d);
    status = kComplete;
    return;
  }
  const CondenserPipes c = condenser_pipes(position, d);
  if (!heat || !c.fits || (d.end(c.out1, kPipeStart).known_T() && d.end(c.in1, kPipeEnd).known_T())) return;

  // The heat-transfer iteration balances the sides through the mass flow of
  // the PRISEC side; its flows are put back afterwards.
  const bool steam_side = geo.PRISEC == 2;
  const std::int32_t ka = steam_side ? c.steam : c.in1, kb = steam_side ? c.out2 : c.out1;
  const double keep_a = at(d.PIPMFL, ka), keep_b = at(d.PIPMFL, kb);
  std::int32_t sought = static_cast<std::int32_t>(d.CNDWRK[1]);
  std::int32_t result = 0;
  if (d.ITER <= 1) {
    if (d.ITER == 1) k = kStartK;
    result = CNDHEX(position, 4, 0, k * A, sought, d);
  } else {
    for (std::int32_t inner = 0; inner < kMaxInner && result == 0; ++inner) {
      if (!d.end(c.out1, kPipeStart).known_T() || std::fabs(at(d.PIPT, n, c.out1, kPipeStart)) < 0.01) {
        const double T2 = d.end(c.in1, kPipeEnd).T_or(0.0), T4 = d.end(c.steam, kPipeEnd).T_or(0.0);
        at(d.PIPT, n, c.out1, kPipeStart) = T2 + 0.5 * (T4 - T2);
      }
      double Q = -at(d.PIPMFL, c.out2) * at(d.PIPH, n, c.out2, kPipeStart);
      for (const std::int32_t l : c.s2.in) Q += at(d.PIPMFL, l) * at(d.PIPH, n, l, kPipeEnd);
      CONDHT(position, A, condenser_lmtd(c, d), Q, k, TW, d);
      result = CNDHEX(position, 4, inner, k * A, sought, d);
      if (result == 1) break;
      const double old = at(d.PIPMFL, kb);
      const double hc = at(d.PIPH, n, c.out2, kPipeStart);
      const double dhw = at(d.PIPH, n, c.out1, kPipeStart) - at(d.PIPH, n, c.in1, kPipeEnd);
      if (steam_side) {
        double others = 0.0, total = 0.0;
        for (const std::int32_t l : c.s2.in)
          if (l != c.steam) others += (at(d.PIPH, n, l, kPipeEnd) - hc) * at(d.PIPMFL, l);
        at(d.PIPMFL, c.steam) = (at(d.PIPMFL, c.in1) * dhw - others) / (at(d.PIPH, n, c.steam, kPipeEnd) - hc);
        for (const std::int32_t l : c.s2.in) total += at(d.PIPMFL, l);
        at(d.PIPMFL, c.out2) = total;
      } else {
        at(d.PIPMFL, c.in1) = at(d.PIPMFL, c.out1) = Q / dhw;
      }
      const double now = at(d.PIPMFL, kb);
      if (std::fabs(now - old) / now <= 0.001) break;
    }
  }
  d.CNDWRK[1] = sought;
  if (result == 1) return;
  status = kComplete;
  at(d.PIPMFL, ka) = keep_a;
  at(d.PIPMFL, kb) = keep_b;
}

}  // namespace vorcalc
