#include "engine/workpairs/absmix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/workpairs/absmix_equations.h"
#include "engine/workpairs/absmix_iterations.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc {
namespace {

using AbsorptionPairDispatcher = NH3H2OMessages;
using Lines = std::vector<std::string>;

// The arguments of one call; unused ones hold 777 so that any write shows.
struct Args {
  Args(double T_ = 777, double P_ = 777, double H_ = 777, double W_ = 777, double WL_ = 777, double WG_ = 777,
       double X_ = 777, double Y_ = 777)
      : T(T_), P(P_), H(H_), W(W_), WL(WL_), WG(WG_), X(X_), Y(Y_) {}
  double T, P, H, W, WL, WG, X, Y;
  corvane::runtime::Text<30> name;
  void call(int f, int n = 1) { ABSMIX(T, P, H, W, WL, WG, X, Y, name, f, n); }
};

// The saturation temperature of pure ammonia (pair 1) at 10 bar, from the
// bubble-temperature search itself.
double saturation_10_bar() {
  double T = 0.0, WG = 0.0;
  TWGA(10.0, 0.999, T, WG, 1);
  return T;
}

TEST_F(AbsorptionPairDispatcher, FunctionsByNumber) {
  const double Ts = saturation_10_bar();
  ASSERT_NEAR(Ts, 298.0, 2.0);  // ammonia boils at 24.9 degC at 10 bar
  struct Case {
    const char* name;
    int f;
    Args given;
    Args expected;
    Lines records = {};
    int errors = 0;
  };
  const double u = 777;
  const double liquid = absmix::liquid_enthalpy(Ts - 20.0, 1.0, 1);
  const double vapour = absmix::vapour_enthalpy(Ts + 20.0, 10.0, 1);
  const Case cases[] = {
      {"18 is not a function", 18, {}, {u, u, u, u, u, u, u, kNotGiven},
       {"", "", " **** FUNCTIE NUMMER :   18 BESTAAT NIET ****"}, 1},
      {"1 of a mixture", 1, {273.15, u, u, 0.5}, {273.15, kNotGiven, u, 0.5, u, u, u, kNotGiven}, {}, 1},
      {"1 of the refrigerant", 1, {273.15, u, u, 1.0},
       {273.15, absmix::vapour_pressure_kpa(273.15, 1) / 100.0, u, 1.0, u, u, u, 0.0}},
      {"4, 20 K below saturation", 4, {Ts - 20.0, 10.0, u, 0.9995},
       {Ts - 20.0, 10.0, liquid, 1.0, u, u, 0.0, 0.0}},
      {"4, 20 K above saturation", 4, {Ts + 20.0, 10.0, u, 0.9995},
       {Ts + 20.0, 10.0, vapour, 1.0, u, u, 1.0, 0.0}},
      {"17 of a two-phase state", 17, {300.0, u, u, 0.5, u, u, 0.5}, {300.0, u, u, 0.5, u, u, 0.5, kNotGiven},
       {"", "", "  VOOR HET MENGSEL NH3/H2O ROEP JE DE FUNCTIE : DVPTW AAN .",
        "  DEZE BESTAAT ECHTER NIET VOOR DE W EN X : 0.5000.500", "", ""},
       1},
      {"17 of a liquid", 17, {293.0, u, u, 0.5, u, u, 0.0}, {293.0, u, u, 0.5, u, u, 0.0, 8e-7f}},
      {"21 of pair 1", 21, {250.0, u, u, 0.5, u, u, 0.25}, {250.0, u, u, 0.5, u, u, 0.25, 0.0}},
      {"26", 26, {300.0, u, u, u, 1.0}, {300.0, absmix::vapour_pressure_kpa(300.0, 1) / 100.0, u, u, 1.0, 1.0, u, 0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NH3H2OMessages::TearDown();
    NH3H2OMessages::SetUp();
    Args a = c.given;
    a.call(c.f);
    const Args& e = c.expected;
    EXPECT_EQ(a.T, e.T);
    EXPECT_NEAR(a.P, e.P, 1e-12 * std::abs(e.P));
    EXPECT_NEAR(a.H, e.H, 1e-9 * std::abs(e.H));
    EXPECT_EQ(a.W, e.W);
    EXPECT_EQ(a.WL, e.WL);
    EXPECT_EQ(a.WG, e.WG);
    EXPECT_EQ(a.X, e.X);
    EXPECT_EQ(a.Y, e.Y);
    EXPECT_EQ(lines(), c.records);
    EXPECT_EQ(NERRS(), c.errors);
  }
}

// Function 30 gives the pair's name, 30 characters; a pair outside 1 to
// 18 has no row and is refused.
TEST_F(AbsorptionPairDispatcher, NamesAndPairNumbers) {
  Args a;
  a.call(30, 3);
  EXPECT_EQ(std::string(a.name.view()), " NH3 / LINO3" + std::string(18, ' '));
  a.call(30, 19);
  EXPECT_EQ(a.Y, kNotGiven);
  EXPECT_EQ(lines(), (Lines{"", "", " **** MENGSEL NUMMER :   19 BESTAAT NIET ****"}));
  EXPECT_EQ(NERRS(), 1);
}

// The crystallisation of pair 2 at -40 degC: function 21 gives the limit
// and marks the liquid; functions 4 and 8 stop there.
TEST_F(AbsorptionPairDispatcher, CrystallisedLiquid) {
  Args a{233.15, 1.0, 555.0, 0.5};
  a.call(21, 2);
  EXPECT_NEAR(a.Y, 0.602, 1e-9);
  EXPECT_EQ(a.X, -1.0);
  Args b{233.15, 1.0, 555.0, 0.5};
  b.call(4, 2);
  EXPECT_EQ(b.X, -1.0);
  EXPECT_EQ(b.H, 555.0);
  EXPECT_EQ(NERRS(), 0);
}

// Functions 5 and 3 invert each other across the phases of a mixture (a
// quality below W, the vapour being pure refrigerant);
// 27 and 26 do likewise on the bubble line.
TEST_F(AbsorptionPairDispatcher, InversionsAgree) {
  for (double X : {0.0, 0.2, 0.4}) {
    SCOPED_TRACE(X);
    Args a{0.0, 4.0, 0.0, 0.55, 0.0, 0.0, X};
    a.call(5, 5);
    Args b{0.0, 4.0, a.H, 0.55};
    b.call(3, 5);
    EXPECT_NEAR(b.X, X, 0.002);
  }
  Args t{0.0, 3.0, 777.0, 777.0, 0.6};
  t.call(27, 5);
  Args p{t.T, 0.0, 777.0, 777.0, 0.6};
  p.call(26, 5);
  EXPECT_NEAR(p.P, 3.0, 0.003);
  EXPECT_EQ(NWRNS(), 0);
}

}  // namespace
}  // namespace vorcalc
