// Tests of routines that write to the message file: each test writes to a
// file of its own, named after it, with the counters reset around it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc::testing {

struct MessageFileTest : ::testing::Test {
  void SetUp() override {
    file = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".msg";
    std::remove(file.c_str());
    corvane::runtime::units().open(kUnitMessages, file, corvane::runtime::OpenStatus::Unknown);
    RSTCNT();
  }
  void TearDown() override {
    corvane::runtime::units().close(kUnitMessages);
    RSTCNT();
  }
  // Everything written so far, bytes as they are.
  std::string messages() const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string file;
};

}  // namespace vorcalc::testing
