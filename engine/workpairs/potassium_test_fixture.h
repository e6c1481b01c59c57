// Test fixture of the potassium package: the message file connected to a
// scratch file of the test, the high-temperature warning not yet given,
// the counts reset and a stop hook that counts the stops.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
#include "engine/workpairs/potassium_checks.h"

namespace vorcalc {

class Potassium : public ::testing::Test {
 protected:
  void SetUp() override {
    messages_ = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".msg";
    std::filesystem::remove(messages_);
    ASSERT_EQ(units().open(kUnitMessages, messages_, corvane::runtime::OpenStatus::Unknown), 0);
    fresh_warnings();
    RSTCNT();
    stops() = 0;
    stop_text() = "not stopped";
    corvane::runtime::set_stop_hook([](std::string_view text) {
      ++stops();
      stop_text() = text;
    });
  }
  void TearDown() override {
    corvane::runtime::set_stop_hook(nullptr);
    units().close(kUnitMessages);
    fresh_warnings();
    RSTCNT();
  }

  static corvane::runtime::UnitTable& units() { return corvane::runtime::units(); }
  static int& stops() {
    static int count = 0;
    return count;
  }
  static std::string& stop_text() {
    static std::string text;
    return text;
  }

  // The high-temperature warning not yet given, as at the start of a run.
  static void fresh_warnings() { reset_potassium_warning(); }
  static std::string read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string messages() const { return read(messages_); }
  // The call ends the run: through the stop hook, once, with an empty
  // stop text and one counted error.
  void expect_fatal(const std::function<void()>& call) {
    const int before = stops();
    const std::int32_t errors = ERRCOUNT;
    EXPECT_THROW(call(), corvane::runtime::RunStopped);
    EXPECT_EQ(stops(), before + 1);
    EXPECT_EQ(stop_text(), "");
    EXPECT_EQ(ERRCOUNT, errors + 1);
  }
  // What a fatal call writes on a message file of its own, named after
  // `what`, as the first call of a run: the counts reset, the warning not
  // yet given (and counted when the call gives it).
  std::string fatal_messages(const std::string& what, const std::function<void()>& call) {
    const std::string name = what + ".msg";
    units().close(kUnitMessages);
    std::filesystem::remove(name);
    EXPECT_EQ(units().open(kUnitMessages, name, corvane::runtime::OpenStatus::Unknown), 0);
    RSTCNT();
    fresh_warnings();
    expect_fatal(call);
    const std::string text = read(name);
    EXPECT_EQ(WRNCOUNT, static_cast<std::int32_t>(text.find(" WARNING----") != std::string::npos));
    return text;
  }

 private:
  std::string messages_;
};

// The termination line that closes every fatal message.
inline constexpr std::string_view kTermination =
    "0EXECUTION TERMINATED, TRACED BACK OBTAINED BY EVALUATING   Y = SQRT(-1.0) \r\n\r\n";

// The high-temperature warning for the D15.5 text of T.
inline std::string high_temperature_warning(std::string_view T, std::string_view name) {
  return "\r\n WARNING----TEMPERATURE IS HIGHER THAN 900 GRAD-C, BUT LOWER THAN 1300 GRAD-C\r\n"
         "            THE TEMPERATURE" +
         std::string(T) + " GRAD-C IS NOT VALID FOR ALL POTASSIUM EQUATIONS IN FUNCTION " + std::string(name) +
         "\r\n\r\n\r\n";
}

// How often `what` occurs in `text`.
inline std::size_t occurrences(const std::string& text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// `got` equals the value printed as `printed` to its last digit: within
// half a unit of that digit.
inline void expect_printed(double got, std::string_view printed) {
  const std::string text(printed);
  const std::size_t point = text.find('.'), e = text.find_first_of("eE");
  const std::size_t end = e == std::string::npos ? text.size() : e;
  const int decimals = point == std::string::npos || point > end ? 0 : static_cast<int>(end - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  const double half_unit = 0.5 * std::pow(10.0, exponent - decimals);
  EXPECT_NEAR(got, std::stod(text), half_unit * (1.0 + 1e-9)) << "printed " << printed;
}

}  // namespace vorcalc
