// The optimiser's state that the main calculation reads and keeps.
#include "engine/passkit/optimiser_state.h"

namespace vorcalc {

OptimiserState OPTSTA;
bool OPTACT = false;
bool ABORTF = false;

}  // namespace vorcalc
