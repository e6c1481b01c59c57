// One whole calculation of the system: a one-time set-up on the first
// call of a run, then the main iteration (compositions, mass fractions,
// the pressure-temperature pass and the mass-flow system, repeated until
// mass flows and compositions no longer change), then the derived results
// and the objective value.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// What a calculation keeps for the whole run.
struct MainState {
  bool first = true;        // the one-time set-up is still to be done
  std::int32_t NCONV = 0;   // iterations that met the convergence conditions
  std::int32_t ISTOP = 0;   // first converged iteration plus MORITM
  std::int32_t ILAST = 0;   // min(MAXITM, ISTOP)
  std::int32_t NMROW = 0;   // fixed rows of the mass-flow system
  double value = 0.0;       // the objective value, kept when it cannot be formed
  bool loops_open = false;  // the last calculation ended with a control loop not converged
  bool flows_missed = false;  // ... or with a prescribed mass flow not met (6.16)
};
extern MainState MAINST;

// N variables X of the optimiser; F receives the rounded objective while
// an optimisation is active. `visit` is the pass of one apparatus.
void MAINCALC(std::int32_t& N, std::span<double> X, double& F, PassRoutine visit = PASSAPP);

// After the last calculation and its tables: a control loop still open
// (error 6.15), a prescribed mass flow not met (error 6.16) or an
// optimisation whose minimiser stopped short (error 7.16) counts an error,
// since the printed results then are not the plant's at its set points,
// its given flows or its optimum.
void check_convergence();

}  // namespace vorcalc
