// The two conventions every defaults routine keeps, with the defaults of
// its type: the type's name from formats/apparatus.h and its energy-equation
// code from its row of the type table (apparatus/registry.cpp).
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/text.h"

namespace vorcalc {

// A code not given (-8888) becomes `eeqcod`, and the not-given name (twelve
// X's) becomes `name` padded to 12. A given code and any other name stay.
void default_code_and_name(std::int32_t eeqcod, std::string_view name, std::int32_t& code,
                           corvane::runtime::Text<12>& apname);

// The same conventions with the defaults of `type`, a built type.
void type_defaults(std::int32_t type, std::int32_t& code, corvane::runtime::Text<12>& apname);

}  // namespace vorcalc
