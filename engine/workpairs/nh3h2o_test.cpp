#include "engine/workpairs/nh3h2o.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/runtime/format.h"
#include "engine/base/marker.h"
#include "engine/workpairs/nh3h2o_equilibrium.h"
#include "engine/workpairs/nh3h2o_mixture.h"
#include "engine/workpairs/nh3h2o_pure.h"
#include "engine/workpairs/nh3h2o_saturation.h"
#include "engine/workpairs/nh3h2o_transport.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc::nh3h2o_test {
namespace {

using NH3H2ODispatcher = NH3H2OMessages;

// The ten arguments of one call, the first eight by name.
struct Args {
  double T = 0, p = 0, h = 0, s = 0, w = 0, wL = 0, wG = 0, x = 0, result = 0;
  int f = 0;
  double call() {
    NH3H2O(T, p, h, s, w, wL, wG, x, result, f);
    return result;
  }
};

enum Arg : unsigned { kT = 1, kP = 2, kH = 4, kS = 8, kW = 16, kWL = 32, kWG = 64, kX = 128 };

// The arguments whose value a call changed.
unsigned written(const Args& before, const Args& after) {
  unsigned mask = 0;
  const std::array<std::pair<double Args::*, Arg>, 8> all{{{&Args::T, kT}, {&Args::p, kP}, {&Args::h, kH},
                                                           {&Args::s, kS}, {&Args::w, kW}, {&Args::wL, kWL},
                                                           {&Args::wG, kWG}, {&Args::x, kX}}};
  for (const auto& [member, bit] : all)
    if (before.*member != after.*member) mask |= bit;
  return mask;
}

// A mixture of w = 0.5 at 10 bar: bubble point near 336.5 K, dew point near
// 426 K (the package's own phase equilibrium); 400 K is two-phase, 300 K
// subcooled. Unused arguments hold 777 so that any write shows.
constexpr double kUnused = 777.0;

Args mixture(int f) {
  Args a{kUnused, kUnused, kUnused, kUnused, 0.5, kUnused, kUnused, kUnused, kUnused, f};
  return a;
}

// Every function of the table: which state arguments it writes besides the
// result, for a two-phase state of the mixture (a subcooled one for the
// transport properties, which have no fit for two phases).
TEST_F(NH3H2ODispatcher, EveryFunctionWritesItsArguments) {
  Args two_phase = mixture(4);
  two_phase.T = 400.0;
  two_phase.p = 10.0;
  const double h400 = two_phase.call();
  Args entropy = mixture(11);
  entropy.T = 400.0;
  entropy.p = 10.0;
  const double s400 = entropy.call();
  struct Case {
    int f;
    double T, p, h, s, wL, wG, x;
    unsigned writes;
    double w = 0.5;
  };
  const double u = kUnused;
  const Case cases[] = {
      {1, 273.15, u, u, u, u, u, u, 0, 1.0},
      {2, u, 1.01325, u, u, u, u, u, 0, 0.0},
      {1, 300.0, u, u, u, u, u, u, 0},  // a mixture has no saturation pressure
      {3, u, 10.0, h400, u, u, u, u, kT | kX | kWL | kWG},
      {4, 400.0, 10.0, u, u, u, u, u, kH | kX | kWL | kWG},
      {5, u, 10.0, u, u, u, u, 0.5, kH | kT | kWL | kWG},
      {7, u, 10.0, h400, u, u, u, u, kX | kT | kWL | kWG},
      {8, 400.0, 10.0, u, u, u, u, u, kX | kWL | kWG},
      {11, 400.0, 10.0, u, u, u, u, u, kS | kX | kWL | kWG},
      {12, u, 10.0, u, s400, u, u, u, kT | kX | kWL | kWG},
      {14, u, 10.0, u, s400, u, u, u, kX | kT | kWL | kWG},
      {15, 400.0, 10.0, u, u, u, u, u, kX | kWL | kWG},
      {16, 400.0, 10.0, u, u, u, u, u, kX | kWL | kWG},
      {17, 300.0, 10.0, u, u, u, u, u, kX | kWL | kWG},
      {18, 400.0, 10.0, u, u, u, u, u, kX | kWL | kWG},
      {19, 300.0, 10.0, u, u, u, u, u, kX | kWL | kWG},
      {23, u, 10.0, u, u, u, u, 0.5, kT | kWL | kWG},
      {24, 400.0, u, u, u, u, u, 0.5, kP | kWL | kWG},
      {25, 400.0, 10.0, u, u, u, u, u, kWL | kWG},
      {26, 400.0, u, u, u, 0.5, u, u, kP | kWG},
      {27, u, 10.0, u, u, 0.5, u, u, kT | kWG},
      {28, u, 10.0, u, u, u, 0.9, u, kT | kWL},
      {29, u, 10.0, h400, u, u, u, u, kX | kT | kWL | kWG},
      {31, 400.0, u, u, u, u, 0.9, u, kP | kWL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    Args a = mixture(c.f);
    a.T = c.T, a.p = c.p, a.h = c.h, a.s = c.s, a.w = c.w, a.wL = c.wL, a.wG = c.wG, a.x = c.x;
    const Args before = a;
    a.call();
    EXPECT_EQ(written(before, a), c.writes);
    EXPECT_EQ(a.f, c.f);
    EXPECT_NE(a.result, kUnused);
  }
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 0);
  // The saturation of the pure components (published values within what
  // the formulation reaches: ammonia 4.294 bar at 0 degC, water 373.12 K at
  // 1.01325 bar); a mixture has none.
  Args psat{273.15, 0, 0, 0, 1.0, 0, 0, 0, 0, 1};
  EXPECT_NEAR(psat.call(), 4.294, 0.005 * 4.294);
  Args tsat{0, 1.01325, 0, 0, 0.0, 0, 0, 0, 0, 2};
  EXPECT_NEAR(tsat.call(), 373.12, 0.2);
  Args mixed{300.0, 1.0, 0, 0, 0.5, 0, 0, 0, 0, 2};
  EXPECT_EQ(mixed.call(), kNotGiven);
}

// What the functions return agrees with what they write and with each
// other: T(p, h(p, T)) and T(p, s(p, T)) give T back, within the flash's
// tolerances (0.1 kJ/kg, 0.0001 kJ/(kg K), 0.001 K bracket).
TEST_F(NH3H2ODispatcher, FunctionsInvertEachOther) {
  struct Case {
    double T, p, w;
  };
  const Case cases[] = {{300.0, 10.0, 0.5}, {400.0, 10.0, 0.5}, {460.0, 10.0, 0.5},
                        {350.0, 2.0, 0.3},  {320.0, 20.0, 0.9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.T << " K " << c.p << " bar w " << c.w);
    Args h{c.T, c.p, 0, 0, c.w, 0, 0, 0, 0, 4};
    h.call();
    Args t{0, c.p, h.h, 0, c.w, 0, 0, 0, 0, 3};
    EXPECT_EQ(t.call(), t.T);
    EXPECT_NEAR(t.T, c.T, 0.05);
    EXPECT_NEAR(t.x, h.x, 2e-4);
    Args s{c.T, c.p, 0, 0, c.w, 0, 0, 0, 0, 11};
    s.call();
    Args ts{0, c.p, 0, s.s, c.w, 0, 0, 0, 0, 12};
    EXPECT_NEAR(ts.call(), c.T, 0.05);
  }
}

TEST_F(NH3H2ODispatcher, FunctionsNotInTheTableAreRefused) {
  for (const int f : {6, 30, 0, 32, -6}) {
    SCOPED_TRACE(f);
    RSTCNT();
    Args a = mixture(f);
    a.T = 400.0;
    a.p = 10.0;
    const Args before = a;
    EXPECT_EQ(a.call(), kNotGiven);
    EXPECT_EQ(written(before, a), 0u);
    EXPECT_EQ(NERRS(), 1);
  }
  const auto out = lines();
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[0], "");
  EXPECT_EQ(out[1], "");
  EXPECT_EQ(out[2], " **** FUNCTION NUMBER:     6 IS NOT AVAILABLE ****");
  EXPECT_EQ(out.back(), " **** FUNCTION NUMBER:     6 IS NOT AVAILABLE ****");  // -6 made positive
}

