#include "solver/run_state.h"

#include "gasmix/fuel.h"
#include "gasmix/mixture_water.h"

namespace vorcalc {

RunState RUNST;

void reset_run_state() {
  RUNST = RunState{};
  reset_water_offsets();
  reset_fuel_water_reference();
}

}  // namespace vorcalc
