#include "engine/results/timetext.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace vorcalc {

void TIMSTR(std::span<char> t) {
  const corvane::runtime::DateTime now = corvane::runtime::now();
  corvane::runtime::write_internal(t, "(I2.2,':',I2.2,':',I2.2)", now.hour, now.minute, now.second);
}

}  // namespace vorcalc
