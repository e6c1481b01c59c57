// The input of the fuel cell (TYPE 21, current model): the defaults and
// checks of its &APDATA items and of its &GEODAT cell data.
//
// The cell kind may be named in either record (FCTYPE). The rules that
// depend on it (the reforming temperature of direct internal reforming,
// the reforming items of kinds without internal reforming, the shift
// fraction, the cooling items and membrane water of the low-temperature
// kinds) are applied by the &APDATA defaults when that record names the
// kind, and by the &GEODAT check with the kind it reads, which is the one
// the model uses.
#pragma once

#include <cstdint>
#include <span>

#include "platform/runtime/text.h"

namespace vorcalc {

inline constexpr std::int32_t kFuelCellGeoReals = 10, kFuelCellGeoInts = 5;

// The &GEODAT slots of a fuel cell (from 1): its real values, then its
// integers.
struct FuelCellGeo {
  enum Real : int { kRcell = 1, kVcell, kElecth, kCdens, kAcell, kCdDes, kEstvlt, kCdIfc, kCdExc, kCdLim };
  enum Int : int { kKindCode = 1, kFlow, kNiter, kNcell };
};

// The &GEODAT value that tells the pass that the power follows from the
// cell data (an off-design calculation): POWER = 1.111E14.
inline constexpr double kPowerFromCellData = 111100000000000.0;

// Completes and checks one &APDATA record of a fuel cell in place (21.00
// to 21.27): name "FUEL CELL", EEQCOD 1 with TOUTPS and 2 without, DCAC 1,
// DELPCA and DELPAN 0, DELEP 0 unless DELE or DELEP is given, V_OVER 0.05,
// R_OHM 3e-6. TFCELL and UFL are required; UFL and UOX must lie in (0, 1]
// and DCAC in (0, 1], as every one of them divides later.
void DEFFCEL2(std::span<double, 50> items, const corvane::runtime::Text<8>& kind, std::int32_t& eeqcod,
              corvane::runtime::Text<12>& name, std::int32_t no);

// Completes and checks the &GEODAT values of fuel cell `no` (21.30 to
// 21.35) and writes its kind code into the first integer (0 when FCTYPE is
// missing or unknown); `items` is the cell's &APDATA record, which gets the
// kind's rules and, for an off-design cell, the POWER marker.
void CHKFCT2(std::int32_t no, std::span<double, kFuelCellGeoReals> reals,
             std::span<std::int32_t, kFuelCellGeoInts> ints, const corvane::runtime::Text<8>& fctype,
             std::span<double, 50> items);

}  // namespace vorcalc
