// What the export needs of parts of the engine that are not built yet.
// Remove an entry here when its routine lands.
#include "results/export.h"

namespace vorcalc {

// The combustor model computes the ratio; without it there is none, and a
// combustor's LAMBDA stays as given.
void STOICH(std::int32_t, std::int32_t, std::span<const corvane::runtime::Text<8>>, std::span<const double>,
            std::int32_t, std::int32_t, std::span<const double>, double& ratio) {
  ratio = 0.0;
}

}  // namespace vorcalc
