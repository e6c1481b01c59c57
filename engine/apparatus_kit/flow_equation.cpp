/*
 * Writes the extra mass-flow equation of a valve or sink/source into the equation store.
 * flow_equation_rows checks the row and the reference pipe against the store and packs them first.
 * Then set_flow or set_volume_flow writes one of two things. Without a reference, the right-hand
 * side gets the value. With one, the reference pipe's coefficient gets minus the ratio. Volume
 * values become mass values through the specific volumes of the named pipe and of the reference
 * pipe.
 */
#include "engine/apparatus_kit/flow_equation.h"

#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {

namespace {

// The constant passes through float, so it holds the float-rounded 1.01325 bar rather than the
// nearest double.
constexpr double kNormalPressure = static_cast<double>(1.01325F);

double volume(std::int32_t k, std::int32_t end, bool normal, Pipes pipes) {
  const Composition comp = pipes.composition();
  const std::int32_t pipe = -k;
  const double v = normal ? VPTMED(kNormalPressure, 0.0, pipes.mass_fraction(k), pipes.medium(k), pipe, comp)
                          : VPHMED(pipes.end(k, end).p(), pipes.end(k, end).h(), pipes.mass_fraction(k),
                                   pipes.medium(k), pipe, comp);
  // A volume that is not positive becomes 1, so the divisions by it stay finite. The valve test
  // does this with a medium code that has no package.
  return v > 0.0 ? v : 1.0;
}

}  // namespace

bool flow_equation_rows(std::int32_t no, std::int32_t ref, std::int32_t row, Pipes pipes, FlowEquation& eq) {
  const std::int32_t n = pipes.count();
  // Both values are 1-based. A ref of 0 is allowed and means no reference; a row of 0 is not. With
  // 3 pipes, row 9 is rejected.
  if (row < 1 || row > n || ref < 0 || ref > n) {
    corvane::runtime::write_fmt(kUnitMessages,
                                "(/' ERROR ---> APPARATUS NUMBER ',I3,': ITS MASS-FLOW EQUATION ',I6,"
                                "' OR REFERENCE PIPE ',I6/17X,'LIES OUTSIDE THE EQUATION STORE OF ',I4,"
                                "' PIPES.'/)",
                                no, row, ref, n);
    CNTERR();
    return false;
  }
  eq = FlowEquation{row, ref, n};
  return true;
}

void set_flow(const FlowEquation& eq, double value, const EquationStore& store) {
  if (eq.ref == 0) {
    at(store.EQBRHS, eq.row) = value;
  } else {
    store.EQBASE->at(eq.row, eq.ref) = -value;
  }
}

void set_volume_flow(const FlowEquation& eq, double value, std::int32_t pipe, std::int32_t end, bool normal,
                     Pipes pipes, const EquationStore& store) {
  const double v = volume(pipe, end, normal, pipes);
  if (eq.ref == 0) {
    // Dividing the volume flow by the specific volume gives a mass flow: 0.4 / 0.5 = 0.8.
    at(store.EQBRHS, eq.row) = value / v;
  } else {
    // The reference volume is taken at its start. With ratio 1.5, reference volume 0.2 and pipe
    // volume 0.1, the coefficient is -(1.5 × 0.2) / 0.1 = -3.
    store.EQBASE->at(eq.row, eq.ref) = -(value * volume(eq.ref, 1, normal, pipes)) / v;
  }
}

}  // namespace vorcalc
