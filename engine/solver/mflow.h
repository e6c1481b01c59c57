// The mass-flow equation system: completes the energy and absorption rows
// of the square system from the current enthalpies and mass fractions,
// solves it and stores the new mass flows with underrelaxation. A system
// that cannot be solved is analysed for its dependent equations.
#pragma once

#include <cstdint>
#include <span>

#include "engine/base/equation_columns.h"

#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The mass-flow system beside the pass data: the counts of its rows (mass
// equations, rows kept from the equation count, fixed rows, absorbers),
// the cycles, the underrelaxation and print switches, the equation store
// EQMAT and the work space EQWORK (NLIN x NLIN) and
// MFLNEW (NLIN).
struct MassFlowSystem {
  std::int32_t NCYCLE = 1, NMASEQ = 0, NMROW = 0, NFIXEQ = 0, MAXUR = -1, NABSOR = 0, NPRINT = 0;
  std::span<double> EQWORK, MFLNEW;
  const EquationColumns* EQMAT = nullptr;
};

// Works on the pipes' mass flows, enthalpies and mass fractions and the
// store's system rows in main iteration ITER. Counts one error and returns
// when the system is singular, leaving the flows as they were.
void MFLOWEQ(const MassFlowSystem& s, Pipes pipes, EquationStore& equations, const IterationControl& run);

// Finds the sets of linearly dependent rows of A (N x N, overwritten) and
// writes them with their combination factors (message 6.12); W holds N
// reals of work space. IER: -1 when dependent sets were found, else the
// loss-of-significance step as in GAUSEL (0 for none).
void LINAFH(std::span<double> A, std::span<double> W, std::int32_t N, double EPS, std::int32_t& IER);

}  // namespace vorcalc
