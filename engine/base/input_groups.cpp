#include "engine/base/input_groups.h"

#include <string>

#include "engine/base/files.h"
#include "engine/base/listing.h"
#include "engine/base/status.h"
#include "platform/runtime/stop.h"

namespace vorcalc {

namespace {

std::string unreadable(const corvane::runtime::NamelistGroup& group) {
  return " Error: namelist group &" + group.name() + ": " + group.error();
}

}  // namespace

bool read_next_group(corvane::runtime::NamelistGroup& group, const std::function<void()>& own_message) {
  const corvane::runtime::NamelistStatus status = group.read(kUnitInput);
  if (status == corvane::runtime::NamelistStatus::Error) {
    if (!own_message) stop_with_error(unreadable(group));
    own_message();
    // The status line still names the key and what was given.
    corvane::runtime::stop_run(unreadable(group));
  }
  return status == corvane::runtime::NamelistStatus::Found;
}

RecordRead read_next_record(corvane::runtime::NamelistGroup& group, const std::function<void()>& own_message) {
  switch (group.read(kUnitInput)) {
    case corvane::runtime::NamelistStatus::Found: return RecordRead::Found;
    case corvane::runtime::NamelistStatus::EndOfFile: return RecordRead::EndOfFile;
    case corvane::runtime::NamelistStatus::Error: break;
  }
  own_message();
  STATL2(unreadable(group));
  return RecordRead::Unreadable;
}

}  // namespace vorcalc
