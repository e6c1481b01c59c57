/*
 * Holds the single RunState RUNST and resets it, together with VAPOCTL's error count,
 * GASDATA.GASLOD and the water and fuel-water references.
 */
#include "solver/run_state.h"

#include "gasmix/fuel.h"
#include "gasmix/gasdata.h"
#include "gasmix/mixture_water.h"
#include "water_ifc67/control.h"

namespace vorcalc {

RunState RUNST;

void reset_run_state() {
  RUNST = RunState{};
  VAPOCTL.error_count = 0;
  GASDATA.GASLOD = 0;
  reset_water_offsets();
  reset_fuel_water_reference();
}

}  // namespace vorcalc
