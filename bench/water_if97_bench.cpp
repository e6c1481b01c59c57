// Property calls per second of IAPWS-IF97 water and steam: h(p,T) from the
// basic equations, the saturation temperature, T(p,h) and T(p,s) through
// the state solvers, in the liquid (region 1) and in steam (region 2).
#include <cstdint>

#include <benchmark/benchmark.h>

#include "water_if97/region1.h"
#include "water_if97/region2.h"
#include "water_if97/region4.h"
#include "water_if97/solvers.h"

namespace {

constexpr double kTol = 1e-8;

// h from (p, T) over states along one isobar.
void BM_Enthalpy(benchmark::State& state, double (*h)(double, double), double p, double t0, double t1) {
  double T = t0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(h(p, T));
    T = T < t1 ? T + 1.0 : t0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_Enthalpy, h_of_pT_region1, vorcalc::H1PT, 3.0, 300.0, 600.0);
BENCHMARK_CAPTURE(BM_Enthalpy, h_of_pT_region2, vorcalc::H2PT, 1.0, 500.0, 1000.0);

// Saturation temperature over the pressures of the two-phase region.
void BM_SaturationTemperature(benchmark::State& state) {
  double p = 0.001;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorcalc::TS4P(p));
    p = p < 22.0 ? p * 1.01 : 0.001;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaturationTemperature);

// T from (p, y) by a state solver, over states along one isobar.
using Solver = void (*)(double, double, double, double&, double&, std::int32_t&);

void BM_Solve(benchmark::State& state, Solver solve, double p, double y0, double y1) {
  double y = y0;
  const double step = (y1 - y0) / 97.0;
  double a = 0.0, b = 0.0;
  std::int32_t region = 0;
  for (auto _ : state) {
    solve(p, y, kTol, a, b, region);
    benchmark::DoNotOptimize(b);
    y = y < y1 ? y + step : y0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_Solve, T_of_ph_region1, vorcalc::ST97PH, 3.0, 200.0, 900.0);
BENCHMARK_CAPTURE(BM_Solve, T_of_ph_region2, vorcalc::ST97PH, 1.0, 2900.0, 3800.0);
BENCHMARK_CAPTURE(BM_Solve, T_of_ps_region1, vorcalc::ST97PS, 3.0, 0.5, 2.3);
BENCHMARK_CAPTURE(BM_Solve, T_of_ps_region2, vorcalc::ST97PS, 1.0, 6.8, 8.0);

}  // namespace
