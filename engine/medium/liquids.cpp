// The secondary-fluid liquids: properties from the coefficient record,
// the Newton iteration for a missing p or T, and the range check.
#include "engine/medium/liquids.h"

#include <cmath>
#include <string_view>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/marker.h"
#include "engine/base/strings.h"

namespace vorcalc {

namespace {

constexpr double kTolerance = 0.0001F;  // relative; absolute for a target of 0
constexpr int kMaxSteps = 50;

struct VolumeDerivatives {
  double dvdT, d2vdT2;
};

VolumeDerivatives volume_derivatives(double T, const LiquidRecord& r) {
  const LiquidCubic& c = r.VCOF;
  if (r.IVFORM == 1) return {c[2] + 2.0 * c[3] * T, 2.0 * c[3]};
  const double rho = LIQCUB(T, c);
  const double d1 = c[1] + 2.0 * c[2] * T + 3.0 * c[3] * T * T;
  const double d2 = 2.0 * c[2] + 6.0 * c[3] * T;
  return {-d1 / (rho * rho), (2.0 * d1 * d1 / rho - d2) / (rho * rho)};
}

// The pressure term of h, v - T dv/dT. In volume form 1 it is linear in p,
// c0 - c3 T^2 + c1 (100 p): its mean over P0..p takes `c1_factor`
// 50 (p + P0), its value at p 100 p. In form 2 it does not depend on p.
double pressure_term(double T, double c1_factor, const LiquidRecord& r) {
  const LiquidCubic& c = r.VCOF;
  if (r.IVFORM == 1) return c[0] - c[3] * T * T + c1_factor * c[1];
  const double rho = LIQCUB(T, c);
  return (c[0] + 2.0 * c[1] * T + 3.0 * c[2] * T * T + 4.0 * c[3] * T * T * T) / (rho * rho);
}

double reference_value(const LiquidRecord& r, std::int32_t kind) {
  if (kind == 1) return r.H0;
  if (kind == 2) return r.S0;
  return LIQVOL(r.P0, r.T0, r.VCOF, r.IVFORM);
}

double function_value(double P, double T, const LiquidRecord& r, std::int32_t kind) {
  if (kind == 1) return LIQH(P, T, r);
  if (kind == 2) return LIQS(P, T, r);
  return LIQVOL(P, T, r.VCOF, r.IVFORM);
}

bool converged(double residual, double target) {
  // A target of exactly 0 (the reference state of the solutions) has no
  // relative error: it is met to the same figure in absolute terms.
  return target == 0.0 ? std::fabs(residual) <= kTolerance : std::fabs(residual / target) <= kTolerance;
}

// A correlation used beyond the range of its fit: the value it gives is
// returned all the same, under a counted warning.
void write_head() {
  corvane::runtime::write_fmt(kUnitMessages, "(A,/,A)", " WARNING MEDIUM TYPE \"LIQUIDS\":",
                              " ==============================");
}

// The fluid's name as the messages print it.
std::string_view trimmed_name(std::int32_t n) {
  if (n < 1 || n > kLiquidFluids) return {};
  const std::string_view name = liquid_fluid(n).name;
  return name.substr(0, static_cast<std::size_t>(LENTRM(name)));
}

// The given pair of each pair position; groups 1 and 2 use the first
// three of their own rows.
enum class Given : std::uint8_t { PT, PH, PS, PV, TH, TS, TV };

Given given_pair(std::int32_t group, std::int32_t pair) {
  constexpr Given kGroup1[] = {Given::TH, Given::TS, Given::TV};
  constexpr Given kGroup2[] = {Given::PH, Given::PS, Given::PV};
  constexpr Given kGroup3[] = {Given::PT, Given::PS, Given::PV, Given::TS, Given::TV};
  constexpr Given kGroup4[] = {Given::PT, Given::PH, Given::PV, Given::TH, Given::TV};
  constexpr Given kOthers[] = {Given::PT, Given::PH, Given::PS, Given::TH, Given::TS};
  const auto i = static_cast<std::size_t>(pair - 1);
  switch (group) {
    case 1: return kGroup1[i];
    case 2: return kGroup2[i];
    case 3: return kGroup3[i];
    case 4: return kGroup4[i];
    default: return kOthers[i];
  }
}

// Solves the missing one of p and T; false when the pair does not fix
// it (p from T and v where v does not depend on p), with its message.
bool solve_pair(Given g, double& P, double& T, double H, double S, double V, const LiquidRecord& r,
                std::string_view name) {
  switch (g) {
    case Given::PT: return true;
    case Given::PH: T = LIQUID(H, P, T, r, 7); return true;
    case Given::PS: T = LIQUID(S, P, T, r, 8); return true;
    case Given::PV: T = LIQUID(V, P, T, r, 9); return true;
    case Given::TH: P = LIQUID(H, P, T, r, 1); return true;
    case Given::TS: P = LIQUID(S, P, T, r, 2); return true;
    case Given::TV:
      if (r.IVFORM == 1) {
        P = LIQUID(V, P, T, r, 3);
        return true;
      }
      // No pressure gives this volume: the package has no state to give.
      corvane::runtime::write_fmt(kUnitMessages, "(3A,F9.3,A,G14.6,A)", " ERROR ---> Routine LIQUID: no pressure of \"",
                                  name, "\" at T =", T - kLiquidKelvin, " C and v =", V,
                                  " m3/kg: its volume does not depend on the pressure");
      CNTERR();
      return false;
  }
  return false;
}

}  // namespace

std::int32_t liquid_number(double MEDCOD) { return -static_cast<std::int32_t>(std::lround((7.0 + MEDCOD) * 100.0)); }

double LIQCUB(const double& T, const LiquidCubic& k) { return k[0] + k[1] * T + k[2] * T * T + k[3] * T * T * T; }

double LIQCUB2(const double& T, const LiquidCubic& k) { return LIQCUB(T, k); }

double LIQVOL(const double& P, const double& T, const LiquidCubic& VCOF, const std::int32_t& IVFORM) {
  if (IVFORM == 1) return VCOF[0] + 100.0 * VCOF[1] * P + VCOF[2] * T + VCOF[3] * T * T;
  return 1.0 / LIQCUB(T, VCOF);
}

double LIQH(const double& P, const double& T, const LiquidRecord& r) {
  const LiquidCubic& a = r.CPCOF;
  const double T0 = r.T0;
  const double integral = (T - T0) * ((a[1] / 2.0 + a[3] / 4.0 * (T * T + T0 * T0)) * (T + T0) +
                                      a[2] / 3.0 * (T * T + T * T0 + T0 * T0) + a[0]);
  return r.H0 + integral + 100.0 * (P - r.P0) * pressure_term(T, 50.0 * (P + r.P0), r);
}

double LIQS(const double& P, const double& T, const LiquidRecord& r) {
  const LiquidCubic& a = r.CPCOF;
  const double T0 = r.T0;
  const double ratio = T / T0;
  return r.S0 + a[0] * SAFLN(ratio) + (T - T0) * (a[1] + a[2] / 2.0 * (T + T0) + a[3] / 3.0 * (T * T + T * T0 + T0 * T0)) -
         100.0 * (P - r.P0) * volume_derivatives(T, r).dvdT;
}

double LIQCP(const double& P, const double& T, const LiquidRecord& r) {
  return LIQCUB(T, r.CPCOF) - 100.0 * (P - r.P0) * T * volume_derivatives(T, r).d2vdT2;
}

double LIQDER(const double& P, const double& T, const LiquidRecord& r, const std::int32_t& icode) {
  switch (icode) {
    case 1: return 100.0 * pressure_term(T, 100.0 * P, r);
    case 2: return -100.0 * volume_derivatives(T, r).dvdT;
    case 3: return r.IVFORM == 1 ? 100.0 * r.VCOF[1] : 0.0;
    case 7: return LIQCP(P, T, r);
    case 8: return LIQCP(P, T, r) / T;
    default: return volume_derivatives(T, r).dvdT;
  }
}

double LIQUID(const double& target, const double& P, const double& T, const LiquidRecord& r,
              const std::int32_t& icode) {
  const bool pressure = icode <= 3;
  const std::int32_t kind = pressure ? icode : icode - 6;
  double x = pressure ? r.P0 : r.T0;
  // The start residual is that of the reference state, whatever the start.
  double residual = reference_value(r, kind) - target;
  if (converged(residual, target)) return x;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double p = pressure ? x : P;
    const double t = pressure ? T : x;
    x -= residual / LIQDER(p, t, r, icode);
    residual = function_value(pressure ? x : P, pressure ? T : x, r, kind) - target;
    if (converged(residual, target)) return x;
  }
  corvane::runtime::write_list(kUnitMessages, " WARNING ---> Routine LIQUID: Number of iterations exceeded");
  corvane::runtime::write_list(kUnitMessages, "                 50 for function", icode);
  return x;
}

