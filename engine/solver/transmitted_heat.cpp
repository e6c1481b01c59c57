/*
 * For each apparatus, sums flow times enthalpy over its pipes. Leaving pipes subtract their start
 * value and arriving pipes add their finish value. The side-1 sum takes only the pipe that APSID1
 * names for that end. The second overload reads the tables from the work area.
 */
#include "engine/solver/transmitted_heat.h"

#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"

namespace vorcalc {

void LOOPRST(Pipes pipes, std::span<double> QSIDE1, std::span<double> QTOTAL) {
  const std::int32_t NAPP = pipes.apparatus_count();
  const std::span<const std::int32_t> APSID1 = pipes.topology().APSID1;
  // Both tables are cleared first because the loop below only accumulates into them.
  for (std::int32_t j = 1; j <= NAPP; ++j) at(QSIDE1, j) = at(QTOTAL, j) = 0.0;
  for (std::int32_t i = 1; i <= pipes.count(); ++i) {
    const std::int32_t from = pipes.from(i), to = pipes.to(i);
    // Only the pipe's own two apparatus can see it; a position outside the
    // apparatus list belongs to none.
    if (from >= 1 && from <= NAPP) {
      const double d = pipes.start(i).h() * pipes.flow(i);
      at(QTOTAL, from) -= d;
      // APSID1 column 1 holds the side-1 outlet pipe, column 2 the inlet.
      if (at(APSID1, NAPP, from, 1) == i) at(QSIDE1, from) -= d;
    }
    // A pipe that returns to its own apparatus counts only as leaving, e.g. 3 kg/s at 10 kJ/kg
    // gives -30.
    if (to >= 1 && to <= NAPP && to != from) {
      const double d = pipes.finish(i).h() * pipes.flow(i);
      at(QTOTAL, to) += d;
      if (at(APSID1, NAPP, to, 2) == i) at(QSIDE1, to) += d;
    }
  }
}

void LOOPRST() {
  const PassData d = work_area_pass_data();
  LOOPRST(d, WORKAR.reals(cQSIDE1), WORKAR.reals(cQTOTAL));
}

}  // namespace vorcalc
