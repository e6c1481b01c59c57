// The refrigerant block's records and saturation line: vapour pressure and
// its inverse, the slope of the curve, the saturated-liquid density and the
// range checks with their messages, byte for byte.
#include "engine/workpairs/freon_records.h"

#include <cmath>
#include <limits>

#include "engine/base/marker.h"
#include "engine/workpairs/freon_test_fixture.h"

namespace vorcalc::freon_records_test {
namespace {

constexpr double kFreezing = 491.67;  // 32 degF in R

struct Published {
  const char* name;
  const FreonRecord& rec;
  const char* pressure;  // psia at 32 degF
  const char* density;   // saturated liquid, lb/ft3 at 32 degF
};
const Published kAtFreezing[] = {
    {"R502", R502(), "83.126", "82.563"}, {"R22", R22(), "72.143", "80.197"},  {"R114", R114(), "12.689", "95.477"},
    {"R113", R113(), "2.1493", "101.21"}, {"R13", R13(), "286.15", "69.836"},  {"R12", R12(), "44.735", "87.202"},
    {"R11", R11(), "5.8273", "95.781"},   {"R23", R23(), "362.50", "64.287"},
};

TEST_F(Freon, SaturationLineAtFreezingPoint) {
  for (const Published& c : kAtFreezing) {
    SCOPED_TRACE(c.name);
    double P = -1.0, T = kFreezing;
    VPEQM(P, T, 1, c.rec);
    expect_digits(P, c.pressure);
    EXPECT_EQ(T, kFreezing);
    // Mode 2 at that pressure: 32 degF within the relative pressure
    // tolerance 1e-7 (a few 1e-6 R).
    double Pexact = P, Texact = 0.0;
    VPEQM(Pexact, Texact, 2, c.rec);
    EXPECT_NEAR(Texact, kFreezing, 1e-4);
    EXPECT_EQ(Pexact, P);
    // Back from the printed pressure: 32 degF again, to the iteration's
    // relative pressure tolerance (the printed digits move T by less than
    // 0.001 R).
    double Pback = std::stod(c.pressure), Tback = 0.0;
    VPEQM(Pback, Tback, 2, c.rec);
    EXPECT_NEAR(Tback, kFreezing, 2e-3);
    double Pcheck = 0.0;
    VPEQM(Pcheck, Tback, 1, c.rec);
    EXPECT_LT(std::abs(Pcheck / std::stod(c.pressure) - 1.0), 1e-7);
    expect_digits(1.0 / VLIQFR(kFreezing, c.rec), c.density);
  }
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(ERRCOUNT + WRNCOUNT, 0);
}

// R502 starts inside its range and finds every saturation temperature
// from its lowest to its highest pressure (the lowest lies just below its
// lowest temperature); 5 bar (72.52 psia) converges instead of ending at
// the middle of the range.
TEST_F(Freon, R502ConvergesOverItsPressureRange) {
  for (double P : {0.47, 5.0, 72.52, 83.126, 300.0, 580.0}) {
    SCOPED_TRACE(P);
    double Pgiven = P, T = 0.0;
    VPEQM(Pgiven, T, 2, R502());
    EXPECT_GT(T, 300.0);
    EXPECT_LT(T, 639.56);
    double Pcheck = 0.0;
    VPEQM(Pcheck, T, 1, R502());
    EXPECT_LT(std::abs(Pcheck / P - 1.0), 1e-7);
  }
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(ERRCOUNT + WRNCOUNT, 0);
}

// The slope routine is the derivative of the vapour-pressure equation
// (form 1 with and without its last term, and form 2), scaled with the
// pressure given.
TEST_F(Freon, SlopeIsTheDerivativeOfTheCurve) {
  for (const Published& c : kAtFreezing) {
    SCOPED_TRACE(c.name);
    for (double T : {400.0, kFreezing, 520.0}) {
      double Plo = 0.0, Phi = 0.0, Tlo = T - 0.01, Thi = T + 0.01;
      VPEQM(Plo, Tlo, 1, c.rec);
      VPEQM(Phi, Thi, 1, c.rec);
      double P = 0.0, Tm = T;
      VPEQM(P, Tm, 1, c.rec);
      EXPECT_NEAR(DPDTFR(P, T, c.rec), (Phi - Plo) / 0.02, 1e-6 * P);
      EXPECT_NEAR(DPDTFR(2.0 * P, T, c.rec), 2.0 * DPDTFR(P, T, c.rec), 1e-9 * P);
    }
  }
}

// A pressure the curve cannot reach in 100 steps: the iteration message,
// one counted error, and a last temperature beyond the range replaced by
// its middle with the out-of-range block (the unit text with the OEM
// degree sign 0xF8). The record's curve is log10 P = 0.01 T (form 2) with
// R22's start and limits: each step from below raises ln P by less than
// 1 and T by less than 1 / (0.01 ln 10) = 43.4 R, so from 418.31 R the
// pressure 1e69 psia (ln P up by about 149) is out of reach, and the steps
// end far above the range.
TEST_F(Freon, SaturationTemperatureNotConverged) {
  FreonRecord rec = R22();
  for (int e = 1; e <= 6; ++e) rec.entry[static_cast<std::size_t>(e - 1)] = 0.0;
  rec.entry[3] = 0.01;
  rec.entry[47] = 1.5;
  double P = 1e69, T = 0.0;
  VPEQM(P, T, 2, rec);
  EXPECT_EQ(P, 1e69);
  EXPECT_EQ(T, (312.0 + corvane::runtime::f32(204.81) + corvane::runtime::f32(459.67)) / 2.0);
  EXPECT_EQ(ERRCOUNT, 1);
  const std::string m = messages();
  const std::string head =
      "0MAXIMUM OF 100 ITERATIONS IS REACHED IN SUBROUTINE VPEQM  (TSAT(P) FREON)\r\n"
      " ================================================\r\n"
      " BLOCK FREON, ROUTINE VPEQM: Calculated saturation temperature out of range.\r\n"
      " Calculated saturation temperature:    ";
  ASSERT_TRUE(m.starts_with(head)) << m;
  const std::string tail =
      " \xF8R\r\n"
      "  Minimum   saturation temperature:    312.00000000000000       \xF8R\r\n"
      "  Maximum   saturation temperature:    664.48001098632812       \xF8R\r\n"
      " Calculations proceed with T = (TSMIN + TSMAX)/2\r\n"
      " ================================================\r\n";
  EXPECT_TRUE(m.ends_with(tail)) << m;
}

// Forms 1 and 2 of the liquid density have no value above the critical
// temperature: one counted error each and the not-given marker, passed on
// by the volume and the latent heat; form 3 has a value everywhere.
TEST_F(Freon, NoSaturatedLiquidAboveCriticalTemperature) {
  EXPECT_EQ(RHOLQ1(R22().operator()(12) + 459.67 + 1.0, R22()), kNotGiven);
  EXPECT_EQ(ERRCOUNT, 1);
  EXPECT_EQ(RHOLQ2(R12()(12) + R12()(41) + 0.5, R12()), kNotGiven);
  EXPECT_EQ(ERRCOUNT, 2);
  EXPECT_EQ(VLIQFR(700.0, R23()), kNotGiven);
  EXPECT_EQ(HFGFRE(700.0, 500.0, 0.2, R13()), kNotGiven);
  EXPECT_EQ(ERRCOUNT, 4);
  EXPECT_TRUE(std::isfinite(VLIQFR(1000.0, R113())));
  EXPECT_EQ(ERRCOUNT, 4);
  // At the critical temperature itself the forms still have their value.
  EXPECT_NE(RHOLQ1(freon::critical_temperature(R22()), R22()), kNotGiven);
  EXPECT_NE(RHOLQ2(freon::critical_temperature(R12()), R12()), kNotGiven);
  EXPECT_EQ(ERRCOUNT, 4);
  EXPECT_TRUE(messages().starts_with(
      " **** NO SATURATED LIQUID AT T =  665.48 R ABOVE CRITICAL TEMP.(  664.48 R) IN FREON\r\n\r\n"))
      << messages();
}

TEST_F(Freon, RangeChecksEndTheRun) {
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string message;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"pressure above", [] { PCHKFR(720.5, 0.3, 720.0, " HPTFRE "); },
       "***** PRESSURE   720.50 NOT BETWEEN     0.30 AND   720.00 PSIA IN FREON FUNCTION  HPTFRE \r\n\r\n"},
      {"pressure below", [] { PCHKFR(0.1, 0.3, 720.0, "TSAT    "); },
       "***** PRESSURE     0.10 NOT BETWEEN     0.30 AND   720.00 PSIA IN FREON FUNCTION TSAT    \r\n\r\n"},
      {"pressure not a number", [nan] { PCHKFR(nan, 0.3, 720.0, " VPXFRE "); },
       "***** PRESSURE      NaN NOT BETWEEN     0.30 AND   720.00 PSIA IN FREON FUNCTION  VPXFRE \r\n\r\n"},
      {"temperature below", [] { TCHKFR(300.25, 312.0, 950.0, " HPTFRE "); },
       "**** TEMPERATURE   300.25 NOT BETWEEN   312.00 AND   950.00 R IN FREON FUNCTION  HPTFRE \r\n\r\n"
       "   300.25000000000000     \r\n"},
      {"quality above", [] { XCHKFR(1.0005, " HPXFRE "); },
       "*** QUALITY    1.000 NOT BETWEEN 0. AND 1. IN FREON FUNCTION  HPXFRE \r\n\r\n"},
      {"quality below", [] { XCHKFR(-0.25, " VPXFRE "); },
       "*** QUALITY   -0.250 NOT BETWEEN 0. AND 1. IN FREON FUNCTION  VPXFRE \r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fatal(c.call), c.message);
  }
  // The bounds themselves pass.
  open_messages();
  PCHKFR(0.3, 0.3, 720.0, " HPTFRE ");
  TCHKFR(950.0, 312.0, 950.0, " HPTFRE ");
  XCHKFR(0.0, " HPXFRE ");
  XCHKFR(1.0, " HPXFRE ");
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(ERRCOUNT, 0);
}

}  // namespace
}  // namespace vorcalc::freon_records_test
