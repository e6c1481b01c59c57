#include "engine/results/qt_profiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "engine/medium/server_client.h"
#include "engine/results/plant_totals.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/medium_names.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr double kToMW = 1000.0;
constexpr double kNoFlow = f32(1e-6);      // kg/s
constexpr double kSameHeat = f32(1e-4);    // MW
constexpr double kDrainFlow = 1e-10;       // kg/s
constexpr double kPressureStart = 10000.0;  // bar, start of a minimum
constexpr double kWaterCritical = 221.2;    // bar
constexpr double kEnvPressure = f32(1.01325), kEnvTemperature = 15.0;
constexpr double kRefPressure = 1.01325, kRefTemperature = 800.0;  // of the water enthalpy shift
constexpr double kWaterCode = -1.0, kGasCode = 1.0;
constexpr std::int32_t kNoPipe = 999;  // pure water needs no pipe
constexpr std::int32_t kScratchRows = 7;
constexpr std::int32_t kSteamLine = 2, kDrainLine = 3;
// Profiles whose points differ by no more than this cross only by the
// single-precision rounding of those points; a medium's boiling and dew
// temperatures no further apart make no glide.
constexpr double kProfileRounding = 0.01;  // K

void error_not_made(std::int32_t no) {
  write_fmt(kUnitMessages, "(' Error: Temperature profiles for apparatus ',I4,' cannot be calculated!'/)", no);
  CNTERR();
}

// A whole count of steps of a part of the heat, at most the profile's
// `npt`: a part larger than the whole heat (a side whose flows are not
// those of the plant), a heat step of 0 or no number at all must not
// overflow the sums of the counts.
std::int32_t steps(double v, std::int32_t npt) {
  return v > 0.0 ? static_cast<std::int32_t>(std::min(v, static_cast<double>(npt))) : 0;
}

// The pipe states and the records of one side.
struct SideData {
  Pipes pipes;
  ApparatusTable apps;
  std::int32_t npt;
  std::span<double> rec;
  Composition comp;

  double p(std::int32_t k, std::int32_t c) const { return pipes.end(k, c).p(); }
  double h(std::int32_t k, std::int32_t c) const { return pipes.end(k, c).h(); }
  double T(std::int32_t k, std::int32_t c) const { return pipes.end(k, c).T(); }
  double x(std::int32_t k, std::int32_t c) const { return pipes.end(k, c).x(); }
  double W(std::int32_t k) const { return pipes.flow(k); }
  double c(std::int32_t k) const { return pipes.mass_fraction(k); }
  double code(std::int32_t k) const { return pipes.medium(k); }
  double M(std::int32_t row) const { return pipes.molar_mass(row); }
  double& y(std::int32_t row, std::int32_t i) { return pipes.mole_fraction(row, i); }

  void set(std::int32_t r, double Q, double temp, double pres, double enth) const {
    const auto i = static_cast<std::size_t>(4 * (r - 1));
    rec[i] = Q, rec[i + 1] = temp, rec[i + 2] = pres, rec[i + 3] = enth;
  }
  double hpt(double pres, double temp, double medcod, std::int32_t row) const {
    std::int32_t k = row;
    return HPTMED(pres, temp, 1.0, medcod, k, comp);
  }
  double tph(double pres, double enth, double conc, double medcod, std::int32_t row) const {
    std::int32_t k = row;
    return TPHMED(pres, enth, conc, medcod, k, comp);
  }
  bool is_water(std::int32_t i) const { return pipes.component(i) == "H2O"; }
};

double water_tx(double (*property)(const double&, const double&, const double&, const double&,
                                   const std::int32_t&),
                double first, double x) {
  return property(first, x, 1.0, kWaterCode, kNoPipe);
}

