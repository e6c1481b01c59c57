// The two missing end states of a heat exchanger whose data leave two
// pipe ends open: the energy balance of both streams together with
// Q = kA * LMTD. Ends as in heat_transfer.h.
#pragma once

#include <cstdint>

#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// Solves and writes back the ends of the exchanger at `position`; kA is
// already corrected for part load, RPSM > 0 is counter-flow, DELE is added
// to every heat balance. 1 when a pipe stays incomplete after the write-
// back, else 0 (also 0, with nothing done, unless each side has one inlet
// and one outlet).
std::int32_t HEXEQS(std::int32_t position, double kA, double RPSM, double DELE, ApparatusTable apps, Pipes pipes,
                    const IterationControl& run);

// One solve over the four ends (positions 1..4 as in heat_transfer.h).
struct EndSolve {
  std::int32_t no = 0, mainit = 0;
  double eps = 1e-4, rpsm = 1.0;
};

// Both ends i and i + 1 (i = 1 or 3) of one side from the required mean
// difference LMTDREQ and the enthalpy drop DH = H(i) - H(i + 1).
void HXSAME(const EndSolve& s, std::int32_t i, double LMTDREQ, double DH, ExchangerEnds& ends, Pipes pipes);

// One end on each side: a and b sought, c the known end on a's side, e the
// known end on b's side. The mass flow of the pipe at e may be doubled.
void HXCROSS(const EndSolve& s, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t e, double DELE,
             double kA, ExchangerEnds& ends, Pipes pipes);

// The LMTD of the four end temperatures by the flow arrangement.
double ends_lmtd(double rpsm, const double* T);

}  // namespace vorcalc
