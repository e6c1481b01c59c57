#include "engine/workpairs/freon_eos.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"

namespace vorcalc {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;
using namespace freon;

namespace {

// The equation of state's terms at (v, T): Q = v - b, the temperature
// function E = exp(-k T / Tc), Fi = Ai + Bi T + Ci E for the terms 2 to 6
// (A, B, C of term i at entries 14 + 4 (i - 2) on), and u = exp(alpha v)
// of the exponential term.
struct Terms {
  double Tc, k, alpha, Cprime, Q, E, u;
  double A[7]{}, B[7]{}, C[7]{}, F[7]{};

  Terms(const double& v, const double& T, const FreonRecord& r)
      : Tc(critical_temperature(r)), k(r(46)), alpha(r(47)), Cprime(r(45)), Q(v - r(11)),
        E(std::exp(-k * T / Tc)), u(std::exp(alpha * v)) {
    for (int i = 2; i <= 6; ++i) {
      A[i] = r(14 + 4 * (i - 2));
      B[i] = r(15 + 4 * (i - 2));
      C[i] = r(16 + 4 * (i - 2));
      F[i] = A[i] + B[i] * T + C[i] * E;
    }
  }
  // The exponential term in the pressure and its volume derivative.
  bool exponential_in_pressure(const double& v) const {
    const double av = alpha * v;
    return av != 0.0 && std::abs(av) <= 30.0;
  }
  // The integral I6 of 1 / (u (1 + C' u)) from v to infinity, taken in the
  // caloric functions where `counts`.
  double I6(bool counts) const {
    if (!counts) return 0.0;
    return (1.0 / alpha) * (1.0 / u - Cprime * SAFLN((1.0 + Cprime * u) / (Cprime * u)));
  }
  // Sum over the terms 2 to 5 of X[i] / ((i - 1) Q^(i - 1)) and X[6] I6:
  // the volume integrals of the caloric functions.
  double integral(const double (&X)[7], double i6) const {
    return X[2] / Q + X[3] / (2.0 * Q * Q) + X[4] / (3.0 * Q * Q * Q) + X[5] / (4.0 * Q * Q * Q * Q) + X[6] * i6;
  }
};

double pressure(const Terms& t, const double& v, const double& T, const FreonRecord& r) {
  const double Q = t.Q;
  double P = r(10) * T / Q + t.F[2] / (Q * Q) + t.F[3] / (Q * Q * Q) + t.F[4] / (Q * Q * Q * Q) +
             t.F[5] / (Q * Q * Q * Q * Q);
  if (t.exponential_in_pressure(v)) P += t.F[6] / ((t.Cprime * t.u + 1.0) * t.u);
  return P;
}

// dP/dv at constant T of the terms 1 to 5.
double volume_slope(const Terms& t, const double& T, const FreonRecord& r) {
  const double Q = t.Q, Q2 = Q * Q;
  return -(r(10) * T / Q2 + 2.0 * t.F[2] / (Q2 * Q) + 3.0 * t.F[3] / (Q2 * Q2) + 4.0 * t.F[4] / (Q2 * Q2 * Q) +
           5.0 * t.F[5] / (Q2 * Q2 * Q2));
}

}  // namespace

void EOS(double& P, double& v, const double& T, const std::int32_t& MODE, const FreonRecord& rec) {
  if (MODE == 1) {
    P = pressure(Terms(v, T, rec), v, T, rec);
    return;
  }
  const double vi = rec(10) * T / P;
  if (std::abs((vi - v) / vi) > f32(0.2)) v = vi;
  for (int step = 0; step < 100; ++step) {
    const Terms t(v, T, rec);
    const double f = pressure(t, v, T, rec) - P;
    double dPdv = volume_slope(t, T, rec);
    if (t.exponential_in_pressure(v)) {
      const double u = t.u, Cu2 = t.Cprime * u * u;
      dPdv -= t.alpha * t.F[6] * (u + 2.0 * Cu2) / ((u + Cu2) * (u + Cu2));
    }
    double vn = v - f / dPdv;
    if (std::abs(v - vn) < 1e-6) return;
    if (vn < 0.0) vn = v / 2.0;
    v = vn;
  }
  write_fmt(kUnitMessages, "('0MAXIMUM OF 100 ITERATIONS IS REACHED IN SUBROUTINE EOS (V(P,T) OF FREON)')");
}

double ENTHLP(const double& P, const double& v, const double& T, const FreonRecord& rec) {
  const Terms t(v, T, rec);
  const double av = t.alpha * v;
  const double i6 = t.I6(av != 0.0 && av <= 30.0 && t.Cprime != 0.0);
  const double ca = rec(33), cb = rec(34), cc = rec(35), cd = rec(36), cf = rec(37);
  return kJ * (P * v + t.integral(t.A, i6) + (1.0 + t.k * T / t.Tc) * t.E * t.integral(t.C, i6)) + ca * T +
         cb * T * T / 2.0 + cc * T * T * T / 3.0 + cd * T * T * T * T / 4.0 - cf / T + rec(38);
}

void ENTRPY(double& s, const double& v, double& T, const std::int32_t& MODE, const FreonRecord& rec) {
  if (T < 100.0) T = 459.67;
  const Terms t(v, T, rec);
  const double av = t.alpha * v;
  const double i6 = t.I6(av >= 0.1 && av <= 30.0 && t.Cprime != 0.0);
  const double SB = t.integral(t.B, i6), SC = t.integral(t.C, i6);
  const double ca = rec(33), cb = rec(34), cc = rec(35), cd = rec(36), cf = rec(37);
  const double kc = t.k / t.Tc;
  const double lnQ = SAFLN(t.Q);
  for (int step = 0; step < 80; ++step) {
    const double E = kc * T > 30.0 ? 0.0 : std::exp(-kc * T);
    const double sT = ca * SAFLN(T) + cb * T + cc * T * T / 2.0 + cd * T * T * T / 3.0 - cf / (2.0 * T * T) + rec(39) +
                      kJ * (rec(10) * lnQ - SB + kc * E * SC);
    if (MODE == 1) {
      s = sT;
      return;
    }
    if (std::abs((s - sT) / s) < f32(1e-6)) return;
    T += (s - sT) / (ca / T + cb + cc * T + cd * T * T + cf / (T * T * T) - kc * kc * E * kJ * SC);
  }
  write_fmt(kUnitMessages, "('0MAXIMUM OF 80 ITERATIONS IS REACHED IN SUBROUTINE ENTRPY  (FREON ENTROPY)')");
}

HeatCapacities CPCVFR(const double& T, const double& v, const FreonRecord& rec) {
  const Terms t(v, T, rec);
  const double av = t.alpha * v;
  const bool exponential = av != 0.0 && av <= 30.0 && t.Cprime != 0.0;
  const double i6 = t.I6(exponential);
  const double kc = t.k / t.Tc;
  const double cv0 = rec(33) + rec(34) * T + rec(35) * T * T + rec(36) * T * T * T + rec(37) / (T * T);
  HeatCapacities c;
  c.cv = cv0 - kJ * T * kc * kc * t.E * t.integral(t.C, i6);
  double dPdT = rec(10) / t.Q;
  double Qi = t.Q;
  for (int i = 2; i <= 5; ++i) {
    Qi *= t.Q;
    dPdT += (t.B[i] - kc * t.C[i] * t.E) / Qi;
  }
  if (exponential) dPdT += (t.B[6] - kc * t.C[6] * t.E) / (t.u * (1.0 + t.Cprime * t.u));
  const double dPdv = volume_slope(t, T, rec);
  c.cp = c.cv - kJ * T * dPdT * dPdT / dPdv;
  c.ratio = c.cp / c.cv;
  c.sound = v * SAFSQR(857.36091 * T * dPdT * dPdT / c.cv - 4633.056 * dPdv);
  return c;
}

}  // namespace vorcalc
