// The two conventions every defaults routine keeps (apparatus/types.h),
// in the kit: the electrochemical models' defaults keep them too.
#include "apparatus/types.h"
#include "shell/marker.h"

namespace vorcalc {

void default_code_and_name(std::int32_t eeqcod, std::string_view name, std::int32_t& code,
                           corvane::runtime::Text<12>& apname) {
  if (!ISDEFI(code)) code = eeqcod;
  if (apname.view() == "XXXXXXXXXXXX") apname.assign(name);
}

}  // namespace vorcalc
