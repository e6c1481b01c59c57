// Element (i, j), 1-based, of a matrix stored by columns with leading
// dimension ld, as the work-array slices hold the pipe and apparatus
// tables: row a, column s of a table of NAPP rows is at(m, NAPP, a, s).
// The pipe tables are read through the views (views.h), not by column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vorcalc {

template <class T>
constexpr T& at(std::span<T> m, std::int32_t ld, std::int32_t i, std::int32_t j) {
  return m[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(ld) + static_cast<std::size_t>(i - 1)];
}

template <class T>
constexpr T& at(std::span<T> v, std::int32_t i) {
  return v[static_cast<std::size_t>(i - 1)];
}

}  // namespace vorcalc