// Side 2 of a moisture separator: the gas cools to its dew point, then
// water condenses out of it while the gas follows the steam outlet.
void moisture_separation(SideData& s, std::span<const std::int32_t> outlets, std::int32_t in, double Q,
                         double dQ, bool& err) {
  const std::int32_t npt = s.npt;
  std::int32_t S = 0, D = 0;
  double pmin = kPressureStart;
  for (std::int32_t k : outlets) {
    if (s.pipes.start_code(k) == kSteamLine) S = k;
    if (s.pipes.start_code(k) == kDrainLine) D = k;
    pmin = std::min(pmin, s.p(k, 1));
  }
  if (S == 0) {  // no steam outlet to lead the gas to
    err = true;
    return;
  }
  const double dT = s.T(S, 1) - s.T(D, 1);
  const double pin = s.p(in, 2), Tin = s.T(in, 2), hin = s.h(in, 2), Win = s.W(in);
  std::int32_t water = 0;
  for (std::int32_t i = 1; i <= s.pipes.components() && water == 0; ++i)
    if (s.is_water(i)) water = i;
  const double yin = water > 0 ? s.y(in, water) : 0.0;
  const double Td = water_tx(TPXMED, pin * yin, 0.0) + 1e-6;
  const double hdew = s.hpt(pin, Td, s.code(in), in);
  const double cooling = std::fabs(Win * (hin - hdew)) / kToMW / dQ;
  if (!(cooling < npt + 2)) {  // more cooling steps than records
    err = true;
    return;
  }
  const auto N1 = static_cast<std::int32_t>(cooling);

  std::int32_t R = 0;
  double Qacc = 0.0, hprev = 0.0, T0 = 0.0;
  if (Td <= Tin) {
    for (std::int32_t i = 0; i <= N1 + 1; ++i) {
      const double fr = static_cast<double>(i) / (N1 + 1), h = hin - (hin - hdew) * fr;
      s.set(npt + 3 - i, Q - Win * (hin - hdew) * fr / kToMW, s.tph(pin, h, 1.0, s.code(in), in), pin, h);
    }
    Qacc = Win * (hin - hdew) / kToMW, hprev = hdew, T0 = Td;
    const std::int32_t m = npt + 2 - N1;
    if (m < 2) return;
    for (std::int32_t i = 0; i <= m - 2 && R == 0; ++i) {
      const double fr = static_cast<double>(i + 1) / (m - 1);
      const double p = pin + (pmin - pin) * fr, T = T0 + (s.T(S, 1) - T0) * fr, Tw = T - dT;
      if (water_tx(PTXMED, Tw, 0.0) / p <= yin) {
        R = m - 1 - i;
        break;
      }
      const double h = s.hpt(p, T, s.code(in), in);
      Qacc += (hprev - h) * Win / kToMW;
      s.set(npt + 1 - N1 - i, Q - Qacc, T, p, h);
      hprev = h;
    }
    if (R == 0) return;
  } else {
    s.set(npt + 3, Q, Tin, pin, hin);
    R = npt + 2, Qacc = 0.0, hprev = hin, T0 = Tin;
  }

  // Condensation over the R lowest records; the condensate's enthalpy is
  // shifted from the water scale to the gas-mixture scale.
  const double dhref = s.hpt(kRefPressure, kRefTemperature, kGasCode, D) -
                       s.hpt(kRefPressure, kRefTemperature, kWaterCode, D);
  const std::int32_t N = s.pipes.count() + 1;
  for (std::int32_t i = 1; i <= s.pipes.components(); ++i) s.y(N, i) = s.y(in, i);
  s.pipes.molar_mass(N) = s.M(in);
  double Wg = Win, mc = 0.0, hwprev = 0.0, yprev = yin;
  for (std::int32_t i = 0; i <= R - 1; ++i) {
    const double fr = static_cast<double>(i + 1) / R;
    const double p = pin + (pmin - pin) * fr, T = T0 + (s.T(S, 1) - T0) * fr, Tw = T - dT;
    const double hw = water_tx(HTXMED, Tw, 0.0) + dhref;
    const double ys = water_tx(PTXMED, Tw, 0.0) / p;
    const double dm = (yprev - ys) / (1.0 - ys) * Wg * s.M(D) / s.M(N);
    for (std::int32_t k = 1; k <= s.pipes.components(); ++k) {
      if (s.is_water(k)) {
        s.y(N, k) = ys;
      } else {
        s.y(N, k) *= (1.0 - ys) / (1.0 - yprev);
      }
    }
    const CompositionTables& t = s.pipes.compositions();
    MIXMM(N, t.PIPCMP, t.CMPIDX, s.pipes.count(), s.pipes.components(), t.PIPMM);
    const double h = s.hpt(p, T, s.code(in), N);
    Qacc += ((hwprev - hw) * mc - dm * hw - h * (Wg - dm) + hprev * Wg) / kToMW;
    Wg -= dm, mc += dm, yprev = ys, hwprev = hw, hprev = h;
    s.set(R - i, Q - Qacc, T, p, h);
  }
}

