// Two-phase states of the R32/R134A binary at a given vapour mass
// fraction: the ends at the bubble and dew points, the mass fraction of
// the result, the refusals and the messages of iterations that run out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/phase_states.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix::tpxw_test {
namespace {

constexpr std::int32_t kR32 = 9, kR134A = 18;
const Composition kBinary{0.4, 0.6, 0, 0, 0};
const FluidList kFluids{kR32, kR134A, 0, 0, 0};
// Published molar masses of R32 and R134A, kg/kmol.
constexpr double kM32 = 52.024, kM134a = 102.03;
constexpr double kWM = 0.4 * kM32 + 0.6 * kM134a;

class VapourMassFraction : public RefmixTest {
 protected:
  void SetUp() override {
    RefmixTest::SetUp();
    place_r32_r134a();
  }
};

struct Result {
  double found = -1, beta = -1, VL = -1, VV = -1;
  Composition X{}, Y{};
  std::int32_t status = -1;
};

// TPXW at P (at_pressure) or PTXW at T.
Result solve(bool at_pressure, double given, double XQ, double WM = kWM,
             const Composition& z = kBinary, const FluidList& nf = kFluids, std::int32_t nc = 2) {
  Result r;
  if (at_pressure) {
    TPXW(given, XQ, z, nf, nc, WM, r.found, r.beta, r.VL, r.VV, r.X, r.Y, r.status);
  } else {
    PTXW(given, XQ, z, nf, nc, WM, r.found, r.beta, r.VL, r.VV, r.X, r.Y, r.status);
  }
  return r;
}

// The bubble or dew temperature at P, or pressure at T, of the binary.
double end_point(bool at_pressure, double given, bool bubble) {
  Composition x = kBinary, y = kBinary;
  double found = 0, VL = 0, VV = 0;
  std::int32_t ierr;
  if (at_pressure) {
    BUBLP(given, x, y, found, VL, VV, bubble, ierr);
  } else {
    BUBLT(given, x, y, found, VL, VV, bubble, ierr);
  }
  return found;
}

TEST_F(VapourMassFraction, ResultsHaveTheMassFractionAndTheirPhasesAreInEquilibrium) {
  // At 190 kPa (TPXW) and at 250 K (PTXW, where the bubble and dew
  // pressures are 214.957 and 160.782 kPa): XQ 0 and 1 end at the bubble
  // and dew points; every result's vapour, weighed with the published
  // molar masses, carries XQ within 2e-5, and its liquid's bubble
  // pressure at the result's T is the result's p.
  for (bool at_pressure : {true, false}) {
    const double given = at_pressure ? 190 : 250;
    for (double XQ : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      SCOPED_TRACE(::testing::Message() << at_pressure << " " << XQ);
      const Result r = solve(at_pressure, given, XQ);
      EXPECT_EQ(r.status, kStateFound);
      EXPECT_NEAR(r.beta * (r.Y[0] * kM32 + r.Y[1] * kM134a) / kWM, XQ, 2e-5);
      const double T = at_pressure ? r.found : given, P = at_pressure ? given : r.found;
      if (XQ == 0) {
        EXPECT_NEAR(r.found, end_point(at_pressure, given, true), at_pressure ? 0.01 : 0.02);
      }
      if (XQ == 1) {
        EXPECT_NEAR(r.found, end_point(at_pressure, given, false), at_pressure ? 0.01 : 0.02);
      }
      Composition x = r.X, y{};
      double p = 0, VL, VV;
      std::int32_t ierr;
      BUBLT(T, x, y, p, VL, VV, true, ierr);
      EXPECT_NEAR(p / P, 1, 1e-4);
      EXPECT_NEAR(y[0], r.Y[0], 1e-4);
    }
  }
  // The published end points at 250 K.
  EXPECT_NEAR(solve(false, 250, 0).found, 214.957, 0.02);
  EXPECT_NEAR(solve(false, 250, 1).found, 160.782, 0.02);
  EXPECT_TRUE(lines().empty());
}

TEST_F(VapourMassFraction, RequestsTheSplitCannotServeAreRefused) {
  struct Case {
    const char* what;
    double XQ;
    FluidList nf;
    std::int32_t nc;
  };
  const Case cases[] = {
      {"XQ above 1", 1.2, kFluids, 2},
      {"XQ below 0", -0.1, kFluids, 2},
      {"a pure fluid", 0.5, kFluids, 1},
      {"six components", 0.5, kFluids, 6},
      {"a fluid number outside the table", 0.5, {kR32, 39, 0, 0, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool at_pressure : {true, false}) {
      const Result r = solve(at_pressure, at_pressure ? 190 : 250, c.XQ, kWM, kBinary, c.nf, c.nc);
      EXPECT_EQ(r.status, kStateRefused);
      EXPECT_EQ(r.found, -1);
      EXPECT_EQ(r.beta, -1);
      EXPECT_EQ(r.VL, -1);
      EXPECT_EQ(r.X, Composition{});
    }
  }
  EXPECT_TRUE(lines().empty());
}

// The part of a record between its text before and its text after: the
// list-directed number, read back.
double number_between(const std::string& line, const std::string& before,
                      const std::string& after) {
  EXPECT_EQ(line.substr(0, before.size()), before);
  EXPECT_EQ(line.substr(line.size() - after.size()), after);
  return std::stod(line.substr(before.size(), line.size() - before.size() - after.size()));
}

TEST_F(VapourMassFraction, MainIterationMessage) {
  // A molar mass of the mixture far too large: the vapour never carries
  // 0.9 of it. One message of three records after 100 passes; the records
  // with known values as gfortran writes them (testdata/tpxw_messages.f90).
  const Result r = solve(true, 190, 0.9, 1e6);
  EXPECT_EQ(r.status, kStateNotConverged);
  const std::vector<std::string> l = lines();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], " Routine REFTCO: Number of main iterations exceeded 100 in routine TPXW");
  const double xc = r.beta * (r.Y[0] * kM32 + r.Y[1] * kM134a) / 1e6;
  EXPECT_DOUBLE_EQ(number_between(l[1], "                 Calculated x is: ", " (kg/kg)"), xc);
  EXPECT_EQ(l[2], "                 but should be  :   0.90000000000000002       (kg/kg)");
}

TEST_F(VapourMassFraction, SecondaryIterationMessage) {
  // At 365 K, near the binary's pseudo-critical point, the split finds no
  // pressure that gives the vapour fraction: each of the 100 main passes
  // writes the secondary message, and the main message follows.
  const Result r = solve(false, 365, 0.5);
  EXPECT_EQ(r.status, kStateNotConverged);
  const std::vector<std::string> l = lines();
  ASSERT_EQ(l.size(), 303u);
  EXPECT_EQ(l[0], " Routine REFPCO: Number of secondary iterations exceeded 100 in routine PTXW");
  number_between(l[1], "                 Calculated y is: ", " (kmole/kmole)");
  EXPECT_EQ(l[2], "                 but should be  :   0.50000000000000000       (kmole/kmole)");
  EXPECT_EQ(l[300], " Routine REFPCO: Number of main iterations exceeded 100 in routine PTXW");
  number_between(l[301], "                 Calculated x is: ", " (kg/kg)");
  number_between(l[302], "                 but should be  : ", " (kg/kg)");
  EXPECT_EQ(l[302].find("0.50000000000000000"), 36u);
}

}  // namespace
}  // namespace vorcalc::refmix::tpxw_test
