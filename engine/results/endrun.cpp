#include "engine/results/endrun.h"

#include "platform/runtime/format.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

void ENDRUN() {
  using corvane::runtime::write_list;
  write_list(kUnitMessages);
  if (ANYERR()) {
    write_list(kUnitMessages, "Execution inhibited due to error count .....");
    write_list(kUnitMessages, "Number of errors: ", NERRS());
  } else {
    write_list(kUnitMessages, "Calculation finished normally");
  }
  write_list(kUnitMessages);
  auto& u = corvane::runtime::units();
  for (int unit : {kUnitInput, kUnitSpecies, kUnitListing, kUnitOffDesign, kUnitMessages})
    u.close(unit);
}

}  // namespace vorcalc
