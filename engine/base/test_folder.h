// Test support: a folder of each test's own under the test program's
// temporary folder, and a file's records read back without their CR LF.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vorcalc::testing {

// <temporary folder>/<area>/<suite>.<test> of the running test.
inline std::filesystem::path test_folder(const char* area) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::filesystem::path(::testing::TempDir()) / area /
         (std::string(info->test_suite_name()) + "." + info->name());
}

// The running test's folder, emptied of what an earlier run left.
inline std::filesystem::path fresh_test_folder(const char* area) {
  auto dir = test_folder(area);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The records of a file (none when it is missing).
inline std::vector<std::string> read_records(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

}  // namespace vorcalc::testing
