// Every test program works in a fresh scratch folder of its own, so the
// files tests write never land where the program was started, and runs side
// by side never meet. Its settings lie there too: the configuration folder
// (XDG_CONFIG_HOME, which the settings layer's QStandardPaths and every
// program the tests start read) is the scratch folder's "settings", so no
// test reads or writes the settings of the user who runs it.

#pragma once

#include <filesystem>

namespace corvane::testing {

class ScratchFolder {
 public:
  // Makes the folder for the program named by argv0, moves into it and
  // points the configuration folder into it; the tests' own folders
  // (::testing::TempDir()) lie in it too.
  explicit ScratchFolder(const char* argv0);
  // Moves back, gives the configuration folder back and removes the folder.
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  std::filesystem::path StartedIn;
  std::filesystem::path Folder;
};

// The configuration folder of the user who started the test program, as it
// was before the scratch folder took its place: only for a test to prove
// that the user's settings stay untouched.
std::filesystem::path UsersConfigurationFolder();

}  // namespace corvane::testing
