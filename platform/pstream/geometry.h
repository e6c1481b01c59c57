// The small geometry values that documents store: points and rectangles in
// 32-bit signed units and colours as 0x00BBGGRR.
#pragma once

#include <cstdint>

namespace corvane::pstream {

struct TPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

using COLORREF = std::uint32_t;

}  // namespace corvane::pstream
