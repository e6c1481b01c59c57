#include "engine/solver/transmitted_heat.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorcalc {
namespace {

// Three apparatus: 1 heats a side-1 stream of 2 kg/s from 100 to
// 400 kJ/kg and also passes a second stream; 2 has no pipes; 3 has a pipe
// that starts and ends at itself.
TEST(TransmittedHeat, AllPipesAndSideOneAlone) {
  const std::int32_t nlin = 4, napp = 3;
  // Pipes: 1 into app 1 (side 1), 2 out of app 1 (side 1), 3 into app 1,
  // 4 from app 3 to app 3.
  const std::vector<std::int32_t> pipcon = {/*from*/ 0, 1, 0, 3, /*to*/ 1, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<std::int32_t> apsid1 = {/*outlet*/ 2, 0, 0, /*inlet*/ 1, 0, 0};
  const std::vector<double> piph = {/*start*/ 90, 400, 50, 10, /*end*/ 100, 390, 60, 20, 0, 0, 0, 0};
  const std::vector<double> m = {2, 2, 5, 3};
  std::vector<double> qside1(napp, 99), qtotal(napp, 99);
  LOOPRST(nlin, napp, qside1, qtotal, pipcon, apsid1, piph, m);
  EXPECT_DOUBLE_EQ(qside1[0], 2 * 100.0 - 2 * 400.0);
  EXPECT_DOUBLE_EQ(qtotal[0], 2 * 100.0 - 2 * 400.0 + 5 * 60.0);
  EXPECT_EQ(qside1[1], 0.0);
  EXPECT_EQ(qtotal[1], 0.0);
  EXPECT_DOUBLE_EQ(qtotal[2], -3 * 10.0);
}

}  // namespace
}  // namespace vorcalc
