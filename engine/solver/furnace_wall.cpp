#include "engine/solver/furnace_wall.h"

#include <cmath>

#include "engine/base/marker.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

void WALLEST(Pipes pipes, ApparatusTable apps, std::span<double> TERTAB, std::int32_t NMTERL) {
  if (RUNST.WALLST.done) return;
  for (std::int32_t a = 1; a <= apps.count(); ++a) {
    if (!trait_of(apps.type(a), &ApparatusTypeRow::radiation_furnace)) continue;
    for (std::int32_t i = 1; i <= NMTERL; ++i) {
      if (std::lround(at(TERTAB, NMTERL, i, 1)) != apps.number(a)) continue;
      if (ISDEF(at(TERTAB, NMTERL, i, 3)) && !RUNST.WALLST.estimated) {
        RUNST.WALLST.done = true;
        continue;
      }
      const SidePipes s = side_pipes(a, 1, pipes);
      if (s.nin == 0 || s.nout == 0) break;
      at(TERTAB, NMTERL, i, 3) = (pipes.start(s.out.front()).T() + pipes.finish(s.in.front()).T()) / 2.0;
      RUNST.WALLST.estimated = true;
      break;
    }
  }
}

void WALLEST() {
  const PassData d = work_area_pass_data();
  WALLEST(d, d, d.TERTAB, d.NMTERL);
}

}  // namespace vorcalc
