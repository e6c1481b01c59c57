#include <cmath>

#include <gtest/gtest.h>

#include "engine/water_if97/boundaries.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/roots.h"
#include "engine/water_if97/volume3.h"

namespace vorcalc::volume3_test {
namespace {

constexpr double kTol = 1e-8;

// The bracket search the Newton steps stand in for, within |p| tol.
double searched_volume(double p, double T) {
  double v1 = C97VL0();
  double v2 = C97VV0();
  return ROOTXD(P3VT, T, p, v1, v2, kTol);
}

// How far the volume v is from the root at (p, T), in units of the
// volume change that the search's pressure tolerance allows there.
double error_in_tolerances(double v, double p, double T) {
  const double dv = 1e-6 * v;
  const double slope = (P3VT(v + dv, T) - P3VT(v - dv, T)) / (2.0 * dv);
  return std::fabs((P3VT(v, T) - p) / slope) / std::fabs(p * kTol / slope);
}

// Over the whole supercritical part of region 3, from the 2-3 boundary to
// 100 MPa and up to 863.15 K, the volume meets the pressure far inside the
// search's tolerance and agrees with the search's volume within it.
TEST(If97Volume3, MeetsThePressureOverTheSupercriticalRegion) {
  for (int i = 0; i <= 40; ++i) {
    const double T = C97TC() + 1e-3 + (C97T23MX() - C97TC() - 1e-3) * i / 40;
    for (int j = 0; j <= 40; ++j) {
      const double p = P23T(T) + (C97PMAX() - P23T(T)) * j / 40;
      const double v = volume3_above_critical(p, T, kTol);
      const double searched = searched_volume(p, T);
      EXPECT_LT(error_in_tolerances(v, p, T), 1.0) << "p " << p << " T " << T;
      EXPECT_LT(error_in_tolerances(searched, p, T), 1.0) << "p " << p << " T " << T;
    }
  }
}

// Close to the critical point the isotherm is nearly flat, the table's
// start poor and the steps hand over to the search.
TEST(If97Volume3, NearTheCriticalPointMeetsThePressure) {
  for (const auto& [p, T] : {std::pair{22.064, 647.0961}, std::pair{22.07, 647.1}, std::pair{22.0641, 647.097}}) {
    const double v = volume3_above_critical(p, T, kTol);
    EXPECT_LT(std::fabs(P3VT(v, T) - p), p * kTol) << "p " << p << " T " << T;
  }
}

// The check point of the region equation: v = 1/500 m3/kg at 650 K.
TEST(If97Volume3, ReturnsTheVolumeOfTheRegionsCheckPoint) {
  const double p = P3VT(1.0 / 500.0, 650.0);
  EXPECT_NEAR(volume3_above_critical(p, 650.0, kTol) * 500.0, 1.0, 1e-12);
  EXPECT_NEAR(volume3_above_critical(P3VT(1.0 / 200.0, 750.0), 750.0, kTol) * 200.0, 1.0, 1e-12);
}

}  // namespace
}  // namespace vorcalc::volume3_test
