// The engine-unit front: conversions both ways, the warning record of a
// refused request, the formulation word and the latent heat by either
// formulation.
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/water_if97/answers.h"
#include "engine/water_if97/front.h"
#include "engine/water_if97/interface.h"
#include "engine/water_if97/latent.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/transport.h"

namespace vorcalc {
namespace {

// A request of one property and the value it should give.
struct Request {
  const char* c1;
  double v1;
  const char* c2;
  double v2;
  const char* dependents;
  double expected;
};

// The message file in a folder of the test's own; the records it received.
class Front : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::path(::testing::TempDir()) / (std::string("front_") + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ASSERT_EQ(corvane::runtime::units().open(kUnitMessages, (folder_ / "OUTFIL3").string(),
                                             corvane::runtime::OpenStatus::Unknown),
              0);
    RSTCNT();
    SETF97();
  }
  void TearDown() override {
    corvane::runtime::units().close(kUnitMessages);
    SETF67();
  }
  std::vector<std::string> records() {
    corvane::runtime::units().close(kUnitMessages);
    std::ifstream in(folder_ / "OUTFIL3", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  double call(const char* c1, double v1, const char* c2, double v2, const char* dependents) {
    double r = 0.0;
    IF97BC(c1, v1, c2, v2, dependents, std::span<double>(&r, 1));
    return r;
  }

  std::filesystem::path folder_;
};

TEST(FormulationWord, IfcSixtySevenAtStartAndSwitchable) {
  EXPECT_EQ(WSFORM, 67);
  EXPECT_TRUE(USEF67());
  SETF97();
  EXPECT_FALSE(USEF67());
  SETF67();
  EXPECT_TRUE(USEF67());
}

TEST_F(Front, ConvertsGivenValuesAndTheSingleResult) {
  const double ps = PS4T(373.15);
  const Request cases[] = {
      {"T", 100, "X", 0, "P.", ps * 10},   // MPa back to bar
      {"t", 100, "x", 0, "P.   ", ps * 10},  // trailing blanks do not matter
      {"P", 10 * ps, "X", 1, "T.", TS4P(ps) - 273.15},
      {"Pressure", 30, "Temperature", 26.85, "H.", H1PT(3, 300)},  // only the first character counts
      {"P", 30, "T", 26.85, "TC.", WGKWAT(V1PT(3, 300), 3, 300, 1) / 1000},
      {"P", 30, "T", 26.85, "tc.", WGKWAT(V1PT(3, 300), 3, 300, 1) / 1000},
      {"P", 30, "T", 26.85, "Tc.", WGKWAT(V1PT(3, 300), 3, 300, 1)},  // mixed case: as delivered
      {"P", 30, "T", 26.85, "CP.", CP1PT(3, 300)},
      {"P", 30, "T", 26.85, "DV.", DYVWAT(V1PT(3, 300), 300)},
      {"P", 30, "T", 26.85, "V.", V1PT(3, 300)},
      {"P", 30, "T", 26.85, "P.", 30.0},  // a (p, T) state's own p and T, back in bar and degrees Celsius
      {"T", 26.85, "p", 30, "t.", 26.85},
  };
  for (const Request& c : cases) {
    EXPECT_NEAR(call(c.c1, c.v1, c.c2, c.v2, c.dependents), c.expected, 1e-10 * std::fabs(c.expected))
        << c.c1 << " " << c.c2 << " " << c.dependents;
  }
  // Two codes: neither is converted.
  double both[2] = {0, 0};
  IF97BC("P", 30, "T", 26.85, "P,T.", both);
  EXPECT_EQ(both[0], 3.0);
  EXPECT_EQ(both[1], 300.0);
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_TRUE(records().empty());
}

// One property of a (p, T) state, the engine's most frequent request, in
// every spelling it may come in; the values are those of the published
// check tables (region 1 at 3 MPa and 300 K, region 5 at 0.5 MPa and
// 1500 K).
TEST_F(Front, OnePropertyOfAPressureAndTemperature) {
  const Request cases[] = {
      {"P", 30, "T", 26.85, "H.", 0.115331273e3},
      {"T", 26.85, "P", 30, "H.", 0.115331273e3},  // either order
      {"p", 30, "t", 26.85, "h", 0.115331273e3},   // either case; the end of the text ends the list
      {"P", 30, "T", 26.85, "H .", 0.115331273e3},
      {"P", 30, "T", 26.85, "H.S.", 0.115331273e3},  // what follows the full stop is not read
      {"P", 5, "T", 1226.85, "S.", 0.965408431e1},
      {"T", 1226.85, "P", 5, "V.", 0.138455354e1},
  };
  for (const Request& c : cases) {
    EXPECT_NEAR(call(c.c1, c.v1, c.c2, c.v2, c.dependents), c.expected, 1e-8 * std::fabs(c.expected))
        << c.c1 << " " << c.c2 << " " << c.dependents;
    EXPECT_EQ(if97bc_message().trim(), "No Errors");
  }
  EXPECT_EQ(NWRNS(), 0);

  // Refusals word their reason, and the next accepted request clears it.
  struct Refusal {
    const char* dependents;
    const char* reason;
  };
  const Refusal refusals[] = {
      {"HX.", "hx is not a valid dependent variable"},
      {"HHH.", "dependent is more than two letters long"},
      {"H,S.", "more dependents than room for results"},
  };
  for (const Refusal& r : refusals) {
    EXPECT_EQ(call("P", 30, "T", 26.85, r.dependents), UNDEF()) << r.dependents;
    EXPECT_EQ(if97bc_message().trim(), r.reason);
    EXPECT_NEAR(call("T", 26.85, "P", 30, "H."), 0.115331273e3, 1e-6);
    EXPECT_EQ(if97bc_message().trim(), "No Errors");
  }
  EXPECT_EQ(NWRNS(), 3);
  EXPECT_EQ(records().size(), 3u);
}

// The interface's answer to a one-property request in engine units, by the
// front's conversions written out again (a list that goes on after its
// full stop is not converted): the bits a request must have whether it was
// computed or kept.
double interface_answer(const char* c1, double v1, const char* c2, double v2, std::string_view dependents) {
  const auto given = [](const char* code, double value) {
    const char c = static_cast<char>(code[0] | 0x20);
    return c == 'p' ? value / 10.0 : (c == 't' ? value + 273.15 : value);
  };
  double r = 0.0;
  If97Message message;
  EXPECT_GT(IF97(c1, given(c1, v1), c2, given(c2, v2), dependents, std::span<double>(&r, 1), message), 0);
  if (dependents == "P." || dependents == "p.") return r * 10.0;
  if (dependents == "T." || dependents == "t.") return r - 273.15;
  if (dependents == "TC." || dependents == "tc.") return r / 1000.0;
  return r;
}

// Requests that share a state, a code or their values and differ in the
// rest: a kept answer must come back only for its own request, with its
// first bits, however many other requests came between.
TEST_F(Front, ARepeatedRequestTakesTheBitsOfItsOwnFirstAnswer) {
  const Request cases[] = {
      {"P", 30, "H", 2800, "T.", 0},  {"P", 30, "H", 2800, "S.", 0},   {"P", 30, "H", 2800, "X.", 0},
      {"P", 30, "H", 2800, "V.", 0},  {"H", 2800, "P", 30, "T.", 0},   {"P", 30, "S", 6.5, "H.", 0},
      {"P", 30, "T", 26.85, "TC.", 0}, {"P", 30, "T", 26.85, "Tc.", 0},  // the list's case decides the unit
      {"P", 30, "T", 26.85, "H.", 0}, {"T", 30, "P", 26.85, "H.", 0},  // the same values, the codes swapped
      {"P", 10, "X", 0.5, "T.", 0},   {"P", 10, "X", 0.5, "T.S.", 0},  // after the full stop: kelvin
      {"p", 10, "x", 0.5, "t.", 0},   {"T", 150, "X", 0.25, "P.", 0},
  };
  const auto answer = [&](const Request& c) {
    return std::bit_cast<std::uint64_t>(call(c.c1, c.v1, c.c2, c.v2, c.dependents));
  };
  const auto expected = [](const Request& c) {
    return std::bit_cast<std::uint64_t>(interface_answer(c.c1, c.v1, c.c2, c.v2, c.dependents));
  };
  for (const Request& c : cases) EXPECT_EQ(answer(c), expected(c)) << c.c1 << c.c2 << " " << c.dependents;
  for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) EXPECT_EQ(answer(*it), expected(*it));
  // More distinct requests than the store holds, then the cases again.
  for (int k = 0; k < 3000; ++k) call("P", 1.0 + k * 0.01, "H", 2900.0, "T.");
  for (const Request& c : cases) EXPECT_EQ(answer(c), expected(c)) << c.c1 << c.c2 << " " << c.dependents;
  EXPECT_EQ(NWRNS(), 0);
}

TEST_F(Front, RefusalsAndListsOfSeveralCodesAreNeverKept) {
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(call("P", 1100, "T", 100, "H."), UNDEF());
    EXPECT_EQ(if97bc_message().trim(), "Values of independents are not in range");
    double both[2] = {0, 0};
    IF97BC("P", 30, "H", 2800, "T,S.", both);
    EXPECT_EQ(both[0], interface_answer("P", 30, "H", 2800, "T.") + 273.15);
    EXPECT_EQ(both[1], interface_answer("P", 30, "H", 2800, "S."));
    EXPECT_EQ(if97bc_message().trim(), "No Errors");
  }
  EXPECT_EQ(NWRNS(), 2);
  EXPECT_EQ(records().size(), 2u);
}

// The saturation pressure taken straight from region 4 against the full
// request, to the bit, and with the same warnings: across the two-phase
// range, at its ends and just past them, and for qualities on and off 0..1.
TEST_F(Front, ASaturationPressureIsTheTemperatureAndQualityRequestsAnswer) {
  std::vector<double> temperatures = {0.01, std::nextafter(0.01, 0.0), std::nextafter(0.01, 1.0), 0.0, -5.0,
                                      373.946, std::nextafter(373.946, 0.0), std::nextafter(373.946, 400.0),
                                      380.0, -0.0, 100.0};
  for (int k = 0; k <= 4000; ++k) temperatures.push_back(0.01 + k * (373.946 - 0.01) / 4000);
  for (const double x : {0.0, -0.0, 0.5, 1.0, 1.5, -0.25}) {
    for (const double T : temperatures) {
      const std::int32_t before = NWRNS();
      const double direct = if97_saturation_pressure(T, x);
      const std::int32_t warned = NWRNS() - before;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(direct), std::bit_cast<std::uint64_t>(call("T", T, "X", x, "P.")))
          << T << " " << x;
      EXPECT_EQ(NWRNS() - before - warned, warned) << T << " " << x;
    }
  }
}

