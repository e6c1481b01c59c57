/*
 * Computes one refrigerant property in engine units. It converts the inputs to the block's units
 * (bar to psia, Celsius to Rankine, kJ/kg to Btu/lb), dispatches on the code to the pair routines,
 * and converts the result back. The refrigerant number picks the record from FRNDAT that every
 * routine receives. Several codes first test against the critical pressure or temperature, and a
 * failure there ends the run through fatal_end.
 */
#include "engine/workpairs/freon.h"

#include <algorithm>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/workpairs/freon_eos.h"
#include "engine/workpairs/freon_pairs.h"
#include "engine/workpairs/freon_records.h"

namespace vorcalc {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;
using namespace freon;

namespace {

// The engine's units and the block's, by the single-precision factors.
constexpr double kPsiaPerBar = f32(14.503789);
constexpr double kKelvin = f32(273.15);
// Celsius to Rankine: 0 degrees Celsius becomes (0 + 273.15) * 1.8, about 491.67 R.
constexpr double kRankinePerKelvin = f32(1.8);
constexpr double kKJPerBtu = f32(2.326);     // Btu/lb to kJ/kg
constexpr double kEntropy = f32(4.1868);     // Btu/(lb R) to kJ/(kg K)
constexpr double kCubicMetres = f32(0.062428);  // ft3/lb to m3/kg

double psia(double p) { return p * kPsiaPerBar; }
double rankine(double t) { return (t + kKelvin) * kRankinePerKelvin; }

// A result back in engine units; the not-given marker stays as it is.
double back(double value, double factor) { return value == kNotGiven ? kNotGiven : value * factor; }
double bar(double P) { return P / kPsiaPerBar; }
// The inverse of rankine, so 491.67 R gives about 0 degrees Celsius; the marker from a failed
// search stays the marker.
double celsius(double T) { return T == kNotGiven ? kNotGiven : T / kRankinePerKelvin - kKelvin; }

// Compares in psia but reports the caller's bar value and the critical pressure in bar; a pressure
// equal to the critical one also ends the run.
void check_critical_pressure(const double& P, const double& p, const FreonRecord& rec) {
  if (P < critical_pressure(rec)) return;
  write_fmt(kUnitMessages, "(' P (',F8.3,') GREATER THAN CRITICAL PRESS.(',F8.3,').')", p,
            critical_pressure(rec) / kPsiaPerBar);
  fatal_end();
}

void check_critical_temperature(const double& T, const double& t, const FreonRecord& rec) {
  if (T < critical_temperature(rec)) return;
  write_fmt(kUnitMessages, "(' T (',F8.3,') GREATER THAN CRITICAL TEMP.(',F8.3,').')", t,
            critical_temperature(rec) / kRankinePerKelvin - kKelvin);
  fatal_end();
}

// Codes 12 to 19: one of the heat capacities, their ratio or the speed of
// sound at (P, T).
double caloric(std::int32_t code, const double& P, const double& T, const FreonRecord& rec) {
  // For codes 16 to 19 the temperature comes from TVPHFR, which gives the marker when its search
  // fails.
  if (T == kNotGiven) return kNotGiven;
  const double v = VPTFRE(P, T, rec);
  if (v == kNotGiven) return kNotGiven;
  const HeatCapacities c = CPCVFR(T, v, rec);
  // Codes four apart share a case: code 17 gives (17 - 12) % 4 = 1, which is cp. Only cv and cp
  // are converted; the ratio has no unit and the speed of sound stays in ft/s.
  switch ((code - 12) % 4) {
    case 0: return c.cv * kEntropy;
    case 1: return c.cp * kEntropy;
    case 2: return c.ratio;
    default: return c.sound;
  }
}

}  // namespace

double FREON(const std::int32_t& FRNCOD, const double& x1, const double& x2, const std::int32_t& FRNSUB) {
  if (FRNSUB < 1 || FRNSUB > kFreonCount) {
    write_fmt(kUnitMessages, "(' REFRIGERANT NUMBER',I11,' NOT BETWEEN 1 AND 8 IN FREON'/)", FRNSUB);
    CNTERR();
    return kNotGiven;
  }
  // Refrigerant numbers start at 1 and the records at index 0.
  const FreonRecord& rec = FRNDAT[static_cast<std::size_t>(FRNSUB - 1)];
  // This runs for every code, though code 10 reads x1 as a temperature and never uses P.
  const double P = psia(x1);
  switch (FRNCOD) {
    case 2: return back(HPSFRE(P, x2 / kEntropy, rec), kKJPerBtu);
    case 3: check_critical_pressure(P, x1, rec); return back(HPXFRE(P, x2, rec), kKJPerBtu);
    case 4: return back(VPTFRE(P, rankine(x2), rec), kCubicMetres);
    case 5: return back(TVPHFR(P, x2 / kKJPerBtu, rec).v, kCubicMetres);
    case 6: check_critical_pressure(P, x1, rec); return back(VPXFRE(P, x2, rec), kCubicMetres);
    case 7: return celsius(TVPHFR(P, x2 / kKJPerBtu, rec).T);
    // The quality has no unit, so neither x2 for codes 3 and 6 nor this result is converted.
    case 8: check_critical_pressure(P, x1, rec); return XPHFRE(P, x2 / kKJPerBtu, rec).x;
    case 9: return back(SPHFRE(P, x2 / kKJPerBtu, rec), kEntropy);
    case 10: {
      const double T = rankine(x1);
      check_critical_temperature(T, x1, rec);
      // The upper limit is the lower of the critical temperature and the saturation maximum.
      TCHKFR(T, temperature_min(rec), std::min(critical_temperature(rec), saturation_max(rec)), "PSAT    ");
      double Psat = 0.0, Tsat = T;
      VPEQM(Psat, Tsat, 1, rec);
      return bar(Psat);
    }
    case 11: {
      check_critical_pressure(P, x1, rec);
      PCHKFR(P, pressure_min(rec), std::min(critical_pressure(rec), pressure_max(rec)), "TSAT    ");
      double Psat = P, Tsat = 0.0;
      VPEQM(Psat, Tsat, 2, rec);
      return celsius(Tsat);
    }
    case 12:
    case 13:
    case 14:
    case 15: {
      const double T = rankine(x2);
      check_critical_pressure(P, x1, rec);
      check_critical_temperature(T, x2, rec);
      return caloric(FRNCOD, P, T, rec);
    }
    case 16:
    case 17:
    case 18:
    // These codes make no critical checks.
    case 19: return caloric(FRNCOD, P, TVPHFR(P, x2 / kKJPerBtu, rec).T, rec);
    default: return back(HPTFRE(P, rankine(x2), rec), kKJPerBtu);
  }
}

}  // namespace vorcalc
