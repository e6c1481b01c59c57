// The views of the work array that the passes, the apparatus models and
// the result tables work on.
#pragma once

#include "engine/passkit/pass_entries.h"

namespace vorcalc {

struct CycleControl;
class WorkArea;

// The views for the current partition of the work array, with the counts
// and switches of the run; the iteration number starts at 0.
PassData work_area_pass_data();
// The same for the control block and work array a routine was handed.
PassData work_area_pass_data(const CycleControl& c, WorkArea& w);

}  // namespace vorcalc
