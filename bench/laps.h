// A grid of states walked lap after lap, each lap asking questions that no
// store of kept answers has seen. The engine keeps the answers of its pure
// property routines (the largest store 1,024 of them, several 64 or
// fewer), so a benchmark that walks the same few states again times the
// store from its second lap on, not the computation. Here every value of
// a lap is the grid's moved by a further relative 2^-40: no lap repeats
// another within 2^20 laps, and every state stays within a millionth of
// the grid's, in the same physical region, so the computation is the same.
// A walk made `kept` asks the grid itself every lap, for the figure of the
// store.
#pragma once

#include <cmath>
#include <cstddef>

namespace bench {

class Laps {
 public:
  enum Questions { kFresh, kKept };
  explicit Laps(std::size_t points, Questions questions = kFresh) : points_(points), questions_(questions) {}

  // The grid point of this call.
  std::size_t point() const { return point_; }
  // A grid value as this lap asks it.
  double operator()(double value) const { return value * scale_; }
  void next() {
    if (++point_ < points_) return;
    point_ = 0;
    if (questions_ == kKept) return;
    lap_ = (lap_ + 1) % kLaps;
    scale_ = 1.0 + std::ldexp(static_cast<double>(lap_), -40);
  }

 private:
  static constexpr std::size_t kLaps = std::size_t{1} << 20;
  std::size_t points_;
  Questions questions_;
  std::size_t point_ = 0;
  std::size_t lap_ = 0;
  double scale_ = 1.0;
};

}  // namespace bench
