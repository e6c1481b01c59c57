// The engine program's start and end: the argument rule, the status
// display's start-up, the run, and the outcome the display shows until
// the user closes it.
#pragma once

#include <string_view>

#include "engine/base/status.h"

namespace vorcalc {

// "-s" (and any longer argument starting with it) runs without a display.
bool silent_run(std::string_view first_argument);

// The whole program: `display` shows a run that is not silent. Returns
// the exit code: 1 after a run that ended with errors counted ("Execution
// inhibited"), else the display's (0 without one). A run with a display
// writes formats::kOutputsComplete on standard output when its files are
// closed, before the display shows the outcome.
int WINENTRY(std::string_view first_argument, StatusDisplay* display);

// The display's start-up: STATOPN, "Loading ..... ", the problem name
// from INFILE3, counters reset.
void STATINI(StatusDisplay& display);
// The first part of the start-up: installs the display and blanks the
// name, both status lines and both counts.
void STATOPN(StatusDisplay& display);
// The outcome ("Success" or "Failure" with a beep), then STATWAIT;
// returns the exit code.
int STATEND();
// The button "OK", the wait for the user, and the display released;
// returns the exit code (0 without a display).
int STATWAIT();

}  // namespace vorcalc
