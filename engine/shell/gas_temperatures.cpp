#include <vector>

#include "platform/runtime/format.h"
#include "engine/base/apitem.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/gasmix/mixture.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/views.h"
#include "engine/shell/physical_ranges.h"

namespace vorcalc {

namespace {

constexpr double kGasMixtureCode = 1.0;  // the medium code of "GASMIX"

// Whether a pipe of a gas mixture leaves or enters apparatus i.
bool touches_gas(std::int32_t i, Pipes pipes) {
  for (const std::int32_t k : pipes_of(i, pipes))
    if (pipes.medium(k) == kGasMixtureCode) return true;
  return false;
}

// The real keys that hold a temperature, in their order, found once: the
// check asks for them at every apparatus that touches a gas mixture.
const std::vector<const ApdataKey*>& temperature_keys() {
  static const std::vector<const ApdataKey*> keys = [] {
    std::vector<const ApdataKey*> found;
    for (const ApdataKey& key : kApdataRealKeys)
      if (key.quantity == Quantity::Temperature) found.push_back(&key);
    return found;
  }();
  return keys;
}

}  // namespace

void check_gas_temperatures() {
  const PassData d = work_area_pass_data();
  const Pipes pipes(d);
  const ApparatusTable apps(d);
  for (std::int32_t i = 1; i <= apps.count(); ++i) {
    if (!touches_gas(i, pipes)) continue;
    const std::int32_t type = apps.type(i);
    for (const ApdataKey* key : temperature_keys()) {
      if (!is_item_key(type, *key)) continue;
      const double v = item(apps, i, key->slot);
      if (!ISDEF(v) || v <= kGasHighestTemperature) continue;
      corvane::runtime::write_fmt(
          kUnitMessages,
          "(/' 1.021 ERROR ---> NAMELIST &APDATA: APPARATUS NUMBER ',I3,': ',A,' =',1PE13.5/"
          "19X,'LIES ABOVE ',0PF7.1,' C, THE HIGHEST TEMPERATURE OF A GAS MIXTURE.'/19X,'CORRECT THE VALUE !')",
          apps.number(i), key->name, v, kGasHighestTemperature);
      CNTERR();
    }
  }
}

}  // namespace vorcalc
