/*
 * Writes input error 1.24 to the message unit for an apparatus whose type has no registry row,
 * giving the apparatus number, its type and the type's default name, then counts the error.
 */
#include "engine/passkit/apparatus_types.h"

#include "shared/formats/apparatus.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

void report_unbuilt_type(std::int32_t no, std::int32_t type) {
  // The name comes from the shared formats table rather than the registry, so it is available even
  // though the type has no row.
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 1.24 ERROR ---> NAMELIST &APDATA'/17X,'APPARATUS NUMBER (',I3,'): TYPE ',I2,"
                              "' (',A,')'/17X,'IS NOT AVAILABLE IN THIS VERSION OF THE PROGRAM !')",
                              no, type, corvane::formats::default_apparatus_name(type));
  CNTERR();
}

}  // namespace vorcalc
