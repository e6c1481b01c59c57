// Heat transfer of the condenser: the overall coefficient of a shell-and-
// tube bundle (water film by Hausen, tube wall and fouling, condensing film
// by Nusselt on horizontal tubes with a vapour-shear term), and one missing
// end from Q = kA * LMTD stabilised over the main iterations by Wegstein.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/apparatus/condenser.h"
#include "engine/apparatus/exchanger_ends.h"
#include "engine/apparatus/heat_transfer.h"
#include "engine/apparatus_kit/pass_support.h"
#include "shared/formats/apparatus.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

namespace {

// Cap on the passes of each film iteration; when a film has not settled after 50 passes, the last
// values are used and a warning is written.
constexpr std::int32_t kMaxFilmPasses = 50;
constexpr double kPi = f32(3.14159);
constexpr double kSqrt3 = 1.7320507764816284;  // single-precision sqrt(3)
constexpr double kGravity = f32(9.80665);

// `split` only chooses between two line layouts of the same warning: 4.135 (cooling water) uses
// the split layout, 4.136 (steam) the single-line one.
void film_warning(const char* number, std::int32_t no, const char* medium, bool split) {
  if (split)
    write_fmt(kUnitMessages,
              "(/1X,A,' WARNING ---> FOR CONDENSER WITH APPARATUS NUMBER ',I3,', THE HEAT-'/"
              "20X,'RESISTANCE OF THE ',A,' CANNOT BE COMPUTED, FOR'/20X,'THE ITERATION PROCESS DOES'/"
              "' NOT CONVERGE.'/)",
              number, no, medium);
  else
    write_fmt(kUnitMessages,
              "(/1X,A,' WARNING ---> FOR CONDENSER WITH APPARATUS NUMBER ',I3,', THE HEAT-'/"
              "20X,'RESISTANCE OF THE ',A,' CANNOT BE COMPUTED, FOR'/20X,'THE ITERATION PROCESS DOES NOT CONVERGE.'/)",
              number, no, medium);
}

// Grows the shared table on demand, so every position from 1 upwards gets a default-constructed
// history the first time it is asked for; position must be at least 1.
CondenserHistory& history(std::int32_t position) {
  std::vector<CondenserHistory>& table = RUNST.condenser;
  const auto i = static_cast<std::size_t>(position - 1);
  if (table.size() <= i) table.resize(i + 1);
  return table[i];
}

}  // namespace

