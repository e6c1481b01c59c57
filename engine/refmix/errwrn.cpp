#include "engine/refmix/numerics.h"
#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

void ERRWRN(const std::int32_t& IERR, std::string_view TEXT) {
  corvane::runtime::write_fmt(kUnitMessages, "(1X,A)", TEXT);
  if (IERR >= 0) corvane::runtime::stop_run("FATAL ERROR DETECTED IN *ERRWRN*");
}

}  // namespace vorcalc::refmix
