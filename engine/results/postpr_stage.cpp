// The post-processing stage of the run driver, on the run's work array.
#include "results/postpr.h"
#include "shell/cyccom.h"
#include "shell/workar.h"

namespace vorcalc {

void POSTPR() { POSTPR(WORKAR, CYCCOM); }

}  // namespace vorcalc
