#include "platform/com/server.h"

namespace corvane::com {

std::int32_t slot_of(std::span<const std::string_view> names, std::int32_t first_slot, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return first_slot + static_cast<std::int32_t>(i);
  return -1;
}

}  // namespace corvane::com
