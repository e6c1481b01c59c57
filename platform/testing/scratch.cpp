#include "platform/testing/scratch.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace corvane::testing {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const char* argv0) : StartedIn(fs::current_path()) {
  const std::string program = fs::path(argv0).filename().string();
  Folder = fs::temp_directory_path() / ("corvane-" + program + "-" + std::to_string(getpid()));
  fs::remove_all(Folder);
  fs::create_directories(Folder);
  fs::current_path(Folder);
  setenv("TEST_TMPDIR", Folder.c_str(), 1);
}

ScratchFolder::~ScratchFolder() {
  fs::current_path(StartedIn);
  std::error_code ignored;
  fs::remove_all(Folder, ignored);
}

}  // namespace corvane::testing
