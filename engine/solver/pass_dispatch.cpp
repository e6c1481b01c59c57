#include "solver/apparatus_types.h"
#include "solver/columns.h"
#include "solver/pass_entries.h"
#include "solver/protocol.h"

namespace vorcalc {

void PASSAPP(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t type = at(d.APTYPE, position);
  if (const ApparatusTypeRow* row = apparatus_type(type)) {
    row->pass(position, status, d);
    return;
  }
  report_unbuilt_type(at(d.APNUM, position), type);
  status = kComplete;
}

}  // namespace vorcalc
