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
// inhibited"), else the display's (0 without one).
int WINENTRY(std::string_view first_argument, StatusDisplay* display);

// The display's start-up: blank controls, "Loading ..... ", the problem
// name from INFILE3, counters reset.
void STATINI(StatusDisplay& display);
// The outcome ("Success" or "Failure" with a beep), the button "OK", and
// the wait for the user; returns the exit code.
int STATEND();

}  // namespace vorcalc
