// The members and phase routines on lithium bromide-water (medium code
// -10): each served member returns the output of its LIBRPR pair, the
// others report message 4.75; a refusal is a counted warning and the
// marker. Expected values are LIBRPR called directly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/medium/libr.h"
#include "engine/medium/phases.h"
#include "engine/medium/properties.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"

namespace vorcalc::lithium_bromide_family_test {
namespace {

const Composition kNoComposition{};
constexpr double M = -10.0;

struct Out {
  double P = 0, T = 0, v = 0, h = 0, s = 0, cp = 0, q = 0, wl = kNotGiven, wv = kNotGiven;
};

Out librpr(std::string_view pair, double v1, double v2, double w) {
  Out o;
  std::int32_t e = 0;
  if (pair[1] == 'q') o.q = v2;
  LIBRPR(pair, v1, v2, w, o.P, o.T, o.v, o.h, o.s, o.cp, o.q, o.wl, o.wv, e);
  return o;
}

class LithiumBromideFamily : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove(file_);
    corvane::runtime::units().open(13, file_, corvane::runtime::OpenStatus::Unknown);
    RSTCNT();
  }
  void TearDown() override { corvane::runtime::units().close(13); }
  std::string messages() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string file_ = std::string("LIBRFAM.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(LithiumBromideFamily, EveryMemberByItsRow) {
  const double w = 0.55, p = 0.08, T = 60.0, h = 150.0, s = 0.4, q = 0.0, Tq = 80.0;
  std::int32_t ip = 5;
  struct Case {
    const char* member;
    double value;
    const char* pair;  // null: message 4.75
    double v1, v2;
    double Out::*result;
  };
  const Case cases[] = {
      {"CPPTMED", CPPTMED(p, T, w, M, ip, kNoComposition), "PT", p, T, &Out::cp},
      {"DVPTMED", DVPTMED(p, T, w, M, ip, kNoComposition), nullptr, 0, 0, nullptr},
      {"DVTXMED", DVTXMED(Tq, q, w, M, ip), nullptr, 0, 0, nullptr},
      {"HPSMED", HPSMED(p, s, w, M, ip, kNoComposition), "Ps", p, s, &Out::h},
      {"HPTMED", HPTMED(p, T, w, M, ip, kNoComposition), "PT", p, T, &Out::h},
      {"HPXMED", HPXMED(p, q, w, M, ip), "Pq", p, q, &Out::h},
      {"HTXMED", HTXMED(Tq, q, w, M, ip), "Tq", Tq, q, &Out::h},
      {"PTXMED", PTXMED(Tq, q, w, M, ip), "Tq", Tq, q, &Out::P},
      {"RHOPTMED", RHOPTMED(p, T, w, M, ip), nullptr, 0, 0, nullptr},
      {"SPHMED", SPHMED(p, h, w, M, ip, kNoComposition), "Ph", p, h, &Out::s},
      {"TPHMED", TPHMED(p, h, w, M, ip, kNoComposition), "Ph", p, h, &Out::T},
      {"SPTMED", SPTMED(p, T, w, M, ip, kNoComposition), "PT", p, T, &Out::s},
      {"TCPTMED", TCPTMED(p, T, w, M, ip, kNoComposition), nullptr, 0, 0, nullptr},
      {"TCTXMED", TCTXMED(Tq, q, w, M, ip), nullptr, 0, 0, nullptr},
      {"TPXMED", TPXMED(p, q, w, M, ip), "Pq", p, q, &Out::T},
      {"VPHMED", VPHMED(p, h, w, M, ip, kNoComposition), "Ph", p, h, &Out::v},
      {"VPTMED", VPTMED(p, T, w, M, ip, kNoComposition), "PT", p, T, &Out::v},
      {"VPXMED", VPXMED(p, q, w, M, ip), "Pq", p, q, &Out::v},
      {"VTXMED", VTXMED(Tq, q, w, M, ip), "Tq", Tq, q, &Out::v},
      {"XPHMED", XPHMED(p, h, w, M, ip), "Ph", p, h, &Out::q},
  };
  int unserved = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    if (c.pair == nullptr) {
      EXPECT_EQ(c.value, kNotGiven);
      ++unserved;
      continue;
    }
    EXPECT_TRUE(ISDEF(c.value));
    EXPECT_EQ(c.value, librpr(c.pair, c.v1, c.v2, w).*c.result);
  }
  EXPECT_EQ(ERRCOUNT, unserved);
  EXPECT_EQ(WRNCOUNT, 0);
  EXPECT_NE(messages().find(" 4.75 ERROR ---> MEDIUM IN PIPE NUMBER   5 CONTAINING LIBR-H2O. DV-VALUE"),
            std::string::npos)
      << messages();
  // The vapour fraction passes on the package's mole basis: 0.08 bar and
  // 150 kJ/kg are two-phase.
  const double x = XLBRW(w), xl = XLBRW(librpr("Ph", p, h, w).wl);
  EXPECT_NEAR(XPHMED(p, h, w, M, ip), 1.0 - x / xl, 1e-9);
}

