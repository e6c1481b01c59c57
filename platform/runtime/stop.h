// The engine's immediate stop.
//
// Where the engine "ends the program at once", it calls `stop_run`: the
// stop hook (if a test installed one) sees the text, then the run unwinds
// to the run driver, which catches `RunStopped` and still takes the normal
// end of run: closing message, files closed, server objects released.
// `RunStopped` is the only exception the engine throws, and only the run
// driver (and tests) catch it.
#pragma once

#include <string>
#include <string_view>

namespace corvane::runtime {

struct RunStopped {
  std::string text;
  // True for a stop of the run-time layer itself (a format it cannot carry
  // out): nobody has written or counted it, so the run driver does.
  bool in_run_time = false;
};

using StopHook = void (*)(std::string_view text);

// Installs a hook that sees every stop before the unwinding; nullptr removes it.
void set_stop_hook(StopHook hook);

[[noreturn]] void stop_run(std::string_view text = {});
// The run-time layer's own stop: the text is all that reports it.
[[noreturn]] void stop_run_time_fault(std::string_view text);

}  // namespace corvane::runtime
