// R32 on the CSD equation: the caloric properties that its ideal-gas heat
// capacity decides, against the reference equation of Tillner-Roth and
// Yokozeki, "An international standard equation of state for
// difluoromethane (R-32)", J. Phys. Chem. Ref. Data 26 (1997) 1273,
// evaluated as published (IIR reference: h = 200 kJ/kg for the saturated
// liquid at 0 C): at 1 MPa and 60 C h = 575.63 kJ/kg, within 2 %. Without
// its ideal-gas polynomial every R32 enthalpy away from the reference state
// was wrong.
#include <gtest/gtest.h>

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/setmix.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix {
namespace {

class R32Caloric : public RefmixTest {};

TEST_F(R32Caloric, SuperheatedEnthalpyOnTheCsdEquation) {
  std::int32_t ierr = 99;
  set_up_mixture(kModelCsd, kReference273, {}, {}, Composition{1}, 1, FluidList{9}, ierr);
  ASSERT_EQ(ierr, kSetupDone);
  const double M = kBasicTable[9].M;
  const Composition pure{1};

  Composition x{1}, y{};
  double P = 0, VL = 0, VV = 0;
  BUBLT(273.15, x, y, P, VL, VV, true, ierr);
  ASSERT_EQ(ierr, 0);
  double h = 0, cv = 0, cp = 0, w = 0;
  HCVCPW(1, 273.15, VL, pure, h, cv, cp, w);
  EXPECT_NEAR(h / M, 200, 1e-6);

  double a = 0, b = 0, V = 0;
  bool fail = true;
  CSDMIX(0, 333.15, pure, a, b);
  VOLTP(333.15, 1000.0, a, b, V, false, fail);
  ASSERT_FALSE(fail);
  HCVCPW(1, 333.15, V, pure, h, cv, cp, w);
  EXPECT_NEAR(h / M, 575.63, 0.02 * 575.63);
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace vorcalc::refmix
