// The listing table "LOSSES IN PIPES": every pipe whose pressure or
// temperature changes along it by more than EPS, with its height and
// pressure terms (shown when any pipe has height, flow-loss or off-design
// data), its pressure, temperature and enthalpy decrease, its entropy
// increase and, with an environment for exergy, its exergy loss; then the
// energy and exergy lost in all of them. 36 pipes a page.
#pragma once

#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// PIPEX: the specific exergies at both ends (NLIN x 2, by columns), read
// only when EXGFLG is set. Nothing is written when no pipe qualifies.
void LOSTAB(Pipes pipes, double EPS, std::span<const double> PIPEX, bool EXGFLG);

}  // namespace vorcalc
