#include "engine/solver/furnace_wall.h"

#include <cmath>

#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/medium/medium_code.h"
#include "platform/runtime/format.h"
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

void check_furnace_gas(Pipes pipes, ApparatusTable apps, std::span<const double> TERTAB, std::int32_t NMTERL) {
  for (std::int32_t i = 1; i <= NMTERL; ++i) {
    if (!ISDEF(at(TERTAB, NMTERL, i, 1))) continue;
    // Off design a radiation constant makes the furnace (&PARTLD); at
    // design the &TERLIN record does, and the design run writes the
    // constant that the off-design run would then refuse.
    const bool constant = ISDEF(at(TERTAB, NMTERL, i, 2));
    const std::int32_t no = static_cast<std::int32_t>(std::lround(at(TERTAB, NMTERL, i, 1)));
    for (std::int32_t a = 1; a <= apps.count(); ++a) {
      if (apps.number(a) != no) continue;
      const SidePipes s = side_pipes(a, 2, pipes);
      bool gas = s.nin + s.nout > 0;
      for (const auto side : {s.inlets(), s.outlets()})
        for (const std::int32_t k : side) gas = gas && classify(pipes.medium(k)) == Family::GasMixture;
      if (gas) continue;
      corvane::runtime::write_fmt(kUnitMessages,
                                  "(/' 1.73 ERROR ---> NAMELIST &',A/"
                                  "17X,'HEAT EXCHANGER NO=',I3,' IS NO RADIATION FURNACE: ITS HOT SIDE (SIDE 2)',"
                                  "' CARRIES NO GAS THAT RADIATES.'/17X,A,' IS ONLY FOR A FLUE GAS RADIATING TO THE WALL !'/)",
                                  constant ? "PARTLD" : "TERLIN", no,
                                  constant ? "A RADIATION CONSTANT CSTR" : "THE FURNACE MODEL OF &TERLIN");
      CNTERR();
    }
  }
}

void WALLEST() {
  const PassData d = work_area_pass_data();
  WALLEST(d, d, d.TERTAB, d.NMTERL);
}

}  // namespace vorcalc
