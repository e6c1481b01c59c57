// The status window's callback, in a file of its own: the window's module
// takes it from this library, and a file that also held the status lines
// would bring the run's counters into the module as a second copy beside
// the program's.
#include "engine/base/status.h"

namespace vorcalc {

void STATCB(StatusDisplay& display, int /*control*/, int notification) {
  if (notification == kStatusDestroyed) display.quit(0);
}

}  // namespace vorcalc