double LIQMM(const std::int32_t& n, const double& C) {
  if (n <= 0) return 0.0;
  if (n == 1) return 0.0180152;
  if (n == 2) return 0.0170306;
  if (n == 3 || n > kLiquidFluids) return -1.0;
  return 0.001F / (C / liquid_fluid(n).Ms + (1.0 - C) / 18.0152F);
}

double LIQVIS(const double& T, const LiquidCubic& VISCOF, const std::int32_t& n) {
  const double y = LIQCUB(T, VISCOF);
  return n <= 4 ? y : 0.001F * SAFPOW(y);
}

void LIQNAM(const std::int32_t& n, char (&name)[8]) {
  if (n < 1 || n > kLiquidFluids) return;
  liquid_fluid(n).name.copy(name, 8);
}

void LIQCHK(const double& T, const double& C, const LiquidRecord& r, const std::int32_t& n,
            const std::int32_t& ICODE) {
  if (n < 3 || n > kLiquidFluids) return;
  const LiquidFluid& f = liquid_fluid(n);
  const std::string_view name = trimmed_name(n);
  const double t = T - kLiquidKelvin;
  const double c = 100.0 * C;
  const double tlow = LIQCUB(T, r.TLOCOF) - kLiquidKelvin;
  const double cmin = f.cmin, cmax = f.cmax, tmax = f.tmax;
  // Concentration and fixed-limit temperature messages share one layout.
  constexpr std::string_view kLimits = "(A,A,A,F7.1,A,/,A,F7.1,A,F7.1,A,/)";
  if (c < cmin - 0.1F || c > cmax + 0.1F) {
    write_head();
    corvane::runtime::write_fmt(kUnitMessages, kLimits, " FOR \"", name, "\" THE CONCENTRATION (", c,
                                " %) IS OUTSIDE THE VALIDITY RANGE.", " THE CONCENTRATION SHOULD LIE BETWEEN ", cmin,
                                " AND ", cmax, " %.");
  }
  if (ICODE == 61 || (t >= tlow - 0.01F && t <= tmax + 0.01F)) return;
  write_head();
  if (n == 4) {
    corvane::runtime::write_fmt(kUnitMessages, kLimits, " FOR \"", name, "\" THE TEMPERATURE (", t,
                                " \xF8" "C) IS OUTSIDE THE VALIDITY RANGE.", " THE TEMPERATURE SHOULD LIE BETWEEN ",
                                tlow, " AND ", tmax, " \xF8" "C.");
  } else {
    corvane::runtime::write_fmt(
        kUnitMessages, "(A,A,A,F7.1,A,/,A,F6.1,A,/,F7.1,A,F7.1,A,/,A,/)", " FOR \"", name, "\" THE TEMPERATURE (", t,
        " \xF8" "C) IS OUTSIDE THE VALIDITY RANGE.", " FOR THE GIVEN CONCENTRATION (", c,
        " %) THE TEMPERATURE SHOULD LIE BETWEEN", tlow,
        " \xF8" "C (LOWEST ALLOWABLE TEMPERATURE FOR THIS CONCENTRATION) AND ", tmax, " \xF8" "C",
        " (UPPER LIMIT VALIDITY RANGE OF CORRELATIONS).");
  }
}

