// The not-given marker: a real input the user did not give holds -8888.8
// (presets hold the single-precision value widened, -8888.7998046875), an
// integer one -8888. A real counts as given when it lies more than 0.1
// away from the marker, which covers both forms.
#pragma once

#include <cmath>
#include <cstdint>

#include "shared/formats/marker.h"

namespace vorcalc {

inline constexpr double kNotGiven = corvane::formats::kNotGiven;
inline constexpr double kNotGivenPreset = corvane::formats::kNotGivenWidened;
inline constexpr std::int32_t kNotGivenInt = corvane::formats::kNotGivenInt;

inline constexpr double UNDEF() { return kNotGiven; }
inline bool ISDEF(double x) { return std::fabs(x - kNotGiven) > corvane::formats::kNotGivenTolerance; }
inline bool ISDEFS(float x) { return ISDEF(static_cast<double>(x)); }
inline constexpr bool ISDEFI(std::int32_t i) { return i != kNotGivenInt; }
// The stricter form some routines use: a real counts as given only above
// -8888, so a value below the marker is not given either.
inline constexpr bool given_above_marker(double x) { return x > -8888.0; }

}  // namespace vorcalc
