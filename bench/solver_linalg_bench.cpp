// The mass-flow system of a large plant solved once per main iteration:
// GAUSEL on 200 and 600 equations. Each iteration copies the system first,
// as the main iteration does (GAUSEL overwrites it); the copy is timed too.
#include "engine/solver/linalg.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

struct System {
  std::vector<double> a, r;
};

// Plant-like: every row has a dominant entry of its own pipe and a few
// others (node balances, energy rows), the rest zero. Column-major.
System plant_system(std::size_t n) {
  std::mt19937 gen(4711);
  std::uniform_real_distribution<double> coefficient(-1.0, 1.0), diagonal(2.0, 4.0);
  std::uniform_int_distribution<std::size_t> column(0, n - 1);
  System s{std::vector<double>(n * n, 0.0), std::vector<double>(n, 0.0)};
  for (std::size_t i = 0; i < n; ++i) {
    s.a[i + i * n] = diagonal(gen);
    for (int k = 0; k < 3; ++k) s.a[i + column(gen) * n] += coefficient(gen);
    s.r[i] = coefficient(gen) * 100.0;
  }
  return s;
}

System dense_system(std::size_t n) {
  std::mt19937 gen(815);
  std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
  System s{std::vector<double>(n * n), std::vector<double>(n)};
  for (double& v : s.a) v = coefficient(gen);
  for (double& v : s.r) v = coefficient(gen);
  return s;
}

template <System (*make)(std::size_t)>
void BM_Gausel(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const System system = make(n);
  std::vector<double> a(system.a.size()), r(system.r.size());
  std::int32_t ier = 0;
  for (auto _ : state) {
    a = system.a;
    r = system.r;
    vorcalc::GAUSEL(r, a, static_cast<std::int32_t>(n), 1, 9.999999747378752e-5, ier);
    benchmark::DoNotOptimize(r.data());
  }
  if (ier < 0) state.SkipWithError("singular system");
}

BENCHMARK(BM_Gausel<plant_system>)
    ->Name("BM_GauselPlant")
    ->Arg(200)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gausel<dense_system>)
    ->Name("BM_GauselDense")
    ->Arg(200)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
