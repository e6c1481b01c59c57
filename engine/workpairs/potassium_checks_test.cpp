// Potassium: the range checks, the high-temperature warnings on unit 8 and
// the fatal ends, byte for byte.
#include "engine/workpairs/potassium_checks.h"

#include "engine/workpairs/potassium.h"
#include "engine/workpairs/potassium_base.h"
#include "engine/workpairs/potassium_inverse.h"
#include "engine/workpairs/potassium_saturation.h"
#include "engine/workpairs/potassium_test_fixture.h"

namespace vorcalc {
namespace {

// The first temperature above 900 degrees of a run warns on the message
// file, counted; later ones do not repeat it, and the next run warns again.
TEST_F(Potassium, HighTemperatureWarningOnceARun) {
  // 900 itself is valid for all equations.
  HPTKAL(1.0, 900.0, 0);
  EXPECT_EQ(messages(), "");
  HPTKAL(1.0, 900.0001, 0);
  // 1300 still gives its value.
  EXPECT_NEAR(PSLKAL(1300.0), 26.457, 5e-4);
  const std::string first = high_temperature_warning("    0.90000D+03", "HPTKAL  ");
  EXPECT_EQ(messages(), first);
  EXPECT_EQ(WRNCOUNT, 1);
  EXPECT_EQ(ERRCOUNT, 0);
  reset_potassium_warning();
  PSLKAL(1300.0);
  EXPECT_EQ(messages(), first + high_temperature_warning("    0.13000D+04", "PSLKAL  "));
  EXPECT_EQ(WRNCOUNT, 2);
}

TEST_F(Potassium, FatalEndsAndTheirMessages) {
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string message;
    // Where the run's high-temperature warning comes first: the bounds of
    // an inverse function are the states at 1299.9 degrees.
    const char* warned_by = nullptr;
  };
  const std::string two_empty = "\r\n\r\n\r\n";
  const Case cases[] = {
      {"T above 1300", [] { KALPRP(1, 1.0, 1300.0001); },
       "\r\n TEMPERATURE IS NOT VALID FOR POTASSIUMRANGE    0.13000D+04 GRAD-C IN FUNCTION HPTKAL  " + two_empty},
      {"T below 0", [] { KALPRP(4, 1.0, -0.0001); },
       "\r\n TEMPERATURE IS NOT VALID FOR POTASSIUMRANGE   -0.10000D-03 GRAD-C IN FUNCTION VPTKAL  " + two_empty},
      {"saturation pressure above 1300", [] { KALPRP(10, 1300.5, 0.0); },
       "\r\n TEMPERATURE IS NOT VALID FOR POTASSIUMRANGE    0.13005D+04 GRAD-C IN FUNCTION PSLKAL  " + two_empty},
      {"p above 25", [] { KALPRP(1, 25.000001, 500.0); },
       "\r\n PRESSURE IS NOT VALID FOR POTASSIUMRANGE    0.25000D+02 BAR IN FUNCTION TSLKAL  " + two_empty},
      {"p 0", [] { KALPRP(11, 0.0, 0.0); },
       "\r\n PRESSURE IS NOT VALID FOR POTASSIUMRANGE    0.00000D+00 BAR IN FUNCTION TSLKAL  " + two_empty},
      {"x below 0", [] { KALPRP(3, 1.0, -1e-12); },
       "\r\n VAPORQUALITY IS NOT CORRECT IN SUBROUTINE HPXKAL  X=   -0.10000D-11" + two_empty},
      {"x above 1", [] { KALPRP(6, 1.0, 1.0000001); },
       "\r\n VAPORQUALITY IS NOT CORRECT IN SUBROUTINE VPXKAL  X=    0.10000D+01" + two_empty},
      {"h below Y1", [] { KALPRP(7, 1.0, 100.0); },
       "\r\n   H= 0.10000D+03KJ/KG   OUT OF RANGE IN FUNCTION TPHKAL      0.16256D+03      0.31385D+04KJ/KG\r\n\r\n", "HPTKAL  "},
      {"h below Y1, v", [] { KALPRP(5, 1.0, 100.0); },
       "\r\n   H= 0.10000D+03KJ/KG OUT OF RANGE IN FUNCTION VPHKAL      0.16256D+03      0.31385D+04KJ/KG\r\n\r\n", "HPTKAL  "},
      {"h above Y6, x", [] { KALPRP(8, 1.0, 3200.0); },
       "\r\n  H= 0.32000D+04KJ/KG OUT OF RANGE IN FUNCTION XPHKAL      0.16256D+03      0.31385D+04KJ/KG\r\n\r\n", "HPTKAL  "},
      {"s below Y1", [] { KALPRP(2, 1.0, 1.0); },
       "\r\n   S= 0.10000D+01KJ/KG K OUT OF RANGE IN FUNCTION HPSKAL      0.15648D+01      0.49712D+01KJ/KG K\r\n\r\n", "SPTKAL  "},
      {"v above Y6", [] { TPVKAL(1.0, 4.0); },
       "\r\n   V= 0.40000D+01M**3/KG OUT OF RANGE IN FUNCTION TPVKAL      0.11574D-02      0.33118D+01M**3/KG\r\n\r\n", "VPTKAL  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string warning =
        c.warned_by == nullptr ? "" : high_temperature_warning("    0.12999D+04", c.warned_by);
    EXPECT_EQ(fatal_messages(c.what, c.call), warning + c.message + std::string(kTermination));
  }
}

// Each iteration of the package ends the run after 40 steps without
// convergence: a regula falsi on a function that never reaches its value,
// and the association and the saturation temperature of a pressure that
// is not a number.
TEST_F(Potassium, IterationLimitsEndTheRun) {
  static int evaluations = 0;
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string message;
  };
  const Case cases[] = {
      {"RFKALT",
       [] {
         const KalBaseRoutine never = [](const double&, const double& T, const std::int32_t&) {
           ++evaluations;
           return 500.0 + 1e-3 * T;
         };
         RFKALT(1.0, 400.0, 100.0, 700.0, 300.0, 500.0, 0, 1e-3, never);
       },
       "0MAXIMUM OF 40 ITERATIONS IS REACHED IN FUNCTION RFKALT\r\n\r\n"},
      {"MOLFRA",
       [] {
         double y1 = 0, y2 = 0, y4 = 0, M = 0;
         MOLFRA(std::nan(""), 1800.0, y1, y2, y4, M);
       },
       "0MAXIMUM OF 40 ITERATIONS IS REACHED IN SUBROUTINEMOLFRA\r\n"},
      {"TSLKAL", [] { TSLKAL(std::nan("")); }, "0MAXIMUM OF 40 ITERATIONS IS REACHED IN FUNCTION TSLKAL\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fatal_messages(c.what, c.call), c.message + std::string(kTermination));
  }
  EXPECT_EQ(evaluations, 40);
}

TEST_F(Potassium, LimitsThemselvesAreValid) {
  for (double p : {1e-7, 25.0}) EXPECT_GT(KALPRP(1, p, 1000.0), 0.0) << p;
  for (double x : {0.0, 1.0}) EXPECT_GT(KALPRP(3, 1.0, x), 0.0) << x;
  EXPECT_GT(KALPRP(1, 1.0, 0.0), 0.0);
  EXPECT_GT(KALPRP(1, 1.0, 1300.0), 0.0);
  EXPECT_EQ(stops(), 0);
  EXPECT_EQ(ERRCOUNT, 0);
}

// The saturation temperature of 5 bar is found above 900 degrees: the
// first evaluated temperature warns under PSLKAL's name, once.
TEST_F(Potassium, SaturationWarningUnderPslkal) {
  expect_printed(TSLKAL(5.0), "964.164");
  const std::string w = messages();
  EXPECT_EQ(occurrences(w, " WARNING----"), 1u);
  EXPECT_EQ(occurrences(w, " IN FUNCTION PSLKAL  \r\n\r\n\r\n"), 1u);
  EXPECT_EQ(w.size(), high_temperature_warning("    0.96416D+03", "PSLKAL  ").size());
  EXPECT_EQ(WRNCOUNT, 1);
}

}  // namespace
}  // namespace vorcalc
