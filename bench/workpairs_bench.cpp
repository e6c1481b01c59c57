// Property calls per second of the ammonia-water package: a liquid
// mixture's enthalpy (the closed-form equations), and the equilibrium
// iterations that the state routines run on nearly every call: the bubble
// temperature of a liquid and both phase compositions at (T, p); each call
// at a new state between 0.1 and 0.9 in mass fraction. Through the entry:
// h(p, T) and the two-phase flash of T(p, h), as the medium routines ask.
// The equilibrium routines keep their last answers: each sweep moves its
// values a little every lap (bench/laps.h), so that every call iterates.
#include <cstddef>

#include <benchmark/benchmark.h>

#include "bench/laps.h"
#include "engine/workpairs/nh3h2o.h"
#include "engine/workpairs/nh3h2o_equilibrium.h"
#include "engine/workpairs/nh3h2o_mixture.h"

namespace {

// Values from `from` in `points` steps of `step`.
struct Sweep {
  double from, step;
  bench::Laps laps;
  Sweep(double from, double step, std::size_t points) : from(from), step(step), laps(points) {}
  double value() const { return laps(from + step * static_cast<double>(laps.point())); }
};

// Mass fractions from 0.1 to 0.9.
Sweep fractions() { return {0.1, 0.8 / 97.0, 98}; }

void BM_LiquidEnthalpy(benchmark::State& state) {
  Sweep w = fractions();
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorcalc::HPTWJ(330.0, 5.0, 1, w.value()));
    w.laps.next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LiquidEnthalpy);

void BM_BubbleTemperature(benchmark::State& state) {
  Sweep w = fractions();
  double T = 0, wG = 0;
  int n = 0;
  for (auto _ : state) {
    vorcalc::TWGPWL(5.0, w.value(), T, wG, n);
    benchmark::DoNotOptimize(T);
    w.laps.next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BubbleTemperature);

void BM_PhaseCompositions(benchmark::State& state) {
  Sweep T(300.0, 1.03, 99);
  double wL = 0, wG = 0;
  int n = 0;
  for (auto _ : state) {
    vorcalc::WLWGPT(T.value(), 5.0, wL, wG, n);
    benchmark::DoNotOptimize(wL);
    T.laps.next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhaseCompositions);

// Function f of the entry at 10 bar on a mixture of w = 0.5, from 300 to
// 460 K (two-phase from about 337 to 426 K) or the enthalpies there.
void entry(benchmark::State& state, int f) {
  Sweep T(300.0, 1.7, 96);
  for (auto _ : state) {
    double t = T.value(), p = 10.0, h = 0, s = 0, w = 0.5, wL = 0, wG = 0, x = 0, r = 0;
    int four = 4, g = f;
    if (f != 4) vorcalc::NH3H2O(t, p, h, s, w, wL, wG, x, r, four);
    vorcalc::NH3H2O(t, p, h, s, w, wL, wG, x, r, g);
    benchmark::DoNotOptimize(r);
    T.laps.next();
  }
  state.SetItemsProcessed(state.iterations());
}
void BM_EnthalpyFromTemperature(benchmark::State& state) { entry(state, 4); }
BENCHMARK(BM_EnthalpyFromTemperature);
// Each call first finds h(p, T), then T(p, h) back.
void BM_TemperatureFromEnthalpy(benchmark::State& state) { entry(state, 3); }
BENCHMARK(BM_TemperatureFromEnthalpy);

}  // namespace
