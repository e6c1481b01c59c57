#include "engine/refmix/two_phase.h"

#include <cmath>

#include "engine/refmix/phase_states.h"
#include "engine/refmix/properties.h"

namespace vorcalc::refmix {

namespace {

constexpr double kQualityVapourLike = 999.0, kQualityLiquidLike = -999.0;
constexpr int kPasses = 50;
// Each flash stops at its own tolerance, so the mixture property of a
// flash scatters a little about the state; once the temperature moves by
// less than this between the last passes, the mismatch left is that
// scatter and the search counts as done.
constexpr double kSettled = 1e-6;  // K

}  // namespace

double enthalpy_tv(const double& T, const double& V, const Composition& X) {
  double h = 0, cv = 0, cp = 0, w = 0;
  HCVCPW(1, T, V, X, h, cv, cp, w);
  return h;
}

double beyond_two_phase(PhaseSearch search, double given, double P, const Composition& Z,
                        double Tc, double fc, double Vc, double& T, double& V,
                        std::int32_t& status) {
  const bool vapour = given > fc;
  double start = fc;
  std::int32_t outcome = kStateFound;
  search(given, P, Z, Tc, start, vapour ? 2 * Vc : 0.5 * Vc, T, V, !vapour, outcome);
  note_status(status, outcome);
  return vapour ? kQualityVapourLike : kQualityLiquidLike;
}

double beside_two_phase(PhaseSearch search, double given, double P, const Composition& Z,
                        double T0, double f0, double V0, bool liquid, double fl, double fv,
                        double& T, double& V, std::int32_t& status) {
  double start = f0;
  std::int32_t outcome = kStateFound;
  search(given, P, Z, T0, start, V0, T, V, liquid, outcome);
  note_status(status, outcome);
  return (given - fl) / (fv - fl);
}

std::int32_t two_phase_search(double given, double match, PhaseProperty property, double P,
                              const Composition& Z, int nc, TwoPhaseBracket& ends, double& T,
                              double& Q, Composition& X, Composition& Y, double& VL, double& VV) {
  double u = (given - ends.f_lo) / (ends.f_hi - ends.f_lo);
  T = u * ends.T_hi + (1 - u) * ends.T_lo;
  // A flash that finds one phase leaves Q alone: it holds the estimate then.
  Q = u;
  double T_flash = T;
  for (int pass = 1; pass <= kPasses; ++pass) {
    T_flash = T;
    std::int32_t flash = kStateFound;
    FLH2PT(P, T, Z, X, Y, Q, nc, VL, VV, flash);
    const double f_v = property(T, VV, Y);
    const double f_l = property(T, VL, X);
    const double mixture = Q * f_v + (1 - Q) * f_l;
    if (std::fabs(given - mixture) < match) {
      return flash == kStateVolumeFailed ? kStateVolumeFailed : kStateFound;
    }
    if (mixture > given) {
      ends.T_hi = T;
      ends.f_hi = f_v;
    } else {
      ends.T_lo = T;
      ends.f_lo = f_l;
    }
    u = (given - ends.f_lo) / (ends.f_hi - ends.f_lo);
    T = u * ends.T_hi + (1 - u) * ends.T_lo;
    // Settled: the passes left would only move T within the flash's scatter.
    if (std::fabs(T - T_flash) < kSettled) break;
  }
  Q = u;
  return std::fabs(T - T_flash) < kSettled ? kStateFound : kStateNotConverged;
}

void inside_two_phase(double given, double match, PhaseProperty property, double P,
                      const Composition& Z, int nc, double Tb, double Td, double VVb, double& fl,
                      double& fv, double& T, double& Q, Composition& X, Composition& Y,
                      double& VL, double& VV, std::int32_t& status) {
  if (nc == 1) {
    T = Tb;
    Q = (given - fl) / (fv - fl);
    VV = VVb;
    return;
  }
  TwoPhaseBracket ends{Tb, Td, fl, fv};
  note_status(status, two_phase_search(given, match, property, P, Z, nc, ends, T, Q, X, Y, VL, VV));
  fl = ends.f_lo;
  fv = ends.f_hi;
}

}  // namespace vorcalc::refmix
