#include "engine/base/input_groups.h"

#include <string>

#include "engine/base/files.h"
#include "engine/base/listing.h"

namespace vorcalc {

bool read_next_group(corvane::runtime::NamelistGroup& group) {
  const corvane::runtime::NamelistStatus status = group.read(kUnitInput);
  if (status == corvane::runtime::NamelistStatus::Error)
    stop_with_error(" Error: namelist group &" + group.name() + ": " + group.error());
  return status == corvane::runtime::NamelistStatus::Found;
}

}  // namespace vorcalc
