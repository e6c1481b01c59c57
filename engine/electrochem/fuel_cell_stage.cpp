#include "engine/electrochem/fuel_cell_stage.h"

#include <vector>

#include "engine/gasmix/elements.h"
#include "engine/gasmix/equilibrium.h"
#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/species.h"
#include "engine/base/marker.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

constexpr double kGasMixture = 1.0;

double& fraction(PassData& d, std::int32_t pipe, std::int32_t c) { return at(d.PIPCMP, d.NLIN + 7, pipe, c); }

}  // namespace

bool carried_cooling_gas(std::int32_t position, const StageLists& s, PassData& d) {
  const std::int32_t cooling_out = at(d.APSID1, d.NAPP, position, 1);
  const std::int32_t cooling_in = at(d.APSID1, d.NAPP, position, 2);
  if (s.nin == 0 || cooling_in == 0 || s.inlets[0] != cooling_in) return false;
  if (at(d.MEDCOD, cooling_in) == kGasMixture && cooling_out != 0) {
    for (std::int32_t c = 1; c <= d.NCOMP; ++c) fraction(d, cooling_out, c) = fraction(d, cooling_in, c);
    MIXMM(cooling_out, d.PIPCMP, d.CMPIDX, d.NLIN, d.NCOMP, d.PIPMM);
  }
  return true;
}

double reform_into_entry(std::int32_t no, std::int32_t entry, std::int32_t inlet, double T, double p, PassData& d) {
  const auto e = static_cast<std::size_t>(entry - 1);
  const std::span<double> kept =
      d.REACMP.subspan(e * static_cast<std::size_t>(d.MAXCOM), static_cast<std::size_t>(d.MAXCOM));
  std::vector<double> feed(static_cast<std::size_t>(d.MAXCOM), 0.0);
  for (std::int32_t c = 1; c <= d.NCOMP; ++c) feed[static_cast<std::size_t>(c - 1)] = fraction(d, inlet, c);
  std::array<SpeciesName, kMaxElements> species{};
  for (std::size_t j = 0; j < kFuelCellSpecies.size(); ++j) species[j].assign(kFuelCellSpecies[j]);
  auto nspec = static_cast<std::int32_t>(kFuelCellSpecies.size());
  // The component list lives in the work array, which the stages may
  // extend by the equilibrium's products.
  const std::span<SpeciesName> names{const_cast<SpeciesName*>(d.COMPNM.data()), d.COMPNM.size()};
  double ratio = d.ITER == 0 ? 1.0 : d.REACT3[e];
  std::int32_t ncomp = d.NCOMP;
  EQUIL(T, p, 0.0, false, no, feed, ratio, d.ITER, d.CMPIDX, names, ncomp, d.MAXCOM, kept, species, nspec, d.LAST);
  d.NCOMP = ncomp;
  d.REACT3[e] = ratio;
  return ratio;
}

CheckedPerPass checked_per_pass(double value, double overall, double estimate) {
  using Finding = CheckedPerPass::Finding;
  const bool outside = value < 0.0 || value > 1.0;
  if (!outside && value <= overall) return {Finding::Plausible, value};
  const double used = ISDEF(estimate) ? estimate : outside ? overall : value;
  return {outside ? Finding::OutsideUnit : Finding::AboveOverall, used};
}

}  // namespace vorcalc
