// Test fixture: a run in a scratch directory of its own, with the data
// set's files written by the test and the outputs read back as lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/status.h"
#include "engine/base/test_folder.h"

namespace vorcalc::testing {

// The records of the smallest plant that calculates, to follow a &CYCLE
// with NAPP=2 and NLIN=1: a source of water feeding a sink through one
// pipe, an open cycle.
inline const std::string kSmallestPlant =
    "\r\n &SYSTEM SYSTYP='OPEN' &END"
    "\r\n &APDATA NO=1, TYPE=10, POUT=10.0, TOUT=50.0, DELM=10.0 &END"
    "\r\n &APDATA NO=2, TYPE=10 &END"
    "\r\n 1 1 2 1 1"
    "\r\n &MEDIUM PIPE=1, TYPE='WATERSTM' &END";

struct ScratchRun : ::testing::Test {
  std::filesystem::path home;

  void SetUp() override {
    home = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = home / "scratch" / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    RSTCNT();
  }
  void TearDown() override {
    corvane::runtime::units().close_all();
    set_status_display(nullptr);
    std::filesystem::current_path(home);
    RSTCNT();
  }

  static void write(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
  }
  // The three inputs: a title line and the given groups, an empty species
  // file and the problem name.
  static void write_inputs(const std::string& groups, const std::string& name = "Test problem") {
    write("INFILE1", "Test data set\r\n" + groups + "\r\n @ EOF DS\r\n");
    write("INFILE2", "");
    write("INFILE3", name + "\r\n");
  }
  static std::string read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The records of a file without their CR LF.
  static std::vector<std::string> lines(const std::string& name) { return read_records(name); }
  static bool has_line(const std::string& name, const std::string& line) {
    for (const std::string& l : lines(name))
      if (l == line) return true;
    return false;
  }
};

}  // namespace vorcalc::testing