TEST(If97RequestKey, TellsApartWhatTheAnswerDependsOn) {
  const auto key = [](const char* c1, double v1, const char* c2, double v2, std::string_view list) {
    if97::RequestKey k;
    EXPECT_TRUE(if97::request_key(c1, v1, c2, v2, list, k));
    return k;
  };
  const if97::RequestKey base = key("P", 0.0, "X", 0.5, "H.");
  EXPECT_EQ(key("Pressure", 0.0, "X", 0.5, "H."), base);  // only the first character counts
  EXPECT_NE(key("P", -0.0, "X", 0.5, "H."), base);
  EXPECT_NE(key("p", 0.0, "X", 0.5, "H."), base);
  EXPECT_NE(key("P", 0.0, "X", 0.5, "h."), base);
  EXPECT_NE(key("P", 0.0, "X", 0.5, "H. "), base);
  EXPECT_NE(key("X", 0.5, "P", 0.0, "H."), base);
  EXPECT_NE(key("P", 0.0, "X", 0.5, "H"), key("P", 0.0, "X", 0.5, std::string_view("H\0", 2)));
  if97::RequestKey k;
  EXPECT_FALSE(if97::request_key("P", 1.0, "X", 0.5, "H,S,V.", k));
  EXPECT_FALSE(if97::request_key("", 1.0, "X", 0.5, "H.", k));
}

