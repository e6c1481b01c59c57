// States per second of the front end's water and steam library through its
// generic state routine, as the property calculator asks for them: all nine
// properties at a new state each call, from (p,h) and (p,s) in the liquid
// (30 bar), in steam (10 bar), in the wet region (10 bar) and in region 3
// (250 bar).
#include <array>

#include <benchmark/benchmark.h>

#include "frontend/waterlib/vapo.h"

namespace {

void BM_State(benchmark::State& state, VapoPairRoutine pair, double p, double y0, double y1) {
  double y = y0;
  const double step = (y1 - y0) / 97.0;
  std::array<double, 9> out{};
  for (auto _ : state) {
    vapo(pair, &p, &y, "P,T,V,H,S,X,CP,DV,TC.", out.data());
    benchmark::DoNotOptimize(out[1]);
    y = y < y1 ? y + step : y0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_State, ph_liquid, vaporph_, 30.0, 200.0, 900.0);
BENCHMARK_CAPTURE(BM_State, ph_steam, vaporph_, 10.0, 2900.0, 3800.0);
BENCHMARK_CAPTURE(BM_State, ph_wet, vaporph_, 10.0, 1000.0, 2500.0);
BENCHMARK_CAPTURE(BM_State, ph_region3, vaporph_, 250.0, 1900.0, 2400.0);
BENCHMARK_CAPTURE(BM_State, ps_liquid, vaporps_, 30.0, 0.6, 2.4);
BENCHMARK_CAPTURE(BM_State, ps_steam, vaporps_, 10.0, 6.7, 7.8);
BENCHMARK_CAPTURE(BM_State, ps_wet, vaporps_, 10.0, 3.0, 6.0);
BENCHMARK_CAPTURE(BM_State, ps_region3, vaporps_, 250.0, 4.2, 5.0);

}  // namespace
