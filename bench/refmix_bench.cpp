// The MBWR equation of the refrigerant library, the kernel of every
// corresponding-states iteration: a call at the temperature of the
// previous call (its temperature terms kept) against a call at a new
// temperature (terms computed afresh). The iterations call it at one
// temperature and varying density, so the kept call should cost at most
// three quarters of the new one.
#include <benchmark/benchmark.h>

#include "refmix/components.h"
#include "refmix/mbwr.h"
#include "refmix/state.h"

namespace {

using namespace vorcalc::refmix;

// R134A on its own equation, unreduced.
void place_r134a() {
  REFMIX = RefmixState{};
  REFMIX.SETUP.model_kind = kModelCorrespondingStates;
  REFMIX.SETUP.NC = REFMIX.CMP.NC = 1;
  LODCMP(1, FluidList{kReferenceFluid, 0, 0, 0, 0});
  REFMIX.ECS.FREF = REFMIX.ECS.HREF = 1;
}

void BM_MbwrefKeptTemperature(benchmark::State& state) {
  place_r134a();
  double rho = 0.5;
  for (auto _ : state) {
    MBWREF(rho, 300.0);
    benchmark::DoNotOptimize(REFMIX.MBWR.HRESX);
    rho = rho < 12.0 ? rho + 0.37 : 0.5;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MbwrefKeptTemperature);

void BM_MbwrefNewTemperature(benchmark::State& state) {
  place_r134a();
  double rho = 0.5, T = 250.0;
  for (auto _ : state) {
    MBWREF(rho, T);
    benchmark::DoNotOptimize(REFMIX.MBWR.HRESX);
    rho = rho < 12.0 ? rho + 0.37 : 0.5;
    T = T < 350.0 ? T + 0.73 : 250.0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MbwrefNewTemperature);

}  // namespace
