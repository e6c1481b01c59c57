// The density of an MBWR fluid at given pressure and temperature: Newton
// steps inside a bracket, with a bisection when they fail.
#include <array>
#include <cmath>
#include <string_view>

#include "engine/refmix/mbwr.h"
#include "engine/refmix/mbwr_equation.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace {

constexpr int kNewtonSteps = 20;
constexpr double kNewtonTolerance = 1e-6;
constexpr double kFlatSlope = 0.001;  // bar L/mol: no Newton step on a flatter isotherm
constexpr double kBisectionTolerance = 1e-4;
// Where the bisection has met its tolerance, Newton steps inside its
// bracket take the density on to the root: a density left anywhere within
// 1e-4 of the pressure moves with the temperature by fits and starts, and so
// would every property computed from it (an enthalpy along an isobar then
// steps by a tenth of a kJ/kmol, and no temperature gives the values between).
constexpr double kPolishedTolerance = 1e-13;
constexpr double kClosedBracket = 1e-6;
// Halvings of the bisection: far more than a bracket needs to close to
// 1e-6 from any positive lower bound; a lower bound of 0 that never moves
// (a pressure at or below 0 is asked) ends here.
constexpr int kHalvings = 100;

// " RHOF failed at T =  300.000 P = 0.1000000E+10", the text 50 characters.
void report(std::string_view what, double T, double P) {
  std::array<char, 50> text;
  corvane::runtime::write_internal(text, "(A,F9.3,A,G14.7)", what, T, " P =", P);
  corvane::runtime::write_fmt(kUnitMessages, "(1X,A)", std::string_view(text.data(), text.size()));
}

// Newton steps from rho, kept inside the bracket [lo, hi] that the
// bisection left around the root; the last density they reached.
double polished(const MbwrEquation& eq, double rho, double lo, double hi, double P, double T) {
  for (int step = 1; step <= kNewtonSteps; ++step) {
    double p, dp, g;
    mbwr_pressure(eq, rho, T, p, dp, g);
    if (std::fabs((p - P) / P) <= kPolishedTolerance || dp <= 0) return rho;
    const double next = rho + (P - p) / dp;
    if (!(next > lo && next < hi)) return rho;
    rho = next;
  }
  return rho;
}

}  // namespace

double mbwr_density(const MbwrEquation& eq, double& kept, double P, double RHO0, double T,
                    std::int32_t KPH) {
  const MbwrBlock& m = eq.block;
  const double top = 1.25 * m.rhot;
  std::int32_t kph = KPH;
  bool saturation_known = false;
  double psat = 0, rho_l = 0, rho_v = 0;
  const auto saturation = [&] {
    mbwr_saturation(eq, T, psat, rho_l, rho_v);
    saturation_known = true;
  };
  const auto phase_start = [&] {
    const bool liquid = kph == 1 || (kph == 0 && psat <= P);
    return liquid ? (m.rhot + 2 * rho_l) / 3 : rho_v;
  };
  const auto keep = [&](double rho) {
    kept = rho;
    return rho;
  };

  double start;
  if (kph == 0 && RHO0 > 0) {
    start = RHO0;
  } else if (T < m.Tc) {
    saturation();
    start = phase_start();
  } else {
    start = kept > 0 ? kept : 2 * m.rhoc;
    if (kph == 2 && P < m.Pc) start = P / (m.Rm * T);
  }

  double lo = 0, hi = top, rho = start;
  const auto newton = [&] {
    lo = 0;
    hi = top;
    rho = start;
    for (int step = 1; step <= kNewtonSteps; ++step) {
      double p, dp, g;
      mbwr_pressure(eq, rho, T, p, dp, g);
      if (dp <= kFlatSlope || (p <= 0 && kph != 1)) return false;
      const double d = P - p;
      if (d < 0) {
        hi = rho;
      } else if (d > 0) {
        lo = rho;
      } else {
        return true;
      }
      const double next = rho + d / dp;
      if (next < 0 || next > top) return false;
      const double old = rho;
      rho = next;
      if (step >= 2 &&
          (std::fabs(d / P) <= kNewtonTolerance || std::fabs((next - old) / next) <= kNewtonTolerance)) {
        return true;
      }
    }
    return false;
  };

  // At most two Newton searches below Tc: the second from the start of the
  // phase the saturation indicates.
  for (;;) {
    if (newton()) return keep(rho);
    if (T > m.Tc) break;
    if (kph != 0 || !saturation_known) {
      kph = 0;
      if (!saturation_known) saturation();
      start = phase_start();
      continue;
    }
    // Bisect within the phase of the start density.
    if (start < m.rhoc) {
      hi = rho_v;
      if (lo >= rho_v) lo = 0;
    } else {
      lo = rho_l;
      if (hi <= rho_l) hi = top;
    }
    break;
  }

  for (int k = 0; k < kHalvings; ++k) {
    rho = (lo + hi) / 2;
    double p, dp, g;
    mbwr_pressure(eq, rho, T, p, dp, g);
    const double d = p - P;
    if (d < 0) {
      lo = rho;
    } else if (d > 0) {
      hi = rho;
    } else {
      return keep(rho);
    }
    if (std::fabs(d / P) <= kBisectionTolerance) return keep(polished(eq, rho, lo, hi, P, T));
    if (std::fabs(lo / hi - 1) <= kClosedBracket) {
      report("RHOF failed at T =", T, P);
      return keep(rho);
    }
  }
  report("RHOF halted at T =", T, P);
  return keep(rho);
}

double RHOF(const double& P, const double& RHO0, const double& T, const std::int32_t& KPH) {
  return mbwr_density(own_equation(), REFMIX.KEPT.rhof_last, P, RHO0, T, KPH);
}

double RHOFR(const double& P, const double& RHO0, const double& T, const std::int32_t& KPH) {
  return mbwr_density(reference_equation(), REFMIX.KEPT.rhofr_last, P, RHO0, T, KPH);
}

}  // namespace vorcalc::refmix
