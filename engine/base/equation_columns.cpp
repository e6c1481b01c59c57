#include "engine/base/equation_columns.h"

namespace vorcalc {

std::vector<double> EquationColumns::column(std::int32_t e) const {
  std::vector<double> dense(static_cast<std::size_t>(pipes_), 0.0);
  for_each_written(e, [&](std::int32_t pipe, double c) { dense[static_cast<std::size_t>(pipe - 1)] = c; });
  return dense;
}

}  // namespace vorcalc
