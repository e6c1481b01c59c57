#include "engine/base/nonzeros.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace vorcalc {

std::size_t first_nonzero(std::span<const double> xs) {
  // A true zero is a double of zero bits: a block of them compares at once.
  static constexpr std::array<double, 32> kZeroBits{};
  std::size_t i = 0;
  for (std::size_t block = 0; i < xs.size(); i += block) {
    block = std::min(kZeroBits.size(), xs.size() - i);
    if (std::memcmp(xs.data() + i, kZeroBits.data(), block * sizeof(double)) != 0) break;
  }
  while (i < xs.size() && xs[i] == 0.0 && !std::signbit(xs[i])) ++i;
  return i;
}

}  // namespace vorcalc
