/*
 * Sends an apparatus to the pass routine in its type's row, or reports a type that has none.
 */
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

void PASSAPP(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t type = at(d.APTYPE, position);
  if (const ApparatusTypeRow* row = apparatus_type(type)) {
    row->pass(position, status, d);
    return;
  }
  report_unbuilt_type(at(d.APNUM, position), type);
  // Marking the apparatus complete means it contributes nothing more.
  status = kComplete;
}

}  // namespace vorcalc
