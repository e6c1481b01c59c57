#include "engine/passkit/run_state.h"

#include <algorithm>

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

std::int32_t compound_of(std::span<const CompoundApparatus> compounds, std::int32_t v) {
  for (std::size_t c = 0; c < compounds.size(); ++c)
    if (std::ranges::find(compounds[c].parts, v) != compounds[c].parts.end()) return static_cast<std::int32_t>(c + 1);
  return 0;
}

}  // namespace vorcalc
