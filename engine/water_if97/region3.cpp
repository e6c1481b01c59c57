#include "engine/water_if97/region3.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/water_if97/limits.h"
#include "engine/water_if97/region3_terms.h"
#include "engine/water_if97/terms.h"

namespace vorcalc {
namespace {

using namespace if97;  // the term sums, their Want flags and the table

// phi and its derivatives in delta and tau.
template <unsigned W>
if97::Sums helmholtz(double delta, double tau) {
  const double n1 = kRegion3Terms[0].n;
  if97::Sums s = if97::fixed_sum<W, kRegion3Terms.size() - 1>(kRegion3Terms.data() + 1, delta, tau);
  if constexpr ((W & kF) != 0) s.f += n1 * std::log(delta);
  if constexpr ((W & kFx) != 0) s.fx += n1 / delta;
  if constexpr ((W & kFxx) != 0) s.fxx -= n1 / (delta * delta);
  return s;
}

// The sums that cp, w and the isentropic exponent need.
constexpr unsigned kSpeed = kFx | kFxx | kFyy | kFxy;

// (delta phi_delta - delta tau phi_deltatau)^2
double cross(const if97::Sums& f, double delta, double tau) {
  const double a = delta * f.fx - delta * tau * f.fxy;
  return a * a;
}

double w2rt(const if97::Sums& f, double delta, double tau) {
  return 2.0 * delta * f.fx + delta * delta * f.fxx - cross(f, delta, tau) / (tau * tau * f.fyy);
}

}  // namespace

double DEL3(double v) { return 1.0 / (322.0 * v); }
double TAU3(double T) { return 647.096 / T; }

double PHI3(double delta, double tau) { return helmholtz<kF>(delta, tau).f; }
double PHI3D(double delta, double tau) { return helmholtz<kFx>(delta, tau).fx; }
double PHI3T(double delta, double tau) { return helmholtz<kFy>(delta, tau).fy; }
double PHI3DD(double delta, double tau) { return helmholtz<kFxx>(delta, tau).fxx; }
double PHI3TT(double delta, double tau) { return helmholtz<kFyy>(delta, tau).fyy; }
double PHI3DT(double delta, double tau) { return helmholtz<kFxy>(delta, tau).fxy; }
// The logarithmic first term adds n1/delta and -n1/delta^2; in the sums
// its exponents (0, 0) give nothing to either derivative.
if97::Sums PHI3D12(double delta, double tau) {
  const double n1 = kRegion3Terms[0].n;
  if97::Sums s = if97::fixed_sum<kRegion3Terms, kFx | kFxx>(delta, tau);
  s.fx += n1 / delta;
  s.fxx -= n1 / (delta * delta);
  return s;
}
// Every term a = n delta^I tau^J gives its derivatives as I a / delta,
// J a / tau and so on, so one pass over powers read from two tables gives
// all six sums: the searches that step on them call this once per step.
if97::Sums PHI3ALL(double delta, double tau) {
  std::array<double, 12> dp{};
  std::array<double, 27> tp{};
  dp[0] = tp[0] = 1.0;
  for (std::size_t i = 1; i < dp.size(); ++i) dp[i] = dp[i - 1] * delta;
  for (std::size_t j = 1; j < tp.size(); ++j) tp[j] = tp[j - 1] * tau;
  if97::Sums s;
  for (const Term& t : std::span<const Term>(kRegion3Terms).subspan(1)) {
    const double a = t.n * dp[static_cast<std::size_t>(t.I)] * tp[static_cast<std::size_t>(t.J)];
    s.f += a;
    s.fx += t.I * a;
    s.fy += t.J * a;
    s.fxx += t.I * (t.I - 1) * a;
    s.fyy += t.J * (t.J - 1) * a;
    s.fxy += t.I * t.J * a;
  }
  const double n1 = kRegion3Terms[0].n;
  s.f += n1 * std::log(delta);
  s.fx = (s.fx + n1) / delta;
  s.fy /= tau;
  s.fxx = (s.fxx - n1) / (delta * delta);
  s.fyy /= tau * tau;
  s.fxy /= delta * tau;
  return s;
}

double PRRT3(double delta, double tau) { return delta * helmholtz<kFx>(delta, tau).fx; }
double URT3(double delta, double tau) { return tau * helmholtz<kFy>(delta, tau).fy; }
double SR3(double delta, double tau) {
  const if97::Sums f = helmholtz<kF | kFy>(delta, tau);
  return tau * f.fy - f.f;
}
double HRT3(double delta, double tau) {
  const if97::Sums f = helmholtz<kFx | kFy>(delta, tau);
  return tau * f.fy + delta * f.fx;
}
double CPR3VT(double delta, double tau) {
  const if97::Sums f = helmholtz<kSpeed>(delta, tau);
  return -tau * tau * f.fyy + cross(f, delta, tau) / (2.0 * delta * f.fx + delta * delta * f.fxx);
}
double CVR3(double delta, double tau) { return -tau * tau * helmholtz<kFyy>(delta, tau).fyy; }
double WR3VT(double delta, double tau) { return w2rt(helmholtz<kSpeed>(delta, tau), delta, tau); }
double KAP3(double delta, double tau) {
  const if97::Sums f = helmholtz<kSpeed>(delta, tau);
  return w2rt(f, delta, tau) / (delta * f.fx);
}

double P3VT(double v, double T) { return RGAS97() * T * PRRT3(DEL3(v), TAU3(T)) / v * 0.001; }
double H3VT(double v, double T) { return RGAS97() * T * HRT3(DEL3(v), TAU3(T)); }
double U3VT(double v, double T) { return RGAS97() * T * URT3(DEL3(v), TAU3(T)); }
double S3VT(double v, double T) { return RGAS97() * SR3(DEL3(v), TAU3(T)); }
double CP3VT(double v, double T) { return RGAS97() * CPR3VT(DEL3(v), TAU3(T)); }
double CV3VT(double v, double T) { return RGAS97() * CVR3(DEL3(v), TAU3(T)); }
double W3VT(double v, double T) { return std::sqrt(1000.0 * RGAS97() * T * WR3VT(DEL3(v), TAU3(T))); }
double KAP3VT(double v, double T) { return KAP3(DEL3(v), TAU3(T)); }

}  // namespace vorcalc
