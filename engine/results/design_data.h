// The off-design data of a design run: the sizes an off-design run of the
// same plant reads back (&PARTLD for turbines, compressors, heat
// exchangers, condensers and radiation furnaces, &ODPIPE for pipes) on
// the off-design file, and on the listing which apparatus ran in
// off-design mode and the design data of the others.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

struct CycleControl;
class WorkArea;

// What the writers read beyond the pass data: the print level, whether
// the run read any &ODPIPE record, the off-design flag of each apparatus
// (not 0: off-design mode), the 12-character apparatus names, the heat
// transmitted per apparatus (kW) and the terminal temperature differences
// (high, low; K) of the heat-exchanging apparatus, a pair per position
// after the turbines.
struct DesignData {
  PassData d;
  std::int32_t NPRINT = 0;
  bool ODPFLG = false;
  std::span<const std::int32_t> ODFLAG;
  std::span<const char> APNAMS;
  std::span<const double> QAPP, TTD;
};

// The design data of the run: the views of the work array and CYCCOM.
DesignData work_area_design_data(WorkArea& w, const CycleControl& c);

// Writes the summaries to the listing and the records to the off-design
// file: turbines and compressors in design mode (by their own writers),
// then the heat exchangers, condensers and furnaces (DSGNHX), then the
// pipes (WRODPI). APTYPE holds type codes.
void DSGDAT(DesignData& x);

// The heat-exchanging apparatus in design mode: a radiation furnace's
// constant from its &TERLIN row, a condenser's area from its &GEODAT
// geometry, every other heat exchanger's kA (also put into column 1 of
// HXODAT) and design mass flow; their tables on the listing.
void DSGNHX(DesignData& x);

// One &ODPIPE record per pipe with a flow-resistance loss, unless the run
// read &ODPIPE records itself.
void WRODPI(Pipes pipes, bool odpflg);

}  // namespace vorcalc
