#include <array>

#include "engine/apparatus/combustor.h"
#include "engine/gasmix/elements.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

// Oxygen demand in O2 molecules per atom, by position in the element list
// of the species database (C, O, S, H and N as the bundled database orders
// them): a dioxide former 1, hydrogen 1/4, oxygen -1/2.
constexpr std::array<double, 24> kDemand = {1.0, 0, 0, 0, 0, 0, -0.5, 1.0, 0.25, 0, 0, 0, 1.0,
                                            0,   0, 0, 0, 0, 0, 0,    0,   0,    0, 0};

// O2 demand of one mole of the mixture of composition row `row`.
double demand(std::int32_t NLIN, std::int32_t NCOMP, std::span<const corvane::runtime::Text<8>> names,
              std::span<const double> x, std::int32_t row) {
  double total = 0.0;
  std::array<std::int32_t, kMaxElements> counts{};
  for (std::int32_t j = 1; j <= NCOMP; ++j) {
    ELMMAT(names.subspan(static_cast<std::size_t>(j - 1), 1), 1, counts);
    double per_molecule = 0.0;
    for (std::size_t e = 0; e < kDemand.size(); ++e) per_molecule += kDemand[e] * counts[e];
    total += at(x, NLIN + 7, row, j) * per_molecule;
  }
  return total;
}

}  // namespace

void STOICH(std::int32_t NLIN, std::int32_t NCOMP, std::span<const corvane::runtime::Text<8>> names,
            std::span<const double> compositions, std::int32_t fuel, std::int32_t oxidant,
            std::span<const double> molar_masses, double& ratio) {
  const double fuel_demand = demand(NLIN, NCOMP, names, compositions, fuel);
  const double oxidant_demand = demand(NLIN, NCOMP, names, compositions, oxidant);
  ratio = -fuel_demand / oxidant_demand;
  if (at(molar_masses, fuel) > 0.0) ratio *= at(molar_masses, oxidant) / at(molar_masses, fuel);
}

}  // namespace vorcalc
