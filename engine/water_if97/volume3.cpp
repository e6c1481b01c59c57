#include "engine/water_if97/volume3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/water_if97/limits.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region3_terms.h"
#include "engine/water_if97/roots.h"
#include "engine/water_if97/terms.h"

namespace vorcalc {
namespace {

// In reduced form the isotherm is delta^2 phi_delta(delta, tau) =
// p / (rho_c R T): the residual and its slope in delta from phi_delta and
// phi_deltadelta.
struct Residual {
  double g;
  double slope;
};

constexpr Residual residual(const if97::Sums& f, double delta, double target) {
  return {delta * delta * f.fx - target, 2.0 * delta * f.fx + delta * delta * f.fxx};
}

// p / (rho_c R T) in MPa, kg/m3 and kJ/(kg K).
constexpr double reduced_pressure(double p, double T) { return p / (0.322 * RGAS97() * T); }

constexpr double kDeltaMin = 1.0 / (322.0 * C97VV0());
constexpr double kDeltaMax = 1.0 / (322.0 * C97VL0());

// The start table: delta on a grid of T from the critical temperature to
// the top of the 2-3 boundary and of p over the region's pressures,
// solved when the engine is compiled from the same equation (bisection
// where a Newton step would leave its bracket, to the last bits), so that
// the steps at run time begin within a few per cent of the root away from
// the critical point. Nodes outside the region hold the nearest volume
// limit or an extrapolated root; they only ever serve as starts.
constexpr int kNodesT = 16;
constexpr int kNodesP = 16;
constexpr double kGridT0 = C97TC();
constexpr double kGridT1 = C97T23MX();
constexpr double kGridP0 = C97PS623();
constexpr double kGridP1 = C97PMAX();

// phi_delta and phi_deltadelta along one isotherm, its powers of tau
// taken once: the compiler evaluates a few thousand of them for the table.
struct IsothermSums {
  std::array<double, if97::kRegion3Terms.size()> c{};  // n tau^J of every term

  constexpr explicit IsothermSums(double tau) {
    for (std::size_t k = 1; k < c.size(); ++k) {
      const if97::Term& t = if97::kRegion3Terms[k];
      c[k] = t.n * if97::ipow(tau, t.J);
    }
  }

  constexpr if97::Sums at(double delta) const {
    std::array<double, 12> d{};  // delta^0 .. delta^11, the highest I
    d[0] = 1.0;
    for (std::size_t i = 1; i < d.size(); ++i) d[i] = d[i - 1] * delta;
    const double n1 = if97::kRegion3Terms[0].n;
    if97::Sums f;
    f.fx = n1 / delta;
    f.fxx = -n1 / (delta * delta);
    for (std::size_t k = 1; k < c.size(); ++k) {
      const int i = if97::kRegion3Terms[k].I;
      if (i >= 1) f.fx += i * c[k] * d[static_cast<std::size_t>(i - 1)];
      if (i >= 2) f.fxx += i * (i - 1) * c[k] * d[static_cast<std::size_t>(i - 2)];
    }
    return f;
  }
};

// The root at (p, T) from `start`; the table solves each node from its
// neighbour at the next lower pressure, which keeps the work within what a
// compiler evaluates.
constexpr double node_delta(const IsothermSums& line, double p, double T, double start) {
  const double target = reduced_pressure(p, T);
  double lo = kDeltaMin;
  double hi = kDeltaMax;
  double delta = start;
  for (int k = 0; k < 200; ++k) {
    const Residual at = residual(line.at(delta), delta, target);
    if (at.g > 0.0) {
      hi = delta;
    } else {
      lo = delta;
    }
    if (at.slope > 0.0) {
      const double next = delta - at.g / at.slope;
      const double change = next > delta ? next - delta : delta - next;  // std::fabs is no constant expression
      if (change <= 1e-15 * delta) return next;
      if (lo < next && next < hi) {
        delta = next;
        continue;
      }
    }
    if (hi - lo <= 1e-15 * delta) return delta;
    delta = 0.5 * (lo + hi);
  }
  return delta;
}

struct StartTable {
  std::array<double, kNodesT * kNodesP> delta{};
};

constexpr StartTable make_start_table() {
  StartTable table;
  for (int i = 0; i < kNodesT; ++i) {
    const double T = kGridT0 + (kGridT1 - kGridT0) * i / (kNodesT - 1);
    const IsothermSums line(C97TC() / T);
    double delta = 0.5 * (kDeltaMin + kDeltaMax);
    for (int j = 0; j < kNodesP; ++j) {
      const double p = kGridP0 + (kGridP1 - kGridP0) * j / (kNodesP - 1);
      delta = node_delta(line, p, T, delta);
      table.delta[static_cast<std::size_t>(i * kNodesP + j)] = delta;
    }
  }
  return table;
}

constexpr StartTable kStarts = make_start_table();

// The start at (p, T): bilinear between the four nodes around it.
double start_delta(double p, double T) {
  const double x = std::clamp((T - kGridT0) / (kGridT1 - kGridT0), 0.0, 1.0) * (kNodesT - 1);
  const double y = std::clamp((p - kGridP0) / (kGridP1 - kGridP0), 0.0, 1.0) * (kNodesP - 1);
  const int i = std::min(static_cast<int>(x), kNodesT - 2);
  const int j = std::min(static_cast<int>(y), kNodesP - 2);
  const double fx = x - i;
  const double fy = y - j;
  const auto at = [](int a, int b) { return kStarts.delta[static_cast<std::size_t>(a * kNodesP + b)]; };
  const double low_t = (1.0 - fy) * at(i, j) + fy * at(i, j + 1);
  const double high_t = (1.0 - fy) * at(i + 1, j) + fy * at(i + 1, j + 1);
  return (1.0 - fx) * low_t + fx * high_t;
}

// Away from the critical point two or three steps reach the root; more
// mean the start was poor, and the bracket search is the surer way.
constexpr int kNewtonSteps = 8;

}  // namespace

double volume3_above_critical(double p, double T, double tol) {
  const double tau = TAU3(T);
  const double target = reduced_pressure(p, T);
  double lo = kDeltaMin;
  double hi = kDeltaMax;
  double delta = std::clamp(start_delta(p, T), lo, hi);
  for (int k = 0; k < kNewtonSteps; ++k) {
    const Residual at = residual(PHI3D12(delta, tau), delta, target);
    if (at.g > 0.0) {
      hi = delta;
    } else {
      lo = delta;
    }
    if (!(at.slope > 0.0)) break;
    const double step = at.g / at.slope;
    const double next = delta - step;
    // Newton's error after a step is of the order of the step squared.
    if (std::fabs(step) <= tol * next) return 1.0 / (322.0 * next);
    if (!(lo < next && next < hi)) break;
    delta = next;
  }
  double v1 = C97VL0();
  double v2 = C97VV0();
  return ROOTXD(P3VT, T, p, v1, v2, tol);
}

}  // namespace vorcalc
