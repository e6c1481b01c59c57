// The design radiation factor of radiation furnaces (type 12) for the
// &TERLIN records, formed at the end of a design calculation.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// For every furnace and the first &TERLIN record of its number (TERTAB
// NMTERL x 4 by columns): column 3 the wall temperature, estimated from
// the side-1 stream when not given; column 4 the gas temperature at the
// start of the first side-2 outlet; column 2 |QSIDE1| / (Tg^4 - Tw^4) in
// kelvin.
void RADFAC(std::int32_t NMTERL, std::span<double> TERTAB, std::span<const double> QSIDE1, Pipes pipes,
            ApparatusTable apps);

// The same on the run's own control block and work array.
void RADFAC();

}  // namespace vorcalc
