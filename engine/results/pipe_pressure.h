// The parts of a pipe's pressure drop: by its height difference and by flow
// resistance, from the pipe's pressure data (PDFDAT column 2 the height
// difference in m, column 3 the flow-resistance loss in bar) and its
// &ODPIPE values. The export's pipe section and the listing's pipe losses
// show the same parts.
#pragma once

#include <cstdint>

#include "engine/base/marker.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// Standard gravity taken in single precision, times 1e-5 bar per Pa.
inline constexpr double kGravityBar = 9.806650161743165e-05;

// Height difference (m), pressure difference by height and by flow
// resistance (bar).
struct PressureTerms {
  double dz = 0.0, dps = 0.0, dpf = 0.0;
};

// All three &ODPIPE values of pipe k are given: its flow-resistance loss
// follows from the off-design data, not from the pressure data.
inline bool off_design_pipe(Pipes pipes, std::int32_t k) {
  const std::span<double> PIPODD = pipes.states().PIPODD;
  const std::int32_t n = pipes.count();
  return ISDEF(at(PIPODD, n, k, 1)) && ISDEF(at(PIPODD, n, k, 2)) && ISDEF(at(PIPODD, n, k, 3));
}

// The parts of pipe k's drop dp at the mean specific volume vmean: a given
// height difference sets the part by height, a usable flow loss the part
// by resistance, and the drop the part that is not given.
inline PressureTerms pressure_terms(Pipes pipes, std::int32_t k, double dp, double vmean) {
  const std::span<double> PDFDAT = pipes.states().PDFDAT;
  const double DZ = at(PDFDAT, pipes.count(), k, 2), DPF = at(PDFDAT, pipes.count(), k, 3);
  PressureTerms t;
  const bool dz_given = ISDEF(DZ), dpf_used = ISDEF(DPF) && !off_design_pipe(pipes, k);
  if (dz_given) t.dps = DZ * kGravityBar / vmean;
  if (!dz_given && !dpf_used) {
    t.dpf = dp;
  } else if (dz_given && !dpf_used) {
    t.dz = DZ;
    t.dpf = dp - t.dps;
  } else if (!dz_given) {
    t.dpf = DPF;
    t.dps = dp - DPF;
    t.dz = vmean * t.dps / kGravityBar;
  } else {
    t.dz = DZ;
    t.dpf = DPF;
  }
  return t;
}

}  // namespace vorcalc
