// Entry points of the readers of the data set that the input driver
// calls. The equation set-up between them is the solver's
// (solver/eqsetup.h).
#pragma once

#include <cstdint>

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
void RDGEND();
void RDENVI();
void RDCNTL();
void RDTDP();
void RDPROF(std::int32_t heat_exchangers_with_energy);
void MFRACEQ();
void RDTERL();
void RDPARL();
void RDODPI();
// &COMPND: the compound apparatus, into RUNST.compounds.
void RDCMPD();

}  // namespace vorcalc
