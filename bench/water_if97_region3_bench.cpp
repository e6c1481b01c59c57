// Region 3 of IAPWS-IF97 side by side with a plain implementation of the
// same equations written for this benchmark (bench/if97_region3_reference):
// h(p,T) and T(p,h) over one grid of region 3 states, through the engine's
// region routines, through its entry IF97BC and through the reference.
// Before timing, every state is checked to agree between the engine and
// the reference, so that the two are seen to do the same work. The timed
// walk moves the grid a little every lap (bench/laps.h), so that the
// entry's kept answers answer none of it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/if97_region3_reference.h"
#include "bench/laps.h"
#include "engine/water_if97/front.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/solvers.h"

namespace {

constexpr double kTol = 1e-8;  // the tolerance the property interface hands on

struct State {
  double p;  // MPa
  double T;  // K
  double h;  // kJ/kg
};

// About 1000 region 3 states: 60 x 60 points over 16.6 to 95 MPa and 624
// to 860 K, kept where the engine's (p, T) solver puts them in region 3.
const std::vector<State>& states() {
  static const std::vector<State> grid = [] {
    std::vector<State> all;
    constexpr int kSteps = 60;
    for (int i = 0; i < kSteps; ++i) {
      for (int j = 0; j < kSteps; ++j) {
        const double p = 16.6 + (95.0 - 16.6) * i / (kSteps - 1);
        const double T = 624.0 + (860.0 - 624.0) * j / (kSteps - 1);
        double v = 0.0;
        double b = 0.0;
        std::int32_t region = 0;
        vorcalc::ST97PT(p, T, kTol, v, b, region);
        if (region == 3) all.push_back({p, T, vorcalc::H3VT(v, T)});
      }
    }
    return all;
  }();
  return grid;
}

double engine_h_of_pT(const State& st) {
  double v = 0.0;
  double b = 0.0;
  std::int32_t region = 0;
  vorcalc::ST97PT(st.p, st.T, kTol, v, b, region);
  return vorcalc::H3VT(v, b);
}
double engine_T_of_ph(const State& st) {
  double a = 0.0;
  double b = 0.0;
  std::int32_t region = 0;
  vorcalc::ST97PH(st.p, st.h, kTol, a, b, region);
  return b;
}
// The entry in bar and degrees Celsius, as the engine's callers pass them.
double entry(std::string_view c1, double v1, std::string_view c2, double v2, std::string_view dependents) {
  double r = 0.0;
  vorcalc::IF97BC(c1, v1, c2, v2, dependents, std::span<double>(&r, 1));
  return r;
}
double entry_h_of_pT(const State& st) { return entry("P", st.p * 10.0, "T", st.T - 273.15, "H."); }
double entry_T_of_ph(const State& st) { return entry("P", st.p * 10.0, "H", st.h, "T.") + 273.15; }
double reference_h_of_pT(const State& st) { return if97_reference::region3_h_of_pT(st.p, st.T); }
double reference_T_of_ph(const State& st) { return if97_reference::region3_T_of_ph(st.p, st.h); }

using Call = double (*)(const State&);

// The largest relative difference between a call and the grid's own value.
double worst_difference(Call call, bool temperature) {
  double worst = 0.0;
  for (const State& st : states()) {
    const double expected = temperature ? st.T : st.h;
    worst = std::max(worst, std::fabs(call(st) - expected) / expected);
  }
  return worst;
}

void BM_Region3(benchmark::State& state, Call call, bool temperature) {
  const std::vector<State>& grid = states();
  // The engine meets its tolerance; the reference iterates to the last bits.
  if (const double d = worst_difference(call, temperature); d > 1e-7) {
    state.SkipWithError(("differs from the engine's states by " + std::to_string(d)).c_str());
    return;
  }
  bench::Laps laps(grid.size());
  for (auto _ : state) {
    const State& at = grid[laps.point()];
    benchmark::DoNotOptimize(call({laps(at.p), laps(at.T), laps(at.h)}));
    laps.next();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["states"] = static_cast<double>(grid.size());
}

BENCHMARK_CAPTURE(BM_Region3, h_of_pT/region, engine_h_of_pT, false);
BENCHMARK_CAPTURE(BM_Region3, h_of_pT/IF97BC, entry_h_of_pT, false);
BENCHMARK_CAPTURE(BM_Region3, h_of_pT/reference, reference_h_of_pT, false);
BENCHMARK_CAPTURE(BM_Region3, T_of_ph/region, engine_T_of_ph, true);
BENCHMARK_CAPTURE(BM_Region3, T_of_ph/IF97BC, entry_T_of_ph, true);
BENCHMARK_CAPTURE(BM_Region3, T_of_ph/reference, reference_T_of_ph, true);

}  // namespace

// Closing note. CPU time per call over the grid's 2153 states, medians of
// 3 repetitions on a shared machine, the engine built from the commit
// before and after the Newton steps on the density for (p, T), and the
// region 3 solvers from (p, y) without re-evaluating the critical point's
// y and the 2-3 boundary's y (water_if97_bench, same run):
//   h(p,T): 2900 ns -> 735 ns; T(p,h): 2190 ns -> 1685 ns; T(p,s): 2650 ns -> 2120 ns
// Against the reference in this program (same run): h(p,T) 764 ns against
// 985 ns (0.78x), T(p,h) 1729 ns against 1516 ns (1.14x). Both sides start
// without backward equations: the engine's T(p,h) spends about 40 % of its
// time on the region 1 and 2 states that place (p, h) in a region and
// give its Newton steps their start.
//
// Second round. CPU time per call, medians of 7 runs interleaved with a
// build of the commit before, on a shared machine: the term sums of every
// region written out with constant exponents (no loop over a table, no
// loop over the bits of an exponent), the same multiplications:
//   h(p,T): 717 ns -> 199 ns; T(p,h): 1660 ns -> 1008 ns
// Against the reference in this program (same runs): h(p,T) 0.20x, T(p,h)
// 0.66x; through IF97BC 0.20x and 0.67x.
