// The optimiser's state that the main calculation reads and keeps.
#include "solver/optimiser_state.h"

namespace vorcalc {

OptimiserState OPTSTA;
bool OPTACT = false;
bool ABORTF = false;

}  // namespace vorcalc
