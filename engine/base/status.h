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
  // The window as a whole, as its callback is registered.
  kStatusDialog = 1000,
};

// The one notification the window's callback acts on: the window is gone.
inline constexpr int kStatusDestroyed = 2;

class StatusDisplay {
 public:
  virtual ~StatusDisplay() = default;
  virtual void set_text(int control, std::string_view text) = 0;
  // The system's exclamation beep that marks a failed run.
  virtual void beep() = 0;
  // Waits until the user closes the display; returns the exit code.
  virtual int wait() = 0;
  // Ends a wait with `code`; a display that never waits ignores it.
  virtual void quit(int /*code*/) {}
  // The pause box: true when the user goes on (OK), false for Cancel. A
  // display nobody can answer goes on.
  virtual bool pause(std::string_view /*text*/) { return true; }
  // The stop box; returns once it is acknowledged.
  virtual void stop_box(std::string_view /*text*/) {}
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

// The callback of the window as a whole (`control` kStatusDialog): its
// destruction ends the wait with exit code 0; any other notification is
// ignored.
void STATCB(StatusDisplay& display, int control, int notification);

// The boxes a user routine may show; `text` may end with a zero
// character, which ends it. PAUSEBOX shows the text with OK and Cancel
// (title "Pause...") and returns on OK; Cancel stops the run. Without a
// display (a silent run) nobody is asked and the run goes on.
void PAUSEBOX(std::string_view text);
// Shows the text (title "Programmed STOP...") and stops the run with it as
// its message: the run ends as a failure.
[[noreturn]] void STOPBOX(std::string_view text);

}  // namespace vorcalc
