// Test fixture of the refrigerant block: the message file connected to a
// scratch file of the test, the counts reset, and a stop hook that counts
// the stops and keeps their text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/runtime/stop.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/workpairs/freon_records.h"

namespace vorcalc {

// The records by name.
inline const FreonRecord& R502() { return FRNDAT[0]; }
inline const FreonRecord& R22() { return FRNDAT[1]; }
inline const FreonRecord& R114() { return FRNDAT[2]; }
inline const FreonRecord& R113() { return FRNDAT[3]; }
inline const FreonRecord& R13() { return FRNDAT[4]; }
inline const FreonRecord& R12() { return FRNDAT[5]; }
inline const FreonRecord& R11() { return FRNDAT[6]; }
inline const FreonRecord& R23() { return FRNDAT[7]; }

class Freon : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::string("FRNMSG.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    open_messages();
    stops() = 0;
    stop_text() = "not stopped";
    corvane::runtime::set_stop_hook([](std::string_view text) {
      ++stops();
      stop_text() = text;
    });
  }
  void TearDown() override {
    corvane::runtime::set_stop_hook(nullptr);
    corvane::runtime::units().close(kUnitMessages);
    RSTCNT();
  }

  static int& stops() {
    static int count = 0;
    return count;
  }
  static std::string& stop_text() {
    static std::string text;
    return text;
  }

  // The message file afresh and the counts reset.
  void open_messages() {
    corvane::runtime::units().close(kUnitMessages);
    std::filesystem::remove(file_);
    ASSERT_EQ(corvane::runtime::units().open(kUnitMessages, file_, corvane::runtime::OpenStatus::Unknown), 0);
    RSTCNT();
  }
  std::string messages() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // What `call` writes before it stops the run, once, with an empty stop
  // text and one counted error.
  std::string fatal(const std::function<void()>& call) {
    open_messages();
    const int before = stops();
    EXPECT_THROW(call(), corvane::runtime::RunStopped);
    EXPECT_EQ(stops(), before + 1);
    EXPECT_EQ(stop_text(), "");
    EXPECT_EQ(ERRCOUNT, 1);
    return messages();
  }

 private:
  std::string file_;
};

// `got` equals the value printed as `printed` to its last digit: within
// half a unit of that digit (and a hair for the rounding of the print).
inline void expect_digits(double got, std::string_view printed) {
  const std::string text(printed);
  const std::size_t point = text.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  double unit = 1.0;
  for (int i = 0; i < decimals; ++i) unit /= 10.0;
  EXPECT_NEAR(got, std::stod(text), 0.5 * unit * (1.0 + 1e-6)) << "printed " << printed;
}

}  // namespace vorcalc
