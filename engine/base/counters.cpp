#include "engine/base/counters.h"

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