bool CONDHT(std::int32_t position, double A, double LMTD, double Q, double& k, double& TW, Pipes pipes,
            ApparatusTable apps, const GeometryTables& geometry, std::int32_t numgeo) {
  const std::int32_t no = apps.number(position), type = apps.type(position);
  // Only these two types have a relation here; on any other type k and TW are left untouched and
  // false comes back.
  if (type != corvane::formats::kCondenser && type != 40) {
    write_fmt(kUnitMessages,
              "(/' 4.146 ERROR ---> NO HEATRANSFER RELATION AVAILABLE FOR'/' APPARATUS NUMBER ',I3/' (TYPE ',I3,' .'/)",
              no, type);
    CNTERR();
    return false;
  }
  const SidePipes s1 = side_pipes(position, 1, pipes), s2 = side_pipes(position, kSide2, pipes);
  // Side 2 may have several inlets, but only one outlet; side 1 needs exactly one pipe each way.
  if (s1.nin != 1 || s1.nout != 1 || s2.nout != 1) {
    write_fmt(kUnitMessages,
              "(/' 4.144 ERROR ---> NUMBER OF INLET OR OUTLET PIPES NOT CORRECT FOR'/"
              "17X,'CONDENSOR (APPARATUS NUMBER ',I3,').'/)",
              no);
    CNTERR();
    return false;
  }
  std::int32_t steam = 0;
  // The first side-2 inlet whose line code is the steam code is taken; later ones with that code
  // are ignored.
  for (const std::int32_t l : s2.inlets())
    if (steam == 0 && pipes.end_code(l) == kSteamLineCode) steam = l;
  if (steam == 0) {
    write_fmt(kUnitMessages, "(/' 4.145 ERROR ---> NO STEAM PIPE RECOGNISED FOR CONDENSOR'/' (APPARATUS NUMBER ',I3,').'/)",
              no);
    CNTERR();
    return false;
  }
  const std::int32_t in1 = s1.in[0], out1 = s1.out[0], out2 = s2.out[0];
  const Composition comp = pipes.composition();

  const double Ts = pipes.finish(steam).T(), xs = pipes.finish(steam).x();
  const double xc = pipes.start(out2).x();
  double m = pipes.flow(out1), mc = pipes.flow(out2);
  // Flows at or below 0.01 are replaced by values derived from Q, so the Reynolds number and the
  // steam velocity below never come from a zero flow.
  if (m <= 0.01) m = Q / 21.0;
  if (mc <= 0.01) mc = Q / 2450.0;
  // Water properties are taken at the mean of the outlet pipe's start and the inlet pipe's finish,
  // the condenser's own ends.
  const double Tw = (pipes.start(out1).T() + pipes.finish(in1).T()) / 2.0;
  const double pw = (pipes.start(out1).p() + pipes.finish(in1).p()) / 2.0;

  const CondenserGeometry g = condenser_geometry(no, geometry, numgeo);
  // Tube length from A = pi * DIAOUT * L * NPIPES; with the default bundle and A = 6000 m2, L =
  // 6000 / (0.02 * 3.14159 * 35500) ≈ 2.69 m.
  const double L = A / (g.DIAOUT * kPi * g.NPIPES);
  const double P3 = g.PITCH * kSqrt3 * g.PITCH;

  // Cooling-water film, with the wall temperature found on the way.
  const double xi = pipes.mass_fraction(out1), M = pipes.medium(out1);
  const double cp = CPPTMED(pw, Tw, xi, M, out1, comp), eta = DVPTMED(pw, Tw, xi, M, out1, comp),
               lam = TCPTMED(pw, Tw, xi, M, out1, comp);
  if (!ISDEF(TW)) TW = (Tw + Ts) / 2.0;
  // The flow is shared by NPIPES tubes of inner diameter DIAIN; Pr is at the bulk temperature,
  // while the wall Prandtl number is taken at TW inside the loop.
  const double Re = 4.0 * m / (kPi * g.DIAIN * g.NPIPES * eta), Pr = cp * eta / lam;
  double Rw = 0.0;
  bool settled = false;
  for (std::int32_t pass = 0; pass < kMaxFilmPasses && !settled; ++pass) {
    const double Prw = CPPTMED(pw, TW, xi, M, out1, comp) * DVPTMED(pw, TW, xi, M, out1, comp) /
                       TCPTMED(pw, TW, xi, M, out1, comp);
    const double wall = std::pow(Pr / Prw, f32(0.11));
    // Turbulent branch from Re 2300 upwards, laminar branch below; both carry the length ratio
    // DIAIN / L and the wall correction.
    const double Nu = Re >= 2300.0
                          ? f32(0.012) * (std::pow(Re, f32(0.87)) - 280.0) * std::pow(Pr, f32(0.4)) *
                                (1.0 + std::pow(g.DIAIN / L, f32(2.0 / 3.0))) * wall
                          : std::pow(f32(49.0279) + f32(4.173281) * Re * Pr * g.DIAIN / L, f32(1.0 / 3.0)) * wall;
    // Multiplying by DIAOUT refers the water resistance to the outer tube surface, like k.
    Rw = g.DIAOUT / (Nu * lam);
    // The water's representative temperature Ts - LMTD plus the drop across its film gives the
    // next wall temperature; stops once the relative change is at most 1 %.
    const double TWnew = Ts - LMTD + Q * Rw / A;
    settled = std::fabs(TWnew - TW) / TWnew <= 0.01;
    TW = TWnew;
  }
  if (!settled) film_warning("4.135", no, "COOLING WATER", true);

  // Fouling, water film and the cylindrical wall's conduction (logarithmic in DIAOUT / DIAIN), all
  // per outer surface.
  const double R = g.RFOUL + Rw + g.DIAOUT * SAFLN(g.DIAOUT / g.DIAIN) / (2.0 * g.LAMBDW);

  // Condensing film: Nusselt's horizontal tubes and the vapour shear at the
  // edge of the bundle.
  const double Af = g.PITCH * g.NEDGE * L * (P3 - g.DIAOUT * f32(1.570795) * g.DIAOUT) / P3;
  const double xc_ = pipes.mass_fraction(out2), Mc = pipes.medium(out2);
  // Start difference across the condensate film: what LMTD leaves after the other resistances, but
  // at least 1 K.
  double dT = std::max(1.0, std::fabs(LMTD - Q * R / A)), Rs = 0.0;
  settled = false;
  // Film properties are at the mean of Ts and Ts - dT; conductivity and viscosity are blended by
  // the condensate quality xc; the gravity (aN) and shear (aS) coefficients combine as sqrt(aS²/2
  // + sqrt(aS⁴/4 + aN⁴)).
  for (std::int32_t pass = 0; pass < kMaxFilmPasses && !settled; ++pass) {
    const double Tf = Ts - dT / 2.0;
    const double vs = VTXMED(Ts, xs, xc_, Mc, out2);
    const double rho = 1.0 / VTXMED(Tf, 0.0, xc_, Mc, out2);
    const double dh = HTXMED(Ts, xs, xc_, Mc, out2) - HTXMED(Tf, xc, xc_, Mc, out2);
    const double lf = (1.0 - xc) * TCTXMED(Tf, 0.0, xc_, Mc, out2) + xc * TCTXMED(Tf, 1.0, xc_, Mc, out2);
    const double ef = (1.0 - xc) * DVTXMED(Tf, 0.0, xc_, Mc, out2) + xc * DVTXMED(Tf, 1.0, xc_, Mc, out2);
    const double aN =
        f32(0.725) * std::pow(rho * rho * kGravity * dh * lf * lf * lf / (g.DIAOUT * dT * ef), f32(0.25));
    const double w = mc / (Af / vs);
    const double aS = f32(0.59) * lf * std::sqrt(rho * w / (ef * g.DIAOUT));
    const double alpha = std::sqrt(aS * aS / 2.0 + std::sqrt(aS * aS * aS * aS / 4.0 + aN * aN * aN * aN));
    Rs = g.AIRFAC / alpha;
    double dTnew = Q * Rs / A;
    // A film drop above LMTD is cut to LMTD / 2; unsettled steps are averaged with the old dT to
    // damp oscillation.
    if (dTnew > LMTD) dTnew = LMTD / 2.0;
    // The absolute test ends the loop when dT is so small that the relative one cannot be met.
    settled = std::fabs(dTnew - dT) / dT <= 0.01 || std::fabs(dTnew - dT) <= 1e-8;
    if (!settled) dT = (dT + dTnew) / 2.0;
  }
  if (!settled) film_warning("4.136", no, "STEAM", false);
  // Returns true even after a film warning, with the last film values.
  k = 1.0 / (Rs + R);
  return true;
}

