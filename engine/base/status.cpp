#include "engine/base/status.h"

#include <array>

#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"

namespace vorcalc {

namespace {

StatusDisplay* installed = nullptr;

void show(int control, std::string_view text) {
  if (installed != nullptr) installed->set_text(control, text);
}

// I3 of the count; a negative count shows blanks.
void show_count(int control, std::int32_t n) {
  if (installed == nullptr) return;
  std::array<char, 3> field{' ', ' ', ' '};
  if (n >= 0) corvane::runtime::write_internal(field, "(I3)", n);
  installed->set_text(control, std::string_view(field.data(), field.size()));
}

// A box's text ends at its zero character, if it has one.
std::string_view box_text(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

void set_status_display(StatusDisplay* display) {
  installed = display;
  if (display != nullptr) {
    set_count_display({&SHOWERR, &SHOWWRN});
  } else {
    set_count_display({});
  }
}

StatusDisplay* status_display() { return installed; }

void STATNAM(std::string_view text) { show(kControlName, text); }
void STATL1(std::string_view text) { show(kControlLine1, text); }
void STATL2(std::string_view text) { show(kControlLine2, text); }
void SHOWWRN(std::int32_t n) { show_count(kControlWarnings, n); }
void SHOWERR(std::int32_t n) { show_count(kControlErrors, n); }

void PAUSEBOX(std::string_view text) {
  if (installed != nullptr && !installed->pause(box_text(text))) corvane::runtime::stop_run("Pause... cancelled");
}

void STOPBOX(std::string_view text) {
  const std::string_view shown = box_text(text);
  if (installed != nullptr) installed->stop_box(shown);
  corvane::runtime::stop_run(shown);
}

}  // namespace vorcalc
