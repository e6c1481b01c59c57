// The post-processing stage of the run driver, on the run's work array.
#include "engine/results/postpr.h"
#include "engine/base/cyccom.h"
#include "engine/base/workar.h"

namespace vorcalc {

void POSTPR() { POSTPR(WORKAR, CYCCOM); }

}  // namespace vorcalc
