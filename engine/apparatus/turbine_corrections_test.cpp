#include "engine/apparatus/turbine_corrections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "engine/base/counters.h"

namespace vorcalc {
namespace {

using TurbineCorrections = testing::ApparatusTest;

// Values evaluated independently from the curves' formulas with their
// single-precision constants widened, at 50 Hz.
struct Case {
  std::int32_t nr;
  double x, y, z, w, expected;
};
constexpr Case kCases[] = {
    {1, 3.0, 0.5, 0.0, 0.0, 0.9469072483479977},
    {1, 1.0, 2.0, 0.0, 0.0, 1.0},
    {1, 7.0, 2.0, 0.0, 0.0, 1.0},
    {2, 0.3, 1.5, 0.0, 0.0, 0.9922791422803892},
    {3, 0.1, 0.0, 0.0, 0.0, 0.9960576448565663},
    {4, 0.5, 0.2, 0.0, 0.0, 0.9830669279402436},
    {5, 0.8, 0.0, 0.0, 0.0, 0.9957987997135789},
    {6, 0.4, 3.0, 0.0, 0.0, 0.9526147007804804},
    {7, 2.0, 0.0, 0.0, 0.0, 0.9682406782255418},
    {8, 0.5, 1.2, 0.0, 0.0, 1.0039315127447654},
    {9, 0.9, 0.8, 0.0, 0.0, 0.9766270473225311},
    {10, 0.4, 5.0, 0.0, 0.0, 0.9579645001747199},
    {11, 0.3, 0.5, 0.0, 0.0, 0.97848204715903},
    {12, 0.9, 0.7, 3.0, 0.0, 0.9708322065213582},
    {13, 3.0, 5.0, 0.0, 0.0, 0.8887299017688334},
    {14, 3400.0, 100.0, 6.7, 0.0, 0.9798584845459428},
    // Superheated beyond the saturation limit at low pressure: the limit replaces the enthalpy.
    {14, 3400.0, 1.0, 8.5, 0.0, 1.0038571714643147},
    {15, -2.995732273553991, 0.0, 0.0, 0.0, -2.2027105268215337},
    // Exhaust losses: the first velocity row alone, area column 1 alone; rows 13-14 and
    // columns 2-3; beyond the last velocity row and area; family 2 beyond 16 m2; family 3.
    {16, 39.01, 2.8, 1.0, 0.0, 25.609999367135703},
    {16, 200.0, 3.5, 1.0, 0.0, 9.380477617182251},
    {16, 440.0, 5.5, 1.0, 0.0, 49.152146371521624},
    {16, 60.0, 20.0, 2.0, 0.0, 49.01125843215918},
    {16, 250.0, 10.0, 3.0, 0.0, 14.599558933194514},
    {17, 0.3, 0.8, 0.0, 0.0, 0.830737901293723},
    {18, 0.3, 1.2, 0.0, 0.0, 1.0733388191730096},
    {19, 2.0, 3.0, 0.9, 0.0, 0.9},
    {19, 2.0, 3.0, 0.5, 1.0, 0.75},
    {19, 1.0, 3.0, 0.5, 1.0, 1.0},
};

TEST_F(TurbineCorrections, CurvesInTheirRangeGiveTheirValuesWithoutMessages) {
  FIGURE(0, 50.0);
  for (const auto& c : kCases) {
    SCOPED_TRACE("curve " + std::to_string(c.nr) + " at " + std::to_string(c.x));
    EXPECT_NEAR(FIGURE(c.nr, c.x, c.y, c.z, c.w), c.expected, 1e-12 * std::abs(c.expected));
  }
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(TurbineCorrections, GridFrequencyIsKeptForTheSpeedCurves) {
  EXPECT_EQ(FIGURE(0, 60.0), 0.0);
  EXPECT_NEAR(FIGURE(7, 2.0), 0.9531488142948863, 1e-14);
  EXPECT_NEAR(FIGURE(8, 0.5, 1.2), 1.0265263150961776, 1e-14);
  FIGURE(0, 50.0);
  EXPECT_NEAR(FIGURE(7, 2.0), 0.9682406782255418, 1e-14);
}

TEST_F(TurbineCorrections, ExhaustLossBelowTheTablesExtrapolatesWithAWarning) {
  EXPECT_NEAR(FIGURE(16, 30.0, 2.8, 1.0), 32.283574873947295, 1e-11);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 4.25 WARNING ---> AN INPUT ERROR IS ENCOUNTERED IN THE CORRECTION FUNCTION",
                            "                   FOR CALCULATION OF ETHAI (FIG. 16 IN APPENDIX A OF PART 3",
                            "                   OF THE USER MANUAL):",
                            "",
                            "                   OUTLET VELOCITY BELOW, INTERPOLATION VANN =   30.000    m/s",
                            "                   THE COMPUTED VELOCITY OF THE CONDENSING SECTION OF THE",
                            "                   TURBINE IS OUT OF RANGE WITH RESPECT TO TABULATED VALUES.",
                            "",
                            "                   REDUCTION/INCREASE OF DIAOUT AND/OR SLENG MAY BE SUCCESFULL.",
                            "                   FURTHERMORE THE OUTLET CONDITIONS OF THE CONDENSING SECTION",
                            "                   HAS TO BE EXAMINED :  39.01 < VANN < 426.7 m/s !",
                            "",
                        }));
  fresh_files();
  // An area below family 2's range takes its first column alone.
  EXPECT_NEAR(FIGURE(16, 60.0, 7.0, 2.0), 34.17803192611704, 1e-11);
  const auto m = messages();
  ASSERT_EQ(m.size(), 11U);
  EXPECT_EQ(m[1], " 4.24 WARNING ---> AN INPUT ERROR IS ENCOUNTERED IN THE CORRECTION FUNCTION");
  EXPECT_EQ(m[5], "                   SINGLE ANNULUS AREA OUT OF RANGE: AREA =   7.0000    m2");
  EXPECT_EQ(m[9], "                   3000/3600 rpm: 1.51 < AREA <  6.14 m2");
  EXPECT_EQ(NWRNS(), 2);
}

