// Property calls per second of the gas-mixture package on a flue gas with
// water (72 % N2, 4 % O2, 9 % CO2, 15 % H2O): h(p,T) and T(p,h) through
// GASPRP, with the water on either formulation. The package keeps the
// answers of its mixtures and species: each lap of temperatures (and
// enthalpies) is moved a little from the last (bench/laps.h), so that the
// calls compute every answer.
#include <array>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/laps.h"
#include "engine/gasmix/mixture.h"
#include "engine/gasmix/mixture_water.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/units.h"
#include "engine/base/wsform.h"

namespace {

using vorcalc::SpeciesName;

// One pipe (NLIN = 1, eight rows), its fractions in row 1.
struct FlueGas {
  static constexpr std::int32_t kNlin = 1;
  std::array<SpeciesName, 4> names = {SpeciesName("N2"), SpeciesName("O2"), SpeciesName("CO2"), SpeciesName("H2O")};
  std::array<double, 4 * (kNlin + 7)> cells{};
  std::array<double, kNlin + 7> pipmm{};
  std::array<std::int32_t, 4> index{};

  FlueGas() {
    const double x[] = {0.72, 0.04, 0.09, 0.15};
    for (std::size_t k = 0; k < 4; ++k) cells[k * (kNlin + 7)] = x[k];
    if (vorcalc::GASDATA.NSPEC == 0) {
      corvane::runtime::units().open(4, SPECIES_FILE, corvane::runtime::OpenStatus::Old);
      vorcalc::GASRD();
    }
  }
  double operator()(std::int32_t selector, double x1, double x2) const {
    return vorcalc::GASPRP(selector, x1, x2, 1, names, cells, pipmm, index, 4, kNlin);
  }
};

void use(bool if97) {
  if (if97) vorcalc::SETF97();
  else vorcalc::SETF67();
  vorcalc::reset_water_offsets();
}

// h(p, T) over temperatures from 100 to 1200 C at 1.05 bar.
void BM_Enthalpy(benchmark::State& state, bool if97) {
  const FlueGas gas;
  use(if97);
  bench::Laps laps(159);
  for (auto _ : state) {
    const double T = 100.0 + 7.0 * static_cast<double>(laps.point());
    benchmark::DoNotOptimize(gas(vorcalc::kSelectH, laps(1.05), laps(T)));
    laps.next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_Enthalpy, flue_gas_if97, true);
BENCHMARK_CAPTURE(BM_Enthalpy, flue_gas_ifc67, false);

// T(p, h) for the enthalpies of the same temperatures.
void BM_Temperature(benchmark::State& state, bool if97) {
  const FlueGas gas;
  use(if97);
  std::array<double, 100> h{};
  for (std::size_t i = 0; i < h.size(); ++i) h[i] = gas(vorcalc::kSelectH, 1.05, 100.0 + 11.0 * static_cast<double>(i));
  bench::Laps laps(h.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(gas(vorcalc::kSelectTH, laps(1.05), laps(h[laps.point()])));
    laps.next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_Temperature, flue_gas_if97, true);
BENCHMARK_CAPTURE(BM_Temperature, flue_gas_ifc67, false);

}  // namespace
