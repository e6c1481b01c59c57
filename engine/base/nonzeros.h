// The non-zeros of a column stored whole: a plant's equation has a few
// coefficients among all the pipes, and the zeros between them are passed
// a block at a time rather than one by one.
#pragma once

#include <cstddef>
#include <span>

namespace vorcalc {

// The position of the first value that is not a true zero (a negative zero
// is not one), xs.size() when all are.
std::size_t first_nonzero(std::span<const double> xs);

// Calls f(i, x) for every value x, at 0-based position i, that is not a
// true zero.
template <typename F>
void for_each_nonzero(std::span<const double> xs, F&& f) {
  for (std::size_t i = first_nonzero(xs); i < xs.size(); i += 1 + first_nonzero(xs.subspan(i + 1))) f(i, xs[i]);
}

}  // namespace vorcalc
