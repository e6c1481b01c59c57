#include "engine/solver/equation_messages.h"

#include "platform/runtime/format.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

void write_indented(std::span<const std::string_view> lines) {
  for (std::string_view line : lines) corvane::runtime::write_fmt(kUnitMessages, "(17X,A)", line);
}

bool equation_fits(std::int32_t index, std::int32_t limit, std::int32_t nlin) {
  if (index >= 1 && index <= limit) return true;
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 6.13 ERROR ---> EQUATION',I5,' LIES OUTSIDE THE SYSTEM OF EQUATIONS FOR THE'/"
                              "17X,'MASS FLOWS OF THE',I5,' PIPES; IT IS LEFT OUT.')",
                              index, nlin);
  CNTERR();
  return false;
}

}  // namespace vorcalc