// Side 2 of a condenser, heater or deaerator whose medium condenses: from
// the condensate outlet through subcooling, condensation and
// desuperheating to the main steam inlet.
void condensing_steam(SideData& s, std::int32_t no, std::span<const std::int32_t> outlets,
                      std::span<const std::int32_t> inlets, double Q, double dQ, bool& err) {
  const std::int32_t out = outlets[0];
  std::int32_t npts = s.npt + 1;
  std::int32_t S = 0;
  for (std::int32_t k : inlets)
    if (s.pipes.end_code(k) == kSteamLine) S = k;
  if (S == 0) {
    write_fmt(kUnitMessages, "('ERROR --> IAPP =',I4,', STEAMPIPE NOT RECOGNIZED !')", no);
    CNTERR();
    err = true;
    return;
  }
  const double pS = s.p(S, 2), hS = s.h(S, 2);
  // A drain that flashes to a lower pressure (wet at its pipe's start) has
  // flashed after it left the shell: the profile takes it where it leaves,
  // at the steam's pressure. A subcooled condensate keeps its own pressure.
  const bool flashed = s.p(out, 1) < pS && s.x(out, 1) > 0.0;
  const double pout = flashed ? pS : s.p(out, 1), hout = s.h(out, 1), Wout = s.W(out);
  const double Tout = flashed ? s.tph(pout, hout, s.c(out), s.code(out), out) : s.T(out, 1);
  const double Tsl = TPXMED(pout, 0.0, s.c(out), s.code(out), out);
  const double hsl = HPXMED(pout, 0.0, s.c(out), s.code(out), out);
  double Qsub = 0.0, dQsub = 0.0;
  std::int32_t nsub = 0, liquid_point = 0;
  if (hsl > hout) {
    Qsub = (hsl - hout) * Wout / kToMW;
    nsub = steps(Qsub / dQ, s.npt) + 1;
    ++npts;
    dQsub = Qsub / nsub;
    liquid_point = nsub + 1;
  }
  const double Tsv = TPXMED(pS, 1.0, s.c(S), s.code(S), S);
  const double hsv = HPXMED(pS, 1.0, s.c(S), s.code(S), S);
  double Qsh = 0.0, dQsh = 0.0;
  std::int32_t nsh = 0, vapour_point = 0;
  if (hS > hsv) {
    Qsh = (hS - hsv) * s.W(S) / kToMW;
    nsh = steps(Qsh / dQ, s.npt) + 1;
    ++npts;
    dQsh = Qsh / nsh;
    vapour_point = npts - nsh;
  }
  const std::int32_t nc = npts - nsub - nsh - 1;
  const double Qc = Q - Qsub - Qsh;
  // The condensation runs from the condensate's pressure to the steam's.
  double dpc = pS - pout, dQc = Qc;
  if (nc > 0) dQc = Qc / nc, dpc /= nc;
  // The vapour that enters condenses; without any (a flashed drain that
  // enters as liquid) the whole outflow takes the condensation's heat. A
  // medium that condenses over a range of temperature (a zeotropic
  // mixture) is followed along its own enthalpy instead: the whole inflow
  // takes the heat, so that the condensation ends at the wet inlet's own
  // state and temperature, not at the dew point's.
  const bool glides = std::fabs(Tsv - TPXMED(pS, 0.0, s.c(S), s.code(S), S)) > kProfileRounding;
  double Wv = 0.0;
  for (std::int32_t k : inlets) Wv += s.W(k) * (glides ? 1.0 : s.x(k, 2));
  if (Wv <= 0.0) Wv = Wout;

  if (Wout <= 0.0) {
    s.set(1, 0.0, Tout, pout, hout);
    s.set(2, Q, s.T(S, 2), pS, hS);
    return;
  }
  struct Step {
    double dQ, dh, dp;
  };
  const Step subcooling{dQsub, dQsub / Wout * kToMW, 0.0}, condensation{dQc, dQc / Wv * kToMW, dpc},
      desuperheating{dQsh, dQsh / s.W(S) * kToMW, 0.0};
  Step step = Qsub != 0.0 ? subcooling : Qc != 0.0 ? condensation : desuperheating;
  double q = 0.0, p = pout, h = hout;
  for (std::int32_t i = 1; i <= npts; ++i) {
    double T = 0.0;
    if (i == 1) {
      T = Tout;
    } else if (i == liquid_point) {
      T = Tsl, step = condensation;
    } else if (i == vapour_point) {
      T = Tsv, step = desuperheating;
    } else {
      T = s.tph(p, h, s.c(out), s.code(out), out);
    }
    s.set(i, q, T, p, h);
    q += step.dQ, h += step.dh, p += step.dp;
  }
}

