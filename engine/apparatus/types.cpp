#include "apparatus/types.h"

#include "formats/apparatus.h"
#include "shell/marker.h"
#include "solver/apparatus_types.h"

namespace vorcalc {

void default_code_and_name(std::int32_t eeqcod, std::string_view name, std::int32_t& code,
                           corvane::runtime::Text<12>& apname) {
  if (!ISDEFI(code)) code = eeqcod;
  if (apname.view() == "XXXXXXXXXXXX") apname.assign(name);
}

void type_defaults(std::int32_t type, std::int32_t& code, corvane::runtime::Text<12>& apname) {
  default_code_and_name(apparatus_type(type)->eeqcod, corvane::formats::default_apparatus_name(type), code, apname);
}

}  // namespace vorcalc