// A negative number is the function with the state written before and
// after; the caller's number is made positive.
TEST_F(NH3H2ODispatcher, NegativeNumberWritesThePropertyBoxes) {
  Args a{400.0, 10.0, 0, 0, 0.5, 0, 0, 0, 0, -4};
  Args plain{400.0, 10.0, 0, 0, 0.5, 0, 0, 0, 0, 4};
  EXPECT_EQ(a.call(), plain.call());
  EXPECT_EQ(a.f, 4);
  const std::vector<std::string> box_in = {
      " +-----------------------------------------------+",
      " [                                               ]",
      " [  INPUT PROPERTIES  NH3 / H2O                  ]",
      " [  PRES    TEMP     HENTH     SENTR    XQUAL    ]",
      "[  10.00  400.00      0.00    0.000     0.00    ]",
      " [                                               ]",
      " [    WMASFR     WLIQ     WVAPOR      NRFUNC     ]",
      "[    0.5000    0.0000    0.0000          4    ]",
      " [                                               ]",
      " +-----------------------------------------------+",
  };
  // The output box shows h and x as written, and the phase compositions.
  auto box_out = box_in;
  box_out[2] = " [ OUTPUT PROPERTIES  NH3 / H2O                  ]";
  box_out[4] = corvane::runtime::format_records("('[',F7.2,F8.2,F10.2,F9.3,F9.2,'    ]')", 10.0, 400.0, plain.h,
                                                0.0, plain.x)
                   .front();
  box_out[7] =
      corvane::runtime::format_records("('[',3F10.4,7X,I4,'    ]')", 0.5, plain.wL, plain.wG, 4).front();
  auto expected = box_in;
  expected.insert(expected.end(), box_out.begin(), box_out.end());
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(box_out[4], "[  10.00  400.00   1135.33    0.000     0.52    ]");
  EXPECT_EQ(box_out[7], "[    0.5000    0.1897    0.7822          4    ]");
}

