// The fuel cell's species list for tests of its routines, in the model's
// order, with the positions by name.
#pragma once

#include <array>
#include <cstddef>

#include "engine/gasmix/gasdata.h"

namespace vorcalc::testing {

inline const std::array<SpeciesName, 12> kCellSpecies = {
    SpeciesName("H2"), SpeciesName("CH4"), SpeciesName("H2S"),  SpeciesName("H2O"), SpeciesName("CO"),
    SpeciesName("CO2"), SpeciesName("N2"), SpeciesName("AR"),   SpeciesName("HCL"), SpeciesName("C(S)"),
    SpeciesName("SO2"), SpeciesName("O2")};

enum CellSpecies : std::size_t { H2, CH4, H2S, H2O, CO, CO2, N2, AR, HCL, C, SO2, O2 };

}  // namespace vorcalc::testing
