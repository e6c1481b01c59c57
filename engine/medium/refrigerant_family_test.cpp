// The refrigerant block through the medium routines: R22 (code -3.2, as
// the medium reader stores it in single precision) at 0 degC against the
// published saturation table, each member's chain, and the codes of the
// family's interval that name no refrigerant.
#include <gtest/gtest.h>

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

namespace vorcalc::refrigerant_family_test {
namespace {

const double kR22 = static_cast<double>(-3.2F);
const Composition kNone{};

class RefrigerantFamily : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::string("FRNFAM.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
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

// Published R22 saturation table at 0 degC: 4.976 bar; hfg 205.4 kJ/kg,
// so sfg = 205.4 / 273.15 = 0.7520 kJ/(kg K); vg 0.04714 and vf 0.000780
// m3/kg. The block meets them within 0.5 % (pressure 0.2 %).
TEST_F(RefrigerantFamily, MembersAgainstThePublishedTable) {
  std::int32_t pipe = -3;
  const double p = PTXMED(0.0, 0.0, 0.0, kR22, pipe);
  EXPECT_NEAR(p, 4.976, 0.01);
  EXPECT_NEAR(TPXMED(p, 0.0, 0.0, kR22, pipe), 0.0, 1e-3);
  const double hf = HTXMED(0.0, 0.0, 0.0, kR22, pipe), hg = HTXMED(0.0, 1.0, 0.0, kR22, pipe);
  EXPECT_NEAR(hg - hf, 205.4, 1.0);
  EXPECT_NEAR(HPXMED(p, 1.0, 0.0, kR22, pipe), hg, 1e-9);
  EXPECT_NEAR(VTXMED(0.0, 1.0, 0.0, kR22, pipe), 0.04714, 2.4e-4);
  EXPECT_NEAR(VTXMED(0.0, 0.0, 0.0, kR22, pipe), 0.000780, 4e-6);
  EXPECT_NEAR(VPXMED(p, 0.5, 0.0, kR22, pipe),
              (VTXMED(0.0, 0.0, 0.0, kR22, pipe) + VTXMED(0.0, 1.0, 0.0, kR22, pipe)) / 2.0, 1e-9);
  // The wet state of half vapour: quality, entropy and back.
  const double hx = HPXMED(p, 0.5, 0.0, kR22, pipe);
  EXPECT_NEAR(XPHMED(p, hx, 0.0, kR22, pipe), 0.5, 1e-9);
  const double sx = SPHMED(p, hx, 0.0, kR22, pipe, kNone);
  EXPECT_NEAR(SPHMED(p, hg, 0.0, kR22, pipe, kNone) - SPHMED(p, hf, 0.0, kR22, pipe, kNone), 0.7520, 0.004);
  EXPECT_NEAR(HPSMED(p, sx, 0.0, kR22, pipe, kNone), hx, 1e-6);
  EXPECT_NEAR(TPHMED(p, hx, 0.0, kR22, pipe, kNone), 0.0, 1e-3);
  // Superheated vapour at 4 bar and 20 degC: s(p, T) is s(p, h(p, T)),
  // v(p, h) the volume of (p, T), and cp lies near the published 0.74.
  const double h = HPTMED(4.0, 20.0, 0.0, kR22, pipe, kNone);
  EXPECT_NEAR(TPHMED(4.0, h, 0.0, kR22, pipe, kNone), 20.0, 0.01);
  EXPECT_NEAR(SPTMED(4.0, 20.0, 0.0, kR22, pipe, kNone), SPHMED(4.0, h, 0.0, kR22, pipe, kNone), 1e-9);
  EXPECT_NEAR(VPHMED(4.0, h, 0.0, kR22, pipe, kNone), VPTMED(4.0, 20.0, 0.0, kR22, pipe, kNone), 1e-5);
  EXPECT_NEAR(CPPTMED(4.0, 20.0, 0.0, kR22, pipe, kNone), 0.74, 0.06);
  EXPECT_EQ(pipe, -3);
  EXPECT_EQ(ERRCOUNT + WRNCOUNT, 0);
  EXPECT_EQ(messages(), "");
}

// Message 4.75 and one counted error, never a read outside the records:
// members without a code (transport properties, density) and codes inside
// the interval whose refrigerant number lies outside 1 to 8 (-3.01 gives
// 0, -3.95 gives 10).
TEST_F(RefrigerantFamily, UnservedRequests) {
  std::int32_t pipe = 4;
  const double outside_low = -3.01, outside_high = -3.95;
  const std::function<double()> calls[] = {
      [&] { return DVPTMED(1.0, 20.0, 0.0, kR22, pipe, kNone); },
      [&] { return TCPTMED(1.0, 20.0, 0.0, kR22, pipe, kNone); },
      [&] { return RHOPTMED(1.0, 20.0, 0.0, kR22, pipe); },
      [&] { return DVTXMED(0.0, 0.5, 0.0, kR22, pipe); },
      [&] { return TCTXMED(0.0, 0.5, 0.0, kR22, pipe); },
      [&] { return HPTMED(1.0, 20.0, 0.0, outside_low, pipe, kNone); },
      [&] { return PTXMED(0.0, 0.0, 0.0, outside_high, pipe); },
  };
  std::int32_t errors = 0;
  for (const auto& call : calls) {
    EXPECT_EQ(call(), kNotGiven);
    EXPECT_EQ(ERRCOUNT, ++errors);
  }
  const std::string text = messages();
  EXPECT_NE(text.find(" 4.75 ERROR ---> MEDIUM IN PIPE NUMBER   4 CONTAINING R22     "), std::string::npos) << text;
  EXPECT_NE(text.find(" 4.75 ERROR ---> MEDIUM IN PIPE NUMBER   4 CONTAINING FREON ??"), std::string::npos) << text;
}

}  // namespace
}  // namespace vorcalc::refrigerant_family_test
