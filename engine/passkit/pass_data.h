// The views of the work array that the passes, the apparatus models and
// the result tables work on.
#pragma once

#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The views for the current partition of the work array, with the counts
// and switches of the run; the iteration number starts at 0.
PassData work_area_pass_data();

}  // namespace vorcalc
