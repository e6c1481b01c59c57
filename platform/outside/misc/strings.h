// String helpers of the front end.
#pragma once

#include <string>
#include <string_view>

namespace corvane::misc {

// The text without the blanks at either end; blanks inside stay.
std::string StringTrim(std::string_view text);

}  // namespace corvane::misc
