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

}  // namespace

bool carried_cooling_gas(std::int32_t position, const StageLists& s, Pipes pipes, ApparatusTable apps) {
  const std::span<const std::int32_t> marks = pipes.topology().APSID1;
  const std::int32_t cooling_out = at(marks, apps.count(), position, 1);
  const std::int32_t cooling_in = at(marks, apps.count(), position, 2);
  if (s.nin == 0 || cooling_in == 0 || s.inlets[0] != cooling_in) return false;
  if (pipes.medium(cooling_in) == kGasMixture && cooling_out != 0) {
    for (std::int32_t c = 1; c <= pipes.components(); ++c)
      pipes.mole_fraction(cooling_out, c) = pipes.mole_fraction(cooling_in, c);
    const CompositionTables& t = pipes.compositions();
    MIXMM(cooling_out, t.PIPCMP, t.CMPIDX, pipes.count(), pipes.components(), t.PIPMM);
  }
  return true;
}

double reform_into_entry(std::int32_t no, std::int32_t entry, std::int32_t inlet, double T, double p, Pipes pipes,
                         ReactingTables& reacting, RunCounts& counts, const IterationControl& run) {
  const auto e = static_cast<std::size_t>(entry - 1);
  const std::span<double> kept =
      reacting.REACMP.subspan(e * static_cast<std::size_t>(counts.MAXCOM), static_cast<std::size_t>(counts.MAXCOM));
  std::vector<double> feed(static_cast<std::size_t>(counts.MAXCOM), 0.0);
  for (std::int32_t c = 1; c <= counts.NCOMP; ++c)
    feed[static_cast<std::size_t>(c - 1)] = pipes.mole_fraction(inlet, c);
  std::array<SpeciesName, kMaxElements> species{};
  for (std::size_t j = 0; j < kFuelCellSpecies.size(); ++j) species[j].assign(kFuelCellSpecies[j]);
  auto nspec = static_cast<std::int32_t>(kFuelCellSpecies.size());
  // The component list lives in the work array, which the stages may
  // extend by the equilibrium's products.
  const CompositionTables& t = pipes.compositions();
  const std::span<SpeciesName> names{const_cast<SpeciesName*>(t.COMPNM.data()), t.COMPNM.size()};
  double ratio = run.ITER == 0 ? 1.0 : reacting.REACT3[e];
  std::int32_t ncomp = counts.NCOMP;
  EQUIL(T, p, 0.0, false, no, feed, ratio, run.ITER, t.CMPIDX, names, ncomp, counts.MAXCOM, kept, species, nspec,
        run.LAST);
  counts.NCOMP = ncomp;
  reacting.REACT3[e] = ratio;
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
