#include "engine/solver/system_efficiency.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/marker.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using SystemEfficiency = testing_support::SolverFiles;

// A turbine, a boiler, a motor-driven pump and a sink, with one auxiliary
// consumer of 2.5 kW per kg/s of pipe 7 (120 kg/s into the sink).
struct SmallPlant {
  static constexpr std::int32_t napp = 4, nlin = 1;
  std::vector<std::int32_t> aptype = {3, 1, 8, 10};
  std::vector<std::int32_t> apnum = {11, 12, 13, 14};
  std::vector<double> apdat = std::vector<double>(napp * 50, kNotGiven);
  std::vector<double> qtotal = {40000.0, -100000.0, -500.0, 0.0};
  std::vector<std::int32_t> pipcon = {3, 4, 0, 0};
  std::vector<std::int32_t> apsid1 = std::vector<std::int32_t>(2 * napp, 0);
  std::vector<double> m = {120.0};
  std::vector<double> lhv = {0.0};
  std::vector<std::int32_t> pipnum = {7};
  std::string names = std::string(12 * napp, ' ');

  SmallPlant() {
    apdat[0 + 7 * napp] = 0.98;  // turbine ETHAM
    apdat[1 + 9 * napp] = 0.9;   // boiler ETHAB
    apdat[2 + 7 * napp] = 0.9;   // pump ETHAM, no ETHAE
  }
  void run(double& result) {
    PassData d;
    d.NAPP = napp, d.NLIN = nlin, d.NTURB = 1, d.NTDP = 0, d.EPS = 1e-4;
    d.PIPCON = pipcon, d.APNUM = apnum, d.APDAT = apdat, d.APTYPE = aptype, d.APSID1 = apsid1;
    d.PIPMFL = m, d.PIPLHV = lhv, d.PIPNUM = pipnum;
    SYSEFF(d, d, d, d, d.EPS, {10, 0, qtotal, {}, {}, names}, result);
  }
};

TEST_F(SystemEfficiency, NetPowerOverHeatInput) {
  data_set(" &AUXPOW NAME='FANS', POWER=2.5, PIPE=7 &END\n");
  SmallPlant plant;
  double result = -1.0;
  plant.run(result);
  const double heat_input = 100000.0 / 0.9;           // boiler fuel heat
  const double gross = 40000.0 * 0.98;                // turbine shaft power
  const double absorbed = 500.0 / 0.9 + 2.5 * 120.0;  // pump motor and fans
  EXPECT_DOUBLE_EQ(result, (gross - absorbed) / heat_input);
  EXPECT_EQ(plant.aptype, (std::vector<std::int32_t>{3, 1, 8, 10}));
  EXPECT_DOUBLE_EQ(plant.apdat[2 + 15 * SmallPlant::napp], 0.9);  // ETHATT of the pump
}

TEST_F(SystemEfficiency, WithoutHeatInputTheValueStays) {
  data_set("");
  SmallPlant plant;
  plant.qtotal[1] = 0.0;
  double result = 0.4321;
  plant.run(result);
  EXPECT_EQ(result, 0.4321);
  EXPECT_EQ(plant.aptype, (std::vector<std::int32_t>{3, 1, 8, 10}));
}

}  // namespace
}  // namespace vorcalc
