// The numbered messages of the input checks of the fuel cell and the
// electrolysis cell: a heading that names the apparatus, then the text
// lines indented by 20 blanks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vorcalc {

enum class Severity { Warning, Error };

// " 21.10  ERROR  ---> FUEL CELL (APPARATUS NO.  12)." (or " WARNING "),
// after an empty line, with `lines` below; counted as its severity says.
void input_message(std::string_view subject, std::int32_t no, std::string_view number, Severity severity,
                   std::initializer_list<std::string_view> lines);

}  // namespace vorcalc