TEST_F(LithiumBromideFamily, RefusalIsACountedWarningWithTheStatus) {
  std::int32_t ip = 2;
  EXPECT_EQ(HPTMED(0.00001, 50.0, 0.5, M, ip, kNoComposition), kNotGiven);
  EXPECT_EQ(TPHMED(0.02, 100.0, 0.5, M, ip, kNoComposition), librpr("Ph", 0.02, 100.0, 0.5).T);
  EXPECT_EQ(HTXMED(250.0, 0.0, 0.5, M, ip), kNotGiven);
  EXPECT_EQ(WRNCOUNT, 2);
  EXPECT_EQ(ERRCOUNT, 0);
  const std::string text = messages();
  EXPECT_NE(text.find("Warning: LiBr-H2O PT("), std::string::npos) << text;
  EXPECT_NE(text.find("P out of range: 7.4 Pa < P < 1 MPa"), std::string::npos) << text;
  EXPECT_NE(text.find("T out of range: 0 < T < 210 deg. C"), std::string::npos) << text;
}

TEST_F(LithiumBromideFamily, PhaseRoutinesByTheirRows) {
  const double p = 0.08, w = 0.6;
  const Out bubble = librpr("Pq", p, 0.0, w);
  double T = 0, a = 0, b = 0;
  // The temperature comes through exactly as the package gives it.
  TWFPWG(T, a, p, w, M);
  EXPECT_EQ(T, bubble.T);
  EXPECT_EQ(a, bubble.wl);
  TWGPWF(T, b, p, w, M);
  EXPECT_EQ(T, bubble.T);
  EXPECT_EQ(b, 0.0);  // no vapour in the state: its fraction is 0
  // A two-phase (p, h): the liquid is richer than the mixture, the vapour
  // holds no LiBr.
  WFGPHW(a, b, p, 400.0, w, M);
  EXPECT_EQ(a, librpr("Ph", p, 400.0, w).wl);
  EXPECT_GT(a, w);
  EXPECT_EQ(b, 0.0);
  // The equilibrium liquid at (T, p), independent of any fixed fraction:
  // the mixture at its bubble point is that liquid.
  WFWGPT(a, b, bubble.T, p, M);
  EXPECT_NEAR(a, w, 1e-9);
  EXPECT_EQ(b, 0.0);
  WFWGPT(a, b, bubble.T + 10.0, p, M);
  EXPECT_GT(a, w);
  EXPECT_EQ(WRNCOUNT, 0);
  EXPECT_EQ(ERRCOUNT, 0);
  EXPECT_EQ(messages(), "");
  // The two routines of given T have no LiBr-H2O branch.
  PWFTWG(a, b, 50.0, 0.0, M);
  PWGTWF(a, b, 50.0, 0.5, M);
  EXPECT_EQ(messages(), "\r\n 4.76 ERROR ---> FOR MEDIUM TYPE NUMBER **** SUBROUTINE PWFTWG ISN'T AVAILABLE.\r\n"
                        "\r\n 4.76 ERROR ---> FOR MEDIUM TYPE NUMBER **** SUBROUTINE PWGTWF ISN'T AVAILABLE.\r\n");
  // No equilibrium: water at 5 bar and 50 C does not boil at any fraction.
  WFWGPT(a, b, 50.0, 5.0, M);
  EXPECT_EQ(a, kNotGiven);
  EXPECT_EQ(b, kNotGiven);
  EXPECT_EQ(WRNCOUNT, 1);
}

}  // namespace
}  // namespace vorcalc::lithium_bromide_family_test
