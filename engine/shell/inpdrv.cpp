#include "engine/shell/inpdrv.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "shared/formats/apparatus.h"
#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"
#include "engine/shell/physical_ranges.h"
#include "engine/shell/stages.h"
#include "engine/base/status.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/solver/eqsetup.h"

namespace vorcalc {

namespace fmt = corvane::formats;
using corvane::runtime::write_fmt;

namespace {

void preset_arrays(const CycleControl& c) {
  WorkArea& w = WORKAR;
  if (c.NLIN >= 1) {
    // The equation store EQMAT comes empty with the storage that the run's
    // partition allocated (nothing written, every coefficient zero).
    for (int cell : {cPIPP, cPIPH, cPIPT, cPIPX, cPIPMFL}) std::ranges::fill(w.reals(cell), 0.0);
    for (int cell : {cKNWP, cKNWH, cKNWT, cKNWX, cXISTA, cCMPSTA, cPIPMRK})
      std::ranges::fill(w.integers(cell), 0);
    std::ranges::fill(w.reals(cMEDCOD), kNotGivenPreset);
    std::ranges::fill(w.reals(cPIPXI), 1.0);
  }
  if (c.NAPP >= 1) {
    for (int cell : {cAPNSID, cODFLAG, cAPMEDL, cAPSID1}) std::ranges::fill(w.integers(cell), 0);
    std::ranges::fill(w.reals(cHXODAT), 0.0);
  }
  if (c.NTRACE >= 1) std::ranges::fill(w.integers(cTRCAPP), 0);
}

void write_load_case_box(const CycleControl& c) {
  write_fmt(kUnitListing,
            "(10X,20('=')/10X,'=',18X,'='/10X,'= ',A6,'-LOAD RUN  ='/10X,'=',18X,'='/10X,20('='))",
            c.NDLOAD == 0 ? "DESIGN" : "  PART");
}

// Moves turbines, condensers and heat exchangers to the front, grouped by
// type in the registry's order; returns the number of apparatus that are
// to be named in a &PROFUN record.
std::int32_t renumber(CycleControl& c) {
  std::int32_t start = 1, profun = 0;
  for (const std::int32_t type : types_stored_first()) {
    std::int32_t count = 0;
    APSORT(type, start, count);
    start += count;
    if (trait_of(type, &ApparatusTypeRow::needs_production_function)) profun += count;
    if (design_point_of(type) != DesignPoint::Turbine) continue;
    // The turbine tables have NTURB rows and the heat-exchanger tables are
    // indexed by position minus NTURB: any other count of turbines would
    // address them outside, so it stops the run before the calculation;
    // a counted error is printed as one.
    if (count != c.NTURB) {
      write_fmt(kUnitMessages,
                "(/' 1.11 ERROR ---> NAMELIST &CYCLE'/17X,'TOTAL NUMBER OF TURBINES = ',I2,"
                "' AND NOT NTURB = ',I2,' .'/17X,'SPECIFY THE CORRECT NUMBER OF TURBINES !'/)",
                count, c.NTURB);
      CNTERR();
    }
  }
  return profun;
}

// &TRACE: the apparatus to trace, as many as the list has room for.
void read_trace_list(CycleControl& c) {
  c.NTRACE = 0;
  // The list of this run only: a shorter list than an earlier run's must
  // not keep that run's further entries.
  std::array<std::int32_t, fmt::trace::kMaxApparatus> APNO{};
  corvane::runtime::NamelistGroup group(fmt::group::kTrace);
  group.bind(fmt::trace::kAPNO, std::span<std::int32_t>(APNO));
  auto& u = corvane::runtime::units();
  u.rewind(kUnitInput);
  if (!read_next_group(group)) return;

  const std::span<std::int32_t> traced = WORKAR.integers(cTRCAPP);
  const auto room = static_cast<std::int32_t>(std::min<std::size_t>(traced.size(), APNO.size()));
  const auto given = static_cast<std::int32_t>(std::ranges::find(APNO, 0) - APNO.begin());
  c.NTRACE = std::min(given, room);
  std::copy_n(APNO.begin(), c.NTRACE, traced.begin());
  if (given > room)
    write_fmt(kUnitMessages,
              "(/' 1.13 WARNING ---> NAMELIST &CYCLE'/19X,'ONLY ',I2,' APPARATUSES CAN BE TRACED.',"
              "' NTRACE IS SET TO ',I2,' !')",
              room, room);
  write_fmt(kUnitListing, "(/' TRACING PERFORMED FOR APPARATUS :')");
  if (c.NTRACE > 0) write_fmt(kUnitListing, "(16I4)", traced.first(static_cast<std::size_t>(c.NTRACE)));
}

}  // namespace

void INPDRV() {
  CycleControl& c = CYCCOM;
  preset_arrays(c);
  if (c.NPRINT < 3) write_load_case_box(c);

  STATL2("Reading apparatus data .....");
  RDAPDA();
  STATL2("Renumbering for storage efficiency .....");
  const std::int32_t profun = renumber(c);
  STATL2("Reading pipe connection data .....");
  CYCCHK();
  STATL2("Reading extra data for pipes .....");
  RDEXCO();
  STATL2("Reading medium data .....");
  RDMEDI();
  check_gas_temperatures();
  RDNONC();
  if (c.NUMGEO > 0) {
    STATL2("Reading geometrical data .....");
    RDGEOD();
  }
  STATL2("Preparing mass and energy equations .....");
  EQSETUP();
  if (c.NUMGEN > 0) {
    STATL2("Reading generator data .....");
    RDGEND();
  }
  STATL2("Reading environment data .....");
  RDENVI();
  if (c.NUMCNT > 0) {
    STATL2("Reading controller data .....");
    RDCNTL();
  }
  if (c.NTDP > 0) {
    STATL2("Reading data turbine driven machines .....");
    RDTDP();
  }
  if (c.NPRODF > 0) {
    STATL2("Reading production function data .....");
    RDPROF(profun);
  }
  RDCMPD();
  if (c.NABSOR > 0) {
    STATL2("Preparing massfraction balance .....");
    MFRACEQ();
  }
  if (c.NDLOAD == 0) {
    RDTERL();
  } else if (c.NDLOAD > 0) {
    STATL2("Reading data for off-design calc. .....");
    RDPARL();
  }
  RDODPI();
  read_trace_list(c);
}

}  // namespace vorcalc
