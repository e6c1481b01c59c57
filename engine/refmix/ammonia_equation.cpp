// The ammonia equation's table, power caches, sums, vapour-pressure
// equations, saturation temperature and density iteration.
#include "engine/refmix/ammonia_equation.h"

#include <algorithm>
#include <cmath>

#include "engine/refmix/ammonia.h"
#include "platform/runtime/numeric.h"

namespace vorcalc::refmix {

namespace ammonia {

using corvane::runtime::f32;

// Ordered by the density index k, then the temperature index m; k = 1..4
// take m = 1..6, k = 5..9 take m = 1..4.
constexpr std::array<Term, 44> kTerms = {{
    {1, 1, -6.45302230405},   {1, 2, -13.7199267705},  {1, 3, -8.1006203157},
    {1, 4, -4.880096421},     {1, 5, -12.0287756268},  {1, 6, 6.80634593},
    {2, 1, 8.08009436769},    {2, 2, 14.356920006},    {2, 3, -45.0529767},
    {2, 4, -166.18899857},    {2, 5, 37.90895023},     {2, 6, -40.7302083337},
    {3, 1, 1.0329948807},     {3, 2, 55.84395581},     {3, 3, 492.0166508177},
    {3, 4, 1737.836},         {3, 5, -30.874915263766}, {3, 6, 71.483530416},
    {4, 1, -8.948264632},     {4, 2, -169.77774414},   {4, 3, -1236.53237167},
    {4, 4, -7812.161168317},  {4, 5, 1.77954826914},   {4, 6, -38.97461096},
    {5, 1, -66.92285882},     {5, 2, -1.75394377532},  {5, 3, 208.553371335},
    {5, 4, 21348.9466},
    {6, 1, 247.341746},       {6, 2, 299.98391555},    {6, 3, 4509.08057879},
    {6, 4, -37980.84988},
    {7, 1, -306.55788543},    {7, 2, 24.1165511},      {7, 3, -9323.3568},
    {7, 4, 42724.0985306},
    {8, 1, 161.79100333746},  {8, 2, -507.478070464},  {8, 3, 8139.4703974},
    {8, 4, -27458.71062656},
    {9, 1, -27.8216888},      {9, 2, 298.8129173},     {9, 3, -2772.597352},
    {9, 4, 7668.928678},
}};

namespace {

constexpr double kSmall = 1e-8;
constexpr double kSmallF32 = f32(1e-8);

// The vapour-pressure equations ln(p/pc) = (Tc/T)(D1 th + D2 th^1.5 + D3
// th^2.5 + D4 th^5), th = 1 - T/Tc: set 1 gives the pressure, set 2 its
// slope.
struct VapourPressure {
  double Tc, pc;
  double D1, D2, D3, D4;
};
constexpr VapourPressure kSet1 = {405.5, 112.045, -7.28322, 1.5716, -1.85672, -2.39312};
constexpr VapourPressure kSet2 = {405.4, f32(111.85), -7.27809, 1.54813, -1.8152, -2.49749};

double ln_reduced(const VapourPressure& s, double T) {
  const double th = 1.0 - T / s.Tc;
  const double r = std::sqrt(th);
  return s.Tc / T * (s.D1 * th + s.D2 * th * r + s.D3 * th * th * r + s.D4 * std::pow(th, 5));
}

// Saturation-temperature search: the pressure range (atm), the start
// polynomial and the chord tolerance, all held in single precision.
constexpr double kLowest = f32(0.058), kHighest = f32(111.9);
constexpr double kChordTolerance = f32(1e-5);

double start_temperature(double P) {
  const double r = 1.0 / P;
  return 252.10702514648438 +
         r * (-15.379677772521973 + r * (1.5283149480819702 - 0.049059998244047165 * r)) +
         P * (5.665863513946533 +
              P * (-0.12457077205181122 + P * (0.00135986995883286 - 5.319419869920239e-6 * P)));
}

double rho_pow(int n) { return REFMIX.NH3.RHPOW[static_cast<std::size_t>(n + 2)]; }

constexpr double kMaxDensity = 4.0 / kRa;
constexpr double kDensityTolerance = f32(1e-6);
constexpr double kSlopeFactor = f32(1.1);
constexpr double kLargestStep = f32(0.1);
constexpr int kDensityPasses = 21;

// The density guards: 1e-8 for a non-positive or tiny density, at most 4/Ra.
double bounded(double rho) { return rho <= 0 ? kSmall : density_floor(std::min(rho, kMaxDensity)); }

}  // namespace

double delta_tau(double T) {
  const double d = 500.0 / T - kTauShift;
  return std::fabs(d) < kSmall ? kSmall : d;
}

double density_floor(double rho) { return rho < kSmallF32 ? kSmall : rho; }

void set_powers(double T, double rho) {
  AmmoniaArea& a = REFMIX.NH3;
  const double dt = delta_tau(T);
  a.DTPOW[0] = 1;
  for (std::size_t k = 1; k < a.DTPOW.size(); ++k) a.DTPOW[k] = a.DTPOW[k - 1] * dt;
  a.RHPOW[0] = a.RHPOW[1] = 0;  // rho^-2 and rho^-1: terms that would need them vanish
  a.RHPOW[2] = 1;
  for (std::size_t k = 3; k < a.RHPOW.size(); ++k) a.RHPOW[k] = a.RHPOW[k - 1] * rho;
}

Sums sums() {
  const AmmoniaArea& a = REFMIX.NH3;
  Sums s;
  for (const Term& t : kTerms) {
    const int k1 = t.k - 1, m1 = t.m - 1;
    const double ct = t.C * a.DTPOW[m1];
    s.Q += ct * rho_pow(k1);
    s.Qd += ct * k1 * rho_pow(k1 - 1);
    s.Qdd += ct * k1 * (k1 - 1) * rho_pow(k1 - 2);
    if (m1 >= 1) {
      const double cdt = t.C * m1 * a.DTPOW[m1 - 1];
      s.Qt += cdt * rho_pow(k1);
      s.Qtd += cdt * k1 * rho_pow(k1 - 1);
    }
    if (m1 >= 2) s.Qtt += t.C * m1 * (m1 - 1) * a.DTPOW[m1 - 2] * rho_pow(k1);
  }
  return s;
}

double vapour_pressure(double T) {
  return T > kSet1.Tc ? 0.0 : kSet1.pc * std::exp(ln_reduced(kSet1, T));
}

double vapour_pressure_slope(double T) {
  const VapourPressure& s = kSet2;
  if (T > s.Tc) return 0.0;
  const double E = ln_reduced(s, T);
  const double p = s.pc * std::exp(E);
  const double th = 1.0 - T / s.Tc;
  const double r = std::sqrt(th);
  return -p * (E + s.D1 + 1.5 * s.D2 * r + 2.5 * s.D3 * th * r + 5 * s.D4 * std::pow(th, 4)) / T;
}

Density density(double P, double rho0, double T, double slope_floor) {
  AmmoniaArea& a = REFMIX.NH3;
  double rho = rho0, dpdrho = 0;
  Sums s;
  for (int pass = 1; pass <= kDensityPasses; ++pass) {
    rho = bounded(rho);
    set_powers(T, rho);
    s = sums();
    const double p = rho * kRa * T * (1 + rho * s.Q + rho * rho * s.Qd);
    dpdrho = kRa * T * (1 + 2 * rho * s.Q + rho * rho * (4 * s.Qd + rho * s.Qdd));
    if (std::fabs(1 - p / P) < kDensityTolerance) break;
    const double slope = std::max(kSlopeFactor * dpdrho, slope_floor);
    rho += std::clamp((P - p) / slope, -kLargestStep, kLargestStep);
  }
  // The step after the last pass is guarded too: the density returned
  // stays inside the equation's range.
  rho = bounded(rho);
  a.QA = s.Q;
  a.QAD = s.Qd;
  a.QADD = s.Qdd;
  a.RHOA = rho;
  return {rho, dpdrho};
}

}  // namespace ammonia

using namespace ammonia;

void NH3TRM(double& RES, const std::int32_t& I, const std::int32_t& J, const double& T, double& RHO) {
  RES = 0;
  if (I < 0 || J < 0) return;  // a negative order names no derivative
  if (I + J == 0) {
    RHO = density_floor(RHO);
    set_powers(T, RHO);
  }
  const AmmoniaArea& a = REFMIX.NH3;
  double sum = 0;
  for (const Term& t : kTerms) {
    const int m1 = t.m - 1, k1 = t.k - 1;
    if (m1 - I < 0 || k1 - J < 0) continue;  // the derivative of the term is 0
    double f = a.DTPOW[static_cast<std::size_t>(m1 - I)];
    for (int n = 0; n < I; ++n) f *= m1 - n;
    double g = rho_pow(k1 - J);
    for (int n = 0; n < J; ++n) g *= k1 - n;
    sum += t.C * f * g;
  }
  RES = sum;
}

double NH3TSP(const double& P) {
  if (P <= kLowest || P >= kHighest) return 0.0;
  double T = start_temperature(P);
  const double slope = vapour_pressure_slope(T);
  if (slope == 0.0) return 0.0;
  for (int step = 0; step <= ITMAX; ++step) {
    const double ps = vapour_pressure(T);
    // Above 405.5 K the vapour-pressure equation gives 0: the chord has
    // left its range and cannot come back.
    if (ps == 0.0) return 0.0;
    if (std::fabs(1 - P / ps) < kChordTolerance) return T;
    if (step == ITMAX) break;
    T += (P - ps) / slope;
  }
  return 0.0;
}

void NH3IG0(const double& T, double& G0, double& S0, double& CP0, double& U0) {
  // F(t) = c0 + c1/t + c2 ln t + sum_{n=1..8} d_n t^n; S0 = -d(tF)/dt and
  // CP0 = -t d2(tF)/dt2 in closed form, term by term.
  constexpr double c0 = 3.2238759, c1 = 0.64463724, c2 = -3.872727;
  constexpr std::array<double, 8> d = {-0.0021376925, 8.6890833e-6, -2.4085149e-8,
                                       3.6893175e-11, -3.5034664e-14, 2.0563027e-17,
                                       -6.85342e-21,  9.9392427e-25};
  // -n(n+1) d_n
  constexpr std::array<double, 8> cp = {0.004275385,    -5.21344998e-5, 2.89021788e-7,
                                        -7.378635e-10,  1.05103992e-12, -8.63647134e-16,
                                        3.8379152e-19,  -7.156254744e-23};
  const double t = std::max(T, 10.0);
  const double lt = std::log(t);
  double f = c0 + c1 / t + c2 * lt, s = -(c0 + c2 * (lt + 1)), c = -c2;
  double tn = 1;
  for (int n = 1; n <= 8; ++n) {
    tn *= t;
    f += d[n - 1] * tn;
    s -= (n + 1) * d[n - 1] * tn;
    c += cp[n - 1] * tn;
  }
  G0 = f;
  S0 = s;
  CP0 = c;
  U0 = s + f - 1;
}

}  // namespace vorcalc::refmix
