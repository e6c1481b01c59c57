#include "engine/solver/transmitted_heat.h"

#include "engine/base/cyccom.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

void LOOPRST(std::int32_t NLIN, std::int32_t NAPP, std::span<double> QSIDE1, std::span<double> QTOTAL,
             std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> APSID1,
             std::span<const double> PIPH, std::span<const double> PIPMFL) {
  for (std::int32_t j = 1; j <= NAPP; ++j) at(QSIDE1, j) = at(QTOTAL, j) = 0.0;
  for (std::int32_t i = 1; i <= NLIN; ++i) {
    const std::int32_t from = at(PIPCON, NLIN, i, kFromApparatus), to = at(PIPCON, NLIN, i, kToApparatus);
    // Only the pipe's own two apparatus can see it; a position outside the
    // apparatus list belongs to none.
    if (from >= 1 && from <= NAPP) {
      const double d = at(PIPH, NLIN, i, 1) * at(PIPMFL, i);
      at(QTOTAL, from) -= d;
      if (at(APSID1, NAPP, from, 1) == i) at(QSIDE1, from) -= d;
    }
    if (to >= 1 && to <= NAPP && to != from) {
      const double d = at(PIPH, NLIN, i, 2) * at(PIPMFL, i);
      at(QTOTAL, to) += d;
      if (at(APSID1, NAPP, to, 2) == i) at(QSIDE1, to) += d;
    }
  }
}

void LOOPRST() {
  LOOPRST(CYCCOM.NLIN, CYCCOM.NAPP, WORKAR.reals(cQSIDE1), WORKAR.reals(cQTOTAL), WORKAR.integers(cPIPCON),
          WORKAR.integers(cAPSID1), WORKAR.reals(cPIPH), WORKAR.reals(cPIPMFL));
}

}  // namespace vorcalc
