#include "solver/apparatus_types.h"

#include "formats/apparatus.h"
#include "runtime/format.h"
#include "shell/counters.h"
#include "shell/files.h"

namespace vorcalc {

void report_unbuilt_type(std::int32_t no, std::int32_t type) {
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 1.24 ERROR ---> NAMELIST &APDATA'/17X,'APPARATUS NUMBER (',I3,'): TYPE ',I2,"
                              "' (',A,')'/17X,'IS NOT AVAILABLE IN THIS VERSION OF THE PROGRAM !')",
                              no, type, corvane::formats::default_apparatus_name(type));
  CNTERR();
}

}  // namespace vorcalc
