// The engine program vorcalc. Without "-s" it shows its run in the status
// window, or on standard error where there is no display. The window's Qt
// code is a library beside the program, opened only when a window is to be
// shown, so a run with "-s" starts without loading any GUI library.
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/shell/entry.h"
#include "engine/base/status.h"
#include "engine/shell/terminal.h"

namespace {

// The directory of the running program, as the kernel names it: the window
// library is taken from there only, never by a search path or from the
// working directory.
std::string program_directory() {
  std::array<char, 4096> path{};
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return {};
  const std::string_view p(path.data(), static_cast<std::size_t>(n));
  const std::size_t slash = p.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(p.substr(0, slash + 1));
}

// The status window, or none where its library cannot be opened or there
// is no display.
std::unique_ptr<vorcalc::StatusDisplay> open_window(int& argc, char** argv) {
  const std::string directory = program_directory();
  if (directory.empty()) return nullptr;
  void* library = dlopen((directory + STATUS_WINDOW_LIBRARY).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  using Open = vorcalc::StatusDisplay* (*)(int*, char**);
  const auto open = reinterpret_cast<Open>(dlsym(library, "vorcalc_open_status_window"));
  return std::unique_ptr<vorcalc::StatusDisplay>(open != nullptr ? open(&argc, argv) : nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view argument = argc > 1 ? argv[1] : "";
  std::unique_ptr<vorcalc::StatusDisplay> display;
  if (!vorcalc::silent_run(argument)) {
    display = open_window(argc, argv);
    if (display == nullptr) display = std::make_unique<vorcalc::TerminalStatus>();
  }
  return vorcalc::WINENTRY(argument, display.get());
}
