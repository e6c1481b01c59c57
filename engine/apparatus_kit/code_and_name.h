// The two conventions every defaults routine keeps, in the kit: the
// electrochemical models' defaults keep them too. The defaults of a built
// type are in apparatus/types.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/text.h"

namespace vorcalc {

// A code not given (-8888) becomes `eeqcod`, and the not-given name (twelve
// X's) becomes `name` padded to 12. A given code and any other name stay.
void default_code_and_name(std::int32_t eeqcod, std::string_view name, std::int32_t& code,
                           corvane::runtime::Text<12>& apname);

}  // namespace vorcalc
