/*
 * Builds the table of eight refrigerant records at compile time, then evaluates each record's
 * saturation line: its vapour pressure, the pressure's slope, and the inverse of the pressure by
 * Newton steps. It also gives the saturated-liquid density and volume by three forms and the
 * latent heat from these. Entry 48 of a record selects both equations: its fractional part picks
 * vapour-pressure form 2 and its integer part the liquid-density form. Liquid density above the
 * critical temperature writes a message, counts an error and returns the not-given marker. A
 * failed range check writes its message, counts an error and stops the run.
 */
#include "engine/workpairs/freon_records.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/marker.h"

namespace vorcalc {

using corvane::runtime::write_fmt;
using corvane::runtime::write_list;
using namespace freon;

namespace {

// Rounds x through the runtime's f32 so that entries written with S keep their single-precision
// values.
constexpr double S(double x) { return corvane::runtime::f32(x); }

// The published constants by entry (rows) and refrigerant (columns, in
// the order of the refrigerant numbers). Values in exponent form with many
// digits are exact doubles; the others are single-precision values,
// widened (S).
constexpr double kEntries[52][kFreonCount] = {
    /*  1 */ {S(10.644955), S(29.357544), S(27.071306), S(33.0655), S(25.967976), S(39.883816), S(42.14703), S(328.90854)},
    /*  2 */ {S(-3671.1538), S(-3845.193), S(-5113.702), S(-4330.98), S(-2709.5383), S(-3436.6323), S(-4344.3438), S(-7952.769)},
    /*  3 */ {S(-0.36983496), S(-7.861031), S(-6.3086762), S(-9.2635), S(-7.1723437), S(-12.471522), S(-12.845967), S(-144.51424)},
    /*  4 */ {S(-0.001746352), 0.002190939, 0.0006913003, 0.0020539, 0.002545154, 0.00473044244, 0.0040083725, S(0.24211502)},
    /*  5 */ {S(0.8161139), S(0.4457467), S(0.7814211), 0, S(0.2803011), 0, S(0.031360537), -0.0002128066524},
    /*  6 */ {S(654), S(686.1), S(768.35), 0, S(546), 0, S(862.07), 9.434955e-8},
    /*  7 */ {S(179.9), S(-41.36), S(38.78), S(117.63), S(-114.6), S(21.62), S(74.87), S(-115.66)},
    /*  8 */ {S(591), S(721.9), S(473.2), S(495), S(561), S(596.9), S(639.5), S(701.4)},
    /*  9 */ {0, 0, 0, 0, 0, 0, 0, 0},
    /* 10 */ {S(0.096125), S(0.124098), S(0.062780805), S(0.05728), S(0.102728), S(0.088734), S(0.078117), S(0.15327)},
    /* 11 */ {S(0.00167), S(0.002), S(0.005914907), 0, S(0.0048), S(0.006509389), S(0.0019), S(0.00125)},
    /* 12 */ {S(179.889), S(204.81), S(294.26), S(417.31), S(83.93), S(233.6), S(388.4), S(78.64)},
    /* 13 */ {S(35), S(32.75), S(36.32), S(103.555), S(36.06996), S(34.84), S(34.57), S(32.7758)},
    /* 14 */ {S(-3.2613344), S(-4.353547), S(-2.3856704), S(-4.035), S(-3.083417), S(-3.409727), S(-3.126759), S(-4.679499)},
    /* 15 */ {S(0.0020576287), 0.002407252, 0.0010801207, 0.002618, 0.002341695, 0.00159434848, 0.001318523, 0.003472778},
    /* 16 */ {S(-24.24879), S(-44.066868), S(-6.564365), 0, S(-18.212643), S(-56.762768), S(-35.76999), S(-159.77524)},
    /* 17 */ {S(53.48437), S(54.63441), S(0.021776), S(-0.07126), S(0.01566), S(0.02696), S(57.63811), S(63.37784)},
    /* 18 */ {S(0.034866747), S(-0.017464), S(0.034055687), S(-0.0214), S(0.058854), S(0.060239445), S(-0.025341), S(0.012475)},
    /* 19 */ {-8.6791313e-6, 7.62789e-5, -5.3336494e-6, 5e-5, -5.671268e-5, -1.87961843e-5, 4.875121e-5, 7.733388e-5},
    /* 20 */ {S(0.3327478), S(1.483763), S(0.16366057), 0, S(0.571958), S(1.3113991), S(1.220367), S(5.941212)},
    /* 21 */ {S(63.86417), S(36.74892), S(0.63649), S(-6.36e-5), S(1.11), S(0.834921), S(43.6322), S(-25.30533)},
    /* 22 */ {-0.00085765677, 0.002310142, -0.0003857481, 0, -0.001026061, -0.00054873701, 0.001687277, 0.002068042},
    /* 23 */ {7.0240549e-7, -3.605723e-6, 0, 0, 1.338679e-6, 0, -1.805062e-6, -3.684238e-6},
    /* 24 */ {S(0.022412367), 0, 0, 0, 0, 0, 0, 0},
    /* 25 */ {S(-70.08066), S(-22.292566), S(6.71826), 0, S(6.665), S(6.02683), S(-42.82356), S(144.16182)},
    /* 26 */ {8.8368967e-6, -3.724044e-5, 1.6017659e-6, 0, 5.290649e-6, 0, -2.35893e-5, -3.868546e-5},
    /* 27 */ {-7.9168095e-9, 5.355465e-8, 6.2632341e-10, 0, -7.395111e-9, 3.468834e-9, 2.448303e-8, 6.455643e-8},
    /* 28 */ {-0.00037167231, -0.0001845051, -1.0165314e-5, 0, -3.874233e-5, -2.54390678e-5, -0.0001478379, -0.0007394214},
    /* 29 */ {S(48.47901), S(20.47329), 1.97e-6, 0, 3.245e-5, -6.55549e-6, S(36.70663), S(-106.1328)},
    /* 30 */ {-38257766, 136338700, 0, 0, 7.378601e-7, 0, S(105750400), 75023570},
    /* 31 */ {55816.094, -167261.2, 0, 0, -74355.65, 0, -94721.03, -111420.2},
    /* 32 */ {1537837700, 0, 0, 0, 0, 0, 0, 0},
    /* 33 */ {S(0.020419), S(0.02812836), S(0.0175), S(0.07963), S(0.01602), 0.0080945, S(0.0233815), S(0.07628087)},
    /* 34 */ {0.0002996802, 0.0002255408, 0.000349, 0.0001159, 0.0002823, 0.000332662, 0.0002798823, -7.561805e-6},
    /* 35 */ {-1.409043e-7, -6.509607e-8, -1.67e-7, 0, -1.159e-7, -2.413896e-7, -2.123734e-7, 3.9065696e-7},
    /* 36 */ {2.210861e-11, 0, 0, 0, 0, 6.72363e-11, 5.999018e-11, -2.454905e-10},
    /* 37 */ {S(64.05851), S(257.341), 0, 0, 0, 0, S(-336.80704), 0},
    /* 38 */ {S(17.287), S(43.23768), S(9.799226), S(10.702064), S(-42.248493), S(24.05718), S(36.13148), S(-56.629906)},
    /* 39 */ {S(-0.11368), S(-0.8715), S(-0.1492185), S(-0.4373566), S(-0.0970483), S(-0.050446), S(-0.0918395), S(-0.3053418)},
    /* 40 */ {S(-40), S(-60), S(-100), 0, S(-100), S(-100), 0, S(-100)},
    /* 41 */ {S(459.67), S(459.67), S(459.67), S(459.67), S(459.67), S(459.67), S(459.67), S(459.67)},
    /* 42 */ {S(200), S(200), S(200), S(200), S(10000), S(200), 0, S(100)},
    /* 43 */ {S(852), S(950), S(1060), S(980), S(870), S(888), S(1029.9), S(559.69)},
    /* 44 */ {0, 0, 0, 0, 0, 0, S(0.028927), 0},
    /* 45 */ {7e-7, 0, 0, 0, 0, 0, 0, 0},
    /* 46 */ {S(4.2), S(4.2), S(3), 0, S(4), S(5.475), S(4.5), S(5.5)},
    /* 47 */ {S(609), S(548.2), 0, 0, S(625), 0, S(580), S(520)},
    /* 48 */ {S(1), S(1), S(2), S(3), S(2), S(2), S(1), S(1.1)},
    /* 49 */ {S(0.47), S(0.3), S(0.2), S(0.3), S(0.4), S(0.17), S(0.04), S(0.4)},
    /* 50 */ {S(580), S(720), S(540), S(475), S(890), S(580), S(652), S(701.4)},
    /* 51 */ {S(312), S(312), S(360), S(430), S(260), S(312), S(292), S(212.3)},
    /* 52 */ {S(640), S(665), S(754), S(877), S(543), S(640), S(852), S(798.1)},
};

// Transposes the entry-by-refrigerant grid into one record per refrigerant: record n's entry[e] is
// kEntries[e][n], read as rec(e + 1).
constexpr std::array<FreonRecord, kFreonCount> by_refrigerant() {
  std::array<FreonRecord, kFreonCount> records{};
  for (std::size_t n = 0; n < kFreonCount; ++n)
    for (std::size_t e = 0; e < 52; ++e) records[n].entry[e] = kEntries[e][n];
  return records;
}

}  // namespace

// constinit forces this initialization to happen at compile time, so other translation units can
// read FRNDAT during their own static initialization.
constinit const std::array<FreonRecord, kFreonCount> FRNDAT = by_refrigerant();

namespace {

// Form 2 of the vapour-pressure equation: entry 48 has a fractional part.
bool second_pressure_form(const FreonRecord& r) { return r(48) != std::trunc(r(48)); }

// Returns 10 to the power log10 P, so P is in psia. Entry 48 decides between the polynomial form 2
// (R23's 1.1) and form 1 (every integer value).
double vapour_pressure(const double& T, const FreonRecord& r) {
  const double A = r(1), B = r(2), C = r(3), D = r(4), E = r(5), F = r(6);
  double log10P;
  if (second_pressure_form(r)) {
    log10P = A + B / T + C * SAFLOG(T) + D * T + E * T * T + F * T * T * T;
  } else {
    // Where the temperature reaches F the last term has no logarithm; it
    // vanishes.
    double FT = F - T;
    // At and above F the difference is zero or negative. Replacing it with 1 keeps the logarithm's
    // argument positive.
    if (FT < 1e-21) FT = 1.0;
    log10P = A + B / T + C * SAFLOG(T) + D * T + E * (FT / T) * SAFLOG(FT);
  }
  return std::pow(10.0, log10P);
}

// The iteration starts from the record's start temperature; a start at or
// above the critical temperature (R502's) would take its first step far
// below the range at low pressures, so it starts at the lowest temperature
// instead, from where the steps climb to the root.
double start_temperature(const FreonRecord& r) {
  // Entry 7 plus the Rankine offset. For R22, -41.36 + 459.67 = 418.31 R, which lies below its
  // critical 664.48 R and is kept. For R502, 179.9 + 459.67 = 639.57 R, which is not below 179.889
  // + 459.67 = 639.559 R, so R502 starts at entry 51, 312 R.
  const double T = r(7) + rankine_offset(r);
  return T < critical_temperature(r) ? T : temperature_min(r);
}

}  // namespace

void VPEQM(double& P, double& T, const std::int32_t& MODE, const FreonRecord& rec) {
  const double Tsmin = temperature_min(rec);
  // The upper bound is the lower of the critical temperature and entry 52. For R23 this is
  // min(538.31, 798.1) = 538.31 R. Both bounds serve only the fallback after non-convergence.
  const double Tsmax = std::min(critical_temperature(rec), saturation_max(rec));
  // In modes other than 1, the T the caller passes is overwritten before the first step and never
  // read.
  if (MODE != 1) T = start_temperature(rec);
  for (int step = 0; step < 100; ++step) {
    const double Pc = vapour_pressure(T, rec);
    // Mode 1 leaves on the first pass with the curve's pressure and leaves T unchanged.
    if (MODE == 1) {
      P = Pc;
      return;
    }
    const double D = P - Pc;
    // Convergence is relative: the curve's pressure must match the target within 1e-7 of P.
    if (std::abs(D / P) < 1e-7) return;
    // DPDTFR is called with the target P rather than the curve's Pc, so each step divides by P
    // times the slope of log P at T. It is a Newton step on the logarithm, not on the pressure
    // itself.
    T += D / DPDTFR(P, T, rec);
  }
  write_fmt(kUnitMessages, "('0MAXIMUM OF 100 ITERATIONS IS REACHED IN SUBROUTINE VPEQM  (TSAT(P) FREON)')");
  CNTERR();
  // This range test is reached only after 100 steps without convergence. A converged temperature
  // is returned without any range check.
  if (T < Tsmin || T > Tsmax) {
    constexpr std::string_view kRule = "================================================";
    // The byte 0xF8 prints as the degree sign in the OEM code page the messages use.
    constexpr std::string_view kUnit = " \xF8R";
    write_list(kUnitMessages, kRule);
    write_list(kUnitMessages, "BLOCK FREON, ROUTINE VPEQM: Calculated", " saturation temperature out of range.");
    write_list(kUnitMessages, "Calculated saturation temperature: ", T, kUnit);
    write_list(kUnitMessages, " Minimum   saturation temperature: ", Tsmin, kUnit);
    write_list(kUnitMessages, " Maximum   saturation temperature: ", Tsmax, kUnit);
    write_list(kUnitMessages, "Calculations proceed with T = (TSMIN + TSMAX)/2");
    write_list(kUnitMessages, kRule);
    // Replaces T with the middle of the range. For R22 this is (312 + 664.48) / 2 = 488.24 R.
    T = (Tsmin + Tsmax) / 2.0;
  }
}

double DPDTFR(const double& P, const double& T, const FreonRecord& rec) {
  const double B = rec(2), C = rec(3), D = rec(4), E = rec(5), F = rec(6);
  // Form 2 gives P times ln 10 times the derivative of log10 P. Because the result is proportional
  // to the P passed in, it is the curve's true slope only when P is the saturation pressure at T.
  if (second_pressure_form(rec)) return P * kLn10 * (C / (kLn10 * T) + D + 2.0 * E * T - B / (T * T) + 3.0 * F * T * T);
  double FT = F - T;
  // As in vapour_pressure, a small or negative F - T is replaced by 1, but here the threshold is
  // 0.01.
  if (FT < 0.01) FT = 1.0;
  return P * ((C - E) / T + kLn10 * D - kLn10 * (E * F * SAFLOG(FT) + B) / (T * T));
}

namespace {

// The saturated liquid above the critical temperature: its message and
// one counted error.
double no_liquid_density(const double& T, const FreonRecord& r) {
  // The format prints both temperatures with two decimals. The caller receives kNotGiven in place
  // of a density.
  write_fmt(kUnitMessages, "(' **** NO SATURATED LIQUID AT T =',F8.2,' R ABOVE CRITICAL TEMP.(',F8.2,' R) IN FREON'/)",
            T, critical_temperature(r));
  CNTERR();
  return kNotGiven;
}

}  // namespace

bool freon::no_liquid(const double& T, const FreonRecord& rec) {
  // Only the integer part of entry 48 is compared, so R23's 1.1 counts as form 1. Form 3 (R113)
  // has a liquid at every temperature.
  const double form = std::trunc(rec(48));
  return (form == 1.0 || form == 2.0) && T > critical_temperature(rec);
}

double RHOLQ1(const double& T, const FreonRecord& rec) {
  // tau is negative only above the critical temperature. At tau = 0 every fractional power
  // vanishes and the density reduces to entry 13.
  const double tau = 1.0 - T / critical_temperature(rec);
  if (tau < 0.0) return no_liquid_density(T, rec);
  return rec(13) + rec(17) * std::cbrt(tau) + rec(21) * std::pow(tau, 2.0 / 3.0) + rec(25) * tau +
         rec(29) * std::pow(tau, 4.0 / 3.0);
}

double RHOLQ2(const double& T, const FreonRecord& rec) {
  // theta is zero at the critical temperature, where the density again equals entry 13.
  const double theta = critical_temperature(rec) - T;
  if (theta < 0.0) return no_liquid_density(T, rec);
  return rec(13) + rec(17) * theta + rec(21) * std::sqrt(theta) + rec(25) * std::cbrt(theta) +
         rec(29) * theta * theta;
}

double RHOLQ3(const double& T, const FreonRecord& rec) {
  // Entry 41 is 459.67 for every record, so t is the temperature in degrees Fahrenheit.
  const double t = T - rankine_offset(rec);
  return rec(13) + rec(17) * t + rec(21) * t * t;
}

double VLIQFR(const double& T, const FreonRecord& rec) {
  const double form = std::trunc(rec(48));
  // Any integer part other than 1 or 2 falls through to form 3.
  const double rho = form == 1.0 ? RHOLQ1(T, rec) : form == 2.0 ? RHOLQ2(T, rec) : RHOLQ3(T, rec);
  // The marker is passed on as it stands; inverting it would turn it into a volume.
  return rho == kNotGiven ? kNotGiven : 1.0 / rho;
}

double HFGFRE(const double& T, const double& P, const double& vg, const FreonRecord& rec) {
  const double vf = VLIQFR(T, rec);
  if (vf == kNotGiven) return kNotGiven;
  // The latent heat comes from the Clapeyron relation. Because DPDTFR scales with the P passed in,
  // P must be the saturation pressure at T, and vg the vapour volume there.
  return kJLatent * T * (vg - vf) * DPDTFR(P, T, rec);
}

void freon::fatal_end() {
  CNTERR();
  // The error is counted before the stop, so the count includes the fatal violation.
  corvane::runtime::stop_run();
}

namespace {

// The bounds are inclusive. A NaN fails both comparisons and is therefore rejected.
bool within(double value, double lower, double upper) { return lower <= value && value <= upper; }

}  // namespace

void PCHKFR(const double& P, const double& lower, const double& upper, std::string_view name) {
  if (within(P, lower, upper)) return;
  write_fmt(kUnitMessages, "('***** PRESSURE ',F8.2,' NOT BETWEEN ',F8.2,' AND ',F8.2,' PSIA IN FREON FUNCTION ',A8/)",
            P, lower, upper, name);
  fatal_end();
}

void TCHKFR(const double& T, const double& lower, const double& upper, std::string_view name) {
  if (within(T, lower, upper)) return;
  write_fmt(kUnitMessages, "('**** TEMPERATURE ',F8.2,' NOT BETWEEN ',F8.2,' AND ',F8.2,' R IN FREON FUNCTION ',A8/)",
            T, lower, upper, name);
  // After the formatted line, the temperature is written again in list form with its full digits.
  write_list(kUnitMessages, T);
  fatal_end();
}

void XCHKFR(const double& x, std::string_view name) {
  if (within(x, 0.0, 1.0)) return;
  write_fmt(kUnitMessages, "('*** QUALITY ',F8.3,' NOT BETWEEN 0. AND 1. IN FREON FUNCTION ',A8/)", x, name);
  fatal_end();
}

}  // namespace vorcalc
