#include "engine/electrochem/composition_row.h"

#include "engine/gasmix/species.h"

namespace vorcalc {

std::vector<double> composition_row(Pipes pipes, std::int32_t row) {
  std::vector<double> x(static_cast<std::size_t>(pipes.components()));
  for (std::int32_t c = 1; c <= pipes.components(); ++c)
    x[static_cast<std::size_t>(c - 1)] = pipes.mole_fraction(row, c);
  return x;
}

void set_composition_row(Pipes pipes, std::int32_t row, std::span<const double> x) {
  for (std::int32_t c = 1; c <= pipes.components(); ++c)
    pipes.mole_fraction(row, c) = x[static_cast<std::size_t>(c - 1)];
  const CompositionTables& t = pipes.compositions();
  MIXMM(row, t.PIPCMP, t.CMPIDX, pipes.count(), pipes.components(), t.PIPMM);
}

}  // namespace vorcalc
