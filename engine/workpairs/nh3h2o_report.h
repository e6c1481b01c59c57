// Ammonia-water: the package's messages on the message file.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc::nh3h2o {

// An iteration that ended at its step limit: its record (a format that
// starts "(' "), worded as a warning and so counted, so that a run which
// goes on with the unconverged value shows it.
template <class... T>
void report_iteration_limit(std::string_view format, const T&... values) {
  corvane::runtime::write_fmt(kUnitMessages, "(' WARNING --->" + std::string(format.substr(2)), values...);
}

// A pressure p (bar) outside 0.1 to 50 bar, the range of the start values:
// the routine's record; the routine computes all the same.
void report_pressure_range(std::string_view format, double p);

// Steps of every Newton iteration of the package.
inline constexpr int kStepLimit = 50;

}  // namespace vorcalc::nh3h2o
