#include "engine/base/input_groups.h"

#include <string>

#include "engine/base/files.h"
#include "engine/base/listing.h"
#include "platform/runtime/stop.h"

namespace vorcalc {

bool read_next_group(corvane::runtime::NamelistGroup& group, const std::function<void()>& own_message) {
  const corvane::runtime::NamelistStatus status = group.read(kUnitInput);
  if (status == corvane::runtime::NamelistStatus::Error) {
    const std::string unreadable = " Error: namelist group &" + group.name() + ": " + group.error();
    if (!own_message) stop_with_error(unreadable);
    own_message();
    // The status line still names the key and what was given.
    corvane::runtime::stop_run(unreadable);
  }
  return status == corvane::runtime::NamelistStatus::Found;
}

}  // namespace vorcalc