// The general case: the mixed inflow state to the outlet state, along a
// straight line in pressure and enthalpy, with boiling and dew points
// inserted where a condensing medium crosses them.
void general_side(SideData& s, std::int32_t type, std::int32_t side, std::span<const std::int32_t> outlets,
                  std::span<const std::int32_t> inlets, double dQ, bool& err) {
  const std::int32_t out = outlets[0], in = inlets[0], npt = s.npt;
  double Win = 0.0, hmix = 0.0, cmix = 0.0, pmin = kPressureStart;
  for (std::int32_t k : inlets) {
    Win += s.W(k);
    hmix += s.W(k) * s.h(k, 2);
    cmix += s.W(k) * s.c(k);
    pmin = std::min(pmin, s.p(k, 2));
  }
  hmix /= Win, cmix /= Win;
  double hout = s.h(out, 1);
  const double codeout = s.code(out);
  if (trait_of(type, &ApparatusTypeRow::junction) && codeout >= 1.0) {
    // The inflows blended on a scratch row.
    const auto nin = static_cast<std::int32_t>(inlets.size());
    if (nin > kScratchRows) {
      write_fmt(kUnitMessages, "(' Error: more than ',I1,' inflows to blend at apparatus',I5)", kScratchRows,
                s.apps.number(s.pipes.from(out)));
      CNTERR();
      err = true;
      return;
    }
    const std::int32_t N = s.pipes.count() + nin;
    double moles = 0.0;
    for (std::int32_t k : inlets) moles += s.W(k) / s.M(k);
    for (std::int32_t i = 1; i <= s.pipes.components(); ++i) {
      double sum = 0.0;
      for (std::int32_t k : inlets)
        if (s.y(k, i) > 0.0) sum += s.W(k) * s.y(k, i) / s.M(k);
      s.y(N, i) = sum / moles;
    }
    s.pipes.molar_mass(N) = Win / moles;
    hout = s.hpt(s.p(out, 1), s.T(out, 1), codeout, N);
  }
  double p = side == 1 ? pmin : s.p(out, 1), h = side == 1 ? hmix : hout;
  const double dp = ((side == 1 ? s.p(out, 1) : pmin) - p) / npt;
  const double dh = ((side == 1 ? hout : hmix) - h) / npt;

  double pc = 0.0;
  if (std::lround(codeout) == -1) {
    pc = kWaterCritical;
  } else if (codeout < -12.0) {
    pc = MDLPC(out);
  }
  bool supercritical = s.p(out, 1) > pc;
  for (std::int32_t k : inlets) supercritical = supercritical || s.p(k, 2) > pc;

  double q = 0.0;
  if (!ISGMIX(codeout) || s.x(out, 1) == s.x(in, 2) || supercritical) {
    for (std::int32_t i = 1; i <= npt + 1; ++i) {
      s.set(i, q, s.tph(p, h, cmix, s.code(in), in), p, h);
      q += dQ, p += dp, h += dh;
    }
    return;
  }
  const double href = side == 1 ? s.h(in, 2) : s.h(out, 1), Wout = s.W(out);
  std::int32_t limit = npt + 1, previous = 0;
  for (std::int32_t i = 1; i <= npt + 3; ++i) {
    std::int32_t r = QTREGN(previous, p, h, cmix, codeout, out);
    if (r == 2 || r == 4) {
      // A saturation point; the same state is examined again next.
      const double x = r == 2 ? 0.0 : 1.0, ps = r == 2 ? p - dp : p;
      const double Ts = TPXMED(ps, x, cmix, codeout, out), hs = HPXMED(ps, x, cmix, codeout, out);
      s.set(i, (hs - href) * Wout / kToMW, Ts, p, hs);
      ++limit;
      r = r == 2 ? 3 : 5;
    } else if (i <= limit) {
      s.set(i, q, s.tph(p, h, cmix, codeout, out), p, h);
      q += dQ, p += dp, h += dh;
    }
    previous = r;
  }
}

