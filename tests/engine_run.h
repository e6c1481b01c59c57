// Test fixture: the engine program run as the front end runs it, in a
// scratch directory of its own holding INFILE1 to INFILE3, and its output
// files read back.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::end_to_end {

namespace fs = std::filesystem;

// The names of the bundled examples, each a folder of examples/ with its
// data set, in order.
inline std::vector<std::string> bundled_examples() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR))
    if (fs::exists(entry.path() / "INFILE1")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Engine : ::testing::Test {
  fs::path dir;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(::testing::TempDir()) / "end_to_end" / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // As the front end prepares a run: the data set and problem name from the
  // example, the species file from beside the program.
  void copy_example(const std::string& name) {
    for (const char* file : {"INFILE1", "INFILE3"})
      fs::copy_file(fs::path(EXAMPLES_DIR) / name / file, dir / file);
    fs::copy_file(fs::path(VORCALC_PROGRAM).parent_path() / "VANEGAS", dir / "INFILE2");
  }
  // The scratch directory emptied and the example copied in, for a test
  // that runs one example after another.
  void start_over_with(const std::string& name) {
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    copy_example(name);
  }
  void write(const std::string& name, const std::string& content) const {
    std::ofstream(dir / name, std::ios::binary) << content;
  }
  // Runs the program in the scratch directory; returns its exit status
  // (-1 when the shell itself failed or was ended by a signal).
  // `program` is the engine program by default.
  int run(const std::string& arguments, const std::string& environment = "",
          const std::string& program = VORCALC_PROGRAM) const {
    const std::string command = "cd '" + dir.string() + "' && " + environment + " timeout 120 '" + program + "' " +
                                arguments + " </dev/null 2>stderr.txt";
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<std::string> lines(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
      EXPECT_TRUE(!line.empty() && line.back() == '\r') << name << ": a record without CR LF";
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
    }
    return out;
  }
  bool has_line(const std::string& name, const std::string& wanted) const {
    for (const std::string& l : lines(name))
      if (l == wanted) return true;
    return false;
  }
  // The last record that is not empty.
  std::string last_line(const std::string& name) const {
    const auto all = lines(name);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if (!it->empty()) return *it;
    return {};
  }
  std::string text(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

}  // namespace corvane::end_to_end
