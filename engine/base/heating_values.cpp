#include "engine/base/heating_values.h"

#include <vector>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"

namespace vorcalc {

namespace {

constexpr double kFuel = 2.0;

}  // namespace

void SETHVL(std::int32_t napp, std::int32_t nlin, std::span<const std::int32_t>, std::span<const std::int32_t> PIPCON,
            std::span<const std::int32_t> APSID1, std::span<const double> MEDCOD, std::span<double> PIPLHV) {
  const auto fuel_without_value = [&](std::int32_t i) {
    return MEDCOD[static_cast<std::size_t>(i - 1)] == kFuel && !ISDEF(PIPLHV[static_cast<std::size_t>(i - 1)]);
  };
  std::int32_t settled = 0;
  for (std::int32_t i = 1; i <= nlin; ++i) settled += fuel_without_value(i) ? 0 : 1;

  std::vector<std::int32_t> inlets(static_cast<std::size_t>(nlin)), outlets(static_cast<std::size_t>(nlin));
  // Every pass but the last settles a fuel pipe, so there are at most NLIN + 1.
  while (settled < nlin) {
    const std::int32_t before = settled;
    for (std::int32_t i = 1; i <= nlin; ++i) {
      if (!fuel_without_value(i)) continue;
      const std::int32_t a = PIPCON[static_cast<std::size_t>(i - 1)];
      if (a < 1 || a > napp) continue;
      const std::int32_t side = i == APSID1[static_cast<std::size_t>(a - 1)] ? 1 : 2;
      std::int32_t nin = 0, nout = 0;
      APPIPES(a, nlin, napp, side, inlets, outlets, nin, nout, PIPCON, APSID1);
      double value = kNotGiven;
      for (std::int32_t n = 0; n < nin && !ISDEF(value); ++n) {
        const auto k = static_cast<std::size_t>(inlets[static_cast<std::size_t>(n)] - 1);
        if (MEDCOD[k] == kFuel && ISDEF(PIPLHV[k])) value = PIPLHV[k];
      }
      if (!ISDEF(value)) continue;
      for (std::int32_t n = 0; n < nout; ++n) {
        const auto o = static_cast<std::size_t>(outlets[static_cast<std::size_t>(n)] - 1);
        if (ISDEF(PIPLHV[o])) continue;
        PIPLHV[o] = value;
        if (MEDCOD[o] == kFuel) ++settled;
      }
    }
    if (settled > before) continue;
    corvane::runtime::write_list(kUnitMessages);
    corvane::runtime::write_list(kUnitMessages, "Unexpected error setting heating values!");
    corvane::runtime::write_list(kUnitMessages, "Program cannot continue.....");
    corvane::runtime::write_list(kUnitMessages);
    CNTERR();
    return;
  }
}

}  // namespace vorcalc
