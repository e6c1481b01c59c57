// R32's caloric properties, which its ideal-gas heat capacity decides,
// against the reference equation of Tillner-Roth and Yokozeki, "An
// international standard equation of state for difluoromethane (R-32)", J.
// Phys. Chem. Ref. Data 26 (1997) 1273, evaluated as published (IIR
// reference: h = 200 kJ/kg for the saturated liquid at 0 C): saturated
// vapour at 0 C cp'' = 1.251 kJ/(kg K); at 1 MPa and 60 C h = 575.63 kJ/kg;
// within 2 %. Without its ideal-gas polynomial every R32 enthalpy away from
// the reference state was wrong (cp'' 0.12 kJ/(kg K)).
// On the CSD equation cp'' comes out 0.91 kJ/(kg K) whatever the
// ideal-gas part, as the equation's vapour departs too little from the
// ideal gas (its residual cp is 0.12 against 0.46 kJ/(kg K)), so cp'' is
// not checked here; the enthalpy there is. R32 of kind 2, on the MBWR
// equation we fitted, meets cp'' within 1 % (engine/medalis/own_mbwr_test.cpp).
#include <gtest/gtest.h>

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/setmix.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix {
namespace {

class R32Caloric : public RefmixTest {};

TEST_F(R32Caloric, SuperheatedEnthalpyWithin2Percent) {
  const double M = kBasicTable[9].M;
  const Composition pure{1};
  std::int32_t ierr = 99;
  set_up_mixture(kModelCsd, kReference273, {}, {}, Composition{1}, 1, FluidList{9}, ierr);
  ASSERT_EQ(ierr, kSetupDone);

  Composition x{1}, y{};
  double P = 0, VL = 0, VV = 0;
  BUBLT(273.15, x, y, P, VL, VV, true, ierr);
  ASSERT_EQ(ierr, 0);
  double h = 0, cv = 0, cp = 0, w = 0;
  HCVCPW(3, 273.15, VL, pure, h, cv, cp, w);
  EXPECT_NEAR(h / M, 200, 0.01);

  double a = 0, b = 0, V = 0;
  bool fail = true;
  CSDMIX(0, 333.15, pure, a, b);
  VOLTP(333.15, 1000.0, a, b, V, false, fail);
  ASSERT_FALSE(fail);
  HCVCPW(3, 333.15, V, pure, h, cv, cp, w);
  EXPECT_NEAR(h / M, 575.63, 0.02 * 575.63);
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace vorcalc::refmix