void LIQPRP(double& P, double& T, double& H, double& S, double& V, double& CP, const double& C,
            const double& MEDCOD, const std::int32_t& ICODE, double& RES) {
  const std::int32_t n = liquid_number(MEDCOD);
  LiquidRecord r;
  const bool known = LIQCOF(n, C, r);
  const std::int32_t group = (ICODE - 1) / 6 + 1;
  const std::int32_t pair = (ICODE - 1) % 6 + 1;
  if (ICODE == 61) {
    RES = LIQMM(n, C);
  } else if (!known) {
    return;  // no fit: nothing to compute and no range to check
  } else if (ICODE >= 1 && ICODE < 61 && pair <= (group <= 2 ? 3 : 5)) {
    const Given g = given_pair(group, pair);
    const bool temperature_only = (group == 8 || group == 9) && (g == Given::TH || g == Given::TS);
    if (!temperature_only && !solve_pair(g, P, T, H, S, V, r, trimmed_name(n))) {
      RES = kNotGiven;
    } else {
      switch (group) {
        case 1: RES = P; break;
        case 2: RES = T; break;
        case 3: RES = H = LIQH(P, T, r); break;
        case 4: RES = S = LIQS(P, T, r); break;
        case 5: RES = V = LIQVOL(P, T, r.VCOF, r.IVFORM); break;
        case 6: V = LIQVOL(P, T, r.VCOF, r.IVFORM); RES = 1.0 / V; break;
        case 7: RES = CP = LIQCP(P, T, r); break;
        case 8: RES = LIQCUB(T, r.TCCOF); break;
        case 9: RES = LIQVIS(T, r.VISCOF, n); break;
        default: V = LIQVOL(P, T, r.VCOF, r.IVFORM); RES = LIQVIS(T, r.VISCOF, n) * V; break;
      }
    }
  }
  LIQCHK(T, C, r, n, ICODE);
}

}  // namespace vorcalc
