// The heat exchanger (TYPE 6) and what the other two-sided exchangers
// share with it: the terminal temperature differences and the messages on
// outlet counts and the mass-flow ratio.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/base/item_table.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The defaults of a heat exchanger record.
void DEFHEX(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The pass: both sides and the terminal differences.
void CALHEX(std::int32_t position, std::int32_t& status, PassData& d);

// Items of the two-sided exchangers.
inline constexpr std::int32_t kDele = item_slot(corvane::formats::kHeatExchanger, "DELE");
inline constexpr std::int32_t kRpsm = item_slot(corvane::formats::kHeatExchanger, "RPSM");
inline constexpr std::int32_t kDelth = item_slot(corvane::formats::kHeatExchanger, "DELTH");
inline constexpr std::int32_t kDeltl = item_slot(corvane::formats::kHeatExchanger, "DELTL");
inline constexpr std::int32_t kSide1Items = 1, kSide2Items = 9;  // PIN, POUT, DELP, TIN, TOUT, DELT

// The part-load ratio is limited to this (warned above its single-precision value).
inline constexpr double kRatioLimit = 1.3;

// Applies DELTH and DELTL (given when above -8888) to the end temperatures
// and gives each end whose temperature is known its enthalpy. RPSM > 0 is
// counter-flow. Side 2 may have one to five inlets (mixed when all their
// enthalpies are known); other counts are error 4.46 and an immediate stop.
void HEXTTD(std::int32_t position, double RPSM, double DELTL, double DELTH, ApparatusTable apps, Pipes pipes);

// A rule for the side-1 outlet that the pass applies before the pressure
// link and again before the stream data (the saturated vapour of TYPE 16).
using OutletRule = void (*)(std::int32_t pipe, Pipes pipes);

// One side of a two-sided exchanger in one turn of its pass, with its
// pipes `s` (side_pipes of that side, found once for all the turns of a
// call): unless its status digit is 0 (9 counts as 8), its pressures linked
// across it and then, with the digit at 7, its stream data applied
// (`missing` counts the ends still without enthalpy). `linked` tells
// whether the pressures were linked, `refused` whether the stream data
// were refused. False, after error 4.11, unless the side has one outlet.
// `outlet`, when given, is applied to the side's outlet.
struct ExchangerSide {
  bool linked = false, refused = false;
};
bool exchanger_side(std::int32_t position, std::int32_t side, const SidePipes& s, std::string_view kind,
                    std::int32_t& digit, std::int32_t& missing, ExchangerSide& t, ApparatusTable apps, Pipes pipes,
                    double eps, OutletRule outlet = nullptr);

// The items of the exchangers with terminal differences: DELTH and DELTL
// (the not-given marker unless above -999), RPSM (1.0 when not given), and
// the off-design KA, DESMAS and ETHA.
struct ExchangerItems {
  double DELTH = 0.0, DELTL = 0.0, RPSM = 1.0, KA = 0.0, DESMAS = 0.0, ETHA = 0.0;
};
ExchangerItems exchanger_items(std::int32_t position, ApparatusTable apps);

// What the turns of the pass leave: the status digits, the count of ends
// without enthalpy, the number of pipes, the load ratio r, the capacity kA
// corrected for part load with r limited to 1.3, and the side-2 pipes.
struct ExchangerTurns {
  std::int32_t d1 = 0, d2 = 0, missing = 0, count = 0;
  double r = 1.0, kA = 0.0;
  SidePipes s2;
};

// The pass of the heat exchanger and the heat exchanger with energy
// equation in up to two turns: both sides (error 4.11 names `outlets`,
// `outlet1` as in exchanger_side for side 1), the load ratio r (DFACTR,
// 1.0 without DESMAS, from the second main iteration on the flow of the
// DESMAS side's outlet over DESMAS), and in the first turn, unless DELTH
// and DELTL are both below -99, warning 4.05 naming `ratio` and HEXTTD.
// False when the call ends here: after error 4.11 (status unchanged) or
// with a status digit above 7 (status holds the digits). Else status holds
// the digits and the caller completes.
bool exchanger_turns(std::int32_t position, std::int32_t& status, const ExchangerItems& items,
                     std::string_view outlets, std::string_view ratio, OutletRule outlet1, ExchangerTurns& t,
                     ApparatusTable apps, Pipes pipes, const IterationControl& run);

// Whether an exchanger may take its open ends from its kA in this sweep:
// only once a sweep has made no progress, so that the ends a neighbour
// gives (a pump's outlet, a source's state) stay the neighbour's. A call
// that may not marks the sweep as waiting for it.
bool kA_may_solve(IterationControl& run);

// Error 4.11 for `kind` ("HEAT EXCHANGER", "FLASHED HEATER"), counted.
void outlet_count_error(std::string_view kind, std::int32_t no);
// Warning 4.05 on the ratio r.
void ratio_warning(std::string_view kind, std::int32_t no, double r);

}  // namespace vorcalc
