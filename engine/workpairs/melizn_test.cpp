/*
 * Exercises the methanol / LiBr-ZnBr2 dispatcher MELIZN by function number, using the NH3H2O
 * message fixture to capture written records and count errors. Each table case fills an Args,
 * calls MELIZN with its number, and compares every argument, the records and the error count with
 * the expected ones. Further tests check the engine units of heat capacity and conductivity, the
 * refused viscosity of a boiling solution, and that functions 5 and 3 invert each other.
 */
#include "engine/workpairs/melizn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/workpairs/melizn_equations.h"
#include "engine/workpairs/melizn_iterations.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc::melizn_test {
namespace {

using MethanolDispatcher = NH3H2OMessages;
using Lines = std::vector<std::string>;

// The arguments of one call; unused ones hold 777 so that any write shows
// (X excepted, which every call clamps).
struct Args {
  // The constructor's order is T, P, H, W, WL, WG, X, Y; S is never a parameter, so it always
  // starts at 777.
  Args(double T_ = 777, double P_ = 777, double H_ = 777, double W_ = 777, double WL_ = 777, double WG_ = 777,
       double X_ = 0.25, double Y_ = 777)
      : T(T_), P(P_), H(H_), W(W_), WL(WL_), WG(WG_), X(X_), Y(Y_) {}
  double T, P, H, S = 777, W, WL, WG, X, Y;
  corvane::runtime::Text<30> name;
  void call(int f) { MELIZN(T, P, H, S, W, WL, WG, X, Y, name, f); }
};

TEST_F(MethanolDispatcher, FunctionsByNumber) {
  const double u = 777;
  // A solution of W = 0.35 at 1 bar, 20 K below its bubble point.
  const double Tl = TBSOL(0.35, 1e5) - 20.0;
  // HSOL gives J/kg; dividing by 1000 gives the kJ/kg that function 4 writes into both H and Y.
  const double hsol = HSOL(0.35, Tl) / 1000.0;
  struct Case {
    const char* name;
    int f;
    Args given;
    Args expected;
    Lines records = {};
    int errors = 0;
  };
  // P is given in bar (1.01325), so the pure methanol references call TSMET with 101325 Pa.
  const Case cases[] = {
      {"2 clamps X above 1", 2, {u, 1.01325, u, 1.0, u, u, 5.0}, {TSMET(101325.0), 1.01325, u, 1.0, u, u, 1.0, TSMET(101325.0)}},
      {"8 at 320 K", 8, {320.0, 1.01325, u, 1.0}, {320.0, 1.01325, u, 1.0, u, u, 0.0, 0.0}},
      {"8 at 337.7 K", 8, {337.7, 1.01325, u, 1.0}, {337.7, 1.01325, u, 1.0, u, u, 0.5, 0.5},
       {"", " X IS GIVEN THE VALUE 0.5 .MEDIUM IN SATURATION ", " CONDITIONS.FUNCTION: XPTW  ,MEDIUM:  METHANOL"}},
      {"4 of a subcooled solution", 4, {Tl, 1.0, u, 0.35}, {Tl, 1.0, hsol, 0.35, WBSOL(Tl, 1e5), u, 0.0, hsol}},
      {"5 at W 0.5", 5, {u, 1.0, 250.0, 0.5, u, u, 0.5}, {u, 1.0, kNotGiven, 0.5, u, u, 0.5, kNotGiven},
       {"", "", "  VOOR HET MENGSEL METHANOL /LIBR-ZNBR2   ROEP JE DE FUNCTIE :  HPXW AAN.",
        "  DEZE BESTAAT ECHTER NIET VOOR DE W EN X : 0.5000.500"},
       1},
      {"6 is not a function", 6, {}, {u, u, u, u, u, u, 0.25, kNotGiven},
       {"", "", " **** FUNCTIE :   DHPT KOMT NIET VOOR IN HET SUBPROGRAMMA MELIZN ****"}, 1},
      {"4 of a fraction outside both ranges", 4, {300.0, 1.0, 250.0, 0.2, u, u, -3.0},
       {300.0, 1.0, kNotGiven, 0.2, u, u, 0.0, kNotGiven},
       {"", "", " VOOR FUNCTIE  :   HPTW IS DE MASSAFRACTIE 0.200", " ONDERGRENS VOOR MASSAFRACTIE IS .28 KG/KG.",
        " BOVENGRENS VOOR MASSAFRACTIE IS .43 KG/KG."},
       1},
      {"17 of liquid methanol", 17, {298.15, 1.0, u, 1.0}, {298.15, 1.0, u, 1.0, u, u, 0.0, VISMET(298.15)}},
      {"18 in kJ/(kg K)", 18, {300.0, 1.0, u, 1.0}, {300.0, 1.0, u, 1.0, u, u, 0.0, CLMET(300.0, 1e5) / 1000.0}},
      {"19 in kW/(m K)", 19, {300.0, 1.0, u, 1.0}, {300.0, 1.0, u, 1.0, u, u, 0.0, TCMET(300.0) / 1000.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting the fixture before each case keeps records and error counts from carrying over
    // between cases.
    NH3H2OMessages::TearDown();
    NH3H2OMessages::SetUp();
    Args a = c.given;
    a.call(c.f);
    const Args& e = c.expected;
    EXPECT_EQ(a.T, e.T);
    // Computed values get a relative tolerance; T, W, WL, WG and X must match exactly.
    EXPECT_NEAR(a.P, e.P, 1e-12 * e.P);
    EXPECT_NEAR(a.H, e.H, 1e-12 * std::abs(e.H));
    // No function tested here writes S.
    EXPECT_EQ(a.S, 777.0);
    EXPECT_EQ(a.W, e.W);
    EXPECT_EQ(a.WL, e.WL);
    EXPECT_EQ(a.WG, e.WG);
    EXPECT_EQ(a.X, e.X);
    EXPECT_NEAR(a.Y, e.Y, 1e-12 * std::abs(e.Y));
    EXPECT_EQ(lines(), c.records);
    EXPECT_EQ(NERRS(), c.errors);
  }
}

// The handbook values in the interface's units: liquid methanol's heat
// capacity about 2.53 kJ/(kg K) at 300 K, its conductivity 0.0002 kW/(m K).
TEST_F(MethanolDispatcher, TransportAndHeatCapacityInEngineUnits) {
  // H holds 0 rather than 777 here because only Y is checked.
  Args cp{300.0, 1.0, 0.0, 1.0};
  cp.call(18);
  EXPECT_NEAR(cp.Y, 2.53, 0.06);
  Args tc{300.0, 1.0, 0.0, 1.0};
  tc.call(19);
  EXPECT_NEAR(tc.Y, 0.0002, 0.000002);
  // A boiling solution has no viscosity: the phase message, the marker.
  Args mu{TBSOL(0.35, 1e5) + 40.0, 1.0, 0.0, 0.35};
  mu.call(17);
  EXPECT_GT(mu.X, 0.05);
  EXPECT_EQ(mu.Y, kNotGiven);
  EXPECT_EQ(NERRS(), 1);
}

// Functions 5 and 3 invert each other, through the flash of the solution.
TEST_F(MethanolDispatcher, EnthalpyAndTemperatureAgree) {
  for (double X : {0.0, 0.1}) {
    SCOPED_TRACE(X);
    Args h{0.0, 1.0, 0.0, 0.4, 0.0, 0.0, X};
    h.call(5);
    // At X = 0 the enthalpy is lowered by 50 kJ/kg into the subcooled region, where function 3
    // must still report a quality of 0; function 3 also returns T as Y.
    Args t{0.0, 1.0, h.H - (X == 0.0 ? 50.0 : 0.0), 0.4};
    t.call(3);
    EXPECT_NEAR(t.X, X, 0.002);
    EXPECT_EQ(t.Y, t.T);
  }
  Args name;
  name.call(30);
  // Function 30 writes the pair's name padded with blanks to the 30 characters of the Text field.
  EXPECT_EQ(std::string(name.name.view()), "CH3OH/LI-ZNBR2" + std::string(16, ' '));
  EXPECT_EQ(NERRS(), 0);
}

}  // namespace
}  // namespace vorcalc::melizn_test
