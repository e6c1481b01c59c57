// The two conventions every defaults routine keeps (apparatus_kit/code_and_name.h),
// with the defaults of its type: the type's name from formats/apparatus.h and its
// energy-equation code from its row of the type table (apparatus/registry.cpp).
#pragma once

#include <cstdint>

#include "engine/apparatus_kit/code_and_name.h"
#include "platform/runtime/text.h"

namespace vorcalc {

// The same conventions with the defaults of `type`, a built type.
void type_defaults(std::int32_t type, std::int32_t& code, corvane::runtime::Text<12>& apname);

}  // namespace vorcalc