std::int32_t CNDHEX(std::int32_t position, std::int32_t inner, double kA, std::int32_t& sought, PassData& d) {
  const CondenserPipes c = condenser_pipes(position, d);
  if (!c.fits) return 1;
  const std::array<std::int32_t, 4> pipes = {c.out1, c.in1, c.out2, c.steam};

  // The end sought last time is sought afresh.
  if (inner >= 1 && sought >= 1 && sought <= 4) {
    const std::int32_t l = pipes[static_cast<std::size_t>(sought - 1)];
    for (std::int32_t j = 1; j <= 2; ++j) {
      const PipeEnd e = d.end(l, j);
      for (std::int32_t* level : {&e.level_T(), &e.level_h()})
        if (*level != kLevelFixed) *level = 0;
    }
  }
  if (inner == 0) sought = 0;

  ExchangerEnds ends;
  EndsKnown known{};
  gather_ends(pipes, ends, known, d);
  saturated_heating_inlet(ends, known);
  SoughtEnd s;
  choose_sought_end(known, ends, s);
  // Stored for the caller, which keeps it for the next inner iteration.
  sought = s.i;
  s.no = at(d.APNUM, position);
  s.mainit = d.ITER;
  s.tol = d.EPS;
  s.kA = kA;
  std::int32_t selector = kHeatFromOpposite;
  TNEWHX(s, ends, selector, d);

  // From the second main iteration on, Wegstein's step on the sought end's
  // temperature, with the history of this condenser.
  const double* T = ends.T;
  const double D = s.dt_known;
  const auto e = static_cast<std::size_t>(s.i - 1);
  CondenserHistory& hist = history(position);
  // Wegstein step on the sought end: the slope of g against T from the last two iterations gives
  // Tnew = (g - T * s) / (1 - s); e.g. T 29 then 30 with g 30.5 then 31 gives s = 0.5 and Tnew =
  // 32. Before ITER 2, or when the last step is at most 0.01 K, s = 0 and Tnew = g.
  const auto wegstein = [&] {
    const Composition comp = Pipes(d).composition();
    std::int32_t neg = -pipes[e];
    const double g = TPHMED(ends.p[e], ends.h[e], ends.xi[e], ends.medium[e], neg, comp);
    const double step = hist.T - hist.T_before;
    const double slope = d.ITER >= 2 && std::fabs(step) > f32(0.01) ? (g - hist.g) / step : 0.0;
    hist.T_before = hist.T;
    hist.g = g;
    double Tnew = (g - hist.T * slope) / (1.0 - slope);
    // A water outlet whose LMTD turns negative or exceeds the known difference is pulled back to
    // the mean of the water inlet and the last result.
    if (s.i == 1) {
      const double L = vorcalc::LMTD(T[2] - T[1], T[3] - Tnew);
      if (L > D || L < 0.0) Tnew = (T[1] + hist.T) * 0.5;
    } else if (s.i == 2 && (D > 0.0 || ends.h[1] < f32(5.1))) {
      Tnew = (T[0] + hist.T) * 0.5;
    }
    std::int32_t pipe = pipes[e];
    ends.h[e] = HPTMED(ends.p[e], Tnew, ends.xi[e], ends.medium[e], pipe, comp);
  };
  // Ends are stored in order; the Wegstein step runs just before the sought end is stored, and its
  // stored temperature becomes the history for next time; the first failing store returns 1 and
  // leaves the later ends unstored.
  for (std::size_t k = 0; k < 4; ++k) {
    if (k == e && d.ITER >= 1) wegstein();
    if (store_end(k, ends, d)) return 1;
    if (k == e) hist.T = d.end(pipes[k], apparatus_end(k)).T();
  }
  return 0;
}

}  // namespace vorcalc
