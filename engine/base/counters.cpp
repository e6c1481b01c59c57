#include "engine/base/counters.h"

#include <string_view>

#include "engine/base/files.h"
#include "platform/runtime/units.h"
#include "shared/formats/messages.h"

namespace vorcalc {

std::int32_t ERRCOUNT = 0;
std::int32_t WRNCOUNT = 0;

namespace {

CountDisplay display;

void SHOWERR(std::int32_t n) {
  if (display.show_errors != nullptr) display.show_errors(n);
}
void SHOWWRN(std::int32_t n) {
  if (display.show_warnings != nullptr) display.show_warnings(n);
}

// A warning is counted where it is written: every record of the message
// file that says WARNING (in any case: "WARNING --->", "Warning:") is one,
// so the count the run shows is the number of warnings its messages file
// holds, whichever routine wrote them. No writer counts a warning itself: a
// note that should be counted says WARNING, and a message that says ERROR
// is an error, which its writer counts with CNTERR.
void count_warning(std::string_view record) {
  if (corvane::formats::message_file::says_warning(record)) CNTWRN();
}

[[maybe_unused]] const bool kWarningsCounted = (corvane::runtime::units().observe_records(kUnitMessages, count_warning), true);

}  // namespace

void set_count_display(CountDisplay d) { display = d; }

void CNTERR() { SHOWERR(++ERRCOUNT); }
void CNTWRN() { SHOWWRN(++WRNCOUNT); }

void RSTCNT() {
  ERRCOUNT = 0;
  WRNCOUNT = 0;
  SHOWERR(ERRCOUNT);
  SHOWWRN(WRNCOUNT);
}

bool ANYERR() { return ERRCOUNT > 0; }
bool ANYWRN() { return WRNCOUNT > 0; }
std::int32_t NERRS() { return ERRCOUNT; }
std::int32_t NWRNS() { return WRNCOUNT; }

}  // namespace vorcalc
