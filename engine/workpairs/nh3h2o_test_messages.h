// Test fixture: the message file connected to a scratch file of the test,
// the counts reset; `lines()` reads back the records written so far.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

class NH3H2OMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".msg";
    std::remove(file_.c_str());
    ASSERT_EQ(corvane::runtime::units().open(kUnitMessages, file_, corvane::runtime::OpenStatus::Unknown), 0);
    RSTCNT();
  }
  void TearDown() override {
    corvane::runtime::units().close(kUnitMessages);
    RSTCNT();
  }

  // The records written so far, without their CR LF.
  std::vector<std::string> lines() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string all = ss.str();
    std::vector<std::string> out;
    for (std::size_t pos = 0, end; (end = all.find("\r\n", pos)) != std::string::npos; pos = end + 2) {
      out.push_back(all.substr(pos, end - pos));
    }
    return out;
  }

 private:
  std::string file_;
};

}  // namespace vorcalc
