#include "platform/runtime/stop.h"

namespace corvane::runtime {

namespace {
StopHook installed = nullptr;
}

void set_stop_hook(StopHook hook) { installed = hook; }

void stop_run(std::string_view text) {
  if (installed != nullptr) installed(text);
  throw RunStopped{std::string(text)};
}

void stop_run_time_fault(std::string_view text) {
  if (installed != nullptr) installed(text);
  throw RunStopped{std::string(text), true};
}

}  // namespace corvane::runtime
