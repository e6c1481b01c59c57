// Property calls per second of the ammonia-water package: a liquid
// mixture's enthalpy (the closed-form equations), and the equilibrium
// iterations that the state routines run on nearly every call: the bubble
// temperature of a liquid and both phase compositions at (T, p); each call
// at a new state between 0.1 and 0.9 in mass fraction.
#include <benchmark/benchmark.h>

#include "workpairs/nh3h2o_equilibrium.h"
#include "workpairs/nh3h2o_mixture.h"

namespace {

constexpr double kStep = 0.8 / 97.0;

double next(double w) { return w < 0.9 ? w + kStep : 0.1; }

void BM_LiquidEnthalpy(benchmark::State& state) {
  double w = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorcalc::HPTWJ(330.0, 5.0, 1, w));
    w = next(w);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LiquidEnthalpy);

void BM_BubbleTemperature(benchmark::State& state) {
  double w = 0.1, T = 0, wG = 0;
  int n = 0;
  for (auto _ : state) {
    vorcalc::TWGPWL(5.0, w, T, wG, n);
    benchmark::DoNotOptimize(T);
    w = next(w);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BubbleTemperature);

void BM_PhaseCompositions(benchmark::State& state) {
  double T = 300.0, wL = 0, wG = 0;
  int n = 0;
  for (auto _ : state) {
    vorcalc::WLWGPT(T, 5.0, wL, wG, n);
    benchmark::DoNotOptimize(wL);
    T = T < 400.0 ? T + 1.03 : 300.0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhaseCompositions);

}  // namespace
