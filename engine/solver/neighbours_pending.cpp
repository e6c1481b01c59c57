// Neighbours of the main calculation that are not built yet: each does
// nothing. Remove an entry here when its subsystem provides it.
#include "solver/mainpr.h"

#include "solver/maincalc.h"

namespace vorcalc {

void OPTDRV(std::int32_t, std::span<std::int32_t>, std::span<std::int32_t>, std::int32_t& n, std::span<double>) {
  n = 0;
}
// Until the optimiser lands, the objective is one main calculation.
void OBJFUN(std::int32_t& n, std::span<double> x, double& f) { MAINCALC(n, x, f); }
void OPTREP(bool) {}

}  // namespace vorcalc