// Profiles that cross beyond their rounding move heat from the colder side
// to the warmer one: no exchanger does that, so the run fails.
void crossing_error(std::int32_t no, double at_t) {
  write_fmt(kUnitMessages,
            "(/' 1.017 ERROR ---> THE TEMPERATURE PROFILES OF HEAT EXCHANGER',I5,' CROSS AT ABOUT',I5,' \xB0"
            "C:'/17X,'THE CALCULATION DID NOT SUCCEED.')",
            no, static_cast<std::int32_t>(std::lround(at_t)));
  CNTERR();
}

// Heat that the colder side gives off at both ends runs backwards through
// the exchanger: as a crossing, no exchanger does that.
void wrong_side_error(std::int32_t no, std::int32_t giving) {
  write_fmt(kUnitMessages,
            "(/' 1.027 ERROR ---> IN HEAT EXCHANGER',I5,' SIDE',I2,' GIVES OFF HEAT, YET IS THE COLDER AT BOTH ENDS:'/"
            "17X,'THE CALCULATION DID NOT SUCCEED.')",
            no, giving);
  CNTERR();
}

// Warns when side 1 is not below side 2 everywhere: a crossing between
// two points, or a wrong sign at the ends. A crossing beyond the rounding
// of the points is an error too, and so is the side that gives off heat
// (`giving`, 1 or 2; 0 where that is not judged) lying below the other
// everywhere.
void crossing_check(std::span<double> pts, std::int32_t npt, std::int32_t no, std::int32_t counter,
                    std::int32_t giving) {
  const std::int32_t n1 = qt_count(pts, npt, 1), n2 = qt_count(pts, npt, 2);
  if (n1 == 0 || n2 == 0) return;
  const auto Q1 = [&](std::int32_t k) { return qt_point(pts, npt, 1, k, 1); };
  const auto T1 = [&](std::int32_t k) { return qt_point(pts, npt, 2, k, 1); };
  const auto Q2 = [&](std::int32_t k) { return qt_point(pts, npt, 1, k, 2); };
  const auto T2 = [&](std::int32_t k) { return qt_point(pts, npt, 2, k, 2); };
  bool s1 = false, s2 = false;
  // The largest lead of side 1 and of side 2 met so far.
  double lead1 = 0.0, lead2 = 0.0;
  double T1p = f32(kNotGiven), T2p = f32(kNotGiven);
  // True when the comparison of t1 with t2 reverses an earlier one.
  const auto reverses = [&](double t1, double t2) {
    lead1 = std::max(lead1, t1 - t2), lead2 = std::max(lead2, t2 - t1);
    bool& seen_other = t2 > t1 ? s1 : s2;
    bool& seen_this = t2 > t1 ? s2 : s1;
    if (seen_other) return true;
    seen_this = true;
    return false;
  };
  const auto crossing = [&](double t1, double t2) {
    const double at_t = std::fabs(t2 - T2p) > std::fabs(t1 - T1p) ? (T1p + t1) / 2.0 : (T2p + t2) / 2.0;
    write_fmt(kUnitMessages,
              "(' ======='/' Warning: crossing temperature profiles at',' about',I4,' \xB0"
              "C for heat exchanger',I4/' ======='/)",
              static_cast<std::int32_t>(std::lround(at_t)), no);
    if (std::min(lead1, lead2) > kProfileRounding) crossing_error(no, at_t);
  };
  for (std::int32_t j = 1; j <= n2; ++j) {
    const double t2 = counter == 1 ? T2(j) : T2(n2 + 1 - j);
    for (std::int32_t k = 1; k <= n1; ++k) {
      if (std::fabs(Q2(j) - Q1(k)) < kSameHeat && reverses(T1(k), t2)) return crossing(T1(k), t2);
      T1p = T1(k);
    }
    for (std::int32_t k = 1; k <= n1 - 1; ++k) {
      if (!(Q1(k) <= Q2(j) && Q2(j) < Q1(k + 1))) continue;
      const double t1 = T1(k) + (Q2(j) - Q1(k)) * (T1(k + 1) - T1(k)) / (Q1(k + 1) - Q1(k));
      if (reverses(t1, t2)) return crossing(t1, t2);
      T1p = t1;
    }
    T2p = t2;
  }
  const double a = counter == 1 ? T2(n2) - T1(n1) : T2(n2) - T1(1);
  const double b = counter == 1 ? T2(1) - T1(1) : T2(1) - T1(n1);
  if (a * b < 0.0) {
    write_fmt(kUnitMessages,
              "(' ======='/' Warning: crossing temperature profiles',' for heat exchanger',I4/' ======='/)", no);
    // The ends cross: at the end where side 1 leads, by its lead.
    if (std::min(std::fabs(a), std::fabs(b)) > kProfileRounding)
      crossing_error(no, a < 0.0 ? (counter == 1 ? T1(n1) : T1(1)) : (counter == 1 ? T1(1) : T1(n1)));
  } else {
    if (s1)
      write_fmt(kUnitMessages,
                "(' ======='/' Warning: negative temperature differences',' for heat exchanger',I4/' ======='/)",
                no);
    if (s1 && giving == 2 && lead1 > kProfileRounding) wrong_side_error(no, 2);
    if (s2 && giving == 1 && lead2 > kProfileRounding) wrong_side_error(no, 1);
  }
}

