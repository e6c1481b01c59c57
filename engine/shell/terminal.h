// The status display of a run without a window system: the status lines
// go to standard error as they change, the counts with the outcome; it
// never waits: the pause box goes on (as nobody may be there to answer)
// and the stop box is its text.
#pragma once

#include <cstdio>
#include <string>

#include "engine/base/status.h"

namespace vorcalc {

class TerminalStatus : public StatusDisplay {
 public:
  explicit TerminalStatus(std::FILE* out = stderr) : out_(out) {}
  void set_text(int control, std::string_view text) override;
  void beep() override {}
  int wait() override;
  bool pause(std::string_view text) override;
  void stop_box(std::string_view text) override;

 private:
  std::FILE* out_;
  std::string warnings_ = "  0", errors_ = "  0";
};

}  // namespace vorcalc
