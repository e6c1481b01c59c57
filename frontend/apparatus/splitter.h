// The process of the apparatus that join and split flows without changing
// them otherwise (node and valve).
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

// Whether a pipe that leaves the apparatus may count as entering it too.
enum class TPipeSides { Both, OutletFirst };

// One descriptor: every inlet and every further outlet joined to the first
// outlet's state, with the flows of the pipes' entrances; the result
// kPressureDifference is the pressure loss when all inlets share one
// pressure and all outlets another (within 0.001 bar, each against the one
// before), else not given. Without an inlet or an outlet nothing is
// recorded and the result keeps its value.
void AnalyseSplitter(TApparatus& apparatus, TPipeSides sides);

}  // namespace corvane::apparatus