std::span<double> side_records(std::span<double> pts, std::int32_t npt, std::int32_t s) {
  const auto n = static_cast<std::size_t>(4 * (npt + 3));
  return pts.subspan(n * static_cast<std::size_t>(s - 1), n);
}

}  // namespace

std::int32_t qt_count(std::span<double> pts, std::int32_t npt, std::int32_t s) {
  std::int32_t n = 0;
  while (n < npt + 3 && qt_point(pts, npt, 3, n + 1, s) > 0.0) ++n;
  return n;
}

std::int32_t QTREGN(std::int32_t previous, double p, double h, double c, double medcod, std::int32_t pipe) {
  const double x = XPHMED(p, h, c, medcod, pipe);
  const std::int32_t r = x == 0.0 ? 1 : x == 1.0 ? 5 : 3;
  if (r == previous || previous == 0) return r;
  if ((r == 3 && previous == 5) || (previous == 3 && r == 5)) return 4;
  return 2;
}

void QTSIDE(std::int32_t NO, std::int32_t TYPE, std::int32_t SIDE, std::span<const std::int32_t> outlets,
            std::span<const std::int32_t> inlets, Pipes pipes, ApparatusTable apps, std::int32_t NPT,
            std::span<double> records, double Q, bool& ERRFLG) {
  SideData s{pipes, apps, NPT, records, pipes.composition()};
  const double dQ = Q / NPT;
  double win = 0.0, wout = 0.0;
  for (std::int32_t k : inlets) win += s.W(k);
  for (std::int32_t k : outlets) wout += s.W(k);
  if (std::fabs(win) <= kNoFlow || std::fabs(wout) <= kNoFlow) return;
  if (trait_of(TYPE, &ApparatusTypeRow::drains_side_2) && SIDE == 2) {
    const auto drain = std::find_if(outlets.begin(), outlets.end(),
                                    [&](std::int32_t k) { return s.pipes.start_code(k) == kDrainLine; });
    if (drain != outlets.end() && s.W(*drain) > kDrainFlow)
      return moisture_separation(s, outlets, inlets[0], Q, dQ, ERRFLG);
  }
  if (trait_of(TYPE, &ApparatusTypeRow::condenses_steam) && SIDE == 2 && s.code(outlets[0]) < 0.0)
    return condensing_steam(s, NO, outlets, inlets, Q, dQ, ERRFLG);
  general_side(s, TYPE, SIDE, outlets, inlets, dQ, ERRFLG);
}

