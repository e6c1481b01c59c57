// Placeholder: no user routine for the listed apparatus was linked.
#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/user/user_routines.h"

namespace vorcalc {

void APSUB(ApparatusHook&) {
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 1.96 WARNING ---> NAMELIST &USUBR: ILLEGAL USE OF  A P S U B .'/"
                              "19X,'NO USER DEFINED SUBROUTINE SUPPLIED WHILE A NAMELIST'/"
                              "19X,'&USUBRT IS SPECIFIED WITH THE VARIABLE IAPSUB.'/)");
}

}  // namespace vorcalc
