// The equation store EQMAT: a column of coefficients over the pipes for
// every equation of the plant (the apparatus' mass balances, then the
// set-up's secondary, fixed and energy equations, the readers' energy
// equations and the absorbers' mass-fraction balances). An equation names
// the few pipes of its apparatus, so the store keeps only the coefficients
// written into it: its size grows with the plant, not with the square of its
// pipes. A coefficient never written reads as zero. Pipes and equations
// count from 1, as EQMAT(pipe, equation) does.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/sparse_rows.h"

namespace vorcalc {

class EquationColumns {
 public:
  // Room for `equations` columns over `pipes` pipes, nothing written.
  void resize(std::int32_t pipes, std::int32_t equations) {
    pipes_ = pipes > 0 ? pipes : 0;
    by_equation_.resize(equations);
  }
  std::int32_t pipes() const { return pipes_; }
  // The equations the store has room for.
  std::int32_t equations() const { return by_equation_.size(); }

  // The coefficient of `pipe` in equation e, written from now on.
  double& at(std::int32_t pipe, std::int32_t e) { return by_equation_.at(e, pipe); }
  double value(std::int32_t pipe, std::int32_t e) const { return by_equation_.value(e, pipe); }

  // f(pipe, c) for every coefficient c of equation e that is not zero, by
  // pipe.
  template <typename F>
  void for_each_coefficient(std::int32_t e, F&& f) const {
    by_equation_.for_each_in_row(e, [&](std::int32_t pipe, double c) {
      if (c != 0.0) f(pipe, c);
    });
  }

  // f(pipe, c) for every coefficient of equation e written, zeros
  // included, by pipe.
  template <typename F>
  void for_each_written(std::int32_t e, F&& f) const {
    by_equation_.for_each_in_row(e, f);
  }

  // Equation e over all pipes, zeros included, as the listing prints it.
  std::vector<double> column(std::int32_t e) const;

 private:
  std::int32_t pipes_ = 0;
  SparseRows by_equation_;  // a row per equation, its cells by pipe
};

}  // namespace vorcalc
