// Test fixture: the message file (unit 13) connected to a scratch file,
// the library's reports directed to it, counts reset; `lines()` reads back
// what was written.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/water_ifc67/control.h"
#include "engine/water_ifc67/regions.h"

namespace vorcalc::ifc67 {

class MessageFile : public ::testing::Test {
 protected:
  static constexpr const char* kName = "ifc67_messages.txt";

  void SetUp() override {
    corvane::runtime::units().close(13);
    std::filesystem::remove(kName);
    ASSERT_EQ(corvane::runtime::units().open(13, kName, corvane::runtime::OpenStatus::Unknown), 0);
    VAPOCTL = VapoCtl{};
    VAPOCTL.message_unit = 13;
    VAPOCACHE = VapoCache{};
    RSTCNT();
  }
  void TearDown() override {
    corvane::runtime::units().close(13);
    VAPOCTL = VapoCtl{};
  }

  // The records written so far, without their CR LF.
  static std::vector<std::string> lines() {
    std::ifstream in(kName, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string all = ss.str();
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < all.size()) {
      const std::size_t end = all.find("\r\n", pos);
      if (end == std::string::npos) break;
      out.push_back(all.substr(pos, end - pos));
      pos = end + 2;
    }
    return out;
  }
};

}  // namespace vorcalc::ifc67
