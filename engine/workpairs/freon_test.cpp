// The refrigerant block's entry: units, property codes, the critical-point
// and range checks with the routine names their messages print, and the
// results that cannot be had.
#include "engine/workpairs/freon.h"

#include <cmath>

#include "engine/base/marker.h"
#include "engine/workpairs/freon_test_fixture.h"

namespace vorcalc {
namespace {

constexpr std::int32_t kR502 = 1, kR22 = 2, kR13 = 5, kR12 = 6;

// Saturation pressures at 0 degC: the block's values (32 degF, converted
// with 14.503789 psia per bar) and the published tables' 497.6 kPa (R22)
// and 308.6 kPa (R12), met within 0.2 %.
TEST_F(Freon, SaturationPressureAtZeroCelsius) {
  expect_digits(FREON(10, 0.0, 0.0, kR22), "4.9741");
  expect_digits(FREON(10, 0.0, 0.0, kR12), "3.0844");
  expect_digits(FREON(10, 0.0, 0.0, kR502), "5.7313");
  EXPECT_NEAR(FREON(10, 0.0, 0.0, kR22), 4.976, 0.002 * 4.976);
  EXPECT_NEAR(FREON(10, 0.0, 0.0, kR12), 3.086, 0.002 * 3.086);
  // and back: the saturation temperature of those pressures is 0 degC
  EXPECT_NEAR(FREON(11, 4.9741, 0.0, kR22), 0.0, 1e-3);
  EXPECT_NEAR(FREON(11, 5.7313, 0.0, kR502), 0.0, 1e-3);
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(ERRCOUNT + WRNCOUNT, 0);
}

// The property codes on R22: codes outside 1 to 19 are h(p, T); the speed
// of sound comes in ft/s; each code's messages name its routine; the
// critical checks come before the ranges.
TEST_F(Freon, PropertyCodes) {
  const double h = FREON(1, 2.0, 20.0, kR22);
  EXPECT_GT(h, 0.0);
  for (std::int32_t code : {0, -1, 20, 1000}) EXPECT_EQ(FREON(code, 2.0, 20.0, kR22), h) << code;
  // Superheated R22 vapour at 2 bar and 20 degC: the gas's speed of sound
  // is near sqrt(1.17 R T / M) = 180 m/s, 590 ft/s.
  const double w = FREON(15, 2.0, 20.0, kR22);
  EXPECT_GT(w, 540.0);
  EXPECT_LT(w, 620.0);
  EXPECT_NEAR(FREON(19, 2.0, h, kR22), w, 0.5);
  EXPECT_EQ(messages(), "");

  struct Case {
    std::int32_t code, refrigerant;
    double x1, x2;
    std::string message;
  };
  const std::string above = "***** PRESSURE   725.19 NOT BETWEEN     0.30 AND   720.00 PSIA IN FREON FUNCTION ";
  const std::string below_pc = "***** PRESSURE   720.84 NOT BETWEEN     0.30 AND   720.00 PSIA IN FREON FUNCTION ";
  const std::string end = "\r\n\r\n";
  const std::string above_tc = " T ( 100.000) GREATER THAN CRITICAL TEMP.(  96.006).\r\n";
  const Case cases[] = {
      // 50 bar lies above pmax (720 psia) and the critical pressure (721.9)
      {1, kR22, 50.0, 20.0, above + " HPTFRE " + end},
      {0, kR22, 50.0, 20.0, above + " HPTFRE " + end},
      {-1, kR22, 50.0, 20.0, above + " HPTFRE " + end},
      {20, kR22, 50.0, 20.0, above + " HPTFRE " + end},
      {2, kR22, 50.0, 1.0, above + " HPSFRE " + end},
      {4, kR22, 50.0, 20.0, above + " VPTFRE " + end},
      {5, kR22, 50.0, 400.0, above + " TVPHFR " + end},
      {7, kR22, 50.0, 400.0, above + " TVPHFR " + end},
      {9, kR22, 50.0, 400.0, above + " SPHFRE " + end},
      {17, kR22, 50.0, 400.0, above + " TVPHFR " + end},
      // 49.7 bar: below the critical pressure, above pmax
      {3, kR22, 49.7, 0.5, below_pc + " HPXFRE " + end},
      {6, kR22, 49.7, 0.5, below_pc + " VPXFRE " + end},
      {8, kR22, 49.7, 400.0, below_pc + " XPHFRE " + end},
      {13, kR22, 49.7, 20.0, below_pc + " VPTFRE " + end},
      {11, kR22, 49.7, 0.0, below_pc + "TSAT    " + end},
      // at or above the critical pressure
      {3, kR22, 50.0, 0.5, " P (  50.000) GREATER THAN CRITICAL PRESS.(  49.773).\r\n"},
      {14, kR22, 50.0, 20.0, " P (  50.000) GREATER THAN CRITICAL PRESS.(  49.773).\r\n"},
      // R13: pmax (890 psia) lies above its critical pressure (561 psia)
      {11, kR13, 40.0, 0.0, " P (  40.000) GREATER THAN CRITICAL PRESS.(  38.680).\r\n"},
      // temperatures
      {10, kR22, 100.0, 0.0, above_tc},
      {13, kR22, 10.0, 100.0, above_tc},
      {10, kR22, -100.0, 0.0,
       "**** TEMPERATURE   311.67 NOT BETWEEN   312.00 AND   664.48 R IN FREON FUNCTION PSAT    \r\n\r\n"
       "   311.66998075723677     \r\n"},
      {1, kR22, 10.0, 300.0,
       "**** TEMPERATURE  1031.67 NOT BETWEEN   312.00 AND   950.00 R IN FREON FUNCTION  HPTFRE \r\n\r\n"
       "   1031.6699616837504     \r\n"},
      {3, kR22, 10.0, 1.5, "*** QUALITY    1.500 NOT BETWEEN 0. AND 1. IN FREON FUNCTION  HPXFRE \r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " refrigerant " << c.refrigerant);
    EXPECT_EQ(fatal([&] { FREON(c.code, c.x1, c.x2, c.refrigerant); }), c.message);
  }
  // A supercritical temperature is fine for h(p, T).
  open_messages();
  EXPECT_GT(FREON(1, 10.0, 100.0, kR22), h);
  EXPECT_EQ(ERRCOUNT, 0);
}

// What the block cannot give: a number outside its eight refrigerants, a
// search beyond its highest temperature, a saturated liquid above the
// critical temperature. Each is one counted error and the not-given
// marker; the run goes on.
TEST_F(Freon, ResultsThatCannotBeHad) {
  EXPECT_EQ(FREON(1, 1.0, 20.0, 9), kNotGiven);
  EXPECT_EQ(FREON(1, 1.0, 20.0, 0), kNotGiven);
  EXPECT_EQ(ERRCOUNT, 2);
  EXPECT_EQ(messages(), " REFRIGERANT NUMBER          9 NOT BETWEEN 1 AND 8 IN FREON\r\n\r\n"
                        " REFRIGERANT NUMBER          0 NOT BETWEEN 1 AND 8 IN FREON\r\n\r\n");

  // 1 bar: an enthalpy far above that of the vapour at Tmax (950 R).
  open_messages();
  EXPECT_EQ(FREON(7, 1.0, 2000.0, kR22), kNotGiven);
  EXPECT_EQ(FREON(5, 1.0, 2000.0, kR22), kNotGiven);
  EXPECT_EQ(FREON(9, 1.0, 2000.0, kR22), kNotGiven);
  EXPECT_EQ(FREON(17, 1.0, 2000.0, kR22), kNotGiven);
  EXPECT_EQ(ERRCOUNT, 4);
  EXPECT_TRUE(messages().starts_with(
      "NO CONVERGENCY REACHED COMPUTATION V AND T FROM    14.50 PSIA  AND   859.85 BTU/LB IN FREON SUBR  TVPHFR "
      "\r\n\r\n"))
      << messages();
  open_messages();
  EXPECT_EQ(FREON(2, 1.0, 10.0, kR22), kNotGiven);
  EXPECT_EQ(ERRCOUNT, 1);
  EXPECT_EQ(messages(), "NO CONVERGENCY REACHED IN  HPSFRE  P=    14.50 PSIA ,S=     2.39 BTU/LB.R\r\n");

  // R13 (liquid density form 2) at 800 psia and 550 R: above its critical
  // temperature (543.6 R) and below the extrapolated vapour pressure.
  open_messages();
  const double p = 800.0 / 14.503789, t = 550.0 / 1.8 - 273.15;
  EXPECT_EQ(FREON(1, p, t, kR13), kNotGiven);
  EXPECT_EQ(FREON(4, p, t, kR13), kNotGiven);
  EXPECT_EQ(ERRCOUNT, 2);
  EXPECT_EQ(stops(), 0);
}

}  // namespace
}  // namespace vorcalc
