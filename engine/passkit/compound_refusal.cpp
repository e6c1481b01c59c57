/*
 * Writes the 1.031 refusal of one &COMPND record to the message unit and counts it as an error;
 * the reason line is written only when one is given.
 */
#include "engine/passkit/compound_refusal.h"

#include <string>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc {

void refuse_compound(std::int32_t record, std::int32_t no, std::string_view finding, std::string_view why) {
  // When ISDEFI reports no NO, the words NOT GIVEN take the number's place in the message.
  const std::string number = ISDEFI(no) ? std::to_string(no) : "NOT GIVEN";
  corvane::runtime::write_fmt(kUnitMessages, "(/' 1.031 ERROR ---> NAMELIST &COMPND, RECORD',I3,': NO=',A/18X,A)",
                              record, std::string_view(number), finding);
  if (!why.empty()) corvane::runtime::write_fmt(kUnitMessages, "(18X,A)", why);
  CNTERR();
}

}  // namespace vorcalc
