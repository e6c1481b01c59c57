// The main of every unit-test program: each run works in a fresh scratch
// folder of its own, so the files tests write never land where the program
// was started, and runs side by side never meet.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  namespace fs = std::filesystem;
  const fs::path started_in = fs::current_path();
  const std::string program = fs::path(argv[0]).filename().string();
  const fs::path scratch =
      fs::temp_directory_path() / ("corvane-" + program + "-" + std::to_string(getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  fs::current_path(scratch);
  // The tests' own folders (::testing::TempDir()) lie in it too, so runs of
  // the same test in other processes never share them.
  setenv("TEST_TMPDIR", scratch.c_str(), 1);
  const int result = RUN_ALL_TESTS();
  fs::current_path(started_in);
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  return result;
}