TEST_F(Front, NotGivenResultsStayNotGiven) {
  // Inside the dome cp has no value; the marker comes back as the marker.
  EXPECT_EQ(call("T", 100, "X", 0.5, "CP."), UNDEF());
  // (T, h) refused by its solver (region 7): every result not given.
  EXPECT_EQ(call("T", 226.85, "H", 1200, "P."), UNDEF());
  EXPECT_EQ(call("T", 226.85, "H", 1200, "T."), UNDEF());
  EXPECT_EQ(NWRNS(), 0);
}

TEST_F(Front, ARefusedRequestWritesOneWarningAndCountsIt) {
  EXPECT_EQ(call("Q", 1, "T", 100, "H."), UNDEF());
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(if97bc_message().trim(), "Q is not a valid independent variable");
  const std::vector<std::string> lines = records();
  ASSERT_EQ(lines.size(), 1u);
  const std::string& r = lines[0];
  EXPECT_EQ(r.rfind(" Warning: IF97_H.(Q,T) = IF97_H.(", 0), 0u) << r;
  EXPECT_NE(r.find("  Region = "), std::string::npos) << r;
  EXPECT_NE(r.find(" 0 ,  Signal = Q is not a valid independent variable"), std::string::npos) << r;
  EXPECT_EQ(r.size() - r.find("Signal = ") - 9, 80u) << r;  // the whole message text
}

TEST_F(Front, OutOfRangeIsRefusedToo) {
  EXPECT_EQ(call("P", 1100, "T", 100, "H."), UNDEF());  // 110 MPa
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(if97bc_message().trim(), "Values of independents are not in range");
}

TEST_F(Front, LatentHeatByEitherFormulation) {
  const double if97 = HVAPW(100);
  EXPECT_NEAR(if97, H2PT(PS4T(373.15), 373.15) - H1PT(PS4T(373.15), 373.15), 1e-9 * if97);
  EXPECT_NEAR(if97, 2256.5, 0.1);
  SETF67();
  const double ifc67 = HVAPW(100);
  EXPECT_NE(ifc67, if97);
  EXPECT_NEAR(ifc67, 2256.5, 2.0);
  SETF97();
  EXPECT_EQ(HVAPW(100), if97);
  EXPECT_EQ(NWRNS(), 0);
}

TEST_F(Front, NoLatentHeatAboveTheCriticalPoint) {
  // Both saturation requests are refused: two warnings, and no number that
  // could pass for a latent heat.
  EXPECT_EQ(HVAPW(400), UNDEF());
  EXPECT_EQ(NWRNS(), 2);
  EXPECT_EQ(records().size(), 2u);
}

}  // namespace
}  // namespace vorcalc
