// One property of a solved state, by the region the state solver reported:
// the region's own equation in regions 1, 2, 3 and 5 (the state pair as the
// solvers return it), the caller's rule for the two-phase region 4, and the
// caller's value for every code without a state.
#pragma once

#include <cstdint>

#include "engine/water_if97/families.h"

namespace vorcalc::if97 {

template <class Wet>
[[gnu::always_inline]] inline double by_region(const Family& f, std::int32_t region, double a, double b, Wet wet, double none) {
  switch (region) {
    case 1:
      return f.y1(a, b);
    case 2:
      return f.y2(a, b);
    case 3:
      return f.y3(a, b);
    case 4:
      return wet(a, b);
    case 5:
      return f.y5(a, b);
    default:
      return none;
  }
}

}  // namespace vorcalc::if97
