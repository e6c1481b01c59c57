// Transmitted heat of every apparatus: the net enthalpy flow its pipes
// carry into it, over all its pipes and over its side-1 pipes alone.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// QTOTAL(j): enthalpy flow of the pipes ending at j minus that of the
// pipes starting at j (kW); QSIDE1(j) the same over its side-1 inlet and
// outlet pipe (APSID1 column 2 and 1). A pipe that starts and ends at the
// same apparatus counts only as leaving it.
void LOOPRST(Pipes pipes, std::span<double> QSIDE1, std::span<double> QTOTAL);

// The same on the run's own control block and work array.
void LOOPRST();

}  // namespace vorcalc
