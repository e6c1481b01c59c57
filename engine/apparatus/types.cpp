/*
 * Looks up the built type's energy-equation code and format name, and passes both to the shared
 * not-given fill.
 */
#include "engine/apparatus/types.h"

#include "shared/formats/apparatus.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc {

void type_defaults(std::int32_t type, std::int32_t& code, corvane::runtime::Text<12>& apname) {
  default_code_and_name(apparatus_type(type)->eeqcod, corvane::formats::default_apparatus_name(type), code, apname);
}

}  // namespace vorcalc
