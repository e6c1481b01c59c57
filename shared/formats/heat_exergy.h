// The exergy of heat an apparatus takes in from outside its pipes: the
// engine counts it in its exergy balance and books it in its exergy table,
// whose row the front end shows and draws as it stands.
#pragma once

#include <algorithm>
#include <span>

#include "shared/formats/apparatus_catalogue.h"

namespace corvane::formats {

// Heat from outside reaches an apparatus's fluid only from a source at
// least as hot as the fluid it warms, so `taken_in` (kW) brings the exergy
// of heat at the hottest of the apparatus's pipe ends `pipe_ends` (deg C),
// in surroundings at `t0` (deg C). An apparatus without pipes warms no
// fluid: 0.
inline double heat_exergy_taken_in(double taken_in, std::span<const double> pipe_ends, double t0) {
  if (pipe_ends.empty()) return 0.0;
  const double hottest = std::ranges::max(pipe_ends);
  return taken_in * (1.0 - (t0 - items::kAbsoluteZero) / (hottest - items::kAbsoluteZero));
}

}  // namespace corvane::formats
