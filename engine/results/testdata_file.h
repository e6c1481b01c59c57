// Test support: the expected records kept beside the results tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vorcalc::testing_support {

// The whole of a file of engine/results/testdata, bytes as they are.
inline std::string expected(const char* name) {
  std::ifstream in(std::filesystem::path(RESULTS_TESTDATA_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vorcalc::testing_support
