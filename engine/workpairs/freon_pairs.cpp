/*
 * Gives the refrigerant state pairs by combining the saturation curve (VPEQM), the
 * equation-of-state volume iteration, enthalpy, entropy, the latent heat HFGFRE and the liquid
 * volume VLIQFR. Each routine finds the phase by comparing with saturation at the given pressure
 * or temperature. The (P, h) and (P, s) inversions first classify the state. They then bisect on
 * temperature, above Tsat at P for vapour or along the saturated-liquid curve for liquid. Any hfg
 * or liquid volume that is the marker passes straight out. A search that fails writes a message,
 * counts an error with CNTERR and returns the marker.
 */
#include "engine/workpairs/freon_pairs.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/workpairs/freon_eos.h"

namespace vorcalc {

using corvane::runtime::write_fmt;
using namespace freon;

namespace {

// The building blocks: the saturation temperature and pressure, the volume
// from (P, T) with a start estimate (0: none), enthalpy and entropy.
double Ts(double P, const FreonRecord& r) {
  // VPEQM mode 2 writes the temperature from the pressure; P is a copy, so the caller's value is
  // untouched.
  double T = 0.0;
  VPEQM(P, T, 2, r);
  return T;
}
double Ps(double T, const FreonRecord& r) {
  double P = 0.0;
  VPEQM(P, T, 1, r);
  return P;
}
// An estimate of 0 lies 100 % from R T / P, so EOS starts there. A previous midpoint's volume,
// passed back in, lets the next search step start near it.
double vE(double P, const double& T, double estimate, const FreonRecord& r) {
  EOS(P, estimate, T, 2, r);
  return estimate;
}
// T is a copy because ENTRPY rewrites a temperature below 100 R to 459.67.
double sE(const double& v, double T, const FreonRecord& r) {
  double s = 0.0;
  ENTRPY(s, v, T, 1, r);
  return s;
}

void check_pressure(const double& P, const FreonRecord& r, std::string_view name) {
  PCHKFR(P, pressure_min(r), pressure_max(r), name);
}
void check_temperature(const double& T, const FreonRecord& r, std::string_view name) {
  TCHKFR(T, temperature_min(r), temperature_max(r), name);
}

// Each bisection evaluates at most this many midpoints.
constexpr int kMidpoints = 101;

// A bisection between Tlo and Thi on an increasing function of T: `step`
// evaluates a midpoint and returns the function's value there, or nothing
// where it has none (which counts as too high); the search ends where the
// value lies within `tolerance` of `target`. False when no midpoint did.
template <class Step>
bool bisect(double Tlo, double Thi, double target, double tolerance, Step step) {
  // Each midpoint halves the interval, so after n midpoints the width is (Thi - Tlo) / 2^n.
  for (int n = 0; n < kMidpoints; ++n) {
    const double Tm = (Tlo + Thi) / 2.0;
    double value = 0.0;
    // A midpoint without a value lowers the upper bound, as a value above the target would.
    if (!step(Tm, value)) {
      Thi = Tm;
      continue;
    }
    // The tolerance is absolute, in the units of the target.
    if (std::abs(target - value) < tolerance) return true;
    if (value < target) Tlo = Tm;
    if (value > target) Thi = Tm;
  }
  return false;
}

}  // namespace

double HPTFRE(const double& P, const double& T, const FreonRecord& rec) {
  check_temperature(T, rec, " HPTFRE ");
  check_pressure(P, rec, " HPTFRE ");
  // Above Psat the state is liquid. The volume and enthalpy are then taken on the saturated vapour
  // at T, and the liquid is hv - hfg with no pressure correction.
  const double Psat = Ps(T, rec);
  const double Pe = std::min(P, Psat);
  const double v = vE(Pe, T, 0.0, rec);
  const double hv = ENTHLP(Pe, v, T, rec);
  if (P <= Psat) return hv;
  const double hfg = HFGFRE(T, Pe, v, rec);
  return hfg == kNotGiven ? kNotGiven : hv - hfg;
}

double VPTFRE(const double& P, const double& T, const FreonRecord& rec) {
  check_temperature(T, rec, " VPTFRE ");
  check_pressure(P, rec, " VPTFRE ");
  // A pressure above saturation gives the saturated liquid volume at T.
  if (P > Ps(T, rec)) return VLIQFR(T, rec);
  return vE(P, T, 0.0, rec);
}

double HPXFRE(const double& P, const double& x, const FreonRecord& rec) {
  check_pressure(P, rec, " HPXFRE ");
  XCHKFR(x, " HPXFRE ");
  const double Tsat = Ts(P, rec);
  const double vg = vE(P, Tsat, 0.0, rec);
  const double hg = ENTHLP(P, vg, Tsat, rec);
  // Any x at or above 1 gives the saturated vapour.
  if (x >= 1.0) return hg;
  const double hfg = HFGFRE(Tsat, P, vg, rec);
  if (hfg == kNotGiven) return kNotGiven;
  const double hf = hg - hfg;
  // For example, hg = 100 and hfg = 80 give hf = 20, so x = 0.25 gives 20 + 0.25 * 80 = 40.
  return hf + x * (hg - hf);
}

double VPXFRE(const double& P, const double& x, const FreonRecord& rec) {
  check_pressure(P, rec, " VPXFRE ");
  XCHKFR(x, " VPXFRE ");
  const double Tsat = Ts(P, rec);
  const double vg = vE(P, Tsat, 0.0, rec);
  if (x >= 1.0) return vg;
  const double vf = VLIQFR(Tsat, rec);
  if (vf == kNotGiven) return kNotGiven;
  return vf + x * (vg - vf);
}

Quality XPHFRE(const double& P, const double& h, const FreonRecord& rec) {
  check_pressure(P, rec, " XPHFRE ");
  Quality q{};
  q.Tsat = Ts(P, rec);
  q.vg = vE(P, q.Tsat, 0.0, rec);
  q.hg = ENTHLP(P, q.vg, q.Tsat, rec);
  // When h equals hg the formula below still gives x = 1.
  if (h > q.hg) {
    q.x = 1.0;
    return q;
  }
  const double hfg = HFGFRE(q.Tsat, P, q.vg, rec);
  if (hfg == kNotGiven) {
    q.x = kNotGiven;
    return q;
  }
  const double hf = q.hg - hfg;
  // Below hf the quality clamps to 0: hg 100, hf 20 and h 10 give -0.125, which becomes 0.
  q.x = std::max((h - hf) / (q.hg - hf), 0.0);
  return q;
}

TemperatureVolume TVPHFR(const double& P, const double& h, const FreonRecord& rec) {
  check_pressure(P, rec, " TVPHFR ");
  const Quality q = XPHFRE(P, h, rec);
  if (q.x == kNotGiven) return {kNotGiven, kNotGiven};
  // Strictly two-phase, the temperature is Tsat and the volume is the mixture.
  if (q.x > 0.0 && q.x < 1.0) {
    const double vf = VLIQFR(q.Tsat, rec);
    if (vf == kNotGiven) return {kNotGiven, kNotGiven};
    return {q.Tsat, vf + q.x * (q.vg - vf)};
  }
  TemperatureVolume found{};
  double v = 0.0;
  bool converged;
  if (q.x >= 1.0) {
    // Superheated vapour: bisects T from Tsat up to the block maximum for h at the fixed P. The
    // last midpoint's volume starts the next EOS call.
    converged = bisect(q.Tsat, temperature_max(rec), h, 0.001, [&](double Tm, double& hm) {
      v = vE(P, Tm, v, rec);
      hm = ENTHLP(P, v, Tm, rec);
      found = {Tm, v};
      return true;
    });
  } else {
    // A midpoint above the critical temperature has no saturated liquid:
    // the search goes below it.
    converged = bisect(temperature_min(rec), saturation_max(rec), h, 0.001, [&](double Tm, double& hfm) {
      // A missing liquid lowers the upper bound, so the search moves below the critical
      // temperature.
      if (no_liquid(Tm, rec)) return false;
      const double Pm = Ps(Tm, rec);
      v = vE(Pm, Tm, v, rec);
      hfm = ENTHLP(Pm, v, Tm, rec) - HFGFRE(Tm, Pm, v, rec);
      found = {Tm, VLIQFR(Tm, rec)};
      return true;
    });
  }
  // bisect returns at the matching midpoint, so found holds that midpoint's state.
  if (converged) return found;
  write_fmt(kUnitMessages,
            "('NO CONVERGENCY REACHED COMPUTATION V AND T FROM ',F8.2,' PSIA  AND ',F8.2,' BTU/LB IN FREON SUBR ',"
            "A8/)",
            P, h, " TVPHFR ");
  CNTERR();
  return {kNotGiven, kNotGiven};
}

double HPSFRE(const double& P, const double& s, const FreonRecord& rec) {
  check_pressure(P, rec, " HPSFRE ");
  const double Tsat = Ts(P, rec);
  const double vg = vE(P, Tsat, 0.0, rec);
  const double sg = sE(vg, Tsat, rec);
  double h = 0.0;
  bool converged;
  // Above the saturated-vapour entropy the state is superheated, so T is bisected at P on the
  // entropy.
  if (s > sg) {
    double v = 0.0, T = 0.0;
    converged = bisect(Tsat, temperature_max(rec), s, 0.001, [&](double Tm, double& sm) {
      v = vE(P, Tm, v, rec);
      sm = sE(v, Tm, rec);
      T = Tm;
      return true;
    });
    if (converged) h = ENTHLP(P, v, T, rec);
  } else {
    const double hg = ENTHLP(P, vg, Tsat, rec);
    const double r = HFGFRE(Tsat, P, vg, rec);
    if (r == kNotGiven) return kNotGiven;
    const double sf = sg - r / Tsat;
    // Two-phase, for example sg 0.5, sf 0.3 and s 0.35 give x = 0.25, weighting hg and hf = hg -
    // r.
    if (s >= sf) {
      const double x = (s - sf) / (sg - sf);
      return x * hg + (1.0 - x) * (hg - r);
    }
    // For compressed liquid, each midpoint takes the saturated liquid at its own pressure, with a
    // tolerance ten times tighter on the entropy.
    converged = bisect(temperature_min(rec), saturation_max(rec), s, 0.0001, [&](double Tm, double& sfm) {
      if (no_liquid(Tm, rec)) return false;
      const double Pm = Ps(Tm, rec);
      // Quality 1 makes VPXFRE return the saturated-vapour volume after checking Pm.
      const double vgm = VPXFRE(Pm, 1.0, rec);
      const double rm = HFGFRE(Tm, Pm, vgm, rec);
      sfm = sE(vgm, Tm, rec) - rm / Tm;
      h = ENTHLP(Pm, vgm, Tm, rec) - rm;
      return true;
    });
  }
  if (converged) return h;
  write_fmt(kUnitMessages, "('NO CONVERGENCY REACHED IN ',A8,' P= ',F8.2,' PSIA ,S= ',F8.2,' BTU/LB.R')", " HPSFRE ",
            P, s);
  CNTERR();
  return kNotGiven;
}

double SPHFRE(const double& P, const double& h, const FreonRecord& rec) {
  check_pressure(P, rec, " SPHFRE ");
  const Quality q = XPHFRE(P, h, rec);
  if (q.x == kNotGiven) return kNotGiven;
  if (q.x > 0.0 && q.x < 1.0) {
    const double sg = sE(q.vg, q.Tsat, rec);
    const double hfg = HFGFRE(q.Tsat, P, q.vg, rec);
    if (hfg == kNotGiven) return kNotGiven;
    return q.x * sg + (1.0 - q.x) * (sg - hfg / q.Tsat);
  }
  // TVPHFR repeats the XPHFRE classification to find T for the single-phase cases.
  const TemperatureVolume tv = TVPHFR(P, h, rec);
  if (tv.T == kNotGiven) return kNotGiven;
  if (q.x >= 1.0) return sE(vE(P, tv.T, 0.0, rec), tv.T, rec);
  const double Pm = Ps(tv.T, rec);
  const double vgm = VPXFRE(Pm, 1.0, rec);
  // The liquid entropy is the saturated vapour's at T less hfg / T.
  return sE(vgm, tv.T, rec) - HFGFRE(tv.T, Pm, vgm, rec) / tv.T;
}

}  // namespace vorcalc
