#include "engine/electrochem/input_messages.h"

#include <string>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

void input_message(std::string_view subject, std::int32_t no, std::string_view number, Severity severity,
                   std::initializer_list<std::string_view> lines) {
  std::string format = "(/' ";
  format += number;
  format += severity == Severity::Warning ? " WARNING ---> " : "  ERROR  ---> ";
  format += subject;
  format += " (APPARATUS NO.',I4,').'";
  for (std::string_view line : lines) {
    format += "/20X,'";
    for (char ch : line) format += ch == '\'' ? std::string("''") : std::string(1, ch);
    format += '\'';
  }
  format += ')';
  corvane::runtime::write_fmt(kUnitMessages, format, no);
  if (severity == Severity::Error) CNTERR();
}

}  // namespace vorcalc
