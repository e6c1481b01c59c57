#include "engine/shell/energy_columns.h"

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/workar.h"

namespace vorcalc {

std::int32_t next_energy_column(std::string_view group) {
  CycleControl& c = CYCCOM;
  const std::span<double> eqrhs = WORKAR.reals(cEQRHS);
  const std::int32_t k = c.NENEQ + 1, e = c.NMASEQ + k;
  const std::int32_t columns = WORKAR.equation_store().equations();
  if (e > columns || k > static_cast<std::int32_t>(eqrhs.size())) {
    corvane::runtime::write_fmt(kUnitMessages,
                                "(/' 2.21 ERROR ---> NO ROOM FOR A FURTHER EQUATION OF NAMELIST &',A,' .'/"
                                "17X,'THE EQUATION STORE HOLDS',I5,' EQUATIONS AND',I5,' RIGHT-HAND SIDES.')",
                                group, columns, static_cast<std::int32_t>(eqrhs.size()));
    CNTERR();
    return 0;
  }
  c.NENEQ = k;
  return e;
}

double& energy_rhs(std::int32_t e) {
  return WORKAR.reals(cEQRHS)[static_cast<std::size_t>(e - CYCCOM.NMASEQ - 1)];
}

}  // namespace vorcalc
