// Pipe pressure differences: the pressure-difference code of every pipe
// whose difference the user did not give, from a height term and a
// friction term (scaled from the design point in an off-design run).
#pragma once

#include <cstdint>

#include "engine/medium/properties.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// One pipe's state at both ends and its medium.
struct PipeEnds {
  double p1, p2, h1, h2;  // start and end
  double conc, medcod;
  std::int32_t pipe;
};

// The pressure difference (bar) of one pipe: height DELGH (m), given
// friction DELPF (bar), design mass flow, specific volume and friction
// drop, current mass flow m; `off_design` when design data were read.
double PIPDP1(double delgh, double delpf, double desmas, double dessv, double desdpf, double m,
              const PipeEnds& e, const Composition& comp, bool off_design);

// Recalculates the pressure-difference codes of the pipes whose difference
// is not given (height and flow-resistance terms); the pass calls it once
// every apparatus is complete.
void PIPDP(Pipes pipes, const IterationControl& run);

}  // namespace vorcalc
