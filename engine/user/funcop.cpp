// Placeholder: no user objective was linked; the optimiser gets the
// not-given marker.
#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/user/user_routines.h"

namespace vorcalc {

double FUNCOP(const FunctionHook&) {
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 1.98 WARNING ---> ILLEGAL USE OF  F U N C O P !'/"
                              "19X,'NO USER DEFINED OPTIMIZATION FUNCTION SUPPLIED'/"
                              "19X,'WHILE THIS HAS BEEN SPECIFIED IN INPUT.')");
  return UNDEF();
}

}  // namespace vorcalc
