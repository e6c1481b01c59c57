#include "engine/passkit/run_state.h"

#include "engine/gasmix/fuel.h"
#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/mixture_water.h"
#include "engine/water_ifc67/control.h"
#include "engine/workpairs/potassium_checks.h"

namespace vorcalc {

RunState RUNST;

void reset_run_state() {
  RUNST = RunState{};
  VAPOCTL.error_count = 0;
  GASDATA.GASLOD = 0;
  reset_water_offsets();
  reset_fuel_water_reference();
  reset_potassium_warning();
}

}  // namespace vorcalc
