#include "platform/testing/scratch.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace corvane::testing {

namespace fs = std::filesystem;

namespace {

constexpr const char* kConfigurationFolder = "XDG_CONFIG_HOME";

// The user's configuration folder as the program found it, empty when it
// was not set.
std::string& UsersValue() {
  static std::string value;
  return value;
}

}  // namespace

ScratchFolder::ScratchFolder(const char* argv0) : StartedIn(fs::current_path()) {
  const std::string program = fs::path(argv0).filename().string();
  Folder = fs::temp_directory_path() / ("corvane-" + program + "-" + std::to_string(getpid()));
  fs::remove_all(Folder);
  fs::create_directories(Folder / "settings");
  fs::current_path(Folder);
  setenv("TEST_TMPDIR", Folder.c_str(), 1);
  const char* users = getenv(kConfigurationFolder);
  UsersValue() = users ? users : "";
  setenv(kConfigurationFolder, (Folder / "settings").c_str(), 1);
}

ScratchFolder::~ScratchFolder() {
  if (UsersValue().empty())
    unsetenv(kConfigurationFolder);
  else
    setenv(kConfigurationFolder, UsersValue().c_str(), 1);
  fs::current_path(StartedIn);
  std::error_code ignored;
  fs::remove_all(Folder, ignored);
}

fs::path UsersConfigurationFolder() {
  if (!UsersValue().empty()) return UsersValue();
  // Unset, it is the home folder's .config.
  const char* home = getenv("HOME");
  return home ? fs::path(home) / ".config" : fs::path();
}

}  // namespace corvane::testing
