// The molar flow of a fuel-cell (or electrolysis-cell) inlet pipe that sizes
// the cell's current before the mass flows have settled.
#pragma once

#include <cstdint>

#include "engine/base/marker.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The molar flow of pipe k: its mass flow over its molar mass once the main
// iteration has mass flows (ITER above 0). In the first main iteration the
// mass flow is still the start value, so the estimate ESTMFL stands in for
// it when given, else a nominal flow (0.1 mol/s; the older cell model holds
// it in single precision).
inline double FCRATU(Pipes pipes, const IterationControl& run, std::int32_t k, double ESTMFL, double nominal = 0.1) {
  const double molar_mass = pipes.molar_mass(k);
  if (run.ITER > 0) return pipes.flow(k) / molar_mass;
  return ISDEF(ESTMFL) ? ESTMFL / molar_mass : nominal;
}

}  // namespace vorcalc
