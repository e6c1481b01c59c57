#include "engine/electrochem/electrolyser_pass.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/electrochem/testing/electrolyser_plant.h"
#include "engine/electrochem/electrolyser_voltage.h"
#include "shared/formats/apparatus.h"
#include "engine/gasmix/formation.h"
#include "engine/base/counters.h"
#include "engine/base/item_table.h"
#include "engine/passkit/protocol.h"

namespace vorcalc::electrolyser_pass_test {
namespace {

namespace ty = corvane::formats;
using ElectrolyserPassTest = testing::SpeciesTest;

constexpr int UH2O = item_slot(ty::kFuelCell, "UFL"), UOX = item_slot(ty::kFuelCell, "UOX"),
              TOUTPS = item_slot(ty::kFuelCell, "TOUTPS"), DCAC = item_slot(ty::kFuelCell, "DCAC"),
              POWER = item_slot(ty::kFuelCell, "POWER"), TECELL = item_slot(ty::kFuelCell, "TFCELL"),
              DELPCA = item_slot(ty::kFuelCell, "DELPCA"), DELPAN = item_slot(ty::kFuelCell, "DELPAN"),
              DELEP = item_slot(ty::kFuelCell, "DELEP"), IMEQ = item_slot(ty::kFuelCell, "IMEQ"),
              IEEQ = item_slot(ty::kFuelCell, "IEEQ"), ESTMFL = item_slot(ty::kFuelCell, "ESTMFL"),
              ESTMOX = item_slot(ty::kFuelCell, "ESTMOX"), UOX_USED = item_slot(ty::kFuelCell, "(UOX)"),
              FLOW_RATIO = item_slot(ty::kFuelCell, "OFRAT");

constexpr double kTwoFaraday = 192969.2;
constexpr double kM_O2 = 0.0319988;  // kg/mol

// A solid-oxide electrolyser at 800 C and 1 bar: 90 % steam with 10 %
// hydrogen at 750 C on the cathode, air at 700 C on the anode, 80 % of
// the steam split per pass; the composition stage has run in the same
// main iteration, as the solver orders them.
struct Cell : testing::ElectrolyserPlant {
  explicit Cell(std::int32_t eeqcod) {
    gas(1, {{"H2O", 0.9}, {"H2", 0.1}});
    gas(2, {{"O2", 0.21}, {"N2", 0.79}});
    item(UH2O) = 0.8;
    item(TECELL) = 800.0;
    item(DCAC) = 1.0;
    item(DELPCA) = 0.0;
    item(DELPAN) = 0.0;
    item(DELEP) = 0.0;
    item(IMEQ) = 1.0;
    item(IEEQ) = 2.0;
    item(ESTMFL) = 0.1;
    APEQCD[0] = eeqcod;
    inlet(1, 750.0);
    inlet(2, 700.0);
  }
  void inlet(std::int32_t k, double T) {
    p(k, kPipeEnd) = 1.0;
    kp(k, kPipeEnd) = kLevelComputed;
    this->T(k, kPipeEnd) = T;
    kt(k, kPipeEnd) = kLevelComputed;
    h(k, kPipeEnd) = testing::gas_enthalpy(*this, k, kPipeEnd);
    kh(k, kPipeEnd) = kLevelComputed;
  }
  std::int32_t run() {
    stage();
    PassData d = pass();
    std::int32_t status = 99;
    ELCALC(1, status, d);
    return status;
  }
  double M(std::int32_t k) const { return PIPMM[static_cast<std::size_t>(k - 1)]; }
  double row(std::int32_t r, std::int32_t k) const {
    return EQBASE.value(r, k);
  }
  // The energy flows in and out by mass: the steam flow m_ca, the sweep
  // flow m_an, and the oxygen that moves from the one to the other
  // (half a mole per mole of water split), with the electric power -P.
  double imbalance(double m_ca, double m_an, double P) {
    const double split = m_ca / M(1) * 0.9 * 0.8;
    const double oxygen = 0.5 * split * kM_O2;
    const double in = m_ca * h(1, kPipeEnd) + m_an * h(2, kPipeEnd) - P;
    const double out = (m_ca - oxygen) * h(3, kPipeStart) + (m_an + oxygen) * h(4, kPipeStart);
    return (in - out) / in;
  }
};

// EEQCOD 2, a design cell at 1.3 V and 5000 A/m2 sized by the steam flow
// estimate 0.1 kg/s: both outlets leave at one temperature, the energy
// balance closes, and the final pass stores the power (negative, as it is
// consumed), the area I / i and the resistance that gives i at 1.3 V.
TEST_F(ElectrolyserPassTest, DesignCellClosesItsEnergyBalance) {
  Cell cell(2);
  cell.item(UOX) = 0.5;
  cell.geo(kElVcell) = 1.3;
  cell.geo(kElCdens) = 5000.0;
  cell.last = true;
  EXPECT_EQ(cell.run(), 0);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(cell.kt(3, kPipeStart), kLevelComputed);
  EXPECT_EQ(cell.T(3, kPipeStart), cell.T(4, kPipeStart));
  // I = 2F x_w U n with n = 0.1 kg/s over the steam's molar mass.
  const double I = kTwoFaraday * 0.9 * 0.8 * 0.1 / cell.M(1);
  const double P = -1.3 * I / 1000.0;
  EXPECT_NEAR(cell.item(POWER), P, 1e-9 * -P);
  EXPECT_LT(cell.item(POWER), 0.0);
  const double r = 0.5 * 0.9 * 0.8 / 0.21 / 0.5;  // O / UOX
  // Within the molar masses' last digits and the outlet temperature's
  // iteration.
  EXPECT_NEAR(cell.imbalance(0.1, 0.1 * r * cell.M(2) / cell.M(1), P), 0.0, 2e-5);
  EXPECT_NEAR(cell.geo(kElAcell), I / 5000.0, 1e-9 * I / 5000.0);
  EXPECT_NEAR(cell.item(UOX_USED), 0.5, 1e-12);

  // The stored resistance brings back the current density at 1.3 V.
  PassData d = cell.pass();
  std::vector<double> g(static_cast<std::size_t>(cell.ncomp));
  SPCGIB(1.0, 800.0, cell.ncomp, d.COMPNM.first(static_cast<std::size_t>(cell.ncomp)), g);
  std::vector<double> ca(static_cast<std::size_t>(cell.ncomp)), an(ca.size());
  for (std::int32_t c = 1; c <= cell.ncomp; ++c) {
    ca[static_cast<std::size_t>(c - 1)] = cell.frac(1, c);
    an[static_cast<std::size_t>(c - 1)] = cell.frac(2, c);
  }
  const ElectrolyserCell model{10, cell.ncomp, d.COMPNM.first(static_cast<std::size_t>(cell.ncomp)), ca, an,
                               r, 1.0, 800.0, g};
  bool failed = true;
  EXPECT_NEAR(ELCDV(model, 1.3, cell.geo(kElRcell), 0.8, failed), 5000.0, 1e-9 * 5000.0);
  EXPECT_FALSE(failed);
}

// POWER given (-0.5 MW, consumed): the current is 500 kW / 1.3 V and the
// steam flow it splits is fixed in the third mass row, after the cathode's
// and the anode's mole balances.
TEST_F(ElectrolyserPassTest, PowerFixesTheSteamFlow) {
  Cell cell(2);
  cell.item(UOX) = 0.5;
  cell.item(POWER) = -0.5;
  cell.geo(kElVcell) = 1.3;
  cell.geo(kElCdens) = 5000.0;
  cell.last = true;
  EXPECT_EQ(cell.run(), 0);
  const double I = 500000.0 / 1.3;
  const double m_ca = I / (kTwoFaraday * 0.9 * 0.8) * cell.M(1);
  EXPECT_NEAR(cell.EQBRHS[2], m_ca, 1e-9 * m_ca);
  EXPECT_EQ(cell.row(3, 1), 1.0);
  EXPECT_EQ(cell.row(1, 3), -1.0);
  EXPECT_NEAR(cell.row(1, 1), cell.M(3) / cell.M(1), 1e-12);  // one mole out per mole in
  EXPECT_EQ(cell.row(2, 4), -1.0);
  EXPECT_NEAR(cell.item(POWER), -500.0, 1e-9);
}

// A cell with area and resistance and NITER 3: before main iteration 3
// the power follows from the voltage (or ESTVLT) and the flow of the
// steam pipe; from iteration 3 the cell model gives the current density.
TEST_F(ElectrolyserPassTest, FirstIterationsWorkFromTheFlow) {
  struct Case {
    std::int32_t iteration;
    double V, estvlt;
    bool from_flow;
  };
  for (const Case& c : {Case{1, 1.3, kNotGiven, true}, Case{2, kNotGiven, 1.25, true}, Case{3, 1.3, 1.25, false}}) {
    SCOPED_TRACE(c.iteration);
    Cell cell(2);
    cell.item(UOX) = 0.5;
    cell.geo(kElAcell) = 50.0;
    cell.geo(kElRcell) = 4e-5;
    cell.geo(kElVcell) = c.V;
    cell.geo(kElEstvlt) = c.estvlt;
    cell.geoint[kElNiter - 1] = 3;
    cell.iteration = c.iteration;
    cell.last = true;
    cell.PIPMFL = {0.2, 2.0, 0.2, 2.0, 0.0};
    EXPECT_EQ(cell.run(), 0);
    const double I_flow = kTwoFaraday * 0.9 * 0.8 * 0.2 / cell.M(1);
    const double V = ISDEF(c.V) ? c.V : c.estvlt;
    if (c.from_flow) {
      EXPECT_NEAR(cell.item(POWER), -V * I_flow / 1000.0, 1e-9 * V * I_flow / 1000.0);
    } else {
      // The cell model: P = -V i A with i from the stored current density.
      const double i = cell.geo(kElCdens);
      EXPECT_NEAR(cell.item(POWER), -1.3 * i * 50.0 / 1000.0, 1e-9 * i);
      EXPECT_GT(std::fabs(cell.item(POWER) + 1.3 * I_flow / 1000.0), 1.0);
    }
  }
}

// EEQCOD 1 at TOUTPS 800 C, inlets at 790 C and the cell at 1.29 V,
// close to the voltage at which the split takes as much heat as the
// current brings: the balance asks for less air than the oxygen produced
// allows, so the ratio is raised to an oxygen utilisation of 0.95, the
// sweep gas gains 0.95 of its oxygen, and warning 31.70 reports the
// outlet temperature of that flow (TOUTPS, as given, stays on the pipes).
TEST_F(ElectrolyserPassTest, TooLittleSweepGasRaisesTheRatio) {
  for (const bool last : {false, true}) {
    SCOPED_TRACE(last);
    fresh_files();
    RSTCNT();
    Cell cell(1);
    cell.item(TOUTPS) = 800.0;
    cell.item(ESTMOX) = 1.0;
    cell.inlet(1, 790.0);
    cell.inlet(2, 790.0);
    cell.geo(kElVcell) = 1.29;
    cell.geo(kElCdens) = 5000.0;
    cell.last = last;
    EXPECT_EQ(cell.run(), 0);
    EXPECT_EQ(cell.T(3, kPipeStart), 800.0);
    EXPECT_EQ(cell.T(4, kPipeStart), 800.0);
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[1], " 31.70 WARNING ---> ELECTROLYSER (APPARATUS NO.  10).");
    EXPECT_EQ(m[2], std::string(20, ' ') + "TEMPERATURE AT OUTLET TOO HIGH, RESULTING IN SHORTAGE");
    const std::string head = std::string(20, ' ') + "OF CO2 OR O2. ' TEMPERATURE LOWERED TO";
    ASSERT_EQ(m[3].size(), head.size() + 6);
    EXPECT_EQ(m[3].substr(0, head.size()), head);
    const double T = std::stod(m[3].substr(head.size()));
    EXPECT_GT(T, 700.0);
    EXPECT_LT(T, 900.0);
    EXPECT_EQ(WRNCOUNT, 1);
    if (last) {
      EXPECT_NEAR(cell.item(UOX_USED), 0.95, 1e-12);
    } else {
      // 0.21 + 0.95 x 0.21 oxygen in 1 + 0.95 x 0.21 moles.
      EXPECT_NEAR(cell.fraction(4, "O2"), 0.21 * 1.95 / (1.0 + 0.95 * 0.21), 1e-12);
      EXPECT_EQ(cell.item(UOX_USED), kNotGiven);
    }
  }
}

}  // namespace
}  // namespace vorcalc::electrolyser_pass_test
