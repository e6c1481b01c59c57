// Every test program works in a fresh scratch folder of its own, so the
// files tests write never land where the program was started, and runs side
// by side never meet.

#pragma once

#include <filesystem>

namespace corvane::testing {

class ScratchFolder {
 public:
  // Makes the folder for the program named by argv0 and moves into it; the
  // tests' own folders (::testing::TempDir()) lie in it too.
  explicit ScratchFolder(const char* argv0);
  // Moves back and removes the folder.
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  std::filesystem::path StartedIn;
  std::filesystem::path Folder;
};

}  // namespace corvane::testing