// A fraction within 0.000001 of 1 is pure ammonia: the functions that
// classify the state make it exactly 1 in their argument.
TEST_F(NH3H2ODispatcher, NearlyPureAmmoniaBecomesExactlyOne) {
  double Ts = 0;
  int n = 0;
  TSATI(10.0, 2, Ts, n);
  const double hL = HLIPT(Ts, 10.0, 2), sL = SLIPT(Ts, 10.0, 2);
  for (const int f : {3, 4, 7, 8, 11, 12, 14, 15, 16, 17, 18, 19, 29}) {
    SCOPED_TRACE(f);
    Args a{Ts - 20.0, 10.0, hL - 50.0, sL - 0.2, 0.9999995, 0, 0, 0, 0, f};
    a.call();
    EXPECT_EQ(a.w, 1.0);
    EXPECT_EQ(a.x, 0.0);  // subcooled liquid ammonia
  }
  EXPECT_TRUE(lines().empty());
}

// Pure ammonia at exactly its saturation temperature: x(p, T) is 0.5 with
// a message, h(p, T) the mean of the saturated liquid and vapour without.
TEST_F(NH3H2ODispatcher, PureComponentAtItsSaturationTemperature) {
  double Ts = 0;
  int n = 0;
  TSATI(10.0, 2, Ts, n);
  Args x{Ts, 10.0, 0, 0, 1.0, 0, 0, 0, 0, 8};
  EXPECT_EQ(x.call(), 0.5);
  EXPECT_EQ(x.x, 0.5);
  EXPECT_EQ(lines(), (std::vector<std::string>{"", "  FUNCTION XPTW, MEDIUM NH3-H2O:",
                                               "  MEDIUM IN SATURATION; X IS GIVEN THE VALUE 0.5", ""}));
  Args h{Ts, 10.0, 0, 0, 1.0, 0, 0, 0, 0, 4};
  EXPECT_DOUBLE_EQ(h.call(), 0.5 * (HLIPT(Ts, 10.0, 2) + HGIPT(Ts, 10.0, 2)));
  EXPECT_EQ(h.x, 0.5);
  EXPECT_EQ(lines().size(), 4u);
  EXPECT_EQ(NERRS(), 0);
}

// Requests the package cannot answer give the not-given marker with their
// text and one counted error.
TEST_F(NH3H2ODispatcher, UnanswerableRequestsGiveTheMarker) {
  struct Case {
    const char* what;
    Args a;
    std::vector<std::string> text;
  };
  const std::vector<Case> cases = {
      {"x(p, h) of a mixture at 60 bar",
       {0, 60.0, 500.0, 0, 0.5, 0, 0, 0, 0, 7},
       {"  PRESSURE OUTSIDE LIMITS: p =    60.000000000000000       bar",
        "  PRESSURE MUST LIE BETWEEN 0.1 AND 50 bar"}},
      {"T(p, s) of a mixture at 0.05 bar",
       {0, 0.05, 0, 1.0, 0.5, 0, 0, 0, 0, 12},
       {"  PRESSURE OUTSIDE LIMITS: p =    5.0000000000000003E-002  bar",
        "  PRESSURE MUST LIE BETWEEN 0.1 AND 50 bar"}},
      {"viscosity of a two-phase mixture",
       {400.0, 10.0, 0, 0, 0.3, 0, 0, 0, 0, 17},
       {"", " NH3-H2O MIXTURES: FUNCTION DVPTW  DOES NOT EXIST FOR W=0.300 AND X=0.186.", ""}},
      {"conductivity of water vapour",
       {400.0, 1.0, 0, 0, 0.0, 0, 0, 0, 0, 19},
       {"", " NH3-H2O MIXTURES: FUNCTION TCPTW  DOES NOT EXIST FOR W=0.000 AND X=1.000.", ""}},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    RSTCNT();
    const auto before = lines().size();
    EXPECT_EQ(c.a.call(), kNotGiven);
    EXPECT_EQ(NERRS(), 1);
    const auto out = lines();
    EXPECT_EQ(std::vector<std::string>(out.begin() + static_cast<long>(before), out.end()), c.text);
  }
}

