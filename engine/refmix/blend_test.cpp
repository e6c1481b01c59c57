// The refrigerant blends R410A (R32/R125, 50/50 by mass) and R407C
// (R32/R125/R134A, 23/25/52 by mass) on the CSD equation, their pairs'
// interaction parameters as KIJEST hands them out (all three pairs are
// fitted ones: R32/R125 -0.016 with 0.0002/K, R32/R134A -0.01, R125/R134A
// 0.005): bubble and dew temperatures at the published bubble- and
// dew-point pressures of -20, 0 and 30 C, within 0.5 K. The pressures are
// those of the bubble- and dew-point equations of Lemmon, "Pseudo-pure fluid
// equations of state for the refrigerant blends R-410A, R-404A, R-507A, and
// R-407C", Int. J. Thermophys. 24 (2003) 991, which the ASHRAE Handbook's
// tables of both blends follow (R410A: Tc 344.494 K, pc 4901.2 kPa; R407C:
// 359.345 K, 4631.7 kPa).
#include <gtest/gtest.h>

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/interaction.h"
#include "engine/refmix/mixture_functions.h"
#include "engine/refmix/setmix.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix {
namespace {

class Blends : public RefmixTest {};

struct BlendPoint {
  double T;       // K
  double bubble;  // kPa
  double dew;     // kPa
};

struct Blend {
  const char* name;
  std::int32_t nc;
  FluidList list;
  Composition mass;
  BlendPoint points[3];
};

const Blend kBlends[] = {
    {"R410A", 2, {9, 16}, {0.5, 0.5},
     {{253.15, 400.69, 399.30}, {273.15, 800.71, 798.08}, {303.15, 1889.15, 1883.41}}},
    {"R407C", 3, {9, 16, 18}, {0.23, 0.25, 0.52},
     {{253.15, 279.94, 214.71}, {273.15, 567.89, 460.72}, {303.15, 1358.99, 1175.80}}},
};

TEST_F(Blends, BubbleAndDewPointsAgreeWithThePublishedTables) {
  for (const Blend& b : kBlends) {
    SCOPED_TRACE(b.name);
    Composition z{}, w = b.mass;
    double wm = 0;
    XMOLM(z, w, b.list, b.nc, false, 1, wm);
    REFMIX.SETUP.NC = b.nc;
    PairTable f0{}, f1{};
    KIJEST(b.list, f0, f1);
    std::int32_t ierr = 99;
    set_up_mixture(kModelCsd, kReference273, f0, f1, z, b.nc, b.list, ierr);
    ASSERT_EQ(ierr, kSetupDone);
    for (const BlendPoint& p : b.points) {
      SCOPED_TRACE(p.T);
      Composition x = z, y{};
      double T = 0, vl = 0, vv = 0;
      BUBLP(p.bubble, x, y, T, vl, vv, true, ierr);
      ASSERT_EQ(ierr, 0);
      EXPECT_NEAR(T, p.T, 0.5);
      Composition xd{}, yd = z;
      BUBLP(p.dew, xd, yd, T, vl, vv, false, ierr);
      ASSERT_EQ(ierr, 0);
      EXPECT_NEAR(T, p.T, 0.5);
    }
  }
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace vorcalc::refmix
