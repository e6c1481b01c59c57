#include "platform/runtime/clock.h"

#include <chrono>
#include <ctime>

namespace corvane::runtime {

namespace {

DateTime system_clock() {
  const auto t = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&secs, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()) % 1000;
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec, static_cast<int>(ms.count())};
}

Clock installed = nullptr;

}  // namespace

DateTime now() { return installed != nullptr ? installed() : system_clock(); }

void set_clock(Clock clock) { installed = clock; }

}  // namespace corvane::runtime
