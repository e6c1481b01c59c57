// The status window as a library of its own, which the engine program
// opens only when it shows a window: a run without one never loads Qt.
// The one entry hands over a window the caller owns, or none.
#include "engine/statuswin/statuswin.h"

extern "C" __attribute__((visibility("default"))) vorcalc::StatusDisplay* vorcalc_open_status_window(int* argc,
                                                                                                   char** argv) {
  return vorcalc::open_status_window(*argc, argv).release();
}
