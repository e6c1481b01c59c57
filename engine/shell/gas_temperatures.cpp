
#include "platform/runtime/format.h"
#include "engine/base/apitem.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/workar.h"
#include "engine/gasmix/mixture.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"
#include "engine/shell/physical_ranges.h"

namespace vorcalc {

namespace {

constexpr double kGasMixtureCode = 1.0;  // the medium code of "GASMIX"

// Whether a pipe of a gas mixture leaves or enters apparatus i.
bool touches_gas(std::int32_t i, std::int32_t NLIN, std::span<const std::int32_t> PIPCON,
                 std::span<const double> MEDCOD) {
  for (std::int32_t k = 1; k <= NLIN; ++k) {
    const bool mine = at(PIPCON, NLIN, k, kFromApparatus) == i || at(PIPCON, NLIN, k, kToApparatus) == i;
    if (mine && at(MEDCOD, k) == kGasMixtureCode) return true;
  }
  return false;
}

}  // namespace

void check_gas_temperatures() {
  const CycleControl& c = CYCCOM;
  const auto aptype = WORKAR.integers(cAPTYPE), apnum = WORKAR.integers(cAPNUM), pipcon = WORKAR.integers(cPIPCON);
  const auto apdat = WORKAR.reals(cAPDAT), medcod = WORKAR.reals(cMEDCOD);
  for (std::int32_t i = 1; i <= c.NAPP; ++i) {
    if (!touches_gas(i, c.NLIN, pipcon, medcod)) continue;
    const std::int32_t type = at(aptype, i);
    for (const ApdataKey& key : kApdataRealKeys) {
      if (item_quantity(key.name) != Quantity::Temperature || !is_item_key(type, key.name)) continue;
      const double v = at(apdat, c.NAPP, i, key.slot);
      if (!ISDEF(v) || v <= kGasHighestTemperature) continue;
      corvane::runtime::write_fmt(
          kUnitMessages,
          "(/' 1.021 ERROR ---> NAMELIST &APDATA: APPARATUS NUMBER ',I3,': ',A,' =',1PE13.5/"
          "19X,'LIES ABOVE ',0PF7.1,' C, THE HIGHEST TEMPERATURE OF A GAS MIXTURE.'/19X,'CORRECT THE VALUE !')",
          at(apnum, i), key.name, v, kGasHighestTemperature);
      CNTERR();
    }
  }
}

}  // namespace vorcalc
