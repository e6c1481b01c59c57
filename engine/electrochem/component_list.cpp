#include "engine/electrochem/component_list.h"

#include <algorithm>

#include "engine/gasmix/species.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

bool add_components(std::span<const std::string_view> wanted, const CompositionTables& tables, RunCounts& counts) {
  // The component list lives in the work array, which the stages may
  // extend.
  const std::span<SpeciesName> names{const_cast<SpeciesName*>(tables.COMPNM.data()), tables.COMPNM.size()};
  for (std::string_view sp : wanted) {
    const auto listed = names.first(static_cast<std::size_t>(counts.NCOMP));
    if (std::ranges::any_of(listed, [&](const SpeciesName& c) { return c == sp; })) continue;
    if (counts.NCOMP + 1 > counts.MAXCOM) {
      corvane::runtime::write_fmt(
          kUnitMessages,
          "(/' 1.019 ERROR ---> NAMELIST &CYCLE'/18X,'NUMBER OF COMPONENTS IS LARGER THAN MAXCOM (',I3,').'/"
          "18X,'INCREASE MAXCOM!')",
          counts.MAXCOM);
      CNTERR();
      return false;
    }
    ++counts.NCOMP;
    names[static_cast<std::size_t>(counts.NCOMP - 1)].assign(sp);
    SPINDX(counts.NCOMP, names, tables.CMPIDX);
  }
  return true;
}

}  // namespace vorcalc
