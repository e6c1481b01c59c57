// Post-processing stages and writers whose subsystems are not built yet:
// each does nothing. Remove an entry here when its stage lands.
#include "results/postpr.h"

namespace vorcalc {

void ENVCMP(double& xin, double& xloss) { xin = xloss = 0.0; }

}  // namespace vorcalc
