// Stages whose subsystems are not built yet: each does nothing, so a run
// reads its cycle record and ends with its closing message without any
// result. Remove an entry here when its subsystem provides it.
#include "shell/stages.h"

namespace vorcalc {

void RDTDP() {}

}  // namespace vorcalc
