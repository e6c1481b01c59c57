#include "engine/apparatus_kit/flow_equation.h"

#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {

namespace {

constexpr double kNormalPressure = static_cast<double>(1.01325F);

double volume(std::int32_t k, std::int32_t end, bool normal, PassData& d) {
  const Composition comp = composition_of(d);
  const std::int32_t pipe = -k;
  const double v = normal ? VPTMED(kNormalPressure, 0.0, at(d.PIPXI, k), at(d.MEDCOD, k), pipe, comp)
                          : VPHMED(at(d.PIPP, d.NLIN, k, end), at(d.PIPH, d.NLIN, k, end), at(d.PIPXI, k),
                                   at(d.MEDCOD, k), pipe, comp);
  return v > 0.0 ? v : 1.0;
}

}  // namespace

bool flow_equation_rows(std::int32_t no, std::int32_t ref, std::int32_t row, PassData& d, FlowEquation& eq) {
  if (row < 1 || row > d.NLIN || ref < 0 || ref > d.NLIN) {
    corvane::runtime::write_fmt(kUnitMessages,
                                "(/' ERROR ---> APPARATUS NUMBER ',I3,': ITS MASS-FLOW EQUATION ',I6,"
                                "' OR REFERENCE PIPE ',I6/17X,'LIES OUTSIDE THE EQUATION STORE OF ',I4,"
                                "' PIPES.'/)",
                                no, row, ref, d.NLIN);
    CNTERR();
    return false;
  }
  eq = FlowEquation{row, ref};
  return true;
}

void set_flow(const FlowEquation& eq, double value, PassData& d) {
  if (eq.ref == 0) {
    at(d.EQBRHS, eq.row) = value;
  } else {
    at(d.EQBASE, d.NLIN, eq.row, eq.ref) = -value;
  }
}

void set_volume_flow(const FlowEquation& eq, double value, std::int32_t pipe, std::int32_t end, bool normal,
                     PassData& d) {
  const double v = volume(pipe, end, normal, d);
  if (eq.ref == 0) {
    at(d.EQBRHS, eq.row) = value / v;
  } else {
    at(d.EQBASE, d.NLIN, eq.row, eq.ref) = -(value * volume(eq.ref, 1, normal, d)) / v;
  }
}

}  // namespace vorcalc
