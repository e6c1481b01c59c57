// Property calls per second of IFC-67 water and steam through the generic
// state routine, on the states of the IAPWS-IF97 benchmarks: h(p,T),
// T(p,h) and s(p,h) in the liquid (3 MPa, 300 to 600 K) and in steam
// (1 MPa, 500 to 1000 K), each call at a new state; and two of the pairs
// that search a state by nested iterations, in steam: T(h,s) at
// 3000 kJ/kg and p(T,s) at 400 °C.
#include <array>

#include <benchmark/benchmark.h>

#include "engine/water_ifc67/state.h"

namespace {

using vorcalc::PairRoutine;

void BM_Property(benchmark::State& state, PairRoutine pair, const char* code, double p, double y0,
                 double y1) {
  double y = y0;
  const double step = (y1 - y0) / 97.0;
  std::array<double, 1> r{};
  for (auto _ : state) {
    vorcalc::VAPOPROP(pair, p, y, code, r);
    benchmark::DoNotOptimize(r[0]);
    y = y < y1 ? y + step : y0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_Property, h_of_pT_region1, vorcalc::VAPORPT, "H.", 30.0, 26.85, 326.85);
BENCHMARK_CAPTURE(BM_Property, h_of_pT_region2, vorcalc::VAPORPT, "H.", 10.0, 226.85, 726.85);
BENCHMARK_CAPTURE(BM_Property, T_of_ph_region1, vorcalc::VAPORPH, "T.", 30.0, 200.0, 900.0);
BENCHMARK_CAPTURE(BM_Property, T_of_ph_region2, vorcalc::VAPORPH, "T.", 10.0, 2900.0, 3800.0);
BENCHMARK_CAPTURE(BM_Property, s_of_ph_region1, vorcalc::VAPORPH, "S.", 30.0, 200.0, 900.0);
BENCHMARK_CAPTURE(BM_Property, s_of_ph_region2, vorcalc::VAPORPH, "S.", 10.0, 2900.0, 3800.0);
BENCHMARK_CAPTURE(BM_Property, T_of_hs_region2, vorcalc::VAPORHS, "T.", 3000.0, 6.5, 7.5);
BENCHMARK_CAPTURE(BM_Property, p_of_Ts_region2, vorcalc::VAPORTS, "P.", 400.0, 6.5, 7.5);

}  // namespace
