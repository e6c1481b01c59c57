// The run's status display: the problem name, two status lines and the
// counts of warnings and errors, addressed by the controls of the status
// window. A silent run installs no display and every operation does
// nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorcalc {

enum StatusControl : int {
  kControlButton = 1,
  kControlWarnings = 1001,
  kControlErrors = 1002,
  kControlLine1 = 1003,
  kControlLine2 = 1004,
  kControlName = 1005,
};

class StatusDisplay {
 public:
  virtual ~StatusDisplay() = default;
  virtual void set_text(int control, std::string_view text) = 0;
  // The system's exclamation beep that marks a failed run.
  virtual void beep() = 0;
  // Waits until the user closes the display; returns the exit code.
  virtual int wait() = 0;
};

// Installs the display (nullptr: none) and routes the counters to it.
void set_status_display(StatusDisplay* display);
StatusDisplay* status_display();

void STATNAM(std::string_view text);
void STATL1(std::string_view text);
void STATL2(std::string_view text);
// The count right-aligned in three characters ("***" from 1000 on,
// blanks when negative).
void SHOWWRN(std::int32_t n);
void SHOWERR(std::int32_t n);

}  // namespace vorcalc
