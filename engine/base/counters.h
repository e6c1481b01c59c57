// The engine-wide error and warning counters. An error is counted by the
// writer of its message (worded ERROR); a warning by the message file
// itself, for every record worded WARNING, so CNTWRN is the counters' own.
// A stage of the run starts only while no error has been counted.
#pragma once

#include <cstdint>

namespace vorcalc {

extern std::int32_t ERRCOUNT;
extern std::int32_t WRNCOUNT;

void CNTERR();
void CNTWRN();
void RSTCNT();
bool ANYERR();
bool ANYWRN();
std::int32_t NERRS();
std::int32_t NWRNS();

// Where the counts are shown live (the status window); nothing is shown
// until the shell installs a display.
struct CountDisplay {
  void (*show_errors)(std::int32_t count) = nullptr;
  void (*show_warnings)(std::int32_t count) = nullptr;
};
void set_count_display(CountDisplay display);

}  // namespace vorcalc
