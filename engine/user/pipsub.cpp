// Placeholder: no user routine for the listed pipes was linked.
#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/user/user_routines.h"

namespace vorcalc {

void PIPSUB(PipeHook&) {
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 1.97 WARNING ---> NAMELIST &USUBR: ILLEGAL USE OF  P I P S U B .'/"
                              "19X,'NO USER DEFINED SUBROUTINE SUPPLIED WHILE A NAMELIST'/"
                              "19X,'&USUBRT IS SPECIFIED WITH THE VARIABLE IPISUB.'/)");
}

}  // namespace vorcalc