// The phase compositions of a subcooled mixture: the liquid is the whole,
// the vapour does not exist.
TEST_F(NH3H2ODispatcher, CompositionsOfASubcooledMixture) {
  Args h{300.0, 10.0, 0, 0, 0.5, 0, 0, 0, 0, 4};
  h.call();
  Args a{0, 10.0, h.h, 0, 0.5, 0, 0, 0, 0, 29};
  EXPECT_EQ(a.call(), 0.0);
  EXPECT_EQ(a.wL, 0.5);
  EXPECT_EQ(a.wG, -8888.7998046875);
  EXPECT_EQ(a.x, 0.0);
}

// p(T, x) of a mixture outside what 0.1 to 50 bar allow: the window in
// degrees Celsius with the degree sign as the byte 0xF8.
TEST_F(NH3H2ODispatcher, PressureOutsideItsTemperatureWindow) {
  Args a{700.0, 3.0, 0, 0, 0.5, 0, 0, 0.5, 0, 24};
  EXPECT_EQ(a.call(), kNotGiven);
  EXPECT_EQ(a.p, kNotGiven);
  EXPECT_EQ(NERRS(), 1);
  const auto out = lines();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], " PTXWCO: T =   426.85 \xF8" "C, OUTSIDE VALIDITY RANGE");
  EXPECT_TRUE(out[1].starts_with("         T SHOULD LIE BETWEEN")) << out[1];
  EXPECT_TRUE(out[1].ends_with(" \xF8" "C.")) << out[1];
}

// The transport fits give physical values in Pa s and kW/(m K):
// - liquid water at 20 degC: 1.0016 mPa s (IAPWS R12-08, 2008) and
//   0.5984 W/(m K) (IAPWS R15-11, 2011), which the fits reach within 0.5 %;
//   the fits' own values by hand at t = 20: 0.99684 mPa s, 0.59855 W/(m K);
// - liquid ammonia at 0 degC: the fits' constant terms, 0.1904 mPa s and
//   0.5393 W/(m K);
// - the liquid mixture at w = 0 and 0 degC: 9.81 x 175.5373 = 1722.02
//   (1e-6 Pa s), 1.72202 mPa s; pure water at 0 degC is 1.7914 mPa s
//   (IAPWS R12-08), which the mixture fit reaches within 4 %.
TEST_F(NH3H2ODispatcher, TransportPropertiesInEngineUnits) {
  struct Case {
    const char* what;
    double T, p, w;
    int f;
    double fit, physical, tolerance;
  };
  const Case cases[] = {
      {"water viscosity at 20 degC", 293.15, 1.0, 0.0, 17, 0.99684e-3, 1.0016e-3, 0.005},
      {"water conductivity at 20 degC", 293.15, 1.0, 0.0, 19, 0.59855e-3, 0.5984e-3, 0.005},
      {"ammonia viscosity at 0 degC", 273.15, 10.0, 1.0, 17, 0.1904e-3, 0.1904e-3, 1e-6},
      {"ammonia conductivity at 0 degC", 273.15, 10.0, 1.0, 19, 0.5393e-3, 0.5393e-3, 1e-6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Args a{c.T, c.p, 0, 0, c.w, 0, 0, 0, 0, c.f};
    const double value = a.call();
    EXPECT_NEAR(value, c.fit, 1e-5 * c.fit);
    EXPECT_NEAR(value, c.physical, c.tolerance * c.physical);
    EXPECT_EQ(a.x, 0.0);
  }
  EXPECT_NEAR(DVMIXL(273.15, 0.0), 1.72202e-3, 1e-8);
  EXPECT_NEAR(DVMIXL(273.15, 0.0), 1.7914e-3, 0.04 * 1.7914e-3);
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace vorcalc::nh3h2o_test
