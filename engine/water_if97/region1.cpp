#include "engine/water_if97/region1.h"

#include <array>
#include <cmath>

#include "engine/water_if97/limits.h"
#include "engine/water_if97/terms.h"

namespace vorcalc {
namespace {

using namespace if97;  // the term sums and their Want flags

// IAPWS-IF97 Table 2: n (7.1 - pi)^I (tau - 1.222)^J.
constexpr std::array<Term, 34> kTerms{{
    {0, -2, 0.14632971213167},
    {0, -1, -0.84548187169114},
    {0, 0, -0.37563603672040e1},
    {0, 1, 0.33855169168385e1},
    {0, 2, -0.95791963387872},
    {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},
    {0, 5, 0.81214629983568e-3},
    {1, -9, 0.28319080123804e-3},
    {1, -7, -0.60706301565874e-3},
    {1, -1, -0.18990068218419e-1},
    {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},
    {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3},
    {2, 0, -0.30001780793026e-3},
    {2, 1, 0.47661393906987e-4},
    {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15},
    {3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},
    {3, 6, -0.85205128120103e-9},
    {4, -5, -0.22425281908000e-5},
    {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12},
    {5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8},
    {8, -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18},
    {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22},
    {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23},
    {32, -41, -0.93537087292458e-25},
}};

// gamma and its derivatives in pi and tau. The sums run in (7.1 - pi), so
// each derivative in pi changes sign once.
template <unsigned W>
if97::Sums gibbs(double pi, double tau) {
  if97::Sums s = if97::fixed_sum<kTerms, W>(7.1 - pi, tau - 1.222);
  s.fx = -s.fx;
  s.fxy = -s.fxy;
  return s;
}

// The sums that cv, w and the isentropic exponent need.
constexpr unsigned kSpeed = kFx | kFxx | kFyy | kFxy;

double w2rt(const if97::Sums& g, double tau) {
  const double a = g.fx - tau * g.fxy;
  return g.fx * g.fx / (a * a / (tau * tau * g.fyy) - g.fxx);
}

double cvr(const if97::Sums& g, double tau) {
  const double a = g.fx - tau * g.fxy;
  return -tau * tau * g.fyy + a * a / g.fxx;
}

double kap(const if97::Sums& g, double pi, double tau) {
  const double a = g.fx - tau * g.fxy;
  return g.fx / (pi * a * a / (tau * tau * g.fyy) - pi * g.fxx);
}

}  // namespace

double TAU1(double T) { return 1386.0 / T; }
double PI1(double p) { return p / 16.53; }

double GAM1(double pi, double tau) { return gibbs<kF>(pi, tau).f; }
double GAM1P(double pi, double tau) { return gibbs<kFx>(pi, tau).fx; }
double GAM1T(double pi, double tau) { return gibbs<kFy>(pi, tau).fy; }
double GAM1PP(double pi, double tau) { return gibbs<kFxx>(pi, tau).fxx; }
double GAM1TT(double pi, double tau) { return gibbs<kFyy>(pi, tau).fyy; }
double GAM1PT(double pi, double tau) { return gibbs<kFxy>(pi, tau).fxy; }

double PVRT1(double pi, double tau) { return pi * gibbs<kFx>(pi, tau).fx; }
double URT1(double pi, double tau) {
  const if97::Sums g = gibbs<kFx | kFy>(pi, tau);
  return tau * g.fy - pi * g.fx;
}
double SR1(double pi, double tau) {
  const if97::Sums g = gibbs<kF | kFy>(pi, tau);
  return tau * g.fy - g.f;
}
double HRT1(double pi, double tau) { return tau * gibbs<kFy>(pi, tau).fy; }
double CPR1(double pi, double tau) { return -tau * tau * gibbs<kFyy>(pi, tau).fyy; }
double CVR1(double pi, double tau) { return cvr(gibbs<kSpeed>(pi, tau), tau); }
double W2RT1(double pi, double tau) { return w2rt(gibbs<kSpeed>(pi, tau), tau); }
double KAP1(double pi, double tau) { return kap(gibbs<kSpeed>(pi, tau), pi, tau); }

double V1PT(double p, double T) { return RGAS97() * T * PVRT1(PI1(p), TAU1(T)) / p * 0.001; }
double H1PT(double p, double T) { return RGAS97() * T * HRT1(PI1(p), TAU1(T)); }
double U1PT(double p, double T) { return RGAS97() * T * URT1(PI1(p), TAU1(T)); }
double S1PT(double p, double T) { return RGAS97() * SR1(PI1(p), TAU1(T)); }
double CP1PT(double p, double T) { return RGAS97() * CPR1(PI1(p), TAU1(T)); }
double CV1PT(double p, double T) { return RGAS97() * CVR1(PI1(p), TAU1(T)); }
double W1PT(double p, double T) { return std::sqrt(461.526 * T * W2RT1(PI1(p), TAU1(T))); }
double KAP1PT(double p, double T) { return KAP1(PI1(p), TAU1(T)); }

Isobar1::Isobar1(double p) {
  const double x = 7.1 - PI1(p);
  if97::each_term<kTerms>([&](const Term& t, std::size_t k) __attribute__((always_inline)) { x_power_[k] = if97::ipow(x, t.I); });
}

// The sums in the order and with the operations of the term sums over the
// whole table, so that a search finds the same state bit for bit.
template <unsigned W>
if97::Sums Isobar1::at(double tau) const {
  const double y = tau - 1.222;
  if97::Sums s;
  if97::each_term<kTerms>([&](const Term& t, std::size_t k) __attribute__((always_inline)) {
    if constexpr ((W & kF) != 0) s.f += t.n * x_power_[k] * if97::ipow(y, t.J);
    if (t.J != 0) s.fy += t.n * t.J * x_power_[k] * if97::ipow(y, t.J - 1);
    if (t.J * (t.J - 1) != 0) s.fyy += t.n * t.J * (t.J - 1) * x_power_[k] * if97::ipow(y, t.J - 2);
  });
  return s;
}

Slope1 Isobar1::enthalpy(double T) const {
  const double tau = TAU1(T);
  const if97::Sums g = at<kFy | kFyy>(tau);
  return {RGAS97() * T * tau * g.fy, -RGAS97() * tau * tau * g.fyy};
}
Slope1 Isobar1::entropy(double T) const {
  const double tau = TAU1(T);
  const if97::Sums g = at<kF | kFy | kFyy>(tau);
  return {RGAS97() * (tau * g.fy - g.f), -RGAS97() * tau * tau * g.fyy / T};
}

}  // namespace vorcalc