TEST_F(TurbineCorrections, InletConditionOutOfRangeWarnsAndStillCorrects) {
  // 0.5 bar is below the pressure range (log10 of psia at most 1).
  EXPECT_NEAR(FIGURE(14, 3400.0, 0.5, 6.7), 0.9412757669604297, 1e-12);
  auto m = messages();
  ASSERT_EQ(m.size(), 10U);
  EXPECT_EQ(m[1], " 4.28 WARNING ---> AN INPUT ERROR IS ENCOUNTERED IN THE CORRECTION FUNCTION");
  EXPECT_EQ(m[2], "                   FOR CALCULATION OF ETHAI (FIG. 14 IN APPENDIX A OF PART 3");
  EXPECT_EQ(m[5], "                   INLET PRESSURE OF THE TURBINE IS TOO LOW, PIN =  0.50000    bar");
  EXPECT_EQ(m[7], "                   EXTRAPOLATION OF FIGURE 14!");
  EXPECT_EQ(m[8], "                   EFFICIENCY CHANGE =  -5.87 %");
  fresh_files();
  // 2000 kJ/kg is 859.8 Btu/lb, below the enthalpy range.
  FIGURE(14, 2000.0, 100.0, 5.0);
  m = messages();
  ASSERT_GE(m.size(), 8U);
  EXPECT_EQ(m[1], " 4.26 WARNING ---> AN INPUT ERROR IS ENCOUNTERED IN THE CORRECTION FUNCTION");
  EXPECT_EQ(m[5], "                   YH OUT OF RANGE: YH =   859.8440    Btu/lb");
  EXPECT_EQ(m[6], "                                    HIN=   2000.000    kJ/kg");
  EXPECT_EQ(NWRNS(), 2);
}

TEST_F(TurbineCorrections, BackPressureRatioFromOneHalfWarnsAndStillCorrects) {
  EXPECT_NEAR(FIGURE(17, 0.6, 0.8), 0.7334710743801653, 1e-14);
  const auto m = messages();
  ASSERT_EQ(m.size(), 12U);
  EXPECT_EQ(m[1], " 4.27 WARNING ---> AN INPUT ERROR IS ENCOUNTERED IN THE CORRECTION FUNCTION");
  EXPECT_EQ(m[7], "                   PRESSURE RATIO POUT/PIN =  0.60000    ");
  EXPECT_EQ(m[8], "                   MASSFLOW RATIO          =  0.80000     kg/s");
  EXPECT_EQ(m[10], "                   PRESSURE RATIO MUST BE LESS THAN 0.5!");
  EXPECT_EQ(NWRNS(), 1);
}

TEST_F(TurbineCorrections, UnknownNumberIsAProgrammersErrorCountedWithResultZero) {
  for (std::int32_t nr : {20, -1}) {
    fresh_files();
    EXPECT_EQ(FIGURE(nr, 1.0, 1.0, 1.0, 1.0), 0.0);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " *********************************************",
                              "  PROGRAMMERS ERROR:",
                              "  In the function FIGURE the number NR = " + std::string(nr == 20 ? " 20" : " -1"),
                              "  This number should be: 0 <= NR <= 19",
                              " *********************************************",
                          }));
  }
  EXPECT_EQ(NERRS(), 2);
}

}  // namespace
}  // namespace vorcalc
