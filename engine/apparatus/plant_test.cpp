// The water-junctions example (sources, a splitting and a mixing node, a
// valve and sinks) read and calculated by the engine's own stages.
#include <filesystem>

#include "engine/apparatus/testing/plant_run.h"
#include "engine/base/cyccom.h"
#include "engine/base/workar.h"
#include "engine/water_if97/region1.h"

namespace vorcalc::plant_test {
namespace {

struct Plant : testing::PlantRun {
  void SetUp() override {
    PlantRun::SetUp();
    for (const char* file : {"INFILE1", "INFILE3"})
      std::filesystem::copy_file(std::filesystem::path(EXAMPLES_DIR) / "water-junctions" / file, file);
  }
};

TEST_F(Plant, BalancesCloseAndStatesMatchTheSteamTables) {
  ASSERT_TRUE(calculate());  // no input error
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 0);

  const auto pp = WORKAR.reals(cPIPP), ph = WORKAR.reals(cPIPH), pt = WORKAR.reals(cPIPT);
  const auto m = WORKAR.reals(cPIPMFL);
  const auto at = [](std::span<double> v, int k, int j) { return v[static_cast<std::size_t>((j - 1) * 6 + k - 1)]; };
  const auto flow = [&](int k) { return m[static_cast<std::size_t>(k - 1)]; };
  const auto h = [&](int k) { return at(ph, k, 1); };

  // Mass: 10 kg/s split 4 : 6, the 4 joined by 5 kg/s.
  const double flows[] = {10.0, 4.0, 4.0, 6.0, 9.0, 5.0};
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(flow(k), flows[k - 1], 1e-9) << k;
  // Energy: every node and the valve pass on what they receive.
  EXPECT_NEAR(flow(1) * h(1), flow(2) * h(2) + flow(4) * h(4), 1e-6);
  EXPECT_NEAR(flow(2) * h(2), flow(3) * h(3), 1e-6);
  EXPECT_NEAR(flow(3) * h(3) + flow(6) * h(6), flow(5) * h(5), 1e-6);

  // The states by IAPWS-IF97 (MPa, K): the sources as given, the valve
  // throttling at constant enthalpy, the mixer by its energy balance.
  const double p[] = {10.0, 10.0, 6.0, 10.0, 6.0, 6.0};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(at(pp, k, 1), p[k - 1]) << k;
    EXPECT_EQ(at(pp, k, 2), p[k - 1]) << k;
    EXPECT_EQ(at(ph, k, 2), h(k)) << k;
  }
  const double h1 = H1PT(1.0, 323.15), h6 = H1PT(0.6, 423.15), h5 = (4.0 * h1 + 5.0 * h6) / 9.0;
  for (int k : {1, 2, 3, 4}) EXPECT_NEAR(h(k), h1, 1e-9) << k;
  EXPECT_NEAR(h(6), h6, 1e-9);
  EXPECT_NEAR(h(5), h5, 1e-9);
  EXPECT_NEAR(H1PT(0.6, at(pt, 3, 1) + 273.15), h1, 1e-6);
  EXPECT_NEAR(H1PT(0.6, at(pt, 5, 1) + 273.15), h5, 1e-6);
  EXPECT_NEAR(at(pt, 5, 1), 105.98, 0.01);
}

}  // namespace
}  // namespace vorcalc::plant_test
