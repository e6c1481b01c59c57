// The secondary-fluid liquids package against its published check values:
// the worked examples of the package, the centre values of the fitted
// solutions and the tabulated properties of common brines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/medium/liquids.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc::liquids_test {
namespace {

constexpr double kKelvin = 273.1499938964844;

double code_of(std::int32_t n) { return -7.0 - 0.01 * n; }

// One call of the package; the pair's values sit in the state.
struct State {
  double P = 0.0, T = 0.0, H = 0.0, S = 0.0, V = 0.0, CP = 0.0;
};

double call(std::int32_t n, double C, std::int32_t code, State& s) {
  double res = -12345.0;
  const double medcod = code_of(n);
  LIQPRP(s.P, s.T, s.H, s.S, s.V, s.CP, C, medcod, code, res);
  return res;
}

double at_pT(std::int32_t n, double C, std::int32_t code, double P, double T) {
  State s{P, T};
  return call(n, C, code, s);
}

class Liquids : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::string("LIQMSG.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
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

struct Case {
  const char* what;
  std::int32_t n;
  double C;
  std::int32_t code;
  double P, T, expected, tolerance;
};


TEST_F(Liquids, ForwardPropertiesMatchThePublishedExamples) {
  const Case cases[] = {
      // Ethylene glycol 30 % at 2 bar, 280 K.
      {"EG h", 5, 0.3, 13, 2.0, 280.0, 25.33867, 5e-6},
      {"EG s", 5, 0.3, 19, 2.0, 280.0, 0.0912734, 5e-8},
      {"EG v", 5, 0.3, 25, 2.0, 280.0, 9.582806e-4, 5e-11},
      {"EG density", 5, 0.3, 31, 2.0, 280.0, 1043.536, 5e-4},
      {"EG cp", 5, 0.3, 37, 2.0, 280.0, 3.696624, 5e-7},
      {"EG conductivity", 5, 0.3, 43, 2.0, 280.0, 0.4529183, 5e-8},
      {"EG viscosity", 5, 0.3, 49, 2.0, 280.0, 3.325707e-3, 5e-10},
      {"EG kinematic viscosity", 5, 0.3, 55, 2.0, 280.0, 3.186960e-6, 5e-13},
      {"EG molar mass", 5, 0.3, 61, 2.0, 280.0, 0.02288888, 5e-9},
      // Compressed water at 1 bar, 300 K, and at its reference state.
      {"water h", 1, 0.0, 13, 1.0, 300.0, 112.6718, 5e-5},
      {"water s", 1, 0.0, 19, 1.0, 300.0, 0.395916, 5e-7},
      {"water v", 1, 0.0, 25, 1.0, 300.0, 1.000621e-3, 5e-10},
      {"water cp", 1, 0.0, 37, 1.0, 300.0, 4.193675, 5e-7},
      {"water conductivity", 1, 0.0, 43, 1.0, 300.0, 0.0, 0.0},
      {"water viscosity", 1, 0.0, 49, 1.0, 300.0, 0.0, 0.0},
      {"water h at reference", 1, 0.5, 13, 30.0, 507.05F, 1007.0801380439573, 1e-12},
      {"water molar mass", 1, 0.0, 61, 1.0, 300.0, 0.0180152, 0.0},
      // Compressed ammonia at 10 bar, 300 K.
      {"ammonia h", 2, 0.0, 13, 10.0, 300.0, 126.4906, 5e-5},
      {"ammonia v", 2, 0.0, 25, 10.0, 300.0, 1.669866e-3, 5e-10},
      {"ammonia molar mass", 2, 0.0, 61, 10.0, 300.0, 0.0170306, 0.0},
      // Pekasol: no molar mass, no viscosity.
      {"Pekasol molar mass", 3, 0.5, 61, 1.0, 280.0, -1.0, 0.0},
      {"Pekasol viscosity", 3, 0.5, 49, 1.0, 280.0, 0.0, 0.0},
      // Freezium 30 % at 1 bar, 20 degrees.
      {"Freezium density", 4, 0.3, 31, 1.0, 293.15, 1182.14, 5e-3},
      {"Freezium cp", 4, 0.3, 37, 1.0, 293.15, 3.205825, 5e-7},
      {"Freezium molar mass", 4, 0.3, 61, 1.0, 293.15, 0.02357245, 5e-9},
      {"Freezium conductivity", 4, 0.3, 43, 1.0, 293.15, 0.0, 0.0},
      {"Freezium viscosity", 4, 0.3, 49, 1.0, 293.15, 0.0, 0.0},
      // Reference state of the solutions: h and s vanish at 1 bar, T0.
      {"NaCl h at reference", 14, 0.1, 13, 1.0, kKelvin, 0.0, 0.0},
      {"NaCl s at reference", 14, 0.1, 19, 1.0, kKelvin, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(at_pT(c.n, c.C, c.code, c.P, c.T), c.expected, c.tolerance) << c.what;
  }
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(WRNCOUNT, 0);
}

TEST_F(Liquids, FitsAgreeWithPublishedTables) {
  // Tabulated brine properties at 20 degrees; the fits meet them to their
  // fitting accuracy (density 0.3 %, viscosity 1 %, freezing point 0.5 K),
  // not to the table's last figure.
  const Case cases[] = {
      {"NaCl 17 % density", 14, 0.17, 31, 1.0, 293.15, 1125.5, 0.003 * 1125.5},
      {"CaCl2 28 % density", 12, 0.28, 31, 1.0, 293.15, 1258.4, 0.003 * 1258.4},
      {"PG 38 % density", 6, 0.38, 31, 1.0, 293.15, 1030.6, 0.003 * 1030.6},
      {"PG 38 % viscosity", 6, 0.38, 49, 1.0, 293.15, 4.06e-3, 0.01 * 4.06e-3},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(at_pT(c.n, c.C, c.code, c.P, c.T), c.expected, c.tolerance) << c.what;
  }
  LiquidRecord r;
  ASSERT_TRUE(LIQCOF(14, 0.17, r));
  EXPECT_NEAR(LIQCUB(293.15, r.TLOCOF) - kKelvin, -13.3, 0.5);
}

// Potassium acetate carries the 2010 fit (A. Melinder, Properties of
// Secondary Working Fluids for Indirect Systems, IIR 2010) about its own
// mean values 25.6757 % and 6.7757 degC, where it returns its published
// centre values; at the mean values of the 1997 fits (30.9656 %, 0.2459
// degC) it must meet the 1997 centre values of the fluid table, a check
// of every coefficient away from the centre. Tolerances there: the two
// fits' difference (0.2 % in heat capacity) and no more.
TEST_F(Liquids, PotassiumAcetateMeetsBothPublishedCentres) {
  struct Centre {
    const char* what;
    double x, t, density, cp, conductivity, ln_viscosity, lowest;
    double tol_density, tol_cp, tol_conductivity, tol_ln_viscosity, tol_lowest;
  };
  const Centre centres[] = {
      {"2010 centre", 25.6757, 6.7757, 1138, 3327, 0.4958, 1.042, 256.11, 0.01, 0.03, 1e-5, 1e-5, 1e-3},
      {"1997 centre", 30.9656, 0.2459, 1171, 3156, 0.4726, 1.461, 248.48, 1.2, 8.0, 0.0005, 0.006, 0.05},
  };
  for (const Centre& c : centres) {
    SCOPED_TRACE(c.what);
    const double C = c.x / 100.0;
    const double T = kKelvin + c.t;
    EXPECT_NEAR(at_pT(15, C, 31, 1.0, T), c.density, c.tol_density);
    EXPECT_NEAR(at_pT(15, C, 37, 1.0, T), c.cp / 1000.0, c.tol_cp / 1000.0);
    EXPECT_NEAR(at_pT(15, C, 43, 1.0, T), c.conductivity, c.tol_conductivity);
    EXPECT_NEAR(std::log(1000.0 * at_pT(15, C, 49, 1.0, T)), c.ln_viscosity, c.tol_ln_viscosity);
    LiquidRecord r;
    ASSERT_TRUE(LIQCOF(15, C, r));
    EXPECT_NEAR(LIQCUB(T, r.TLOCOF), c.lowest, c.tol_lowest);
  }
  EXPECT_EQ(WRNCOUNT, 0);
}

TEST_F(Liquids, SolutionsReproduceTheirCentreValues) {
  struct Centre {
    std::int32_t n;
    double xm, tm, density, cp, conductivity, ln_viscosity, lowest;
  };
  const Centre centres[] = {
      {5, 38.1615, 6.3333, 1056, 3501, 0.4211, 1.453, 251.19},
      {6, 42.7686, 5.3571, 1042, 3679, 0.3806, 2.274, 249.54999},
      {7, 38.925, -4.9038, 954.4, 3925, 0.3545, 2.214, 244.73},
      {8, 32.9283, -6.25, 959.2, 3787, 0.4017, 1.548, 244.12},
      {9, 47.8467, 7, 1127, 3211, 0.4145, 2.191, 251.76999},
      {10, 17.9664, -7.1429, 939.9, 4240, 0.4418, 0.952, 242.57999},
      {11, 27.6708, 4.1667, 1280, 3008, 0.5455, 1.222, 257.47},
      {12, 22.918, 0.2459, 1216, 2940, 0.5423, 1.293, 249.26999},
      {13, 13.7, 5.875, 1120, 3381, 0.5412, 1.04, 258.85},
      {14, 12.3539, 9.2581, 1094, 3619, 0.5692, 0.4951, 264.69998},
  };
  for (const Centre& c : centres) {
    const double C = c.xm / 100.0;
    const double T = kKelvin + c.tm;
    LiquidRecord r;
    ASSERT_TRUE(LIQCOF(c.n, C, r)) << c.n;
    // Relative 1e-5 covers the single-precision mean values and the
    // rounding of the re-expansion about T = 0.
    EXPECT_NEAR(LIQCUB(T, r.VCOF), c.density, 1e-5 * c.density) << c.n;
    EXPECT_NEAR(LIQCUB(T, r.CPCOF), c.cp / 1000.0, 1e-5 * c.cp / 1000.0) << c.n;
    EXPECT_NEAR(LIQCUB(T, r.TCCOF), c.conductivity, 1e-5) << c.n;
    EXPECT_NEAR(at_pT(c.n, C, 49, 1.0, T), 0.001 * std::exp(c.ln_viscosity), 1e-5 * 0.001 * std::exp(c.ln_viscosity))
        << c.n;
    EXPECT_NEAR(LIQCUB(T, r.TLOCOF), c.lowest, 1e-3) << c.n;
  }
}

TEST_F(Liquids, CoefficientRecords) {
  LiquidRecord r;
  ASSERT_TRUE(LIQCOF(4, 0.3, r));
  EXPECT_EQ(r.IVFORM, 2);
  // 1015 + 462 0.3 + 406 0.09 = 1190.14 at 0 degrees, falling 0.4 per K.
  EXPECT_NEAR(r.VCOF[0], 1299.4, 1e-4);
  EXPECT_NEAR(r.VCOF[1], -0.4, 1e-7);
  EXPECT_EQ(r.VCOF[2], 0.0);
  EXPECT_EQ(r.VCOF[3], 0.0);
  // Pekasol 50 %: lowest temperature 294.55 - 0.714 50 = 258.85 K.
  ASSERT_TRUE(LIQCOF(3, 0.5, r));
  EXPECT_NEAR(LIQCUB(300.0, r.TLOCOF), 258.85, 1e-4);
  // Water and ammonia do not depend on the concentration.
  LiquidRecord a, b;
  for (std::int32_t n : {1, 2}) {
    ASSERT_TRUE(LIQCOF(n, 0.0, a));
    ASSERT_TRUE(LIQCOF(n, 0.7, b));
    EXPECT_EQ(a.VCOF, b.VCOF);
    EXPECT_EQ(a.CPCOF, b.CPCOF);
    EXPECT_EQ(a.IVFORM, 1);
  }
  // Fluid 15 is the last of the table.
  EXPECT_TRUE(LIQCOF(15, 0.3, r));
  EXPECT_FALSE(LIQCOF(16, 0.3, r));
}

// A fluid's name by its number in the fluid table, blanks included; a
// number outside the table leaves the caller's name as it was.
TEST_F(Liquids, NameOfAFluidByItsNumber) {
  struct Case {
    std::int32_t n;
    std::string_view name;
  };
  const Case cases[] = {{1, "Water   "}, {4, "Freezium"}, {9, "Glyc/H2O"}, {0, "unset   "}, {16, "unset   "}};
  for (const Case& c : cases) {
    char name[8];
    std::string_view("unset   ").copy(name, 8);
    LIQNAM(c.n, name);
    EXPECT_EQ(std::string_view(name, 8), c.name) << c.n;
  }
}

TEST_F(Liquids, InversesRoundTripTheState) {
  State forward{2.0, 280.0};
  const double h = call(5, 0.3, 13, forward);
  const double s = call(5, 0.3, 19, forward);
  struct Inverse {
    const char* what;
    std::int32_t code;
    State given;
    double expected, tolerance;
    double State::*written;
  };
  const Inverse inverses[] = {
      {"T from p, h", 7, {2.0, 0.0, h}, 280.0, 2e-3, &State::T},
      {"h from p, s", 14, {2.0, 0.0, 0.0, s}, 25.33867, 3e-3, &State::H},
      {"s from p, h", 20, {2.0, 0.0, h}, 0.0912734, 1e-5, &State::S},
  };
  for (const Inverse& c : inverses) {
    State state = c.given;
    EXPECT_NEAR(call(5, 0.3, c.code, state), c.expected, c.tolerance) << c.what;
    EXPECT_NEAR(state.*c.written, c.expected, c.tolerance) << c.what;
    EXPECT_NEAR(state.T, 280.0, 2e-3) << c.what;
  }
  // Water: p from (400 K, h of 50 bar) meets h within the relative test.
  const double h50 = at_pT(1, 0.0, 13, 50.0, 400.0);
  State water{0.0, 400.0, h50};
  const double p = call(1, 0.0, 1, water);
  EXPECT_EQ(water.P, p);
  EXPECT_LE(std::fabs(at_pT(1, 0.0, 13, p, 400.0) / h50 - 1.0), 1e-4);
  EXPECT_NEAR(p, 50.0, 1.0);
  EXPECT_EQ(messages(), "");
}

TEST_F(Liquids, ZeroTargetsConvergeWithoutAMessage) {
  // h = 0 and s = 0 are the solutions' reference state at 1 bar: the
  // iteration stops at T0 instead of running out its steps.
  for (std::int32_t code : {7, 8}) {
    State s{1.0, 300.0};
    EXPECT_EQ(call(12, 0.25, code, s), kKelvin) << code;
  }
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(WRNCOUNT, 0);
}

TEST_F(Liquids, CodesWithoutAFunctionLeaveTheArgumentsAlone) {
  for (std::int32_t code : {0, 4, 5, 6, 10, 12, 18, 24, 30, 36, 42, 48, 54, 60, 62}) {
    State s{2.0, 280.0, 1.0, 2.0, 3.0, 4.0};
    EXPECT_EQ(call(5, 0.3, code, s), -12345.0) << code;
    EXPECT_EQ(s.P, 2.0);
    EXPECT_EQ(s.T, 280.0);
    EXPECT_EQ(s.H, 1.0);
    EXPECT_EQ(s.S, 2.0);
    EXPECT_EQ(s.V, 3.0);
    EXPECT_EQ(s.CP, 4.0);
  }
  State s{2.0, 280.0};
  const double density = call(5, 0.3, 31, s);
  EXPECT_NEAR(s.V, 9.582806e-4, 5e-11);
  EXPECT_DOUBLE_EQ(density, 1.0 / s.V);
  // A code past the table's last fluid names no fit: nothing is computed.
  State none{2.0, 280.0};
  EXPECT_EQ(call(16, 0.3, 13, none), -12345.0);
  EXPECT_EQ(messages(), "");
}

// No pressure gives a volume that does not depend on it: the package has no
// state to give, an error naming the values.
TEST_F(Liquids, PressureFromVolumeOfADensityFitIsRefused) {
  for (std::int32_t code : {3, 17, 23}) {
    State s{2.0, 280.0, 0.0, 0.0, 9.6e-4};
    EXPECT_EQ(call(5, 0.3, code, s), kNotGiven) << code;
    EXPECT_EQ(s.P, 2.0);
  }
  EXPECT_EQ(ERRCOUNT, 3);
  EXPECT_EQ(WRNCOUNT, 0);
  EXPECT_NE(messages().find(" ERROR ---> Routine LIQUID: no pressure of \"E G/H2O\" at T =    6.850 C and v ="
                            "  0.960000E-03 m3/kg: its volume does not depend on the pressure\r\n"),
            std::string::npos)
      << messages();
}

TEST_F(Liquids, RangeMessages) {
  const std::string head = " WARNING MEDIUM TYPE \"LIQUIDS\":\r\n ==============================\r\n";
  struct Message {
    const char* what;
    std::int32_t n;
    double C, T;
    std::int32_t code;
    std::string text;
  };
  const Message cases[] = {
      {"concentration", 5, 0.6, 280.0, 13,
       head +
           " FOR \"E G/H2O\" THE CONCENTRATION (   60.0 %) IS OUTSIDE THE VALIDITY RANGE.\r\n"
           " THE CONCENTRATION SHOULD LIE BETWEEN     0.0 AND    56.1 %.\r\n\r\n"},
      {"fixed limits", 4, 0.3, 200.0, 13,
       head +
           " FOR \"Freezium\" THE TEMPERATURE (  -73.1 \xF8" "C) IS OUTSIDE THE VALIDITY RANGE.\r\n"
           " THE TEMPERATURE SHOULD LIE BETWEEN   -40.0 AND    40.0 \xF8" "C.\r\n\r\n"},
      {"concentration-dependent limit", 5, 0.3, 240.0, 13,
       head +
           " FOR \"E G/H2O\" THE TEMPERATURE (  -33.1 \xF8" "C) IS OUTSIDE THE VALIDITY RANGE.\r\n"
           " FOR THE GIVEN CONCENTRATION (  30.0 %) THE TEMPERATURE SHOULD LIE BETWEEN\r\n"
           "  -14.6 \xF8" "C (LOWEST ALLOWABLE TEMPERATURE FOR THIS CONCENTRATION) AND    40.0 \xF8" "C\r\n"
           " (UPPER LIMIT VALIDITY RANGE OF CORRELATIONS).\r\n\r\n"},
      // The molar mass checks the concentration only.
      {"molar mass, temperature out", 5, 0.3, 240.0, 61, ""},
  };
  for (const Message& c : cases) {
    TearDown();
    SetUp();
    at_pT(c.n, c.C, c.code, 2.0, c.T);
    EXPECT_EQ(messages(), c.text) << c.what;
    EXPECT_EQ(WRNCOUNT, c.text.empty() ? 0 : 1) << c.what;
  }
  TearDown();
  SetUp();
  // Outside its range the value is still returned.
  EXPECT_NEAR(at_pT(5, 0.3, 13, 2.0, 240.0), -120.129, 5e-4);
  EXPECT_EQ(WRNCOUNT, 1);
}

TEST_F(Liquids, NewtonThatFindsNoRootGivesUpAfterFiftySteps) {
  // cp = T - 290 K makes h(T) = (T - 290)^2 / 2 - 50 kJ/kg about T0 = 300 K:
  // no temperature has h = -60, and Newton's steps wander about the minimum.
  LiquidRecord r;
  r.T0 = 300.0;
  r.IVFORM = 1;
  r.CPCOF = {-290.0, 1.0, 0.0, 0.0};
  const double T = LIQUID(-60.0, 1.0, 0.0, r, 7);
  EXPECT_TRUE(std::isfinite(T));
  EXPECT_EQ(WRNCOUNT, 1);
  // List-directed records: each item after the record's leading blank.
  EXPECT_EQ(messages(), "  WARNING ---> Routine LIQUID: Number of iterations exceeded\r\n"
                        "                  50 for function           7\r\n");
}

}  // namespace
}  // namespace vorcalc::liquids_test
