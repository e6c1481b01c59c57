// The checks of the &CYCLE counts and controls, made before anything is
// sized by them or divided by them.
#pragma once

#include "engine/base/cyccom.h"

namespace vorcalc {

// Writes one counted error per count or control outside its range (1.005
// for a count, 1.006 for a real, 1.007 for NPRINT), naming the key and the
// value; false when there was any.
bool check_cycle_counts(const CycleControl& c, double freq);

}  // namespace vorcalc
