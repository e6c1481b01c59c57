#include "engine/shell/terminal.h"

#include "platform/runtime/text.h"

namespace vorcalc {

void TerminalStatus::set_text(int control, std::string_view text) {
  const std::string_view shown = corvane::runtime::trimmed(text);
  switch (control) {
    case kControlWarnings: warnings_ = text; break;
    case kControlErrors: errors_ = text; break;
    case kControlName:
      if (!shown.empty()) std::fprintf(out_, "File: %.*s\n", static_cast<int>(shown.size()), shown.data());
      break;
    case kControlLine1:
    case kControlLine2:
      if (!shown.empty())
        std::fprintf(out_, "%s%.*s\n", control == kControlLine2 ? "  " : "", static_cast<int>(shown.size()),
                     shown.data());
      break;
    default: break;
  }
}

int TerminalStatus::wait() {
  std::fprintf(out_, "Warnings: %s  Errors: %s\n", warnings_.c_str(), errors_.c_str());
  std::fflush(out_);
  return 0;
}

bool TerminalStatus::pause(std::string_view text) {
  std::fprintf(out_, "Pause...: %.*s\n", static_cast<int>(text.size()), text.data());
  return true;
}

void TerminalStatus::stop_box(std::string_view text) {
  std::fprintf(out_, "Programmed STOP...: %.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace vorcalc
