// Placeholder: no user reaction was linked; a reactor given TRUSER is told so.
#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/user/user_routines.h"

namespace vorcalc {

void USREAC(std::int32_t number, double& truser, std::span<double>) {
  if (!ISDEF(truser)) return;
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 1.97 WARNING ---> ILLEGAL USE OF  U S R E A C !'/"
                              "19X,'NO USER DEFINED SUBROUTINE SUPPLIED WHILE TRUSER HAS BEEN'/"
                              "19X,'SPECIFIED FOR REACTOR WITH APPARATUS NUMBER',I5/)",
                              number);
}

}  // namespace vorcalc
