// The critical enhancement of the reference fluid's thermal conductivity
// (a crossover model of mode coupling): the correlation length from the
// fluid's compressibility, then a closed form of the enhancement integral
// through the roots of a quartic, carried in single-precision complex
// arithmetic.
#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/refmix/mbwr.h"
#include "engine/refmix/numerics.h"
#include "engine/refmix/state.h"
#include "engine/refmix/transport.h"
#include "platform/runtime/numeric.h"

namespace vorcalc::refmix {
namespace {

using cf = std::complex<float>;

constexpr double kRhoc = 5016.7;        // mol/m3
constexpr double kPc = 4060300;         // Pa
constexpr double kGamma = 0.0498;       // amplitude of the compressibility
constexpr double kNuGamma = 0.507;      // nu/gamma
constexpr double kXi0 = 2.019e-10;      // m
constexpr double kM = 102.03;           // kg/kmol
constexpr double kTc = 374.255;         // K
constexpr double kRD = 1.01;            // universal amplitude ratio
constexpr double kBoltzmann = 1.380658e-23;  // J/K
constexpr double kPi = 3.14159265;
constexpr double kTwoOverPi = 0.63662;
constexpr double kDenseLimit = 30;      // mol/L
constexpr double kRootLimit = 1e-12;
constexpr double kXiLimit = corvane::runtime::f32(1e-30);

// The quartic's coefficients x^4 + B x^3 + D x^2 + A x + C of the
// enhancement integral.
struct Quartic {
  double B, D, A, C;
};
Quartic enhancement_quartic(double atn, double p, double cc, double dd, double ee) {
  return {dd * atn, ee + dd * p + cc, cc * dd * atn, cc * dd * p};
}

}  // namespace

double CORLEN(const double& XI0, const double& RHO, const double& T, const double& TREF,
              const double& NUG, const double& DPD, const double& DPDR) {
  return XI0 * std::pow(1000 * RHO * std::max(1e-99, 1 / DPD - (TREF / T) / DPDR), NUG);
}

void QUARTC(const double& B, const double& D, const double& A, const double& C,
            QuarticRoots& ROOTS, std::int32_t& IFLAG) {
  const double e = A * B - 4 * C;
  const double f = -D;
  const double q = (3 * e - f * f) / 9;
  const double r = ((9 * e - 2 * f * f) * f - 27 * ((4 * D - B * B) * C - A * A)) / 54;
  const double delta = q * q * q + r * r;
  if (delta < 0) {
    IFLAG = 1;
    return;
  }
  const double root = std::sqrt(delta);
  const double y = CBRTSG(r + root) + CBRTSG(r - root) + D / 3;
  const auto cf_of = [](double v) { return cf(static_cast<float>(v)); };
  const cf m = std::sqrt(cf_of(B * B / 4 - D + y));
  const cf o = std::sqrt(cf_of(y * y / 4 - C));
  const cf half_b = cf_of(B / 2), half_y = cf_of(y / 2);
  const cf u = half_b - m, v = half_b + m;
  const cf w1 = std::sqrt(u * u - 4.0f * (half_y - o));
  const cf w2 = std::sqrt(v * v - 4.0f * (half_y + o));
  ROOTS = {(w1 - u) / 2.0f, -(u + w1) / 2.0f, (w2 - v) / 2.0f, -(v + w2) / 2.0f};
  const bool fails[4] = {std::abs(ROOTS[0].imag()) > kRootLimit,
                         std::abs(ROOTS[1].imag()) > kRootLimit,
                         std::abs(ROOTS[2].real() - ROOTS[3].real()) > kRootLimit,
                         std::abs(ROOTS[2].imag() + ROOTS[3].imag()) > kRootLimit};
  IFLAG = 0;
  for (int k = 0; k < 4; ++k)
    if (fails[k]) IFLAG = k + 1;
}

void QPOLY(std::complex<float>& N, const std::complex<float>& R, const double& C0,
           const double& CA, const double& CD, const double& CB, const double& CC) {
  const auto f = [](double v) { return static_cast<float>(v); };
  N = ((-f(CB) * R + (2 * f(CC) - f(CD))) * R - f(CA)) * R + (f(CC) * f(CC) - f(C0));
}

double OMEGAQ(const double& ATN, const double& P, const double& CC, const double& DD,
              const double& EE, std::int32_t& IFLAG) {
  const Quartic q = enhancement_quartic(ATN, P, CC, DD, EE);
  QuarticRoots r{};
  QUARTC(q.B, q.D, q.A, q.C, r, IFLAG);
  if (IFLAG != 0) return 0;
  const cf t(static_cast<float>(std::tan(ATN / 2)));
  cf sum = 0;
  for (int k = 0; k < 4; ++k) {
    cf n;
    QPOLY(n, r[k], q.C, q.A, q.D, q.B, CC);
    const cf s = std::sqrt(1.0f - r[k] * r[k]);
    cf product = 1;
    for (int j = 0; j < 4; ++j)
      if (j != k) product *= r[k] - r[j];
    const cf one_less = 1.0f - r[k];
    sum += n * std::log((one_less - s * t) / (one_less + s * t)) / (s * product);
  }
  return ATN + sum.real();
}

double OMEGA0(const double& ATN, const double& CC, const double& DD, const double& EE,
              const double& RR, const double& Y) {
  return (1 - std::exp(-Y / (1 + Y * Y * Y / (3 * RR * RR)))) / (1 + DD * ATN + EE / (1 + CC));
}

double CRTLAM(const double& RHO, const double& T, const double& QD, const double& TRF) {
  if (RHO > kDenseLimit) return 0;
  const double tref = kTc * TRF;
  if (T >= tref) return 0;
  MBWREF(RHO, T);
  const double dpd = 100 * REFMIX.MBWR.DPDDMB;
  MBWREF(RHO, tref);
  const double dpdr = 100 * REFMIX.MBWR.DPDDMB;
  const double xi = CORLEN(kXi0 * std::pow(kPc / (kGamma * kRhoc * kRhoc), kNuGamma), RHO, T,
                           tref, kNuGamma, dpd, dpdr);
  if (xi < kXiLimit) return 0;
  const double y = QD * xi;
  const double atn = std::atan(y);
  const double root = std::sqrt(1 + y * y);
  const double p = (std::atan(y / root) - atn) / root;
  double cp, cv, eta, lam;
  REFTRN(RHO, T, cp, cv, eta, lam);
  const double cc = cv / (cp - cv);
  const double dd = kBoltzmann * T * (kM * RHO) / (8 * kPi * xi * eta * eta);
  const double ee = lam * kM / (1000 * (cp - cv) * eta);
  std::int32_t iflag = 0;
  const double omega = OMEGAQ(atn, p, cc, dd, ee, iflag);
  if (iflag != 0) return 0;
  const double omega0 = OMEGA0(atn, cc, dd, ee, 1000 * RHO / kRhoc, y);
  return 1000 * kRD * kBoltzmann * T * cp * (1000 * RHO) / (6 * kPi * eta * xi) * kTwoOverPi *
         (omega / (1 + cc) - omega0);
}

}  // namespace vorcalc::refmix
