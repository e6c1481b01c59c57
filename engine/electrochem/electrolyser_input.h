// The electrolysis cell (SOEC, PEMEC, AEC): steam split into hydrogen at
// the cathode, the oxygen released carried off by a sweep gas at the
// anode. It keeps the fuel cell's layout of data items and cell data and
// is meant to be TYPE 31 of the engine; the record reader does not accept
// that type yet, so no stage of a run reaches the model.
//
// This file: the defaults and checks of its &APDATA items and of its
// &GEODAT cell data.
#pragma once

#include <cstdint>
#include <span>

#include "engine/electrochem/fuel_cell_defaults.h"
#include "platform/runtime/text.h"

namespace vorcalc {

// The engine type the cell is meant to be.
inline constexpr std::int32_t kElectrolyserType = 31;

// The kind codes of the cell data's first integer.
enum ElectrolyserKind : std::int32_t { kSoec = 1, kPemec = 2, kAec = 3 };

// The cell data of an electrolysis cell, numbered from 1 as the &GEODAT
// record holds them.
enum ElectrolyserReal : int { kElRcell = 1, kElVcell = 2, kElCdens = 4, kElAcell = 5, kElEstvlt = 7 };
enum ElectrolyserInt : int { kElKind = 1, kElNiter = 3, kElNcell = 4 };

// Completes and checks one &APDATA record in place (31.00 to 31.22): name
// "ELECTROLYSER", EEQCOD 1 with TOUTPS and 2 without, DCAC 1, DELPCA and
// DELPAN 0, DELEP 0 unless DELE or DELEP is given. TECELL and UH2O are
// required; UH2O, UOX and DCAC must lie in (0, 1], as each of them divides
// later.
void ELDEF(std::span<double, 50> items, std::int32_t& eeqcod, corvane::runtime::Text<12>& name, std::int32_t no);

// Completes and checks the cell data of electrolyser `no` (31.31 to 31.34)
// and writes the kind code of `kind` into the first integer (left as it
// was when the kind is missing or unknown). An off-design cell (ACELL and
// RCELL) with VCELL or CDENS and without POWER gets the POWER marker in
// `items`, its &APDATA record; a design cell needs VCELL and CDENS.
void ELKIND(std::int32_t no, std::span<double, kFuelCellGeoReals> reals,
            std::span<std::int32_t, kFuelCellGeoInts> ints, const corvane::runtime::Text<8>& kind,
            std::span<double, 50> items);

}  // namespace vorcalc
