// Entry points of the readers and stages that the run drives but that
// other parts of the engine provide. Those not built yet are defined in
// stages_pending.cpp, where they do nothing; each moves to its subsystem
// (with the argument list of its own description) when that lands.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/text.h"

namespace vorcalc {

// Readers of the data set, in the order the input driver calls them.
void RDAPDA();
// Moves the apparatus of `type` to the front from position `start` on;
// `count` is how many there are.
void APSORT(std::int32_t type, std::int32_t start, std::int32_t& count);
void CYCCHK();
void RDEXCO();
void RDMEDI();
void RDNONC();
void RDGEOD();
void EQSETUP();
void RDGEND();
void RDENVI();
void RDCNTL();
void RDTDP();
void RDPROF(std::int32_t heat_exchangers_with_energy);
void MFRACEQ();
void RDTERL();
void RDPARL();
void RDODPI();

// The composition table of the gas and fuel pipes on the listing (results):
// `input` true, the compositions as read, without the pressures,
// temperatures and species positions; false, the calculated compositions
// with molar masses, heating values per mole, humidity and water load
// (PIPP NLIN x 3, PIPT NLIN x 2, CMPIDX the species of each component).
void CMPTAB(bool input, std::int32_t nlin, std::span<const std::int32_t> pipnum, std::span<const double> medcod,
            std::span<const corvane::runtime::Text<8>> compnm, std::span<const double> pipcmp,
            std::span<const double> pipmm, std::int32_t ncomp, std::span<const double> piplhv,
            std::span<const double> piphhv, std::span<const double> pipp = {}, std::span<const double> pipt = {},
            std::span<const std::int32_t> cmpidx = {});

// Main processing (solver), post-processing and export (results).
void MAINPR(std::int32_t napp, std::span<std::int32_t> apnum, std::span<std::int32_t> aptype);
void POSTPR();
void POSTHK();
void EXPDRV();

}  // namespace vorcalc
