#include "engine/solver/furnace_wall.h"

#include <cmath>

#include "shared/formats/apparatus.h"
#include "engine/base/cyccom.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

void WALLEST(std::span<const double> PIPT, std::int32_t NLIN, std::span<const std::int32_t> APSID1,
             std::int32_t NAPP, std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> APTYPE,
             std::span<const std::int32_t> APNUM, std::span<double> TERTAB, std::int32_t NMTERL) {
  if (RUNST.WALLST.done) return;
  for (std::int32_t a = 1; a <= NAPP; ++a) {
    if (at(APTYPE, a) != corvane::formats::kHeatExchangerWithEnergy) continue;
    for (std::int32_t i = 1; i <= NMTERL; ++i) {
      if (std::lround(at(TERTAB, NMTERL, i, 1)) != at(APNUM, a)) continue;
      if (ISDEF(at(TERTAB, NMTERL, i, 3)) && !RUNST.WALLST.estimated) {
        RUNST.WALLST.done = true;
        continue;
      }
      const SidePipes s = side_pipes(a, 1, NAPP, NLIN, PIPCON, APSID1);
      if (s.in.empty() || s.out.empty()) break;
      at(TERTAB, NMTERL, i, 3) = (at(PIPT, NLIN, s.out.front(), 1) + at(PIPT, NLIN, s.in.front(), 2)) / 2.0;
      RUNST.WALLST.estimated = true;
      break;
    }
  }
}

void WALLEST() {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  WALLEST(w.reals(cPIPT), c.NLIN, w.integers(cAPSID1), c.NAPP, w.integers(cPIPCON), w.integers(cAPTYPE),
          w.integers(cAPNUM), w.reals(cTERTAB), c.NMTERL);
}

}  // namespace vorcalc
