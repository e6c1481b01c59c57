#include "engine/base/auxpow.h"

#include <algorithm>

#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/marker.h"

namespace vorcalc {

void RDAUXP(std::int32_t NLIN, std::span<const std::int32_t> PIPNUM, std::span<const double> PIPMFL,
            std::int32_t N, std::span<double> POWER, std::span<AuxName> NAME) {
  const auto slots = std::min({static_cast<std::size_t>(std::max(N, 0)), POWER.size(), NAME.size()});
  std::fill_n(POWER.begin(), slots, kNotGivenPreset);
  std::fill_n(NAME.begin(), slots, AuxName("??? ??? ??? ??? "));

  // NAME and POWER keep the previous record's values when a record leaves
  // them out.
  AuxName name("??? ??? ??? ??? ");
  double power = kNotGivenPreset;
  std::int32_t pipe = kNotGivenInt;
  corvane::runtime::NamelistGroup group(corvane::formats::group::kAuxiliaryPower);
  group.bind("NAME", name).bind("POWER", power).bind("PIPE", pipe);
  corvane::runtime::units().rewind(kUnitInput);
  for (std::size_t k = 0; k < slots; ++k) {
    pipe = kNotGivenInt;
    if (!read_next_group(group)) return;
    if (ISDEFI(pipe)) {
      std::int32_t at = 0;
      for (std::int32_t i = 1; i <= NLIN; ++i)
        if (PIPNUM[static_cast<std::size_t>(i - 1)] == pipe) at = i;
      if (at > 0) {
        power *= PIPMFL[static_cast<std::size_t>(at - 1)];
      } else {
        corvane::runtime::write_fmt(kUnitMessages,
                                    "(/' 21.05 ERROR ---> NAMELIST &AUPOW'/"
                                    "'                  PIPE (PIPE NUMBER ',I3,')',' DOES NOT EXIST !'/)",
                                    pipe);
        CNTERR();
      }
    }
    POWER[k] = power;
    NAME[k] = name;
  }
}

}  // namespace vorcalc
