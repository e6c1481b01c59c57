// A matrix kept as its rows' written coefficients: the square matrix of the
// mass-flow system, whose rows each name a few pipes, and the equation
// store's equations (a row each, see EquationColumns). Its storage grows
// with the coefficients the plant writes, not with the square of its pipes,
// and every pass over it (the sparse factorisation, the equation print)
// visits only those. A coefficient never written reads as zero; one
// written, even with zero, stays in its row. Rows and columns count from 1.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace vorcalc {

class SparseRows {
 public:
  SparseRows() = default;
  explicit SparseRows(std::int32_t n) { resize(n); }

  // n rows (n x n for a square matrix) with no coefficient written.
  void resize(std::int32_t n) { rows_.assign(n > 0 ? static_cast<std::size_t>(n) : 0, Row{}); }
  std::int32_t size() const { return static_cast<std::int32_t>(rows_.size()); }

  // The cell (row, column), written from now on. References stay valid
  // while others of the row are written.
  double& at(std::int32_t row, std::int32_t column) { return rows_[index(row)][column]; }
  // The cell's value; zero where nothing was written.
  double value(std::int32_t row, std::int32_t column) const {
    const Row& r = rows_[index(row)];
    const auto it = r.find(column);
    return it == r.end() ? 0.0 : it->second;
  }

  // f(column, value) for every cell written in the row, by column.
  template <typename F>
  void for_each_in_row(std::int32_t row, F&& f) const {
    for (const auto& [column, v] : rows_[index(row)]) f(column, v);
  }

  // The whole square matrix by columns into `dense` (at least n x n), zeros
  // where nothing was written.
  void copy_to_columns(std::span<double> dense) const;

 private:
  // Ordered by column, and node-based so that a held cell survives writes
  // of its neighbours.
  using Row = std::map<std::int32_t, double>;
  static std::size_t index(std::int32_t row) { return static_cast<std::size_t>(row - 1); }
  std::vector<Row> rows_;
};

}  // namespace vorcalc
