#include "engine/solver/transmitted_heat.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;

// Three apparatus: 1 heats a side-1 stream of 2 kg/s from 100 to
// 400 kJ/kg and also passes a second stream; 2 has no pipes; 3 has a pipe
// that starts and ends at itself.
TEST(TransmittedHeat, AllPipesAndSideOneAlone) {
  const std::int32_t napp = 3;
  // Pipes: 1 into app 1 (side 1), 2 out of app 1 (side 1), 3 into app 1,
  // 4 from app 3 to app 3.
  Plant pl(napp, 4);
  pl.pipe(1, 0, 1);
  pl.pipe(2, 1, 0);
  pl.pipe(3, 0, 1);
  pl.pipe(4, 3, 3);
  pl.APSID1 = {/*outlet*/ 2, 0, 0, /*inlet*/ 1, 0, 0};
  const double start[] = {90, 400, 50, 10}, end[] = {100, 390, 60, 20};
  for (std::int32_t k = 1; k <= 4; ++k) pl.h(k, 1) = start[k - 1], pl.h(k, 2) = end[k - 1];
  pl.PIPMFL = {2, 2, 5, 3};
  std::vector<double> qside1(napp, 99), qtotal(napp, 99);
  LOOPRST(pl.data(), qside1, qtotal);
  EXPECT_DOUBLE_EQ(qside1[0], 2 * 100.0 - 2 * 400.0);
  EXPECT_DOUBLE_EQ(qtotal[0], 2 * 100.0 - 2 * 400.0 + 5 * 60.0);
  EXPECT_EQ(qside1[1], 0.0);
  EXPECT_EQ(qtotal[1], 0.0);
  EXPECT_DOUBLE_EQ(qtotal[2], -3 * 10.0);
}

}  // namespace
}  // namespace vorcalc
