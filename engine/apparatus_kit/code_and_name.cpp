/*
 * Replaces only values still in their not-given state, so a default never overwrites a code or
 * name the record gave.
 */
#include "engine/apparatus_kit/code_and_name.h"

#include "engine/base/marker.h"

namespace vorcalc {

void default_code_and_name(std::int32_t eeqcod, std::string_view name, std::int32_t& code,
                           corvane::runtime::Text<12>& apname) {
  if (!ISDEFI(code)) code = eeqcod;
  if (apname.view() == "XXXXXXXXXXXX") apname.assign(name);
}

}  // namespace vorcalc
