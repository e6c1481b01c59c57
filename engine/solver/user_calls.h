// The user routines of the main iteration (&USUBRT): every listed
// apparatus handed to APSUB, every listed pipe to PIPSUB, every listed
// dummy sink/source to DUMAPP; the lists are read once per run.
#pragma once

#include "engine/passkit/pass_entries.h"

namespace vorcalc {

void RDUSUB(PassData& d);

}  // namespace vorcalc
