// The points of the heat-temperature diagrams that the export writes for
// every heat-exchanging apparatus: per side up to NPT+3 points of heat
// (MW, from the cold end of the side), temperature (C), pressure (bar)
// and specific enthalpy (kJ/kg). Side 2 is the heating (hot) side, side 1
// the heated one. The points of a side are its leading records with a
// pressure above 0; the records after them stay 0.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// The point array (4, NPT+3, 2) by columns: element e of record r of side s.
inline double& qt_point(std::span<double> pts, std::int32_t npt, std::int32_t e, std::int32_t r, std::int32_t s) {
  return pts[static_cast<std::size_t>((e - 1) + 4 * (r - 1) + 4 * (npt + 3) * (s - 1))];
}
// The number of leading records of side s with a pressure above 0.
std::int32_t qt_count(std::span<double> pts, std::int32_t npt, std::int32_t s);

// Fills QTPTS for the apparatus at position IAPP (number NO, type TYPE):
// two-sided exchangers (4, 5, 6, 12, 22, 23) side by side with a check
// that the profiles do not cross; mixing apparatus (7, 9, 11, 14) the
// heated inflows against the cooled ones; a sink or source (10) its stack
// line or its heater line. Any other type gets no points. QAPP comes in kW
// and leaves in MW (0 for a sink or source other than a stack; unchanged
// for a mixing apparatus without exactly one outlet). PENV and TENV are
// filled in when a stack needs them. ERRFLG tells that no profile could
// be made; NOUTS is the number of outlets of side 2. COUNTER is 1 for
// counter-current streams, 0 for co-current ones.
void QTPROF(std::int32_t NPT, std::int32_t IAPP, std::int32_t NO, std::int32_t TYPE, Pipes pipes,
            ApparatusTable apps, std::span<double> QTPTS, double& QAPP, double& PENV, double& TENV, bool& ERRFLG,
            std::int32_t COUNTER, std::int32_t& NOUTS);

// The NPT+3 records (4 values each) of one side, from its inflows
// `inlets` to its outlets `outlets` (SIDE 1) or the other way round
// (SIDE 2), for the heat Q (MW) of the side. A side without flow keeps no
// points.
void QTSIDE(std::int32_t NO, std::int32_t TYPE, std::int32_t SIDE, std::span<const std::int32_t> outlets,
            std::span<const std::int32_t> inlets, Pipes pipes, ApparatusTable apps, std::int32_t NPT,
            std::span<double> records, double Q, bool& ERRFLG);

// The phase region of a state met along a profile, given the region of
// the state before (0 at the first): 1 liquid, 3 wet, 5 vapour; 2 the
// boiling point and 4 the dew point when the state has just crossed one.
std::int32_t QTREGN(std::int32_t previous, double p, double h, double c, double medcod, std::int32_t pipe);

}  // namespace vorcalc
