#include "refmix/numerics.h"
#include "runtime/format.h"
#include "runtime/stop.h"
#include "shell/files.h"

namespace vorcalc::refmix {

void ERRWRN(const std::int32_t& IERR, std::string_view TEXT) {
  corvane::runtime::write_fmt(kUnitMessages, "(1X,A)", TEXT);
  if (IERR >= 0) corvane::runtime::stop_run("FATAL ERROR DETECTED IN *ERRWRN*");
}

}  // namespace vorcalc::refmix
