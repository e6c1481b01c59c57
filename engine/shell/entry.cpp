#include "engine/shell/entry.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "shared/formats/files.h"
#include "shared/formats/messages.h"
#include "shared/formats/user_names.h"
#include "platform/runtime/text.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/shell/rundriver.h"

namespace vorcalc {

bool silent_run(std::string_view arg) { return arg.size() >= 2 && arg[0] == '-' && arg[1] == 's'; }

void STATOPN(StatusDisplay& display) {
  set_status_display(&display);
  for (int control : {kControlName, kControlLine1, kControlLine2}) display.set_text(control, " ");
  display.set_text(kControlWarnings, "   ");
  display.set_text(kControlErrors, "   ");
}

void STATINI(StatusDisplay& display) {
  STATOPN(display);
  STATL1("Loading ..... ");
  STATL2(" ");
  // A missing INFILE3 leaves the name blank here; the run header then
  // stops the run with its message.
  auto& u = corvane::runtime::units();
  if (u.open(kUnitProblemName, corvane::formats::kProblemName, corvane::runtime::OpenStatus::Old) == 0) {
    std::string record;
    corvane::runtime::Text<255> name;
    if (u.read_record(kUnitProblemName, record) == corvane::runtime::ReadStatus::Ok) name.assign(record);
    STATNAM(name.view());
    u.close(kUnitProblemName);
  }
  RSTCNT();
}

namespace {

std::string file_text(std::string_view name) {
  std::ifstream in{std::string(name), std::ios::binary};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first error the run wrote: the step the run had reached says
// nothing of why it failed. It names apparatus and pipes as the user
// knows them where the front end said how.
std::string first_error_of_run() {
  const std::string error = corvane::formats::first_error(file_text(corvane::formats::kMessageFile));
  return corvane::formats::in_user_names(error,
                                         corvane::formats::read_user_names(file_text(corvane::formats::kUserNames)));
}

}  // namespace

int STATEND() {
  StatusDisplay* display = status_display();
  if (display == nullptr) return 0;
  if (ANYERR()) {
    display->beep();
    STATL1("Failure");
    if (const std::string error = first_error_of_run(); !error.empty()) STATL2(error);
  } else {
    STATL1("Success");
    STATL2(" ");
  }
  return STATWAIT();
}

int STATWAIT() {
  StatusDisplay* display = status_display();
  if (display == nullptr) return 0;
  display->set_text(kControlButton, "OK");
  const int code = display->wait();
  set_status_display(nullptr);
  return code;
}

int WINENTRY(std::string_view first_argument, StatusDisplay* display) {
  const bool windowed = !silent_run(first_argument) && display != nullptr;
  if (windowed) STATINI(*display);
  KVMAIN();
  if (windowed) {
    std::fwrite(corvane::formats::kOutputsComplete.data(), 1, corvane::formats::kOutputsComplete.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  // Scripts and batch systems tell a failed run by its status.
  const bool failed = ANYERR();
  const int code = windowed ? STATEND() : 0;
  return failed ? 1 : code;
}

}  // namespace vorcalc