void QTPROF(std::int32_t NPT, std::int32_t IAPP, std::int32_t NO, std::int32_t TYPE, Pipes pipes,
            ApparatusTable apps, std::span<double> QTPTS, double& QAPP, double& PENV, double& TENV, bool& ERRFLG,
            std::int32_t COUNTER, std::int32_t& NOUTS) {
  ERRFLG = false;
  NOUTS = 0;
  std::fill(QTPTS.begin(), QTPTS.end(), 0.0);
  const Topology& t = pipes.topology();
  const auto pipes_of = [&](std::int32_t side) {
    return side_pipes(IAPP, side, apps.count(), pipes.count(), t.PIPCON, t.APSID1);
  };
  const auto side = [&](std::int32_t s) { return side_records(QTPTS, NPT, s); };
  const SideData pd{pipes, apps, NPT, {}, pipes.composition()};

  switch (profile_of(TYPE)) {
    case Profile::Mixing: {
      const SidePipes s = pipes_of(2);
      NOUTS = static_cast<std::int32_t>(s.outlets().size());
      if (NOUTS == 1) {
        const std::int32_t out = s.outlets()[0];
        std::vector<std::int32_t> heated, cooled;
        QAPP = 0.0;
        for (std::int32_t J : s.inlets()) {
          const double hx = pd.code(out) >= 1.0 ? pd.hpt(pd.p(out, 1), pd.T(out, 1), pd.code(J), J) : pd.h(out, 1);
          if (hx > pd.h(J, 2)) {
            heated.push_back(J);
            QAPP += (hx - pd.h(J, 2)) * pd.W(J) / kToMW;
          } else {
            cooled.push_back(J);
          }
        }
        if (!heated.empty() && !cooled.empty()) {
          QTSIDE(NO, TYPE, 1, s.outlets(), heated, pipes, apps, NPT, side(1), QAPP, ERRFLG);
          QTSIDE(NO, TYPE, 2, s.outlets(), cooled, pipes, apps, NPT, side(2), QAPP, ERRFLG);
        }
      }
      if (ERRFLG) error_not_made(NO);
      return;
    }
    case Profile::TwoSides: {
      QAPP = std::fabs(QAPP) / kToMW;
      for (std::int32_t s = 1; s <= 2; ++s) {
        const SidePipes p = pipes_of(s);
        if (s == 2) NOUTS = static_cast<std::int32_t>(p.outlets().size());
        if (s == 1 && p.inlets().size() != 1) {
          write_fmt(kUnitMessages,
                    "(' Error: For calculation of temperature profiles,',' more than one primary inlet'/"
                    "'        pipe for apparatus type ',I3,' is not permitted',' (apparatus number ',I5,').'/)",
                    TYPE, NO);
          CNTERR();
          ERRFLG = true;
        } else {
          QTSIDE(NO, TYPE, s, p.outlets(), p.inlets(), pipes, apps, NPT, side(s), QAPP, ERRFLG);
        }
        if (ERRFLG) return error_not_made(NO);
      }
      // Which side gives off heat tells the one stream of side 1 where the
      // sides exchange only heat: side 2's inflows and outflows may be of
      // media whose enthalpies count from different states (a gas and its
      // condensate), a reacting side's tell nothing.
      const SidePipes primary = pipes_of(1);
      double side1_heat = 0.0;  // kW taken in by side 1
      for (std::int32_t k : primary.outlets()) side1_heat += pd.W(k) * pd.h(k, 1);
      for (std::int32_t k : primary.inlets()) side1_heat -= pd.W(k) * pd.h(k, 2);
      crossing_check(QTPTS, NPT, NO, COUNTER, !is_heat_exchanging(TYPE) ? 0 : side1_heat > 0.0 ? 2 : 1);
      return;
    }
    case Profile::SinkSource: {
      const SidePipes s = pipes_of(2);
      NOUTS = static_cast<std::int32_t>(s.outlets().size());
      const std::int32_t K = s.inlets().size() == 1 ? s.inlets()[0] : 0;
      if (K != 0 && s.outlets().empty() && pd.code(K) == kGasCode) {
        // A stack: the flue gas against the environment it leaves into.
        if (!ISDEF(PENV)) PENV = kEnvPressure;
        if (!ISDEF(TENV)) TENV = kEnvTemperature;
        const double henv = pd.hpt(PENV, TENV, pd.code(K), K);
        QAPP = std::fabs(pd.h(K, 2) - henv) * pd.W(K) / kToMW;
        const std::span<double> r2 = side(2);
        SideData s2{pipes, apps, NPT, r2, pd.comp};
        double q = 0.0, h = henv, p = PENV;
        for (std::int32_t i = 1; i <= NPT + 1; ++i) {
          s2.set(i, q, s2.tph(p, h, 0.0, pd.code(K), K), p, h);
          q += QAPP / NPT, h += (pd.h(K, 2) - henv) / NPT, p += (pd.p(K, 2) - PENV) / NPT;
        }
        SideData s1{pipes, apps, NPT, side(1), pd.comp};
        s1.set(1, 0.0, TENV, PENV, henv);
        s1.set(2, QAPP, TENV, PENV, henv);
        return;
      }
      if (K != 0 && s.outlets().size() == 1 && pd.code(s.outlets()[0]) == pd.code(K)) {
        // A heater or cooler: the one stream on both sides.
        const std::int32_t out = s.outlets()[0];
        const double hx = pd.code(out) >= 1.0 ? pd.hpt(pd.p(out, 1), pd.T(out, 1), pd.code(K), K) : pd.h(out, 1);
        QAPP = std::fabs(hx - pd.h(K, 2)) * pd.W(K) / kToMW;
        const std::int32_t made = hx > pd.h(K, 2) ? 1 : 2;
        QTSIDE(NO, TYPE, made, s.outlets(), s.inlets(), pipes, apps, NPT, side(made), QAPP, ERRFLG);
        const std::span<double> from = side(made), to = side(3 - made);
        std::copy(from.begin(), from.end(), to.begin());
      }
      QAPP = 0.0;
      return;
    }
    case Profile::None:
      return;
  }
}

}  // namespace vorcalc
