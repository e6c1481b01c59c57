// The &TERLIN records of a design run: the average wall temperature TP of
// a heat exchanger with energy equation (type 12) worked as a radiation
// furnace. TERTAB (NMTERL x 4 reals, column by column) holds per record the
// apparatus number, the radiation constant, TP and the estimated furnace
// outlet temperature; an off-design run fills it from its design data. The
// reader RDTERL is a stage of the input driver, declared in shell/stages.h.
#pragma once

#include <cstdint>

namespace vorcalc {

inline constexpr std::int32_t kTerlinColumns = 4;
// TP is accepted strictly between these (degrees Celsius).
inline constexpr std::int32_t kWallTemperatureLow = 200, kWallTemperatureHigh = 2000;

}  // namespace vorcalc
