// Potassium through the medium routines: each member's chain of property
// codes against the package's published values.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/medium/properties.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc::potassium_family_test {
namespace {

constexpr double kPotassium = -2.0;
const Composition kNone{};

class PotassiumFamily : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::string("KALMSG.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove(file_);
    corvane::runtime::units().open(kUnitMessages, file_, corvane::runtime::OpenStatus::Unknown);
    RSTCNT();
  }
  void TearDown() override {
    corvane::runtime::units().close(kUnitMessages);
    RSTCNT();
  }
  std::string messages() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::string file_;
};

TEST_F(PotassiumFamily, MembersCallTheirCodes) {
  std::int32_t pipe = -3;
  struct Case {
    const char* member;
    double value, expected, tolerance;
  };
  // The saturated states of 1 bar: T_sat 755.164, h 809.228 and 2747.04,
  // v 0.00150572 and 2.00995; 900 degrees: h 2882.80, s 4.78330, v 2.39542.
  const Case cases[] = {
      {"HPTMED", HPTMED(1.0, 900.0, 0.0, kPotassium, pipe, kNone), 2882.80, 0.005},
      {"SPTMED", SPTMED(1.0, 900.0, 0.0, kPotassium, pipe, kNone), 4.78330, 5e-6},
      {"VPTMED", VPTMED(1.0, 400.0, 0.0, kPotassium, pipe, kNone), 0.00133226, 5e-9},
      {"HPSMED", HPSMED(1.0, 3.93475, 0.0, kPotassium, pipe, kNone), 2000.0, 0.01},
      {"HPXMED", HPXMED(1.0, 0.5, 0.0, kPotassium, pipe), 1778.14, 0.005},
      {"VPXMED", VPXMED(1.0, 1.0, 0.0, kPotassium, pipe), 2.00995, 5e-6},
      {"TPHMED", TPHMED(1.0, 537.105, 0.0, kPotassium, pipe, kNone), 400.000, 5e-4},
      {"VPHMED", VPHMED(1.0, 2000.0, 0.0, kPotassium, pipe, kNone), 1.23568, 5e-6},
      {"XPHMED", XPHMED(1.0, 2000.0, 0.0, kPotassium, pipe), 0.614492, 5e-7},
      {"SPHMED", SPHMED(1.0, 2000.0, 0.0, kPotassium, pipe, kNone), 3.93475, 5e-6},
      {"PTXMED", PTXMED(759.0, 0.3, 0.0, kPotassium, pipe), 1.03623, 5e-6},
      {"TPXMED", TPXMED(1.0, 0.3, 0.0, kPotassium, pipe), 755.164, 5e-4},
      // through the saturation pressure of T_sat(1 bar), 1 bar within 1e-5
      {"HTXMED", HTXMED(755.164, 0.5, 0.0, kPotassium, pipe), 1778.14, 0.006},
      {"VTXMED", VTXMED(755.164, 0.0, 0.0, kPotassium, pipe), 0.00150572, 5e-9},
      {"VTXMED", VTXMED(755.164, 1.0, 0.0, kPotassium, pipe), 2.00995, 5e-5},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.member;
  EXPECT_EQ(pipe, -3);
  EXPECT_EQ(ERRCOUNT, 0);
}

// The package has no heat capacity, viscosity, conductivity or density
// code: message 4.75 and one counted error each, as for any medium a
// member does not serve.
TEST_F(PotassiumFamily, MembersWithoutACodeReportMessage475) {
  std::int32_t pipe = 4;
  const std::function<double()> calls[] = {
      [&] { return CPPTMED(1.0, 500.0, 0.0, kPotassium, pipe, kNone); },
      [&] { return DVPTMED(1.0, 500.0, 0.0, kPotassium, pipe, kNone); },
      [&] { return TCPTMED(1.0, 500.0, 0.0, kPotassium, pipe, kNone); },
      [&] { return RHOPTMED(1.0, 500.0, 0.0, kPotassium, pipe); },
      [&] { return DVTXMED(500.0, 0.5, 0.0, kPotassium, pipe); },
      [&] { return TCTXMED(500.0, 0.5, 0.0, kPotassium, pipe); },
  };
  std::int32_t errors = 0;
  for (const auto& call : calls) {
    EXPECT_EQ(call(), kNotGiven);
    EXPECT_EQ(ERRCOUNT, ++errors);
  }
  const std::string text = messages();
  const std::string head = "\r\n 4.75 ERROR ---> MEDIUM IN PIPE NUMBER   4 CONTAINING POTASIUM. ";
  std::size_t n = 0;
  for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + head.size())) ++n;
  EXPECT_EQ(n, 6u) << text;
}

}  // namespace
}  // namespace vorcalc::potassium_family_test
